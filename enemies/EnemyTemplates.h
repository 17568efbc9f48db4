#pragma once
// The enemy templates, built from the unit tables under assets/units/:
//   enemies_land, enemies_forest, enemies_fog, enemies_sea, enemies_bosses   one row per template
//     "Enemies/Monster_" + name (the 97 roster names and the extra forms the kinds create)
//   enemy_projectiles   the shots, bombs, bottles, ink and lasers (BulletEnemies)
//   enemy_effects       the status and landing effects, and the obsessed enemy's ice shards
// A row's class column picks the component; a class not built yet plays as PlainMelee and is
// listed by PendingClasses(). A bad cell is logged and takes the table's "*" row.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "heroes/units/UnitTable.h"

namespace gk {
class GameObject;
}
class EnemiesController;

// The battle calls this once; it registers every template above.
void RegisterEnemies();

namespace enemy_units {

const std::vector<std::string>& EnemyTables();
inline constexpr const char* kProjectileTable = "units/enemy_projectiles";
inline constexpr const char* kEffectTable = "units/enemy_effects";
inline constexpr const char* kEffectStem = "enemy_effects";  // every units/enemy_effects*.csv

// Adds the class's component; the row gives a kind its own template columns (type, itemDrop).
using EnemyFactory = std::function<EnemiesController*(gk::GameObject&, const UnitRow&)>;
using EnemyClassMap = std::map<std::string, EnemyFactory, std::less<>>;
const EnemyClassMap& EnemyClasses();  // built classes, the kinds folders' included

// Builders of the enemy-side effect templates whose class is a kinds folder's own component.
using EffectBuilder = std::function<void(gk::GameObject&, const UnitRow&)>;
using EffectClassMap = std::map<std::string, EffectBuilder, std::less<>>;
const EffectClassMap& EffectClasses();  // the kinds folders' effect classes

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
