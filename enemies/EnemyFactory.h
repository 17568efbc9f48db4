#pragma once
// The factory types of the enemy kinds, apart from the registry so that a kinds folder needs only
// these. Every kinds folder gives one table of rows {class column of its unit table, factory}:
//
//   <folder>_kinds::<Folder>Classes()   e.g. land_kinds::LandClasses(), read by EnemyClasses()
//   {"Dog", Make<PlainMelee>()}                     a kind that is its component and nothing more
//   {"GangBoss", MakeTyped<GangBoss>()}             one whose template gives it its type (and piece)
//   {"BossMachine", Make<BossMachine>(StartIdle)}   one whose object needs a touch first
//   {"Medusa", MakeMedusa}                          one that builds parts of its own: a function
//   <Folder>Builders()  {"CaptainStory", BuildCaptainStory}  a row that is no fighter: builds the rest
//   <Folder>Effects()   {"SeedElder", BuildSeed}             an effect row of the folder's own class
//   Register<Folder>Templates(paths)                         the pieces beside the rows (one step)
//
// A kind that strikes its taunting hero in melee derives from MeleeEnemy (enemies/MeleeEnemy.h).
// A kind that plays like another is a row of the same class, set by its columns or its factory
// (the shedders, dashers, machines and bottle throwers), never a class of its own. Adding a kind:
// its class, one row here, and its rows in assets/units/enemies_<folder>.csv.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "heroes/units/UnitTable.h"
#include "platform/core/Object.h"

class EnemiesController;
namespace gk {
class SkeletonAnimation;
}

namespace enemy_units {

// Adds the class's component; the row gives a kind its own template columns (type, itemDrop).
using EnemyFactory = std::function<EnemiesController*(gk::GameObject&, const UnitRow&)>;
using EnemyClassMap = std::map<std::string, EnemyFactory, std::less<>>;

// Builders of the enemy-side effect templates whose class is a kinds folder's own component.
using EffectBuilder = std::function<void(gk::GameObject&, const UnitRow&)>;
using EffectClassMap = std::map<std::string, EffectBuilder, std::less<>>;

// A row whose template is no fighter: it builds the rest of its object over the body's skeleton.
using RowBuilder = void (*)(gk::GameObject&, const UnitRow&);
using BuiltClassMap = std::map<std::string, RowBuilder, std::less<>>;

// A folder's templates beside its table rows; their paths are appended to `paths`.
using TemplateStep = void (*)(std::vector<std::string>& paths);

// A template's picture and animated skeleton: the sprite `sprite`, the skeleton data `data`
// starting on the clip `start`.
gk::SkeletonAnimation* AddSkeleton(gk::GameObject& go, const std::string& sprite, const std::string& data,
                                   const std::string& start, bool loop = true);

// The template's object before its component is added (its first clip, say).
using Prepare = void (*)(gk::GameObject&);

template <class T>
EnemyFactory Make(Prepare prepare = nullptr) {
  return [prepare](gk::GameObject& go, const UnitRow&) -> EnemiesController* {
    if (prepare != nullptr) prepare(go);
    return go.AddComponent<T>();
  };
}

// The kinds whose template gives them a type (and, when the class has one, a dropped piece).
template <class T>
EnemyFactory MakeTyped() {
  return [](gk::GameObject& go, const UnitRow& row) -> EnemiesController* {
    T* e = go.AddComponent<T>();
    e->type = row.Int("type");
    if constexpr (requires { e->itemDrop; }) e->itemDrop = row.Text("itemDrop");
    return e;
  };
}

}  // namespace enemy_units
