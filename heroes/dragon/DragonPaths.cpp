/*
 * Turns a dragon's kind and stars into template paths and, for the Existing variants, steps down
 * star by star until a registered template is found. Both variants share HighestBelow, passing
 * their own path builder as the name function; an empty string means nothing was found, so callers
 * must test for it.
 */
#include "heroes/dragon/DragonPaths.h"

#include <algorithm>
#include <functional>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace dragon_paths {

namespace {

// The highest star at or below `stars` whose template `name(kind, s)` exists; `wanted` is what the
// caller asked for, warned about when something else (or nothing) is found.
std::string HighestBelow(int kind, int stars, const std::string& wanted, const std::function<std::string(int, int)>& name,
                         const char* who) {
  // With stars 7 the search starts at 4 but wanted still ends in 7, so the substitute is warned
  // about. Negative stars skip the loop and return an empty path.
  for (int s = std::min(stars, kMaxStars); s >= 0; --s) {
    std::string path = name(kind, s);
    if (!gk::Templates::Exists(path)) continue;
    if (path != wanted) gk::LogWarning(std::string(who) + ": no dragon template \"" + wanted + "\"; \"" + path + "\" fights instead");
    return path;
  }
  gk::LogWarning(std::string(who) + ": no dragon template \"" + wanted + "\" nor any below it");
  return {};
}

bool KnownKind(int kind) { return kind >= 0 && kind < kKinds; }

}  // namespace

const char* KindName(int kind) {
  static const char* const kNames[kKinds] = {"WhiteDragon", "FrostDragon", "ShadowDragon", "FireDragon", "MagicDragon"};
  return KnownKind(kind) ? kNames[kind] : "";
}

std::string Template(int kind, int stars) {
  if (!KnownKind(kind)) return "Dragons/WhiteDragon0";
  return std::string("Dragons/") + KindName(kind) + std::to_string(stars);
}

std::string ExistingTemplate(int kind, int stars) {
  const std::string wanted = Template(kind, stars);
  // For an unknown kind wanted is already "Dragons/WhiteDragon0", and the search is set to that
  // same template, so no substitution is logged if it exists.
  if (!KnownKind(kind)) {
    kind = 0;
    stars = 0;
  }
  return HighestBelow(kind, stars, wanted, Template, "Battle");
}

std::string ArenaTemplate(int kind, int stars) {
  if (!KnownKind(kind)) return {};
  return std::string("DragonsArena/") + KindName(kind) + "Arena" + std::to_string(stars);
}

std::string ExistingArenaTemplate(int kind, int stars) {
  if (!KnownKind(kind)) {
    gk::LogWarning("Arena: dragon kind " + std::to_string(kind) + " is unknown; it flies as the white dragon");
    // Only the kind is replaced: kind 9 with 3 stars looks for "DragonsArena/WhiteDragonArena3".
    kind = 0;
  }
  return HighestBelow(kind, stars, ArenaTemplate(kind, stars), ArenaTemplate, "Arena");
}

const char* SizePrefix(int level) {
  static const char* const kPrefixes[5] = {"", "M_", "L_", "XL_", "XXL_"};
  // nullptr marks a bad level, since the empty prefix is valid for level 0.
  return level >= 0 && level <= 4 ? kPrefixes[level] : nullptr;
}

}  // namespace dragon_paths
