#pragma once
// The sea creatures: the fish-men (plain, yellow swimmer, big one that draws the heroes' focus),
// the turtle, the cuttlefish's ink, the medusa's petrifying gaze, the sprinting naga, the naga
// prince shooting at the axe points and the naga king's gem blow, and the shell lying in ambush
// on a build cell.
#include <array>
#include <vector>

#include "enemies/EnemiesController.h"
#include "enemies/MeleeEnemy.h"
#include "enemies/PlainMelee.h"

// [SECTION] Plain melee: the fish-man, and the turtle whose hits taken come back a fifth to the
// hitter (its template's isReturnDmg), are PlainMelee rows.

using FishMan = PlainMelee;

// 2.5 times as fast over sea tiles (layer "Sea" straight below it), where it swims.
class FishManYellow : public MeleeEnemy {
 public:
  static constexpr float kSeaRay = 0.2f;
  bool isSwing = false;

  void Update() override;
  void Run() override;
};

// [SECTION] Timed skills

// Every 8 s ink on a hero within 10, slowing its attacks.
class Sepia : public MeleeEnemy {
 public:
  float crrTimeSkill = 0;

  void Update() override;
  void DontHaveTargetTaunt() override;
  void ShowBullet();
};

// Every 10 s it stops, roars and becomes the heroes' focus target.
class FishManBig : public MeleeEnemy {
 public:
  float crrTimeSkill = 0;

  void Update() override;
  void DontHaveTargetTaunt() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void CastAngry();
};

// Every 20 s a blow that gives every other enemy within 10 one gem buff, the same for all.
class NagaKing : public EnemiesController {
 public:
  float crrTimeSkill = 0;

  void Update() override;
  void DontHaveTargetTaunt() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;
};

// [SECTION] Gaze

// Heroes on the lines from `sight` to the `pointEnd` objects are turned to stone while a line
// touches them; the medusa frees all it holds whatever way it leaves the battle.
class Medusa : public MeleeEnemy {
 public:
  gk::Ref<gk::GameObject> sight;
  std::vector<gk::Ref<gk::GameObject>> pointEnd;
  std::vector<gk::Ref<HeroesController>> listHeroesCurrent;
  std::vector<gk::Ref<HeroesController>> listHeroesOld;

  void Update() override;
  void ReleaseHeld() override { ReleaseAll(); }
  void RaycastSight();
  void checkTargetInSight();
  void ReleaseAll();
};

// [SECTION] Sprint

// 2 s after each waypoint of its first list it sprints at three times its pace until the next one.
class Naga : public MeleeEnemy {
 public:
  static constexpr float kSprintAfter = 2;
  static constexpr float kSprintFactor = 3;
  gk::Ref<gk::GameObject> speedLine;
  bool isSpeed = false;
  float timeSpeed = 0;

  void Update() override;
  void EndRunSpeed() override;
  void RunFast();
};

// [SECTION] Axe points

// Entering an axe point (tag "PointAxe") it shoots at a random hero within 10.
class NagaPrince : public EnemiesController {
 public:
  static constexpr float kReach = 10;
  static constexpr float kShotForce = 80;

  void AnimationComplete(gk::TrackEntry& entry) override;
  void DealDamage() override;
  void OnTriggerEnter2D(gk::Collider2D* other) override;
};

// [SECTION] Ambush

// Laid hidden on a build cell at set-up; not a live enemy (no wave, no win check). It bites the
// first hero on its cell once and goes, paying nothing.
class Shell : public EnemiesController {
 public:
  static constexpr float kBiteReach = 0.3f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;
  void ShowGhost() override;
  void OutSeen() override;
  void Death(bool isAddGold) override;
  void DeathDestroy(bool isAddGold) override { Death(isAddGold); }
  // Laid on its cell and never walking, it takes no zone: a temple or a drop beside its cell would
  // otherwise kill it (and call the temple's soldiers) before any hero comes near.
  void OnTriggerEnter2D(gk::Collider2D*) override {}
  void Hide();

 private:
  void SetAlpha(float a);
};
