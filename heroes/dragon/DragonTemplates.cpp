/*
 * Turns rows of the dragon table into templates that build battle dragons on demand. RegisterAll
 * loads the table once and registers a closure for each row whose class DragonClasses knows; when
 * a template is created, BuildDragon names the root, adds the skeleton and the dragon component,
 * fills the shared fields and leaves the rest to ApplyKindRow. Rows with an unknown class are
 * logged and not registered.
 */
#include "heroes/dragon/DragonTemplates.h"

#include <memory>

#include "heroes/dragon/DragonPaths.h"
#include "heroes/dragon/FireDragon.h"
#include "heroes/dragon/FrostDragon.h"
#include "heroes/dragon/MagicDragon.h"
#include "heroes/dragon/ShadowDragon.h"
#include "heroes/dragon/WhiteDragon.h"
#include "heroes/units/HeroTemplates.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/LayerMask.h"

namespace dragon_units {

namespace {

template <class T>
DragonFactory Make() {
  return [](gk::GameObject& go) -> DragonController* { return go.AddComponent<T>(); };
}

// The kinds' own columns.
void ApplyKindRow(DragonController& d, const UnitRow& row, gk::GameObject& root) {
  if (auto* w = dynamic_cast<WhiteDragon*>(&d)) {
    w->bomb = row.Text("bomb");
    w->tornado = row.Text("tornado");
  }
  // The tests are independent, not an else-if chain, so a kind that is also a BreathDragon takes
  // the breath columns as well as its own.
  if (auto* b = dynamic_cast<BreathDragon*>(&d)) {
    gk::GameObject* mouth = gk::GameObject::Create("PointBlow", &root.transform());
    // The offset is local to the root, so the mouth follows the dragon as it moves.
    mouth->transform().localPosition = {row.Float("pointBlowX"), row.Float("pointBlowY"), 0};
    b->pointBlow = &mouth->transform();
    b->effectBlow = row.Text("effectBlow");
  }
  if (auto* f = dynamic_cast<FireDragon*>(&d)) f->effectBlowLast = row.Text("effectBlowLast");
  if (auto* s = dynamic_cast<ShadowDragon*>(&d)) {
    s->clone = row.Text("clone");
    s->cloneHeroPike = row.Text("cloneHeroPike");
  }
  if (auto* m = dynamic_cast<MagicDragon*>(&d)) m->blackHole = row.Text("blackHole");
}

}  // namespace

const std::map<std::string, DragonFactory, std::less<>>& DragonClasses() {
  static const std::map<std::string, DragonFactory, std::less<>> classes = {
      {"WhiteDragon", Make<WhiteDragon>()},   {"FrostDragon", Make<FrostDragon>()}, {"ShadowDragon", Make<ShadowDragon>()},
      {"FireDragon", Make<FireDragon>()},     {"MagicDragon", Make<MagicDragon>()},
  };
  return classes;
}

bool BuildDragon(gk::GameObject& root, const UnitRow& row) {
  auto slash = row.path.rfind('/');
  // "Dragons/FireDragon3" gives the name "FireDragon3"; a path without a slash is used whole.
  root.name = slash == std::string::npos ? row.path : row.path.substr(slash + 1);
  root.tag = "Untagged";
  // Its own layer: the heroes' and enemies' queries expect a unit on every hit of theirs.
  root.layer = gk::LayerMask::NameToLayer("Dragon");
  std::string cls = row.Text("class");
  auto it = DragonClasses().find(cls);
  if (it == DragonClasses().end()) {
    gk::LogError(row.source + ": unknown dragon class \"" + cls + "\"");
    return false;
  }
  const int level = row.Int("level");
  const char* prefix = dragon_paths::SizePrefix(level);
  std::string skeleton = row.Has("skeleton") ? row.Text("skeleton") : std::string(dragon_paths::kSkeleton);
  // Level 1 starts on "M_idle"; a level outside 0..4 has no prefix and passes an empty clip name.
  gk::SkeletonAnimation* sk = hero_units::AddSkeleton(root, skeleton, prefix != nullptr ? std::string(prefix) + "idle" : "", true);
  DragonController* d = it->second(root);
  d->skeletonDragon = sk;
  d->level = level;
  d->timeAtk = row.Float("timeAtk");
  d->crrTimeAtk = d->timeAtk;
  d->isClone = row.Flag("isClone");
  d->effAttack = row.Text("effAttack");
  ApplyKindRow(*d, row, root);
  return true;
}

std::vector<std::string> RegisterAll() {
  std::vector<std::string> paths;
  auto table = std::make_shared<UnitTable>(UnitTable::Load(kTable));
  for (const UnitRow& row : table->rows) {
    if (DragonClasses().find(row.Text("class")) == DragonClasses().end()) {
      gk::LogError(row.source + ": class \"" + row.Text("class") + "\" is no dragon; template left out");
      continue;
    }
    const UnitRow* r = &row;
    // The closure holds a share of the table because r points into its rows; without that the
    // pointer would dangle once RegisterAll returns. The rows must not be changed afterwards.
    gk::Templates::Register(row.path, [table, r](gk::GameObject& root) { BuildDragon(root, *r); });
    paths.push_back(row.path);
  }
  return paths;
}

}  // namespace dragon_units
