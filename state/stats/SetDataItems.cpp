/*
 * Fills one roll in place. The main stats are copied or zeroed first and play no part in the draw;
 * SetSubSubStat then needs listFake empty, so both callers clear it.
 */
#include "state/stats/SetDataItems.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

void SetDataItems::RandomStatItem(std::shared_ptr<ItemInfo> itInfo, int colourIn) {
  itemInfo = std::move(itInfo);
  colour = colourIn;
  strength = agile = intelligent = hp = attack = armor = range = dodge = crit = critdamage = attackspeed = 0;
  if (itemInfo) {
    strength = itemInfo->strength;
    agile = itemInfo->agile;
    intelligent = itemInfo->intelligent;
    hp = itemInfo->hp;
    attack = itemInfo->attack;
    armor = itemInfo->armor;
    range = itemInfo->range;
    dodge = itemInfo->dodge;
    crit = itemInfo->crit;
    critdamage = itemInfo->critdamage;
    attackspeed = itemInfo->attackspeed;
  } else {
    gk::LogWarning("SetDataItems: rolling an item without a definition; main stats 0");
  }
  listFake.clear();
  SetSubSubStat();
}

void SetDataItems::RefreshSubItem(int colourIn) {
  colour = colourIn;
  listFake.clear();
  SetSubSubStat();
}

void SetDataItems::SetSubSubStat() {
  if (colour <= 0) return;
  const int kinds = static_cast<int>(SubFollowType.size());
  // The drawn index is stored as the kind itself, which holds only while SubFollowType lists 0 to
  // 6 in order.
  idSubStat = gk::Random::Range(0, kinds);
  if (colour == 1) return;
  for (int kind : SubFollowType) {
    if (kind != idSubStat) listFake.push_back(kind);
  }
  if (colour >= 3) {
    // Example for colour 3 with idSubStat 2: the pool is 0, 1, 3, 4, 5, 6, so index 2 gives kind
    // 3, and erasing it keeps the next draw different.
    const int at = gk::Random::Range(0, static_cast<int>(listFake.size()));
    idSubStat2 = listFake[static_cast<size_t>(at)];
    listFake.erase(listFake.begin() + at);
  }
  // The third kind stays in the pool; the pool is emptied before the next draw.
  idSubStat3 = listFake[static_cast<size_t>(gk::Random::Range(0, static_cast<int>(listFake.size())))];
}
