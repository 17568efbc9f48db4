#include "heroes/dragon/DragonPaths.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace dragon_paths {

const char* KindName(int kind) {
  static const char* const kNames[kKinds] = {"WhiteDragon", "FrostDragon", "ShadowDragon", "FireDragon", "MagicDragon"};
  return kind >= 0 && kind < kKinds ? kNames[kind] : "";
}

std::string Template(int kind, int stars) {
  if (kind < 0 || kind >= kKinds) return "Dragons/WhiteDragon0";
  return std::string("Dragons/") + KindName(kind) + std::to_string(stars);
}

std::string ExistingTemplate(int kind, int stars) {
  const std::string wanted = Template(kind, stars);
  if (kind < 0 || kind >= kKinds) {
    kind = 0;
    stars = 0;
  }
  for (int s = std::min(stars, kMaxStars); s >= 0; --s) {
    std::string path = Template(kind, s);
    if (!gk::Templates::Exists(path)) continue;
    if (path != wanted) gk::LogWarning("Battle: no dragon template \"" + wanted + "\"; \"" + path + "\" fights instead");
    return path;
  }
  gk::LogWarning("Battle: no dragon template \"" + wanted + "\" nor any below it");
  return {};
}

const char* SizePrefix(int level) {
  static const char* const kPrefixes[5] = {"", "M_", "L_", "XL_", "XXL_"};
  return level >= 0 && level <= 4 ? kPrefixes[level] : nullptr;
}

}  // namespace dragon_paths
