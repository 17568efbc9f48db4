#pragma once
// Spends gems, coins or summon keys in one step. The checks show nothing; on false the caller shows
// its toast and grants nothing.
#include "platform/core/Component.h"

class CurrencyManager : public gk::Component {
 public:
  // True when the player had enough and the amount was taken. A gem spend also raises
  // "MissionSpendGem" for the four gem-spending missions (ids 0 to 3) with the gems spent.
  static bool checkGem(int amount);
  static bool checkCoin(int amount);
  static bool checkKeySummon(int amount);
  static bool check(int amount) { return checkKeySummon(amount); }
  // Pays a reward into a counter (a currency, a tool, talent points): the sum stops at the 32-bit
  // top instead of wrapping; a negative amount pays nothing (logged).
  static void Add(int& counter, int amount);
};
