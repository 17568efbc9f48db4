/*
 * Builds battle and arena dragons with one set of templates, parameterised on the form:
 * DragonController or DragonArena. KindTable makes each form's class map, RegisterTable registers
 * a closure for each table row whose class is in that map, and Build runs when such a template is
 * created. Inside Build the component comes from the map's factory, then the shared columns are
 * copied and ApplyKindRow adds those of the kind. The class maps are function-local statics, and
 * the closures keep references to them.
 */
#include "heroes/dragon/DragonUnits.h"

#include <memory>

#include "heroes/dragon/DragonPaths.h"
#include "heroes/dragon/FireDragon.h"
#include "heroes/dragon/FireDragonArena.h"
#include "heroes/dragon/FrostDragon.h"
#include "heroes/dragon/FrostDragonArena.h"
#include "heroes/dragon/MagicDragon.h"
#include "heroes/dragon/MagicDragonArena.h"
#include "heroes/dragon/ShadowDragon.h"
#include "heroes/dragon/ShadowDragonArena.h"
#include "heroes/dragon/WhiteDragon.h"
#include "heroes/dragon/WhiteDragonArena.h"
#include "heroes/units/HeroUnits.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/LayerMask.h"

namespace dragon_units {

namespace {

template <class Form, class T>
std::function<Form*(gk::GameObject&)> Make() {
  return [](gk::GameObject& go) -> Form* { return go.AddComponent<T>(); };
}

// Class name -> factory of the five kinds of a form, in kind order; a form's class names are the
// kinds' names followed by `suffix`.
template <class Form, class... Kinds>
std::map<std::string, std::function<Form*(gk::GameObject&)>, std::less<>> KindTable(const std::string& suffix) {
  std::map<std::string, std::function<Form*(gk::GameObject&)>, std::less<>> out;
  // The fold over the comma operator runs left to right, so kind counts along with the pack. The
  // types must be listed in KindName's order: with suffix "Arena" the third is stored as
  // "ShadowDragonArena", whatever type is given there.
  int kind = 0;
  ((out[dragon_paths::KindName(kind++) + suffix] = Make<Form, Kinds>()), ...);
  return out;
}

// The kinds' own columns, for either form.
template <class Form>
void ApplyKindRow(Form& d, const UnitRow& row, gk::GameObject& root) {
  using namespace dragon_rules;
  // WhiteKind<DragonController> and WhiteKind<DragonArena> are different types, so the cast has to
  // name the Form being built. The checks run independently, and a dragon that matches two kinds
  // gets the columns of both.
  if (auto* w = dynamic_cast<WhiteKind<Form>*>(&d)) {
    w->bomb = row.Text("bomb");
    w->tornado = row.Text("tornado");
  }
  if (auto* b = dynamic_cast<BreathKind<Form>*>(&d)) {
    gk::GameObject* mouth = gk::GameObject::Create("PointBlow", &root.transform());
    mouth->transform().localPosition = {row.Float("pointBlowX"), row.Float("pointBlowY"), 0};
    b->pointBlow = &mouth->transform();
    b->effectBlow = row.Text("effectBlow");
  }
  if (auto* f = dynamic_cast<FireKind<Form>*>(&d)) f->effectBlowLast = row.Text("effectBlowLast");
  if (auto* s = dynamic_cast<ShadowKind<Form>*>(&d)) {
    s->clone = row.Text("clone");
    s->cloneHeroPike = row.Text("cloneHeroPike");
  }
  if (auto* m = dynamic_cast<MagicKind<Form>*>(&d)) m->blackHole = row.Text("blackHole");
}

template <class Form>
bool Build(gk::GameObject& root, const UnitRow& row, const std::map<std::string, std::function<Form*(gk::GameObject&)>, std::less<>>& classes) {
  auto slash = row.path.rfind('/');
  root.name = slash == std::string::npos ? row.path : row.path.substr(slash + 1);
  root.tag = "Untagged";
  // Its own layer: the units' queries expect a unit on every hit of theirs.
  root.layer = gk::LayerMask::NameToLayer("Dragon");
  std::string cls = row.Text("class");
  auto it = classes.find(cls);
  // The root already has its name, tag and layer at this point, but no skeleton or dragon
  // component from here.
  if (it == classes.end()) {
    gk::LogError(row.source + ": unknown dragon class \"" + cls + "\"");
    return false;
  }
  const int level = row.Int("level");
  // Null for a level outside 0..4; the start clip is then an empty name, while level 2 gives
  // "L_idle".
  const char* prefix = dragon_paths::SizePrefix(level);
  std::string skeleton = row.Has("skeleton") ? row.Text("skeleton") : std::string(dragon_paths::kSkeleton);
  gk::SkeletonAnimation* sk = hero_units::AddSkeleton(root, skeleton, prefix != nullptr ? std::string(prefix) + "idle" : "", true);
  Form* d = it->second(root);
  d->skeletonDragon = sk;
  d->level = level;
  d->timeAtk = row.Float("timeAtk");
  d->crrTimeAtk = d->timeAtk;
  d->isClone = row.Flag("isClone");
  d->effAttack = row.Text("effAttack");
  ApplyKindRow(*d, row, root);
  return true;
}

template <class Form>
void RegisterTable(const char* name, const std::map<std::string, std::function<Form*(gk::GameObject&)>, std::less<>>& classes,
                   std::vector<std::string>& paths) {
  auto table = std::make_shared<UnitTable>(UnitTable::Load(name));
  for (const UnitRow& row : table->rows) {
    // Checked here so that a bad row is left out at load time instead of failing when its template
    // is created.
    if (classes.find(row.Text("class")) == classes.end()) {
      gk::LogError(row.source + ": class \"" + row.Text("class") + "\" is no dragon; template left out");
      continue;
    }
    const UnitRow* r = &row;
    // table is captured to keep the row behind r alive; classes is captured by reference, so a
    // caller may only pass a map that lives as long as the templates do.
    gk::Templates::Register(row.path, [table, r, &classes](gk::GameObject& root) { Build<Form>(root, *r, classes); });
    paths.push_back(row.path);
  }
}

}  // namespace

const std::map<std::string, DragonFactory, std::less<>>& DragonClasses() {
  static const auto classes = KindTable<DragonController, WhiteDragon, FrostDragon, ShadowDragon, FireDragon, MagicDragon>("");
  return classes;
}

const std::map<std::string, ArenaDragonFactory, std::less<>>& ArenaDragonClasses() {
  static const auto classes =
      KindTable<DragonArena, WhiteDragonArena, FrostDragonArena, ShadowDragonArena, FireDragonArena, MagicDragonArena>("Arena");
  return classes;
}

bool BuildDragon(gk::GameObject& root, const UnitRow& row) { return Build<DragonController>(root, row, DragonClasses()); }

std::vector<std::string> RegisterAll() {
  std::vector<std::string> paths;
  // Both calls append to the same list, battle paths first, then arena paths.
  RegisterTable<DragonController>(kTable, DragonClasses(), paths);
  RegisterTable<DragonArena>(kArenaTable, ArenaDragonClasses(), paths);
  return paths;
}

}  // namespace dragon_units
