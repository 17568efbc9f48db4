#pragma once
// Kind 0: bolts and a tornado at its target every 20 s of running time; from 1 star one attack in
// ten is a stunning bomb instead of the bolt. No element, no great skill.
#include "heroes/dragon/DragonController.h"

class WhiteDragon : public DragonController {
 public:
  static constexpr float kTornadoEvery = 20;
  static constexpr float kTornadoRadius = 1.1f;
  static constexpr float kBombRadius = 1.5f;
  static constexpr float kBombFrom = 90;  // rolls of at least this throw the bomb

  float rdBomb = 0;
  float crrTimeTornado = 0;
  std::string bomb;     // template
  std::string tornado;  // template

  void RunUpdate() override;
  void DealDamage() override;
  void SpawnTornado();
};
