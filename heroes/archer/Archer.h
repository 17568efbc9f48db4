#pragma once
// Tier-0 archer: shoots from 1.4 away or more (always on a tree or the fire altar), strikes nearer
// targets for half damage.
#include <string>

#include "heroes/archer/ArcherShot.h"
#include "heroes/base/HeroesController.h"

class Archer : public HeroesController, public ArcherShot {
 public:
  static constexpr float kMeleeRange = archer_rules::kMeleeRange;

  void Attack() override;
  void DealDamage() override;
  void DealDamage1() override;
  const std::string& ArrowTemplate() const { return Arrow(*this); }
};
