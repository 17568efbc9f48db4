#include "state/currency/CurrencyManager.h"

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
  if (amount < 0) {
    gk::LogError("CurrencyManager: a reward of " + std::to_string(amount) + " pays nothing");
    return;
  }
  const int64_t sum = static_cast<int64_t>(counter) + amount;
  counter = sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum);
}
