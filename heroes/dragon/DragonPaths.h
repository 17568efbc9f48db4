#pragma once
// Resource paths of the battle and arena dragons and of what they create.
#include <string>

namespace dragon_paths {

inline constexpr int kKinds = 5;
inline constexpr int kMaxStars = 4;

// The class name of dragon kind 0..4 ("WhiteDragon" .. "MagicDragon"); "" outside.
const char* KindName(int kind);
// "Dragons/<Kind><stars>", e.g. "Dragons/FireDragon3"; an unknown kind gives "Dragons/WhiteDragon0".
std::string Template(int kind, int stars);
// The template the battle creates for (kind, stars): the highest star count at or below `stars`
// that has a template, with a warning when it is not `stars` itself; "" (warned) when none has one.
std::string ExistingTemplate(int kind, int stars);

// "DragonsArena/<Kind>Arena<stars>", e.g. "DragonsArena/FireDragonArena3"; "" for an unknown kind.
std::string ArenaTemplate(int kind, int stars);
// The template an arena side's dragon of (kind, stars) flies as: an unknown kind as the white
// dragon of that star, a star without a template as the highest one below it (each logged); ""
// (logged) when none is there.
std::string ExistingArenaTemplate(int kind, int stars);

// The size prefix of a template `level`: "", "M_", "L_", "XL_", "XXL_"; nullptr outside 0..4.
const char* SizePrefix(int level);

// The skeleton data of every battle dragon; its clips are the prefixed "idle", "attack", "breath".
inline constexpr const char* kSkeleton = "SkeletonDragon";

}  // namespace dragon_paths
