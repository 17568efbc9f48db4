#pragma once
// Builders of the hero, ally, projectile and effect templates from the unit tables under
// assets/units/. Each table row registers one template by its path; its class column picks the
// component. A row whose class is unknown is logged and left out.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "heroes/units/UnitTable.h"
#include "platform/core/Object.h"

namespace gk {
class GameObject;
class SkeletonAnimation;
}
class HeroesController;

namespace hero_units {

// The hero tables, one per family, then the allies.
const std::vector<std::string>& HeroTables();
// Shared tables: every assets/units/<stem>*.csv is read (the enemy lane ships its own effect rows).
inline constexpr const char* kProjectileStem = "projectiles";
inline constexpr const char* kEffectStem = "effects";

using HeroFactory = std::function<HeroesController*(gk::GameObject&)>;
// The factory that adds component T (a HeroesController) to a template's root.
template <class T>
HeroFactory MakeHero() {
  return [](gk::GameObject& go) -> HeroesController* { return go.AddComponent<T>(); };
}
const std::map<std::string, HeroFactory, std::less<>>& HeroClasses();  // class name -> adds it

// A unit's look: the skeleton `data` (also its generated sprite), starting on `start`.
gk::SkeletonAnimation* AddSkeleton(gk::GameObject& root, const std::string& data, const std::string& start, bool loop);

// A family folder's classes: the component, and what its row sets beyond the shared columns
// (templates it creates, extra parts of the unit); `readRow` may be empty.
using HeroRowReader = std::function<void(HeroesController&, const UnitRow&)>;
struct HeroClass {
  std::string name;
  HeroFactory make;
  HeroRowReader readRow;
};
template <class T>
HeroFactory Make() {
  return MakeHero<T>();
}

void BuildHero(gk::GameObject& root, const UnitRow& row);
void BuildProjectile(gk::GameObject& root, const UnitRow& row);
bool BuildEffect(gk::GameObject& root, const UnitRow& row);  // false: unknown class (logged)

// What the build button of a form charges (the priceBuild column, written by tools/unitgen):
// "Heroes/Heroes<class>_0_0" for a family, "Heroes/Heroes0_4_1" / "Heroes/Heroes4_4_1" for the
// special builds. -1 (logged) when the path has no price in the tables.
int BuildPrice(const std::string& templatePath);

// Registers every row of every table; returns the paths registered.
std::vector<std::string> RegisterAll();

}  // namespace hero_units
