#pragma once
// Every change of a currency, material, soul or count: spends gems, coins or summon keys in one
// step, and adds or takes any counter so that it stays within 0..kMax (the 32-bit top): a grant at
// the top saturates, a spend never goes below 0. The checks show nothing; on false the caller shows
// its toast and grants nothing.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

class CurrencyManager : public gk::Component {
 public:
  static constexpr int kMax = INT32_MAX;

  // True when the player had enough and the amount was taken. A gem spend also raises
  // "MissionSpendGem" for the four gem-spending missions (ids 0 to 3) with the gems spent.
  static bool checkGem(int amount);
  static bool checkCoin(int amount);
  static bool checkKeySummon(int amount);
  static bool check(int amount) { return checkKeySummon(amount); }

  // [SECTION] Saturating counters (any counter: GameManager totals, array slots, record fields)
  static int Clamp(int64_t value);                    // value limited to 0..kMax
  static int Sum(int64_t a, int64_t b);               // Clamp(a + b), no overflow on the way
  static void Add(int& counter, int64_t amount);      // counter = Sum(counter, amount); a negative amount takes
  // Slot `index` of `counters`; an index outside the array changes nothing and returns false.
  static bool AddAt(std::vector<int>& counters, int index, int64_t amount);
  // Takes `amount` (>= 0) when the counter holds it; false (nothing taken) otherwise.
  static bool Spend(int& counter, int64_t amount);
  // Sets the counter to `value` limited to 0..kMax (a refill, a cap, a floor).
  static void Set(int& counter, int64_t value) { counter = Clamp(value); }
  static void AddCoin(int64_t amount);  // GameManager::totalCoin
  static void AddGem(int64_t amount);   // GameManager::totalGem
  // Slot `index` of `counters`, as AddAt; an index outside the array is logged, naming `what`.
  static void Add(std::vector<int>& counters, int index, int64_t amount, const char* what);
};
