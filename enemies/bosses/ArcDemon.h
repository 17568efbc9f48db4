#pragma once
// The boss of the fog maps. It walks 10 s, then turns to stone: "change", then 15 s of stone in
// which it stands, cannot lose health, lays a cross of 22 shaking fog cells centred on itself and
// calls twelve fog-map enemies to the start of path 1, one every 2 s (the calls run on after the
// stone ends). Then it walks 10 s again. Its cells go, freeing their heroes, when the stone ends
// and whenever the demon leaves the battle.
#include <array>
#include <vector>

#include "enemies/EnemiesController.h"
#include "platform/core/Routine.h"

class FogMagic;

class ArcDemon : public EnemiesController {
 public:
  static constexpr float kWalk = 10;
  static constexpr float kStone = 15;
  static constexpr float kCallEvery = 2;

  ArcDemon();
  void Start() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void Run() override;     // keeps "change" and "stone" playing while taunted
  void Attack() override;  // hits its taunting hero at once, without a clip
  void ReleaseHeld() override;  // its cells go, freeing their heroes

  void Skill();
  void EndSkill();
  void SpawnFogRed();
  void Spawn();
  gk::Routine SpawnChild();

  bool isSkill = false;
  std::vector<gk::Ref<FogMagic>> listFog;
  std::array<int, 12> idMonster;
  std::array<gk::Vector3, 8> posEff1;
  std::array<gk::Vector3, 3> posEff2;
};
