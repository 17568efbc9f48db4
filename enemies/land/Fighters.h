#pragma once
// The land kinds without a schedule of their own: plain fighters, kinds that never strike, the
// shedders (a child enemy left where they die, paying no kill gold for themselves), the archer,
// three that dash forward when hit, the jester, the treasure goblin and the repair worker.
// A death that finds the enemy already removed (leaked or cleared in the same frame) sheds and
// pays nothing.
#include <string>

#include "enemies/EnemiesController.h"

// [SECTION] Plain melee: the "attack" event hits the taunting hero

class SkeletonRogue : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
};
class SkeletonPrisoner : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
};
class Dog : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
};
class Operator : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
};
class CutPurse : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
};
class Wolf : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
};
class BloodWolf : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
};

// [SECTION] Kinds that deal nothing

class BarrowBomb : public EnemiesController {
 public:
  void Attack() override {}  // walks up to its hero and stands
};
class ShadowWolf : public EnemiesController {};        // a ghost: plays "attack", hurts nobody
class TrapSkeletonKing : public EnemiesController {};  // the skeleton king's standing decoy

// [SECTION] Shedders

class SkeletonSword : public EnemiesController {
 public:
  int type = 0;          // template: 1 sheds a "SkeletonSword", 2 a "SkeletonSwordA"
  std::string itemDrop;  // template: the piece it drops when it sheds
  void DealDamage() override { AttackTargetTaunt(); }
  void Death(bool isAddGold) override;
  bool SpawnSwordHeavy();
  bool SpawnSwordNormal();
  void InstanceItemDrop();
};

class Exploder : public EnemiesController {
 public:
  int type = 0;  // template: 1 splits on death and breaks stones
  std::string itemDrop;
  void Attack() override {}
  void OnTriggerEnter2D(gk::Collider2D* other) override;
  void Death(bool isAddGold) override;
  bool SpawnNormal();
  void InstanceItemDrop();
};

class Cateran : public EnemiesController {
 public:
  int type = 0;  // template: 1 sheds a "Cateran"
  void DealDamage() override { AttackTargetTaunt(); }
  void Death(bool isAddGold) override;
  bool SpawnNormal();
};

class Gang : public EnemiesController {
 public:
  int type = 0;  // template: 1 sheds a "Gang"
  void DealDamage() override { AttackTargetTaunt(); }
  void Death(bool isAddGold) override;
  bool SpawnNormal();
};

class WoodMachine : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
  void Death(bool isAddGold) override;
  bool SpawnNormal();
};

class ShakeMachine : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
  void Death(bool isAddGold) override;
  bool SpawnNormal();
};

class GuardMan : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
  void Death(bool isAddGold) override;
  bool SpawnWolf();
};

class Centurion : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
  void Death(bool isAddGold) override;
  bool SpawnWolf();
};

class GuardFete : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
  void Death(bool isAddGold) override;
  bool SpawnWolf();
};

class Officer : public EnemiesController {
 public:
  int type = 0;  // template: 1 sheds an "Officer", any other a "Wolf"
  void DealDamage() override { AttackTargetTaunt(); }
  void Death(bool isAddGold) override;
  bool SpawnOfficer();
  bool SpawnWolf();
};

// [SECTION] The archer

class SkeletonArcher : public EnemiesController {
 public:
  void DealDamage() override;  // a straight shot (effAttack) at the taunting hero
};

// [SECTION] Dash on hit: 30 % per hit once the timer is past its mark, never in taunt cooldown

struct DashSteps;  // the steps the three share

class SkeletonPriest : public EnemiesController {
 public:
  void Update() override;
  void DealDamage() override { AttackTargetTaunt(); }
  void get_hit(float _damage, bool isEffect, HeroesController* heroCon) override;
  void Jump();
  void EndJump();
  bool IsJumping() const { return isJump; }

 private:
  friend struct DashSteps;
  bool isJump = false;
  float timeJump = 5;
  int countJump = 0;  // 1 once its single chance is spent
};

class Apprentice : public EnemiesController {
 public:
  void Update() override;
  void DealDamage() override { AttackTargetTaunt(); }
  void get_hit(float _damage, bool isEffect, HeroesController* heroCon) override;
  void Jump();
  void EndJump();
  bool IsJumping() const { return isJump; }

 private:
  friend struct DashSteps;
  bool isJump = false;
  float timeJump = 4;
};

class BlinkMage : public EnemiesController {
 public:
  void Update() override;
  void DealDamage() override { AttackTargetTaunt(); }
  void get_hit(float _damage, bool isEffect, HeroesController* heroCon) override;
  void Jump();
  void EndJump();
  bool IsJumping() const { return isJump; }

 private:
  friend struct DashSteps;
  bool isJump = false;
  float timeJump = 4;
};

// [SECTION] Coins and treasure

class TreasureGlobin : public EnemiesController {
 public:
  void Death(bool isAddGold) override;  // no gold; one treasure stone
};

class Joker : public EnemiesController {
 public:
  void Update() override;  // the taunt fight; its first taunt's cooldown never ends
  void get_hit(float _damage, bool isEffect, HeroesController* heroCon) override;
  int CoinDrop() const { return coinDrop; }

 private:
  bool isShield = true;  // hits never lower its HP
  int coinDrop = 0;      // coins of the last hit
};

// [SECTION] The repair worker

class Repairer : public EnemiesController {
 public:
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;  // "attack" clip only
  void DealDamage() override { AttackTargetTaunt(); }
};
