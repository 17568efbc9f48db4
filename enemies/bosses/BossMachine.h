#pragma once
// The fortress boss: a war machine built into its stage's map, asleep (collider off, not among
// the live enemies) until the wave spawner raises "ShowBoss". Then it takes the stats of its own
// roster id at its cue wave's level, opens its two doors, starts its gunners and sends waves of
// twelve town enemies out of its gate along the map's path 1, one every 2 s with 25 s between
// waves. Its own collider comes on only when the fourth gunner is down; destroyed, it stays as a
// wreck and sends no further wave.
#include <array>
#include <string>
#include <vector>

#include "enemies/EnemiesController.h"
#include "enemies/movement/MovementEnemies.h"
#include "platform/core/Routine.h"

class Gunner;
class SetDataEnemies;
struct EventParam;
namespace gk {
class SpriteRenderer;
}

class BossMachine : public EnemiesController {
 public:
  static constexpr int kBossId = 30;
  static constexpr int kGunnersToExpose = 4;
  static constexpr float kOpenDelay = 1.5f;   // after "ShowBoss"
  static constexpr float kDoorTime = 2.0f;
  static constexpr float kFirstWave = 2.0f;   // after the doors start opening
  static constexpr float kSpacing = 2.0f;
  static constexpr float kWavePause = 25.0f;
  static constexpr float kDoorOpenX[2] = {-9.5f, 12.0f};

  // [SECTION] Fields, in declaration order
  std::vector<gk::Ref<Gunner>> gunner;                // wired with the map
  std::array<gk::Ref<gk::GameObject>, 2> doors;       // wired with the map
  gk::Ref<SetDataEnemies> setDataEne;                 // wired with the map
  gk::Ref<gk::SpriteRenderer> sprite;
  std::string spriteDeath;                            // the wreck's picture
  bool isExplode = false;
  WaypointList listPath;                              // the gate first, then the route
  int countGunnerDie = 0;
  std::array<int, 12> idMonster{14, 14, 15, 15, 16, 16, 19, 19, 9, 9, 18, 18};

  void Awake() override;  // caches its parts; asleep: collider off, not live
  void Start() override {}
  void Update() override {}
  void OnEnable() override;   // listens for "ShowBoss"
  void OnDisable() override;
  void Death(bool isAddGold) override;
  void DeathDestroy(bool isAddGold) override;  // the same wreck, once

  void ShowBoss(const EventParam& param);
  void GunnerBreak();
  void OpenDoor();
  void CompleteOpenDoor();
  void Spawn();
  gk::Routine SpawnChild();

  // The level the fortress and its waves fight at, whatever stage is played.
  static int BossLevel();

 private:
  void SpawnOne(int idEnemy, int level);
};
