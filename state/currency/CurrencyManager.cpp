/*
 * Changes counters in place and keeps the results within 0..kMax. Additions go through Sum, which
 * works in 64 bits before narrowing to int; takings go through Spend, which tests the balance
 * first and leaves the counter untouched when it refuses. The coin, gem and summon key functions
 * apply these two to static totals of GameManager.
 */
#include "state/currency/CurrencyManager.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/GameManager.h"

int CurrencyManager::Clamp(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, 0, kMax)); }

// Each operand is first limited to +-2^62, so their sum cannot overflow 64 bits.
int CurrencyManager::Sum(int64_t a, int64_t b) {
  constexpr int64_t kWide = int64_t{1} << 62;
  // A sum of kMax + 5 comes back as kMax, and 3 + -10 comes back as 0.
  return Clamp(std::clamp<int64_t>(a, -kWide, kWide) + std::clamp<int64_t>(b, -kWide, kWide));
}

void CurrencyManager::Add(int& counter, int64_t amount) { counter = Sum(counter, amount); }

bool CurrencyManager::AddAt(std::vector<int>& counters, int index, int64_t amount) {
  if (index < 0 || index >= static_cast<int>(counters.size())) return false;
  Add(counters[static_cast<size_t>(index)], amount);
  return true;
}

bool CurrencyManager::Spend(int& counter, int64_t amount) {
  // A negative amount is refused because subtracting it would raise the counter.
  if (amount < 0 || counter < amount) return false;
  counter = Clamp(int64_t{counter} - amount);
  return true;
}

void CurrencyManager::AddCoin(int64_t amount) { Add(GameManager::totalCoin, amount); }
void CurrencyManager::AddGem(int64_t amount) { Add(GameManager::totalGem, amount); }

bool CurrencyManager::checkGem(int amount) {
  if (!Spend(GameManager::totalGem, amount)) return false;
  // Raised after the gems are taken, so listeners that read the total see the reduced one.
  for (int id = 0; id < 4; ++id) EventManager::TriggerEvent(EventKeys::kMissionSpendGem, id, amount);
  return true;
}

bool CurrencyManager::checkCoin(int amount) { return Spend(GameManager::totalCoin, amount); }

bool CurrencyManager::checkKeySummon(int amount) { return Spend(GameManager::totalKeySummon, amount); }

void CurrencyManager::Add(std::vector<int>& counters, int index, int64_t amount, const char* what) {
  if (AddAt(counters, index, amount)) return;
  gk::LogError(std::string("Currency: ") + what + " index " + std::to_string(index) + " is outside its " +
               std::to_string(counters.size()) + " counters; nothing added");
}
