#pragma once
// Enemy stats from the roster (GameManager enemy tables), the wave level and the difficulty
// GameManager::key_modeStage (0 normal, 1 hard, 2 hell):
//   sumAtk = trunc(attack x attack factor)                       (the level does not raise attack)
//   sumHp  = trunc(hp x hp factor + hp per level x hp factor x (level - 1))
//   sumArmor = 1 for every enemy, level and difficulty
// An enemy id outside the roster gives false, a logged error and zero stats (armour still 1); a
// difficulty outside 0..2 is read as normal, with a warning.
#include <array>

#include "platform/core/Component.h"

class SetDataEnemies : public gk::Component {
 public:
  // [SECTION] Results
  float sumAtk = 0;    // whole number
  float sumArmor = 0;
  float sumHp = 0;     // whole number
  float iHP = 0;       // per wave level, after the difficulty factor
  float curHP = 0;     // after the difficulty factor
  float curAtk = 0;    // after the difficulty factor
  float curArmor = 0;  // table armour x armour factor; the armour result does not use it

  // [SECTION] Difficulty factors, by key_modeStage
  std::array<float, 3> dataMode{1.0f, 2.2f, 4.0f};       // attack
  std::array<float, 3> dataModeHp{1.0f, 2.5f, 4.0f};     // hit points (base and growth)
  std::array<float, 3> dataModeArmor{1.0f, 2.0f, 4.0f};  // armour

  bool SetDataInfo(int idEnemies, int lvl);
};
