#pragma once
// Builders of the hero, ally, projectile and effect templates from the unit tables under
// assets/units/. Each table row registers one template by its path; its class column picks the
// component. A row whose class is unknown is logged and left out.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "heroes/units/HeroFactory.h"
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

// The family folders' class tables, one a folder (heroes/units/HeroFactory.h).
const std::vector<const KindTable*>& KindTables();
const std::map<std::string, HeroFactory, std::less<>>& HeroClasses();  // class name -> adds it

// A unit's look: the skeleton `data` (also its generated sprite), starting on `start`.
gk::SkeletonAnimation* AddSkeleton(gk::GameObject& root, const std::string& data, const std::string& start, bool loop);

// The object name of a template: the last segment of its path.
std::string TemplateName(const std::string& path);
// A fighting unit's parts from its row: the box collider, the skeleton (the skeleton column, else the
// family's skeleton of `tier`) starting on "idle", and the HP bar. Both the stage heroes and the
// arena fighters are built this way.
gk::SkeletonAnimation* AddUnitBody(gk::GameObject& root, const UnitRow& row, int tier);
// A shot's parts: its name, the "Effect" layer, the sprite (the sprite column, else the path), a
// trigger circle and a physics body.
void AddShotBody(gk::GameObject& root, const UnitRow& row);

// The template flags both shot forms read from their rows.
template <class Shot>
void ApplyShotFlags(Shot& b, const UnitRow& row) {
  b.isExplode = row.Flag("isExplode");
  b.isPoison = row.Flag("isPoison");
  b.isSlowIce = row.Flag("isSlowIce");
  b.isSpawnChildFirstTrigger = row.Flag("isSpawnChildFirstTrigger");
  b.isHorse = row.Flag("isHorse");
  b.isDestroy = row.Flag("isDestroy");
  b.child = row.Text("child");
}

// The identity and fighting values both unit forms read from their rows.
template <class Unit>
void ApplyUnitRow(Unit& u, const UnitRow& row) {
  u.typeBuild = row.Int("typeBuild");
  u.typeClass = row.Int("typeClass");
  u.typeInClass = row.Int("typeInClass");
  u.level = row.Int("level");
  u.typeWeapon = row.Int("typeWeapon");
  u.timeAtk = row.Float("timeAtk");
  u.isBuff = row.Flag("isBuff");
  u.isHealing = row.Flag("isHealing");
  u.reduceDmg = row.Float("reduceDmg");
  u.effAttack = row.Text("effAttack");
  u.EffHit = row.Text("EffHit");
  u.EffHp = row.Text("EffHp");
}

// Shots and effects can be pooled (gk::Templates::SetPooled): each is built from its row alone, and
// comes back from its pool as its builder makes it. The hit-ice is not: a target with an HP bar,
// whose parts hold handles to each other.
bool Poolable(const UnitRow& row);
// Whether the tables register their shots and effects pooled. Off: on the heavy battle frame the
// pool ran fewer instructions but took longer on the clock than building each one anew.
inline constexpr bool kPoolShotsAndEffects = false;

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
