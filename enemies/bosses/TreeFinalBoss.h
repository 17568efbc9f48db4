#pragma once
// The giant tree of stage 35's map. It sleeps there, untouchable and not yet an enemy of the
// battle, until the spawner's one-path wave reaches it and raises "ShowBossTree"; then it takes
// the stats of its id at its cue wave's level, and 2 s later transforms and starts its cycle:
// a lash that sends ten vines down the route from ten fixed spots, 20 s closed (heart hidden,
// collider off, focus released), 20 s open, and again. It never moves and never fights a taunt.
#include <array>

#include "enemies/EnemiesController.h"
#include "enemies/movement/MovementEnemies.h"

struct EventParam;
class SetDataEnemies;

class TreeFinalBoss : public EnemiesController {
 public:
  static constexpr int kId = 42;
  static constexpr int kVineId = 43;
  static constexpr int kVines = 10;
  static constexpr float kWake = 2;
  static constexpr float kClosed = 20;
  static constexpr float kOpen = 20;

  TreeFinalBoss();
  void Awake() override;   // only its parts: it joins the battle when woken
  void OnEnable() override;
  void OnDisable() override;
  void Update() override {}  // no taunt fight, no walk
  void AnimationComplete(gk::TrackEntry& entry) override;
  void DealDamage() override { SpawnTreeVines(); }
  void get_hit(float _damage, bool isEffect, HeroesController* heroCon) override;  // none while asleep
  void Death(bool isAddGold) override;

  void ShowBossTree(const EventParam& param);
  void RunAnimStart();
  void AttackVines();
  void IdleNotAttack();
  void IdleCanAttack();
  void SpawnTreeVines();

  // The route of the vines from spot i: the route's points from this index on.
  static int JoinIndex(int spot) { return spot < 2 ? 1 : spot < 7 ? 2 : 3; }
  static int Level();  // of its cue wave, whatever stage is played

  gk::Ref<SetDataEnemies> setDataEne;
  gk::Ref<gk::GameObject> heart;
  bool isStart = false;
  bool isExplode = false;
  std::array<gk::Vector3, kVines> posVines;
  WaypointList listPath;

 private:
  SetDataEnemies* Stats();
  void ReleaseFocus();
  bool woken_ = false;
};
