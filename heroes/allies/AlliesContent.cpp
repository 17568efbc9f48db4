/*
 * Turns table rows into the allied units that need building steps of their own. The walker and the
 * brawlers get a name, layer 0 and a skeleton with its starting clip, and no collider is added
 * here. Arena rows branch on their class: the brawler is built here, the others by the arena's
 * fighter builder.
 */
#include "heroes/allies/AlliesContent.h"

#include "heroes/allies/Allies.h"
#include "heroes/allies/AlliesArena.h"
#include "heroes/arena/ArenaUnits.h"
#include "heroes/units/HeroUnits.h"
#include "heroes/units/UnitTable.h"
#include "platform/anim/Skeleton.h"

namespace allies {

namespace {

gk::SkeletonAnimation* Skeleton(gk::GameObject& root, const UnitRow& row, const char* start) {
  return hero_units::AddSkeleton(root, row.Text("skeleton"), start, true);
}

// Keeps what follows the last slash: "Heroes/Walker" gives "Walker", and a path without a slash is
// used whole.
std::string Name(const UnitRow& row) {
  auto slash = row.path.rfind('/');
  return slash == std::string::npos ? row.path : row.path.substr(slash + 1);
}

}  // namespace

void BuildWalker(gk::GameObject& root, const UnitRow& row) {
  root.name = Name(row);
  root.layer = 0;
  root.AddComponent<HeroWalkTemple>()->skeleton = Skeleton(root, row, "walk");
}

template <class Brawler>
void BuildBrawler(gk::GameObject& root, const UnitRow& row) {
  root.name = Name(row);
  root.layer = 0;
  gk::SkeletonAnimation* sk = Skeleton(root, row, "idle");
  auto* f = root.AddComponent<Brawler>();
  f->skeleton = sk;
  f->type = row.Int("type");
}
// The template's body is in this source file, so a new brawler type needs its own line here or
// other files that use it fail to link.
template void BuildBrawler<SupportHunter3>(gk::GameObject&, const UnitRow&);
template void BuildBrawler<SupportHunter3Arena>(gk::GameObject&, const UnitRow&);

void BuildArenaAlly(gk::GameObject& root, const UnitRow& row) {
  if (row.Text("class") == "SupportHunter3Arena") {
    BuildBrawler<SupportHunter3Arena>(root, row);
    return;
  }
  arena_units::BuildFighter(root, row);
  // Must follow BuildFighter, which puts the component on the object; fighters of other classes
  // skip this.
  if (auto* s = root.GetComponent<SupportHunter1Arena>()) {
    s->effAttack2 = row.Text("effAttack2");
    s->type = row.Int("type");
  }
}

}  // namespace allies
