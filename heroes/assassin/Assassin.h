#pragma once
// The assassin family (typeClass 4): the tier-0 assassin and the boss killers, gold thieves,
// pirates, ninjas and singers at tiers 1 and 2. All of them play "attack" to strike.
#include <string>
#include <vector>

#include "heroes/base/HeroesController.h"

// The family default: every assassin strikes with the "attack" clip.
class AssassinHero : public HeroesController {
 public:
  void Attack() override { SetAnim("attack", false); }
};

// Tier 0: a slash that sometimes steals 6 coins (never twice in a row from one enemy).
class Assassin : public AssassinHero {
 public:
  static constexpr int kTheftCoins = 6;
  gk::Ref<gk::GameObject> targetMoney;

  void DealDamage() override;
};

// A percent hit of 2 (at most 10 x the attack); a miss still slashes.
class AssassinKillBoss1 : public AssassinHero {
 public:
  void DealDamage() override;
};

// 15 %: a back stab of skill 0 percent; otherwise a percent hit of 3 with skill 2 added, and skill
// 1 percent more on the first such hit after 5 s of focus.
class AssassinKillBoss2 : public AssassinHero {
 public:
  std::string effBackStab;  // template
  float timeFocus = 0;

  void Update() override;
  void DealDamage() override;
};

// Slashes that steal 8 coins.
class AssassinStealGold1 : public AssassinHero {
 public:
  static constexpr int kTheftCoins = 8;
  gk::Ref<gk::GameObject> targetMoney;

  void DealDamage() override;
};

// Steals 10; the battle's first such thief earns 6 coins every skill-0 seconds once the first wave
// has started; its button lends skill-1 coins once per battle.
class AssassinStealGold2 : public AssassinHero {
 public:
  static constexpr int kTheftCoins = 10;
  static constexpr int kIncomeCoins = 6;
  static constexpr const char* kLoanTerm = "UIText/UI_LendGold";
  static constexpr float kLoanButtonHeight = 1.2f;
  gk::Ref<gk::GameObject> targetMoney;
  gk::Ref<gk::GameObject> uiSkill;  // the loan button over the hero, on the battle's world canvas

  void Init() override;
  void CheckSkill() override;
  void DealDamage() override;
  void OnDestroy() override;
  void SpawnCoin();
  void UseLendGold();

 private:
  void MakeLoanButton();
};

// Fights from the map's pirate spots.
class AssassinPirate1 : public AssassinHero {
 public:
  void Init() override;
  void DealDamage() override;
};

// As the tier-1 pirate (an ordinary hero on stages 48..71), with a heavy blow every 20 s and a
// piranha bite every 4 s once skill 2 is learned.
class AssassinPirate2 : public AssassinHero {
 public:
  float timeSpecial = 0;
  float timePiranha = 0;
  std::string effAttackSpecial, effAttackPiranha;  // templates

  void Init() override;
  void Update() override;
  void DealDamage() override;
  void PiranhaEatMeat();
};

// Darts without a roll; fills the neighbouring free cells with clones of itself at 3/10 attack.
class AssassinNinja1 : public AssassinHero {
 public:
  std::string clone;     // template of the clone unit
  bool isClone = false;  // template
  std::vector<gk::Ref<gk::GameObject>> allChilden;

  void Init() override;
  void DealDamage() override;
  void CreateClone(const std::vector<gk::Ref<GridCell>>& listGrid) override;
  void RemoveClone() override;
  void DeathChild() override;
  void LiveChild() override;

 protected:
  // Fills the cells: `replace` destroys what stands there instead of skipping the cell.
  void MakeClones(const std::vector<gk::Ref<GridCell>>& listGrid, float share, bool replace, bool recordCells);
};

// Clones at skill-0 tenths replace what is on their cells; a shadow copy of a teammate in range
// every 20 s once skill 1 is learned.
class AssassinNinja2 : public AssassinNinja1 {
 public:
  static constexpr float kShadowSeconds = 20;
  void Init() override;
  void CreateClone(const std::vector<gk::Ref<GridCell>>& listGrid) override;
  void CreatShadowTeammate();
};

// Puts its target to sleep and never damages it (bosses are immune).
class AssassinSinger1 : public AssassinHero {
 public:
  void DealDamage() override;
};

// As the tier-1 singer, with an aura every 5 s on the assassin-type heroes (weapon 4) in range.
class AssassinSinger2 : public AssassinHero {
 public:
  void Init() override;
  void CheckDestroy() override;
  void DealDamage() override;
  void Fake() override;
  void AddPower();
  void MinusAddPower(int type);  // 0 gives the aura, 1 takes it back
};
