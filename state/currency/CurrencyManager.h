#pragma once
// Spends gems, coins or summon keys in one step, and adds to any counter of the state. The checks
// show nothing; on false the caller shows its toast and grants nothing.
#include <vector>

#include "platform/core/Component.h"

class CurrencyManager : public gk::Component {
 public:
  // True when the player had enough and the amount was taken. A gem spend also raises
  // "MissionSpendGem" for the four gem-spending missions (ids 0 to 3) with the gems spent.
  static bool checkGem(int amount);
  static bool checkCoin(int amount);
  static bool checkKeySummon(int amount);
  static bool check(int amount) { return checkKeySummon(amount); }

  // Adds `amount` (negative to take) to a counter of the state (a currency, a material, a soul or
  // tool count), held between 0 and the 32-bit top. Add(array, i, n) skips an index outside the
  // array, with a log line naming `what`.
  static void Add(int& counter, int amount);
  static void Add(std::vector<int>& counters, int index, int amount, const char* what);
};
