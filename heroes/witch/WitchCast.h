#pragma once
// The witches' bolt: created at the witch, turned towards the point it flies to (unless told),
// pushed once towards it. The caller then sets its damage on the returned projectile.
#include <string>

#include "platform/core/Math.h"

class BulletHeroes;
class HeroesController;

namespace witch_rules {

// The bolt `path` cast from `witch` at `point`; nullptr (logged) when the template is missing.
BulletHeroes* CastBolt(const HeroesController& witch, const std::string& path, gk::Vector3 point, bool turn = true);

}  // namespace witch_rules
