#pragma once
// Dragon stats from the dragon stat row of (type, the record's star) and the record's level:
//   sumAtk = trunc(attack + attack per level x level), sumHp likewise, radius = range / 100
// (growth by the level itself: a level-0 dragon has its row's values).
//
//   SetDataInfo(type, record)     any dragon record, the player's or an opponent's
//   SetDataInfoUI(type)           the player's own dragon of that type
//   SetDataInfoBot(opponent)      the battle dragon of an arena opponent's snapshot
//
// A missing record or row gives false, a logged warning and zero stats.
#include <memory>

#include "platform/core/Component.h"
#include "state/records/DragonInfo.h"
#include "state/records/UserArenaData.h"

class SetDataDragon : public gk::Component {
 public:
  // [SECTION] Results
  int star = 0;
  float sumAtk = 0;    // whole number
  float sumHp = 0;     // whole number
  float radius = 0;    // range / 100, world units
  float range = 0;     // hundredths of a world unit
  float atkSpeed = 0;  // percent
  float iHP = 0;       // per dragon level
  float iAtk = 0;      // per dragon level
  float curHP = 0;
  float curAtk = 0;

  bool SetDataInfo(int type, const std::shared_ptr<DragonInfo>& dragonInfo);
  bool SetDataInfo(int type, const DragonInfo& dragonInfo);
  bool SetDataInfoUI(int type);
  // The first dragon of the snapshot's ListDragonInfo whose type is its idDragonBattle.
  bool SetDataInfoBot(const UserArenaData& opponent);

 private:
  void Clear();
};
