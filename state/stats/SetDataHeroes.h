#pragma once
// Hero stat sheet: a hero's final attack, hit points, armour, range, attack speed, crit and attribute
// totals and the values of its three skills, from its record, its stat row at its star, its skill rows
// and the items it wears. Each user owns one calculator; the results stay in the fields until the
// next computation, which rewrites all of them.
//
//   SetDataInfo(typeClass, typeInClass, tier)     one of the player's heroes (DataController lists)
//   SetAllListBot(items, heroes)                  keep an arena opponent's item and hero records
//   SetDataInfoBot(typeClass, typeInClass, tier)  one of the opponent's heroes (kept lists)
//
// Both computations return false, log why and leave an all-zero sheet when the hero record or its
// stat row is missing. Missing item definitions and skill rows are skipped with a warning.
// Arithmetic is single precision, one rounding per operation; whole-number stats are truncated
// toward zero through a 32-bit integer.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "state/records/HeroInfo.h"
#include "state/records/ItemController.h"
#include "state/records/ItemInfo.h"
#include "state/records/RecordList.h"

class SetDataHeroes : public gk::Component {
 public:
  // [SECTION] Results
  float sumAtk = 0;          // whole number
  float sumArmor = 0;
  float sumHp = 0;           // whole number
  float sumStr = 0;          // attribute totals of the worn items
  float sumAgi = 0;
  float sumIntell = 0;
  float radius = 0;          // range / 100, world units
  float percentTimeAtk = 0;  // attack-speed bonus from agility
  float range = 0;           // hundredths of a world unit
  float atkSpeed = 0;        // percent
  float atkSpecial = 0;      // the row's attack at the hero's level, nothing from items
  float crit = 0;
  float critDamage = 0;
  std::array<int, 3> levelSkill{};   // the hero's skill levels, read as 0..10
  std::array<float, 3> statSkill{};  // each skill's value at its level, 0 when not learned
  int classMaterial = 0;             // attribute class 0..4 of the row

  // [SECTION] Working values (rewritten by every computation)
  float attack = 0;     // worn items' attack, plus the attribute bonus
  float hp = 0;
  float armor = 0;
  float str = 0;
  float agi = 0;
  float intell = 0;
  float rangeItem = 0;  // worn items' range, plus the intelligence bonus
  float percentHp = 0;  // hit-point bonus in percent from strength
  float iHP = 0;        // per level above 1
  float iAtk = 0;       // per level above 1
  float curHP = 0;
  float curAtk = 0;
  float curArmor = 0;

  // [SECTION] Opponent records (shared with the opponent's snapshot, not copied)
  RecordList<ItemController> listItemBot;
  RecordList<HeroInfo> listHeroInfo;

  // [SECTION] Computations
  // The player's hero. Named heroes (family 5) always use their tier-2 record and row; items count
  // for family 5 and for tiers 2 and up.
  bool SetDataInfo(int typeClass, int typeInClass, int tier);
  // The list containers are the calculator's own, the records are the snapshot's; a competitor
  // replaced meanwhile cannot leave the calculator pointing at freed lists.
  void SetAllListBot(const RecordList<ItemController>& items, const RecordList<HeroInfo>& heroes);
  // The opponent's hero: the first kept record of that family, kind and tier (the tier is taken as
  // given, also for family 5). Rows, skill rows and item definitions come from DataController.
  bool SetDataInfoBot(int typeClass, int typeInClass, int tier);

  // Toward zero through a 32-bit integer and back to a float (shared by the stat calculators).
  static float TruncateStat(float v);

 private:
  bool Compute(const HeroInfo* hero, int typeClass, int typeInClass, int tier, bool applyItems, bool opponent);
  void ClearSheet();
  void CheckStatItem(int typeClass, int typeInClass);
  void CheckStatItemBot(int typeClass, int typeInClass);
  void ApplyWornItems(const RecordList<ItemController>& items, int typeClass, int typeInClass, bool opponent);
  void SetStatItem(const ItemController& item, const ItemInfo& info);
  void SubStatItem(int kind, const ItemInfo& info);
  std::shared_ptr<HeroInfo> GetInfoHeroByType(int typeClass, int typeInClass, int tier) const;
};
