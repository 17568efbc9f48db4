#pragma once
// The land kinds with skills on a schedule of their own: the machines and the wizard wolf (a timer
// in the frame step, fired from the no-taunt hook on a hero picked within reach), the skeleton
// knight's charge, the summoners, the marquis's strike on a random hero, the gang boss's change,
// the slash wolf's howl and the yellow slimes. Timed steps are named delayed calls, so they die
// with the enemy; each also checks the removal, since a step due in the frame of a removal must
// create nothing.
#include <vector>

#include "enemies/EnemiesController.h"
#include "enemies/MeleeEnemy.h"
#include "enemies/land/Fighters.h"

// [SECTION] Skill timer in the no-taunt hook

// The fire and the ice machine: at 10 s a hero in reach is held and, on the skill's event, struck
// for three attacks (fire) or frozen (ice); on death each sheds its operator.
class SkillMachine : public Shedder {
 public:
  bool freezes = false;  // template: the ice machine's skill
  void Update() override;
  void DontHaveTargetTaunt() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;

 private:
  float crrTimeSkill = 0;
  std::vector<gk::GameObject*> hit;
};

class WizardWolf : public MeleeEnemy {
 public:
  void Update() override;
  void DontHaveTargetTaunt() override;
  void Skill();

 private:
  float crrTimeSkill = 12;
  std::vector<gk::GameObject*> hit;
};

// [SECTION] The charge

class SkeletonKnight : public MeleeEnemy {
 public:
  void Start() override;
  void Run() override;
  void RunFast();
  void EndRunFast();
  bool IsCharging() const { return isCharge; }

 private:
  bool isCharge = false;
};

// [SECTION] Summoners

class Psyker : public MeleeEnemy {
 public:
  void Start() override;
  void Skill();
};

class SkeletonKing : public MeleeEnemy {
 public:
  void Start() override;
  void Skill();
};

class SlimeKingYellow : public EnemiesController {
 public:
  void Start() override;
  void Skill();
  void SummonSlimeYellow();
};

class SlimeYellow : public EnemiesController {
 public:
  void Start() override;
  void Skill();
  void DoubleClone();
  void AfterSkill();
};

// [SECTION] Strike on a random hero

// From 10 s on, every 15 s, a strike on a random hero within 10; the strike's "attack" clip hits
// the hero it holds. The marquis's wolf is this kind (its row); the marquis also sheds the wolf.
class RandomStriker : public EnemiesController {
 public:
  void Start() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void DealDamage() override;
  void Skill();
};

class Marquis : public RandomStriker {
 public:
  void Death(bool isAddGold) override;
  bool SpawnWolf();
};

// [SECTION] The gang boss's change

class GangBoss : public MeleeEnemy {
 public:
  int type = 0;  // template: 0 turns into its dark form 20 s after it starts
  void Start() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void Skill();
  void Angry();
};

// [SECTION] The howl

class SlashWolf : public EnemiesController {
 public:
  void Start() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;
  void Skill();
  void EndSkill();
  bool IsHowling() const { return isSkill; }

 private:
  bool isSkill = false;
};
