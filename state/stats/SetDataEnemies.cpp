/*
 * Computes one enemy's stats by scaling its roster values with the factors of the current
 * difficulty, then adding hit point growth for the wave level. The result stays in the fields
 * until the next call, so a later change of difficulty has no effect on it.
 */
#include "state/stats/SetDataEnemies.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "state/GameManager.h"
#include "state/stats/SetDataHeroes.h"

bool SetDataEnemies::SetDataInfo(int idEnemies, int lvl) {
  sumArmor = 1.0f;
  // The shortest of the four tables sets the limit, so an accepted id is a valid index into each
  // of them.
  const size_t roster = std::min({GameManager::HpEnemies.size(), GameManager::iHpEnemies.size(),
                                  GameManager::AttackEnemies.size(), GameManager::ArmorEnemies.size()});
  if (idEnemies < 0 || static_cast<size_t>(idEnemies) >= roster) {
    gk::LogError("SetDataEnemies: enemy id " + std::to_string(idEnemies) + " is not in the roster of " +
                 std::to_string(roster) + "; stats 0");
    sumAtk = sumHp = iHP = curHP = curAtk = curArmor = 0;
    return false;
  }
  int mode = GameManager::key_modeStage;
  if (mode < 0 || mode > 2) {
    gk::LogWarning("SetDataEnemies: difficulty " + std::to_string(mode) + " is not 0..2; read as normal");
    mode = 0;
  }
  const auto e = static_cast<size_t>(idEnemies);
  const auto m = static_cast<size_t>(mode);
  curAtk = GameManager::AttackEnemies[e] * dataMode[m];
  curHP = GameManager::HpEnemies[e] * dataModeHp[m];
  curArmor = GameManager::ArmorEnemies[e] * dataModeArmor[m];
  iHP = GameManager::iHpEnemies[e] * dataModeHp[m];
  sumAtk = SetDataHeroes::TruncateStat(curAtk);
  // The step count is an integer first; in 64 bits it cannot overflow.
  const float steps = static_cast<float>(static_cast<int64_t>(lvl) - 1);
  const float growth = iHP * steps;
  // With 100 hit points, 10 per level, hard mode and level 3 this is 250 + 25 x 2 = 300. Level 0
  // would take one step away and give 225.
  sumHp = SetDataHeroes::TruncateStat(curHP + growth);
  return true;
}
