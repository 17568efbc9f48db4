#pragma once
// The seven named heroes in the arena: kinds of the arena fighter, beside their stage forms. The
// rules both forms share are in NamedRules.h; what is the arena's own stays here. Their templates
// carry `level` 4 (the awakened tier-2 form): the hammer lobs, the pike throws, the awakening
// bonuses apply; `damageAwake` of the horse, hammer and pike is a template value.
#include <string>
#include <vector>

#include "heroes/arena/HeroesArena.h"
#include "heroes/named/PikeElement.h"

// Four sword swings, then the skill swing: a blow around the hero.
class HeroSwordArena : public HeroesArena {
 public:
  int countAtk = 0;  // attacks since the last skill swing, counted with a target or not
  float damageAwake = 0;

  void Init() override;
  void DealDamage() override;
  void Attack() override;
  void Skill() override;
};

// Charges as a shot that splits at its first fighter; the rider is invisible while it runs.
class HeroHorseArena : public HeroesArena {
 public:
  float damageAwake = 0;  // template

  void ReadRow(const UnitRow& row) override;
  void EndAnimation() override;
  void DealDamage() override;
};

// Poison arrows from 1.2 on, a half-damage strike closer; a 10 % chance of lobbed poison bombs.
class HeroPoisonArcherArena : public HeroesArena {
 public:
  std::string bulletPoisonExplode;  // template
  std::vector<gk::Vector3> pointPath = std::vector<gk::Vector3>(3);
  float damageAwake = 0;
  int max = 1;  // bombs per burst; 2 once awakened, and it stays

  void ReadRow(const UnitRow& row) override;
  void Init() override;
  void DealDamage() override;
  void DealDamage1() override;
  void Attack() override;
  void AttackPoisonExplode();
};

// A beam; its skill beams the first five fighters of its reach.
class HeroSoulMageArena : public HeroesArena {
 public:
  float damageAwake = 0;
  float randomAttack = 0;  // the draw that decides whether the next attack is the skill
  int countTarget = 0;     // fighters hit by the running group attack

  void Init() override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;
  void DealDamage() override;
  void Attack() override;
  void DealDamageGroup();
};

// Hammers lobbed along an arc at `level` 4 (they burst where they land), thrown otherwise.
class HeroHammerArena : public HeroesArena {
 public:
  std::vector<gk::Vector3> pointPath = std::vector<gk::Vector3>(3);
  float damageAwake = 0;  // template

  void ReadRow(const UnitRow& row) override;
  void Init() override {}
  void DealDamage() override;
};

// Pike thrusts at `level` 2, thrown pikes otherwise; brings its side's dragon into the round, whose
// element (isEffect) it keeps and does not use.
class HeroPikeArena : public HeroesArena, public PikeElement {
 public:
  float damageAwake = 0;  // template

  void InstanceDragon();
  void ReadRow(const UnitRow& row) override;
  void Init() override;
  void CheckStat() override;
  void DealDamage() override;
};

// Daggers that take 4 % of the fighter's health too; its skill a fan of eight.
class HeroAssassinArena : public HeroesArena {
 public:
  float randomAttack = 0;  // the draw that decides whether the next attack is the skill
  float damageAwake = 0;

  void ShowSkill();  // the fan of eight
  void Init() override;
  void Attack() override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;
  void DealDamage() override;
  void CheckStat() override {}
};
