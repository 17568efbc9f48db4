#pragma once
// Helpers the land kinds share: shedding a child enemy, scanning for heroes.
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

class EnemiesController;
class HeroesController;
namespace gk {
class GameObject;
}

namespace land_kinds {

// Creates the roster enemy `name` at `at` (no rotation) as a child of `parent` with `percentHp`:
// its own stats at the wave's level and the rest of the parent's path. A template that fails to
// load, or carries no enemy, is logged and nothing is created; so is a parent without a spawner.
EnemiesController* Shed(EnemiesController& parent, std::string_view name, float percentHp, gk::Vector3 at);
EnemiesController* Shed(EnemiesController& parent, std::string_view name, float percentHp);

// Every collider on the layer "Heroes" within `radius` of `at`, one entry per collider.
std::vector<gk::GameObject*> ScanHeroes(gk::Vector3 at, float radius);

// The skill target, when it still exists.
HeroesController* HeldHero(EnemiesController& e);

// A point within x ±0.5 and y ±0.4 of `at`: where a slime's brood lands.
gk::Vector3 NearBy(gk::Vector3 at);

}  // namespace land_kinds
