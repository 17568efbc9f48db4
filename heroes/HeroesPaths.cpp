/*
 * Builds the unit paths that vary by class, kind and tier: HeroTemplate(2, 1, 3) gives
 * "Heroes/Heroes2_1_3" and HeroSkeleton(2, 1, 3) gives "SkeletonSoldier/Soldier2_1_3".
 */
#include "heroes/HeroesPaths.h"

namespace heroes_paths {

namespace {
std::string Triple(int a, int b, int c) { return std::to_string(a) + "_" + std::to_string(b) + "_" + std::to_string(c); }
}  // namespace

std::string HeroTemplate(int typeClass, int typeInClass, int tier) {
  return "Heroes/Heroes" + Triple(typeClass, typeInClass, tier);
}

std::string HeroSkeleton(int typeClass, int typeInClass, int tier) {
  return "SkeletonSoldier/Soldier" + Triple(typeClass, typeInClass, tier);
}

}  // namespace heroes_paths
