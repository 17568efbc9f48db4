#pragma once
// The land kinds without a schedule of their own: kinds that never strike, the shedders (a child
// enemy left where they die, paying no kill gold for themselves), the archer, the dasher (three
// kinds that dash forward when hit), the jester, the treasure goblin and the repair worker. The
// plain fighters (rogue, prisoner, dog, operator, cutpurse, wolves) are PlainMelee rows.
// A death that finds the enemy already removed (leaked or cleared in the same frame) sheds and
// pays nothing.
#include <string>

#include "enemies/EnemiesController.h"
#include "enemies/MeleeEnemy.h"

// [SECTION] Kinds that deal nothing

class BarrowBomb : public EnemiesController {
 public:
  void Attack() override {}  // walks up to its hero and stands
};
class ShadowWolf : public EnemiesController {};        // a ghost: plays "attack", hurts nobody
class TrapSkeletonKing : public EnemiesController {};  // the skeleton king's standing decoy

// [SECTION] Shedders

// A melee fighter that leaves a child enemy where it dies, and its template's piece when it has
// one; the child's takeover costs it its kill gold. The swordsmen, caterans, gangs, wood and shake
// machines, guards and officers are this one kind, told apart by their rows: the child is what
// land_kinds::ShedChild names for the row's class and type.
class Shedder : public MeleeEnemy {
 public:
  int type = 0;          // template: which child it sheds
  std::string itemDrop;  // template: the piece it drops when it sheds
  std::string child;     // roster name of the child, empty for none
  void Death(bool isAddGold) override;
  // Sheds the child (and drops the piece); false when there is none or it could not be made.
  bool SpawnChild();
};
using SkeletonSword = Shedder;

// Shedding, plus: walks up to its hero and stands; type 1 breaks a stone it walks into.
class Exploder : public Shedder {
 public:
  void Attack() override {}
  void OnTriggerEnter2D(gk::Collider2D* other) override;
};

// [SECTION] The archer

class SkeletonArcher : public EnemiesController {
 public:
  void DealDamage() override;  // a straight shot (effAttack) at the taunting hero
};

// [SECTION] Dash on hit: 30 % per hit once the timer is past its mark, never in taunt cooldown

// The skeleton priest, the apprentice and the blink mage: one kind, set by its row's class.
struct DashRule {
  float firstTimer;  // the timer's value at creation
  float mark;        // a hit rolls only while the timer is past this
  bool oneChance;    // the first hit that may roll spends the only chance, whatever the roll
};
inline constexpr DashRule kPriestDash{5, 5, true};
inline constexpr DashRule kApprenticeDash{4, 5, false};
inline constexpr DashRule kBlinkMageDash{4, 10, false};

class Dasher : public MeleeEnemy {
 public:
  void SetRule(const DashRule& r) {
    rule = &r;
    timeJump = r.firstTimer;
  }
  void Update() override;
  void get_hit(float _damage, bool isEffect, HeroesController* heroCon) override;
  void Jump();
  void EndJump();

 private:
  const DashRule* rule = &kApprenticeDash;
  bool isJump = false;
  float timeJump = kApprenticeDash.firstTimer;
  bool chanceSpent = false;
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

class Repairer : public MeleeEnemy {
 public:
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;  // "attack" clip only
};
