#pragma once
// A lightning streak: a visual laid from the hero to its target, turned towards it and stretched
// so that a picture `unitLength` long reaches it. It is not pushed and hits nothing.
#include <string>

#include "platform/core/Math.h"

namespace gk {
class GameObject;
}

namespace hero_rules {

// Creates `path` at `from` turned by the aim of (to - from), local scale (d / unitLength, 1, 0)
// with d the distance in the plane; nullptr (logged) when the template is missing.
gk::GameObject* SpawnStreak(const std::string& path, gk::Vector3 from, gk::Vector3 to, float unitLength);

}  // namespace hero_rules
