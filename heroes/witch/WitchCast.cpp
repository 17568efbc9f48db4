#include "heroes/witch/WitchCast.h"

#include "heroes/base/HeroesController.h"
#include "heroes/rules/Shoot.h"

namespace witch_rules {

BulletHeroes* CastBolt(const HeroesController& witch, const std::string& path, gk::Vector3 point, bool turn) {
  gk::Vector3 from = witch.trans->position();
  return hero_rules::Shoot(path, from, (point - from).xy(), turn);
}

}  // namespace witch_rules
