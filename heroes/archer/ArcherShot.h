#pragma once
// What every arrow-shooting archer shares: its fire-altar arrow (set from the template). The
// family's shots are the rules of heroes/rules/ArcherRules.h, which the arena archers share.
#include <string>

#include "heroes/base/HeroesController.h"
#include "heroes/rules/ArcherRules.h"
#include "state/sound/AudioController.h"

class ArcherShot {
 public:
  virtual ~ArcherShot() = default;
  std::string fireArrow;  // the arrow shot while on the fire altar (template)
  // fireArrow on the fire altar (no arena fighter stands on one), else effAttack.
  template <class F>
  const std::string& Arrow(const F& hero) const {
    return hero.isOnFireAltar && !fireArrow.empty() ? fireArrow : hero.effAttack;
  }
};
