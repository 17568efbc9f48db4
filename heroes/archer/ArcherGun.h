#pragma once
// The gunners: direct shots with a muzzle flash (their effAttack); consecutive shots at one enemy
// gain 10 % each, up to +60 % (tier 1) or +50 % (tier 2). A new enemy restarts the streak.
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

// Skill 0 adds flat damage and skill 2 its percent; after a shot, with skill 1 % chance, the next
// attack is at once the "skill" clip, each of whose events is one more shot.
class ArcherGun2 : public HeroesController {
 public:
  static constexpr int kMaxStreak = 5;
  int countGun = 0;
  gk::Ref<gk::GameObject> targetGun;
  float randomAttack = 0;
  bool isSkill = false;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;
  void DealDamage() override;
  void Attack() override;
  void ShowAttack();
  void SkillA();
};
