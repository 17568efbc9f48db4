#pragma once
// The gunners: direct shots with a muzzle flash (their effAttack); consecutive shots at one enemy
// gain 10 % each, up to +60 % (tier 1) or +50 % (tier 2). A new enemy restarts the streak.
#include "heroes/archer/ArcherForms.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Object.h"

class ArcherGun1 : public HeroesController {
 public:
  static constexpr int kMaxStreak = 6;
  int countGun = 0;
  gk::Ref<gk::GameObject> targetGun;
  void DealDamage() override;
  void Attack() override;
};

// Tier 2: skill 0 adds flat damage and skill 2 its percent; after a shot, with skill 1 % chance,
// the next attack is at once the "skill" clip, each of whose events is one more shot. The gun
// burst that the arena's gun archer shares (archer_forms::GunBurst).
class ArcherGun2 : public archer_forms::GunBurst<HeroesController> {};
