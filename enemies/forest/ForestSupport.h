#pragma once
// Helpers the forest and fog kinds and their bosses share.
#include <string>
#include <vector>

#include "platform/core/Math.h"

class EnemiesController;
namespace gk {
class GameObject;
}

namespace forest_kinds {

// Raises "ShowSkill" with the enemy's object: heroes hear that a skill was used.
void ShowSkill(EnemiesController& e);

// The enemy stops for good where it stands and can never be taunted again: a taunt whose hero has
// gone is ended now, and no cooldown is left to clear the flag later.
void StandForGood(EnemiesController& e);

// Every enemy listed in the battle that has not been removed.
std::vector<EnemiesController*> LiveEnemies();

// Creates the skill template `path` of `by` at `at`; nullptr (logged) when it cannot be made.
gk::GameObject* CreateAt(const std::string& path, gk::Vector3 at, const EnemiesController& by);

}  // namespace forest_kinds
