#pragma once
// A gun turret of the fortress: asleep until the opened doors start it, then it fires a laser
// every timeAtk (from a random phase, so the turrets fire out of step). Freezing silences it;
// stuns and sleep do not. Destroyed, it tells its fortress and leaves the battle without gold.
#include <string>

#include "enemies/EnemiesController.h"

class BossMachine;
namespace gk {
class SpriteRenderer;
}

class Gunner : public EnemiesController {
 public:
  static constexpr float kLaserOffsetX = 0.1f, kLaserOffsetY = 1.2f;

  // [SECTION] Fields, in declaration order
  bool isStart = true;  // holds fire until the fortress starts it
  bool isExplode = false;
  gk::Ref<gk::SpriteRenderer> sprite;
  std::string spriteDeath;
  gk::Ref<BossMachine> bossMachine;  // wired with the map

  void Awake() override;  // caches its parts; asleep: collider off, not live
  void Start() override;
  void Update() override;
  void Death(bool isAddGold) override;
  void DeathDestroy(bool isAddGold) override;

  void ShowLaser();
  void StartShoot();
};
