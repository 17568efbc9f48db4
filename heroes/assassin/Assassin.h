#pragma once
// Tier-0 assassin: a slash that sometimes steals 6 coins (never twice in a row from one enemy).
#include "heroes/base/HeroesController.h"

class Assassin : public HeroesController {
 public:
  static constexpr int kTheftCoins = 6;
  static constexpr int kTheftChance = 17;  // a roll in [0, 100) at most this: 18 %
  gk::Ref<gk::GameObject> targetMoney;

  void Attack() override;
  void DealDamage() override;
};
