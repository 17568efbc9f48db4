#pragma once
// The factory types of the enemy kinds, apart from the registry so that a kinds folder needs only
// these. Every kinds folder gives one table of rows {class column of its unit table, factory}:
//
//   <folder>_kinds::<Folder>Classes()   e.g. land_kinds::LandClasses(), read by EnemyClasses()
//   {"Dog", Make<PlainMelee>()}                     a kind that is its component and nothing more
//   {"GangBoss", MakeTyped<GangBoss>()}             one whose template gives it its type (and piece)
//   {"BossMachine", Make<BossMachine>(StartIdle)}   one whose object needs a touch first
//   {"Medusa", MakeMedusa}                          one that builds parts of its own: a function
//
// A kind that plays like another is a row of the same class, set by its columns or its factory
// (the shedders, dashers, machines and bottle throwers), never a class of its own. Adding a kind:
// its class, one row here, and its rows in assets/units/enemies_<folder>.csv.
#include <functional>
#include <map>
#include <string>

#include "heroes/units/UnitTable.h"
#include "platform/core/Object.h"

class EnemiesController;

namespace enemy_units {

// Adds the class's component; the row gives a kind its own template columns (type, itemDrop).
using EnemyFactory = std::function<EnemiesController*(gk::GameObject&, const UnitRow&)>;
using EnemyClassMap = std::map<std::string, EnemyFactory, std::less<>>;

// Builders of the enemy-side effect templates whose class is a kinds folder's own component.
using EffectBuilder = std::function<void(gk::GameObject&, const UnitRow&)>;
using EffectClassMap = std::map<std::string, EffectBuilder, std::less<>>;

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
