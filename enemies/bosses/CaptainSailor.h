#pragma once
// The captain boss: he stands on his stage's map, asleep until the wave spawner raises
// "ShowBossCaptain", and never fights nor can be touched (collider off, invincible). He laughs and
// with his attack sends a trio of shadows of himself down three routes, one of them the true
// captain, which tires for 2 s once it falls below half health. When every shadow of a trio has
// left the battle, the next trio follows 2 s later; after three true shadows have been killed he
// leaves. Nobody of his pays gold.
#include "enemies/EnemiesController.h"
#include "enemies/movement/MovementEnemies.h"

class SetDataEnemies;
struct EventParam;

class CaptainSailor : public EnemiesController {
 public:
  static constexpr int kBossId = 62;
  static constexpr int kTrio = 3;
  static constexpr int kTrueKillsToLeave = 3;
  static constexpr float kLaughDelay = 2.0f;  // after waking, and after each trio

  // [SECTION] Fields, in declaration order
  int countBossDie = 0;  // shadows of the current trio gone so far
  gk::Ref<SetDataEnemies> setDataEne;
  WaypointList listPath1, listPath2, listPath3;
  int countBossTruthDie = 0;  // true shadows killed, over all trios

  void Awake() override;  // caches its parts; untouchable, not live until woken
  void OnEnable() override;
  void OnDisable() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void DealDamage() override;  // the "attack" event sends the trio

  void ShowBossCaptain(const EventParam& param);
  void RunAnimLaugh();
  void SpawnCaptainShadow();
  void BossTruthDie();
  void BossDie();

  // The level his shadows fight at, whatever stage is played.
  static int ShadowLevel();
};
