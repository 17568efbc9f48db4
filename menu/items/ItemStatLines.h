#pragma once
// How an item's stats read as text lines, for every item view (bag, hero detail, blacksmith, piece
// bag): which main stats a (type, class in type) shows, and the line "+ 12 Attack" of a stat.
#include <string>
#include <vector>

#include "state/records/ItemInfo.h"

class ItemStatLines {
 public:
  static constexpr int kMainStatCount = 11;  // ids 0..10
  static constexpr int kSubStatCount = 7;    // kinds 0..6
  static constexpr int kAttackSpeed = 10;

  // Main-stat ids of the three main-stat lines, in order. A type other than 0 and 1 reads type 2;
  // a class in type outside the table shows none.
  static std::vector<int> MainStats(int type, int classInType);

  static float MainValue(const ItemInfo& info, int statId);  // 0 for an unknown id
  static std::string MainTerm(int statId);                   // "" for an unknown id

  // "+ " value suffix term. Attack speed takes "% " in the detail panels (percentSpeed) and " " on
  // the equip card. An unknown id or kind gives "" (and a log line).
  static std::string MainLine(const ItemInfo& info, int statId, bool percentSpeed);
  static std::string SubLine(const ItemInfo& info, int kind);
};
