#pragma once
// The enemy templates, built from the unit tables under assets/units/:
//   enemies_land, enemies_forest, enemies_fog, enemies_sea, enemies_bosses   one row per template
//     "Enemies/Monster_" + name (the 97 roster names and the extra forms the kinds create)
//   enemy_projectiles   the shots, bombs, bottles, ink and lasers (BulletEnemies)
//   enemy_effects       the status and landing effects, and the obsessed enemy's ice shards
// and, as steps of the same registration, the pieces the kinds folders build beside their rows
// (the sea's tiles and traps, the bosses' tail, door and map pieces).
// A row's class column picks the component; a class not built yet plays as PlainMelee and is
// listed by PendingClasses(). A bad cell is logged and takes the table's "*" row.
#include <string>
#include <vector>

#include "enemies/EnemyFactory.h"

// The battle calls this once; it registers every template above.
void RegisterEnemies();

namespace enemy_units {

const std::vector<std::string>& EnemyTables();
inline constexpr const char* kProjectileTable = "units/enemy_projectiles";
inline constexpr const char* kEffectTable = "units/enemy_effects";
inline constexpr const char* kEffectStem = "enemy_effects";  // every units/enemy_effects*.csv

const EnemyClassMap& EnemyClasses();    // built classes: the kinds folders' tables together
const BuiltClassMap& BuiltClasses();    // rows that are no fighter: the kinds folders' builders
const EffectClassMap& EffectClasses();  // the kinds folders' effect classes, and the ice shards
const std::vector<TemplateStep>& TemplateSteps();  // the kinds folders' pieces beside their rows

void BuildEnemy(gk::GameObject& root, const UnitRow& row);
void BuildProjectile(gk::GameObject& root, const UnitRow& row);
void BuildEffect(gk::GameObject& root, const UnitRow& row);

struct Registered {
  std::vector<std::string> paths;           // every template registered
  std::vector<std::string> pendingClasses;  // classes of rows that play as plain melee for now
};
Registered RegisterAll();
const std::vector<std::string>& PendingClasses();  // of the last RegisterAll

}  // namespace enemy_units
