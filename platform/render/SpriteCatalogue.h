#pragma once
// Sprites by resource path. A PNG at assets/sprites/<path>.png is the sprite; a path without one is
// drawn as generated art (a coloured shape with a short label from the path's last segment), looked
// up by the longest matching prefix in assets/sprites/catalogue.csv:
//   prefix,shape,color,width,height[,label|nolabel]   e.g.  IconSoldier/,circle,#3A7BD5,128,128
// shapes: rect, rounded, circle, diamond, frame. A path no prefix matches gets a neutral grey
// placeholder and one warning; a broken row is skipped with an error.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Resources.h"

namespace gk {

enum class PlaceholderShape { Rect, Rounded, Circle, Diamond, Frame };

struct CatalogueEntry {
  std::string prefix;
  PlaceholderShape shape = PlaceholderShape::Rounded;
  Color color{0.55f, 0.55f, 0.55f, 1};
  int width = 100;   // pixels
  int height = 100;
  bool labelled = true;  // draw the short label (a 6th column "nolabel" turns it off)
};

class SpriteCatalogue {
 public:
  static bool Load();                               // assets/sprites/catalogue.csv; false (logged) when missing
  static void LoadFromText(std::string_view csv);   // replaces the entries
  static const CatalogueEntry* Match(std::string_view path);  // longest prefix; nullptr when none
  static CatalogueEntry Resolve(std::string_view path);       // the entry, or the neutral one (warned once)
  static std::shared_ptr<Sprite> Provide(std::string_view path);  // the Resources sprite provider
  static void Install();                            // Load + Resources::SetSpriteProvider
  static std::string Label(std::string_view path);  // the short label drawn on generated art
};

}  // namespace gk
