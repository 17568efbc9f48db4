#pragma once
// Helpers the sea kinds share: the timed pick of a hero within reach, the enemies around a point,
// and creating an enemy-side object from a template.
#include <string>
#include <vector>

#include "platform/core/Math.h"

class EnemiesController;
class BulletEnemies;
namespace gk {
class GameObject;
}

namespace sea_kinds {

// The no-taunt hook of a kind that throws at a hero: true when `timer` has reached `period` and
// the picked hero still exists. Otherwise, once due, a hero within `reach` becomes the target (the
// throw starts in the next frame; the timer is not reset).
bool ThrowDue(EnemiesController& e, float timer, float period, float reach);

// Every other live enemy whose collider overlaps the circle (layer "Enemy"), once each.
std::vector<EnemiesController*> EnemiesAround(gk::Vector3 at, float radius, const EnemiesController* except);

// A bullet of `path` at `at`; nullptr (logged) when the template or its component is missing.
BulletEnemies* MakeBullet(const std::string& path, gk::Vector3 at, const std::string& owner);

void ShowSkill(EnemiesController& e);  // "ShowSkill" with the enemy's object

}  // namespace sea_kinds
