/*
 * Ranks sorting layers by their place in one process-wide name list and works out a sprite's size
 * and rectangle in the world.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/Log.h"

namespace gk {

namespace {
std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names{"Background", "Default", "Foreground", "Effect", "UI"};
  return names;
}
std::set<std::string, std::less<>>& Warned() {
  static std::set<std::string, std::less<>> w;
  return w;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  LayerNames() = std::move(names);
  // A new list may know other names, so the warnings start afresh.
  Warned().clear();
}

const std::vector<std::string>& SortingLayers::Names() { return LayerNames(); }

int SortingLayers::IndexOf(std::string_view name) {
  auto& names = LayerNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  if (Warned().insert(std::string(name)).second)
    LogWarning("Unknown sorting layer \"" + std::string(name) + "\": drawn above the known layers");
  // One past the last index: with the five default names an unknown layer gets 5, above "UI" at 4.
  return static_cast<int>(names.size());
}

// A 200 pixel wide sprite at 100 pixels per unit and scale -0.5 is 1 unit wide; the absolute value
// keeps mirrored objects from getting a negative size. No sprite gives a zero size.
Vector2 SpriteRenderer::worldSize() const {
  if (sprite == nullptr) return {};
  Vector3 s = transform().lossyScale();
  float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
  return {std::fabs(sprite->width / ppu * s.x), std::fabs(sprite->height / ppu * s.y)};
}

Rect SpriteRenderer::bounds() const {
  Vector2 size = worldSize();
  Vector3 p = transform().position();
  return {p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
}

}  // namespace gk
