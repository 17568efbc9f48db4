#pragma once
// The five archer kinds as arena fighters. Each overrides the fighter base's steps its kind changes
// and runs the family's rules it shares with its stage form (heroes/rules/ArcherRules.h); what is
// left here is what only the arena form does.
#include <string>
#include <vector>

#include "heroes/arena/HeroesArena.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

// Arrows, and with stat0 % after each arrow the "skill" volley next (never the first attack while
// stat0 is below 100, never after a close hit); stat2 / 100 widens the search.
class ArcherNormalArena : public HeroesArena {
 public:
  static constexpr float kVolleyPush = 500.0f;
  std::string effSkill;  // the volley's arrow (template)
  float randomAttack = 0;
  gk::Vector2 dir2;
  float angle2 = 0;

  void SetAwake() override;
  void CheckStat() override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;
  void DealDamage() override;
  void DealDamage1() override;
  void Attack() override;
  gk::Routine ShowSkill();
};

// Instant hits with a muzzle flash (effAttack); shots at one target stack a tenth each up to +50 %.
// After a shot, with stat1 % the next attack is at once the "skill" burst, one shot an event.
class ArcherGunArena : public HeroesArena {
 public:
  static constexpr int kMaxStack = 5;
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

// Companions (created with it, destroyed when it dies) and, with skill 3, the bear.
class ArcherHunterArena : public HeroesArena {
 public:
  std::vector<gk::Ref<HeroesArena>> allChild;  // companion 0 first
  std::string bear;                           // the bear's template

  void SetAwake() override;  // creates the companions
  void Init() override;
  void DealDamage() override;
  void DealDamage1() override;
  void Attack() override;
  void RemoveClone() override { DestroyAllChild(); }
  void Fake() override { DestroyAllChild(); }
  void InstanceBear();
  void DestroyAllChild();
};

// Regains trunc(stat0) every second; fans of 4 (5 with stat1 %); with skill 3 every 7th attack
// event is the volley of 8 instead.
class ArcherMachineArena : public HeroesArena {
 public:
  static constexpr float kRecoverEvery = 1.0f;
  int countAttack = 1;

  void Init() override;
  void DealDamage() override;
  void Attack() override;
  void Fake() override;
  void RecoverHp();
  void Shoot4Bullet();
  void Shoot5Bullet();
  void Shoot6Bullet();
  gk::Routine ShowSkill();
};

// Poisoned arrows of trunc(stat0 + 16 + stat1) a tick; a dagger up close.
class ArcherPoisonArena : public HeroesArena {
 public:
  void DealDamage() override;
  void DealDamage1() override;
  void Attack() override;
};
