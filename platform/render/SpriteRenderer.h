#pragma once
// A sprite in the world. Sprites draw by sorting layer (SortingLayers order), then sortingOrder
// (higher on top), then depth (larger z is farther, drawn first), then tree order. The sprite is
// centred on its object; its world size is its pixel size / pixelsPerUnit times the lossy scale.
//
//   auto* sr = go->AddComponent<SpriteRenderer>(); sr->SetSprite("Enemies/Monster_Slime");
//   sr->sortingLayerName = "Effect"; sr->sortingOrder = 3; sr->color = {1, 0, 0, 0.5f}; sr->flipX = true;
//   SortingLayers::Set({"Background", "Default", "Foreground"})   the layer order, first drawn first
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"
#include "platform/render/PackageArt.h"

namespace gk {

struct Material;

class SortingLayers {
 public:
  static void Set(std::vector<std::string> names);  // drawing order, first drawn first
  static const std::vector<std::string>& Names();
  static int IndexOf(std::string_view name);        // unknown names draw above every known layer (one warning each)
};

class SpriteRenderer : public Component {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();    // tint and alpha
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  std::shared_ptr<Material> material;  // Material::Grey() draws grey
  // A side other than None draws the package picture's team colour as that side's (the arena's two
  // sides share their stage forms' pictures); None keeps the picture row's own side.
  TeamSide team = TeamSide::None;

  void SetSprite(std::string_view path) { sprite = Resources::LoadSprite(path); }
  Vector2 worldSize() const;       // world units, scale applied (absolute)
  Rect bounds() const;             // world rect (rotation ignored)
};

}  // namespace gk
