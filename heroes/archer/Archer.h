#pragma once
// Tier-0 archer: shoots from 1.4 away or more (always on a tree or the fire altar), strikes nearer
// targets for half damage.
#include <string>

#include "heroes/base/HeroesController.h"

class Archer : public HeroesController {
 public:
  static constexpr float kMeleeRange = 1.4f;
  std::string fireArrow;  // the arrow shot while on the fire altar (template)

  void Attack() override;
  void DealDamage() override;
  void DealDamage1() override;
  const std::string& ArrowTemplate() const;  // fireArrow on the fire altar, else effAttack
};
