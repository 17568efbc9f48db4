#include "state/currency/CurrencyManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/Log.h"

#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/GameManager.h"

namespace {
bool Spend(int& counter, int amount) {
  if (counter < amount) return false;
  counter -= amount;
  return true;
}
}  // namespace

bool CurrencyManager::checkGem(int amount) {
  if (!Spend(GameManager::totalGem, amount)) return false;
  for (int id = 0; id < 4; ++id) EventManager::TriggerEvent(EventKeys::kMissionSpendGem, id, amount);
  return true;
}

bool CurrencyManager::checkCoin(int amount) { return Spend(GameManager::totalCoin, amount); }

bool CurrencyManager::checkKeySummon(int amount) { return Spend(GameManager::totalKeySummon, amount); }

void CurrencyManager::Add(int& counter, int amount) {
  const int64_t sum = int64_t{counter} + amount;
  counter = static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

void CurrencyManager::Add(std::vector<int>& counters, int index, int amount, const char* what) {
  if (index < 0 || index >= static_cast<int>(counters.size())) {
    gk::LogError(std::string("Currency: ") + what + " index " + std::to_string(index) + " is outside its " +
                 std::to_string(counters.size()) + " counters; nothing added");
    return;
  }
  Add(counters[static_cast<size_t>(index)], amount);
}
