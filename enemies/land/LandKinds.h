#pragma once
// The enemy kinds of the skeleton, town, machine, guard and wolf stages, by the class names of the
// enemy tables, and the chains their deaths shed.
//
//   enemy_units::EnemyClasses()      includes LandClasses()
//   ShedChild("Officer", 1)          "Officer": what that class and type leaves when it dies
//   ValidateShedChains(rows)         one message per broken chain (a cycle, a child without a row)
#include <string>
#include <string_view>
#include <vector>

#include "enemies/EnemyFactory.h"

namespace land_kinds {

const enemy_units::EnemyClassMap& LandClasses();

// The roster name of the enemy a kind of `type` sheds on death or turns into; empty when none.
// The classes shed from this table, and the validator follows it.
std::string ShedChild(std::string_view cls, int type);

// Follows every row's shed chain through the rows' own class and type: a chain that comes back to
// a template it passed, or reaches a template without a row, gives one message.
std::vector<std::string> ValidateShedChains(const std::vector<const UnitRow*>& rows);

}  // namespace land_kinds
