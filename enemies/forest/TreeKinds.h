#pragma once
// The forest kinds: eight trees, the mushroom and the puck. Most add a timed skill to the base
// enemy; several multiply by creating "TreeGreenNoGold" trees that walk on along their parent's
// route. Timed steps are named delayed calls, so they die with the enemy; each also checks the
// removal, since a step due in the frame of a removal must change nothing.
//
//   TreeRed     heals 2 x attack every 10 s          TreePurple  +20 tree armour on a random enemy, once
//   TreeElder   four seeds once, at 12..18 s          TreeBoss    eight spawn circles at 5 s, every 25 s
//   TreeBlue    binds up to three heroes after 10 s   TreeYellow  breaks a map tree after 12..20 s
//   TreeVines   a green tree at 5 s, every 20 s       Mushroom    poison on heroes within 1, every 10 s
#include <vector>

#include "enemies/EnemiesController.h"
#include "enemies/MeleeEnemy.h"

class HeroesController;

// [SECTION] Fighters

class TreeGreen : public MeleeEnemy {
 public:
  bool isDropGold = false;  // template: pays no gold at its death
  void Death(bool isAddGold) override;
};

class Puck : public EnemiesController {
 public:
  void Attack() override {}  // stands by its taunting hero and never strikes
};

// [SECTION] Timed skills

class TreeRed : public MeleeEnemy {
 public:
  void Start() override;
  void Skill();
};

class TreePurple : public MeleeEnemy {
 public:
  void Start() override;
  void Skill();
};

class TreeElder : public MeleeEnemy {
 public:
  void Start() override;
  void Skill();
};

class Mushroom : public EnemiesController {
 public:
  void Start() override;
  void Attack() override {}
  void Skill();

 private:
  std::vector<gk::GameObject*> hit;
};

// [SECTION] Trees that create trees

class TreeBoss : public EnemiesController {
 public:
  static constexpr int kCircles = 8;
  void Start() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void DealDamage() override;  // the row of spawn circles
  void Attack() override {}
  void Run() override;         // a taunt fight's walk does not cut its lash short
  void Skill();
  void Spawn(gk::Vector3 pos);  // a green tree at pos + (0, 0.35), walking on along this tree's route
};

class TreeVines : public EnemiesController {
 public:
  void Start() override;
  void Update() override {}  // no taunt fight, no timer
  void Run() override;         // keeps its lash playing while it walks
  void DealDamage() override;  // a green tree beside it
  void AttackVine();
};

// [SECTION] The binding tree

class TreeBlue : public MeleeEnemy {
 public:
  static constexpr int kMaxRope = 3;
  void Update() override;
  void DontHaveTargetTaunt() override;
  void ReleaseHeld() override { FreeHeroes(); }
  void FreeHeroes();  // every bound hero that still exists is let go; the list empties

  float crrTimeSkill = 0;
  std::vector<gk::GameObject*> hit;
  std::vector<gk::Ref<HeroesController>> listRope;
  int countRope = 0;
};

// [SECTION] The tree breaker

class TreeYellow : public MeleeEnemy {
 public:
  void Start() override;
  void Update() override;
  void DontHaveTargetTaunt() override;
  void BreakTree();
  void Spawn(gk::Vector3 pos);

  float skillTime = 0;
  float crrTimeSkill = 0;
  std::vector<gk::GameObject*> hit;
  bool isBreakTree = false;
};
