#pragma once
// The seer priests reveal the invisible enemies of their circle while those stay in it (hidden
// again when they leave), and every timeAtk heal every hurt hero in reach, each through its own
// hit roll after a first roll that can skip the whole attack. They need no target and act
// before the first wave too. Tier 2 gives the heroes in reach when it comes skill 0 % damage and
// skill 2 armour (taken back from those in reach when it leaves) and a recovering shield every
// skill-1 seconds.
#include <vector>

#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"

class EnemiesController;

// What both seers share.
class SeerPriest : public HeroesController {
 public:
  std::vector<gk::Ref<EnemiesController>> listEnemies;
  std::vector<gk::Ref<gk::Collider2D>> hit2;

  void CheckDestroy() override;
  void Update() override;
  void AttackTarget() override;
  void FindTarget() override;
  void Attack() override;
  void checkTargetSeen();

 protected:
  bool checksArrow_ = true;
};

class PriestSeen1 : public SeerPriest {};

class PriestSeen2 : public SeerPriest {
 public:
  PriestSeen2() { checksArrow_ = false; }
  void Init() override;
  void CheckDestroy() override;
  void SpawnEffect(gk::Transform& hero);
  void SpawnShield();

 private:
  std::vector<gk::Ref<gk::GameObject>> marks_;  // the aura marks this priest attached
};

// The arena seer: no target, no walk; every timeAtk it heals every hurt ally in reach. With skill 0
// its aura (skill 0 % damage, with skill 2 also skill 2 armour) marks the allies of its side within
// its reach at start-up: their layers are set only 0.25 s later, so it takes them from its side's
// list instead of a layer query. With skill 1 a recovering shield goes to the weakest ally without
// one every skill-1 seconds.
class PriestSeenArena : public HeroesArena {
 public:
  std::vector<gk::Ref<gk::Collider2D>> hit2;

  void Init() override;
  void AttackTarget() override;
  void FindTarget() override { AttackTarget(); }
  void Attack() override;
  void SpawnShield();
  // The fighters of its side (itself too) closer than its reach.
  std::vector<HeroesArena*> SideWithinReach() const;
};
