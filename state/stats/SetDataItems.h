#pragma once
// Equipment roll: draws the sub-stat kinds (0 strength, 1 agility, 2 intelligence, 3 hit points,
// 4 attack, 5 armour, 6 critical chance) of a new item, or again for a re-rolled one.
//
//   RandomStatItem(definition, colour)  new item: keeps both, copies the main stats, draws the kinds
//   RefreshSubItem(colour)              re-roll: keeps the colour, draws the kinds again
//
// Colour 1 draws idSubStat; colour 2 also idSubStat3 (another kind); colour 3 and up draw three
// different kinds. A kind that is not drawn keeps the value of the previous roll, and colour 0 or
// less draws nothing. The draw uses gk::Random and never the definition.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "state/records/ItemInfo.h"

class SetDataItems : public gk::Component {
 public:
  // [SECTION] The roll
  int idSubStat = 0;
  int idSubStat2 = 0;
  int idSubStat3 = 0;
  int colour = 0;                             // 0..5
  std::shared_ptr<ItemInfo> itemInfo;         // the definition being rolled; may be null
  std::array<int, 7> SubFollowType{0, 1, 2, 3, 4, 5, 6};  // kinds that can be drawn
  std::vector<int> listFake;                  // kinds still free during one draw

  // [SECTION] Main stats of the rolled definition (zero when it is null)
  float strength = 0;
  float agile = 0;
  float intelligent = 0;
  float hp = 0;
  float attack = 0;
  float armor = 0;
  float range = 0;
  float dodge = 0;
  float crit = 0;
  float critdamage = 0;
  float attackspeed = 0;

  // [SECTION] Rolls
  void RandomStatItem(std::shared_ptr<ItemInfo> itInfo, int colour);
  void RefreshSubItem(int colour);

 private:
  void SetSubSubStat();
};
