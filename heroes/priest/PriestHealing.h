#pragma once
// The healing priests heal their target (template flags isBuff, isHealing) by `damage`, never
// critically; a missed hit roll skips the heal. Tier 2 heals skill 0 % more, asks the battle for
// god water when it comes, shields the weakest unshielded hero every skill-1 seconds, and makes
// the enemies in its circle take skill 2 % more from ordinary hits while they stay there. A
// shadow copy only heals.
#include <vector>

#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/priest/Priest.h"

class EnemiesController;

// What both stage healing priests share: the heal on "attack".
class HealingPriest : public Priest {
 public:
  void DealDamage() override;
};

class PriestHealing1 : public HealingPriest {};

class PriestHealing2 : public HealingPriest {
 public:
  std::vector<gk::Ref<EnemiesController>> listEnemies;
  std::vector<gk::Ref<gk::Collider2D>> hit3;

  void Init() override;
  void CheckDestroy() override;
  void CheckStat() override;
  void Update() override;

  void SpawnShield();
  void FindTargetReduceDamage();
  void checkTargetReduce();
};

// The arena healing priest heals through the base's healer branch (isBuff on its template) by
// `damage`, skill 0 % more; with skill 1 it shields the weakest unshielded ally in reach every
// skill-1 seconds.
class PriestHealingArena : public HeroesArena {
 public:
  void Init() override;
  void CheckStat() override;
  void DealDamage() override;
  void SpawnShield();
};
