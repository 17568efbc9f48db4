#pragma once
// The damage priests: a holy blast on every enemy of the circle, hidden ones too, each with its
// own hit roll. Tier 2 attacks skill 0 % faster, adds skill 1 to the blast, and with skill 2
// drains skill 2 % of what the blast dealt into a hurt hero in reach (or the one it healed last).
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/priest/Priest.h"

class PriestDamage1 : public Priest {
 public:
  void DealDamage() override;
};

class PriestDamage2 : public Priest {
 public:
  int countEnemies = 0;
  gk::Ref<HeroesController> targetBuff;

  void CheckStat() override;
  void DealDamage() override;
};

// The arena damage priest: the skilled stage form's blast on every fighter of its last query and
// its drain into a hurt ally.
class PriestDamageArena : public HeroesArena {
 public:
  int countEnemies = 0;             // fighters its last blast hit
  gk::Ref<HeroesArena> targetBuff;  // the ally it last healed
  void CheckStat() override;        // skill 0 % off the interval
  void DealDamage() override;
};
