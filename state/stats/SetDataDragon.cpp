/*
 * Turns a dragon record and its stat row into battle stats held in the component's fields. The
 * pointer overload, the player lookup and the opponent lookup all end in the overload that takes a
 * reference, which does the arithmetic. Each failure path clears the fields first, so stats of an
 * earlier dragon never remain after a false result.
 */
#include "state/stats/SetDataDragon.h"

#include <string>

#include "platform/core/Log.h"
#include "state/DataController.h"
#include "state/stats/SetDataHeroes.h"

bool SetDataDragon::SetDataInfo(int type, const std::shared_ptr<DragonInfo>& dragonInfo) {
  if (!dragonInfo) {
    Clear();
    gk::LogWarning("SetDataDragon: no dragon record for type " + std::to_string(type) + "; stats 0");
    return false;
  }
  return SetDataInfo(type, *dragonInfo);
}

bool SetDataDragon::SetDataInfo(int type, const DragonInfo& dragonInfo) {
  const auto row = DataController::GetStatDragonByType(type, dragonInfo.star);
  if (!row) {
    Clear();
    // Clear has just zeroed the star, so it is put back here: after a missing row the star still
    // tells which row was sought.
    star = dragonInfo.star;
    gk::LogWarning("SetDataDragon: no stat row for dragon type " + std::to_string(type) + " at star " +
                   std::to_string(dragonInfo.star) + "; stats 0");
    return false;
  }
  star = dragonInfo.star;
  curHP = static_cast<float>(row->hp);
  curAtk = static_cast<float>(row->attack);
  range = static_cast<float>(row->range);
  atkSpeed = static_cast<float>(row->attackspeed);
  iHP = static_cast<float>(row->ihp);
  iAtk = static_cast<float>(row->iattack);
  const float level = static_cast<float>(dragonInfo.level);
  const float atkGrowth = iAtk * level;
  // Attack 100 with 8 per level gives 100 + 8 x 3 = 124 at level 3.
  sumAtk = SetDataHeroes::TruncateStat(curAtk + atkGrowth);
  const float hpGrowth = iHP * level;
  sumHp = SetDataHeroes::TruncateStat(curHP + hpGrowth);
  radius = range / 100.0f;
  return true;
}

bool SetDataDragon::SetDataInfoUI(int type) { return SetDataInfo(type, DataController::GetInfoDragonByType(type)); }

bool SetDataDragon::SetDataInfoBot(const UserArenaData& opponent) {
  const int type = opponent.idDragonBattle;
  for (const auto& d : opponent.ListDragonInfo) {
    // Null entries are passed over and the first match decides, even if its stat row turns out to
    // be missing.
    if (d && d->type == type) return SetDataInfo(type, *d);
  }
  Clear();
  gk::LogWarning("SetDataDragon (opponent): no dragon of type " + std::to_string(type) + " in the snapshot; skipped");
  return false;
}

void SetDataDragon::Clear() {
  star = 0;
  sumAtk = sumHp = radius = range = atkSpeed = iHP = iAtk = curHP = curAtk = 0;
}
