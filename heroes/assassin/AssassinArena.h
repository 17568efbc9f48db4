#pragma once
// The five assassins in the arena: kinds of the arena fighter, beside their stage forms. The rules
// both forms share are in AssassinRules.h; what is the arena's own stays here. Every kind plays
// "attack" to strike. Kind 0 is the boss killer, kind 1 the gold stealer (as on the stage).
#include <string>
#include <vector>

#include "heroes/arena/HeroesArena.h"

// Darts; 0.5 s after it starts it fills the free spots of eight around it, inside its side's start
// band and in its line of sight, with up to skill-3 level + 4 shadows of itself. The shadows are in
// no team list, fight as ninjas with the shadow share of its attack and die with it.
class AssassinNinjaArena : public HeroesArena {
 public:
  std::string clone;     // template of the shadow: a ninja whose isClone is set
  bool isClone = false;  // template: this fighter is a shadow
  std::vector<gk::Ref<gk::GameObject>> allChilden;
  int maxShadow = 0;

  void ReadRow(const UnitRow& row) override;
  void Init() override;
  void DealDamage() override;
  void RemoveClone() override;
  void CheckCreateShadow();
  void CheckPos(gk::Vector3 _pos);
  void CreateShadow(gk::Vector3 pos);
  void CreatShadowTeammate();
  void DestroyAllChild();
  // The spot lies in side teamID's start band (team 0: -9.5 < x < -6.5, team 1: 6.5 < x < 9.5;
  // -0.7 < y < 1.5): where the sides wait off the field while the ninja makes its shadows.
  static bool InStartBand(int teamID, gk::Vector2 spot);
};

// Blows that burst at the target; a strong one once 20 s have passed since the last, and with
// skill 3 a piranha bite every 4 s.
class AssassinPirateArena : public HeroesArena {
 public:
  float timeSpecial = 0;  // seconds since the last strong hit, from the fighter's first frame on
  float timePiranha = 0;
  std::string effAttackSpecial, effAttackPiranha;  // templates

  void ReadRow(const UnitRow& row) override;
  void Update() override;
  void DealDamage() override;
  void PiranhaEatMeat();
};

// Its attack puts the target in a 3 s coma and deals nothing; every 5 s the assassin-type allies
// (weapon 4) in its reach get its aura, taken back from those in reach when it dies.
class AssassinSingerArena : public HeroesArena {
 public:
  void Init() override;
  void DealDamage() override;
  void RemoveClone() override;
  void Fake() override;
  void AddPower();
  void MinusAddPower(int type);  // 0 grants the aura, 1 takes it back
};

// A slash with a coin dash that shows the theft (no coins in the arena).
class AssassinStealGoldArena : public HeroesArena {
 public:
  void Init() override {}
  void DealDamage() override;
};

// 15 % back stabs; otherwise percent hits, with the focus bonus after 5 s once skill 2 is learned.
class AssassinKillBossArena : public HeroesArena {
 public:
  float timeFocus = 0;      // seconds of focus, gathered once skill 2 is learned
  std::string effBackStab;  // template

  void DealDamage() override;
  void Update() override;
  void ReadRow(const UnitRow& row) override;
};
