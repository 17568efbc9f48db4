#pragma once
// What every arrow-shooting stage archer shares: its fire-altar arrow (set from the template). The
// family's shots are the rules of heroes/rules/ArcherRules.h, which the arena archers share.
#include <string>

#include "heroes/base/HeroesController.h"
#include "heroes/rules/ArcherRules.h"
#include "state/sound/AudioController.h"

class ArcherShot {
 public:
  virtual ~ArcherShot() = default;
  std::string fireArrow;  // the arrow shot while on the fire altar (template)
  // fireArrow on the fire altar, else effAttack.
  const std::string& Arrow(const HeroesController& hero) const;
};
