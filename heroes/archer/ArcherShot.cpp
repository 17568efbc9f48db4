/*
 * An empty fireArrow falls back to effAttack, even on the altar.
 */
#include "heroes/archer/ArcherShot.h"

const std::string& ArcherShot::Arrow(const HeroesController& hero) const {
  return hero.isOnFireAltar && !fireArrow.empty() ? fireArrow : hero.effAttack;
}
