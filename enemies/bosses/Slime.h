#pragma once
// A slime of the slime king's brood: it walks right from the left edge of the field; while
// something taunts it (its king's call, or a hero) it walks there and, on arrival, heals its king
// and disappears without striking. Past x = 6.5 it leaves without costing hearts. It never pays
// gold.
#include "enemies/EnemiesController.h"

class SlimeKing;

class Slime : public EnemiesController {
 public:
  static constexpr float kLeaveX = 6.5f;

  gk::Ref<SlimeKing> _slimeKing;
  bool isBuffHp = false;

  void Update() override;  // replaces the taunt fight
  void Death(bool isAddGold) override;
};
