#pragma once
// In-app purchases: the player pays outside the game and the store tells the game afterwards.
//
//   store.onPurchaseCompleted.Add([](const PurchaseCompletion& c) { ... grant c.productId once ... });
//   store.Purchase("gridkeep.gem.3");              // later: onPurchaseCompleted or onPurchaseRefused
//   for (auto& c : store.UnfinishedPurchases()) ...  // paid but not finished (the game died first)
//   store.FinishPurchase(c.purchaseId);             // granted and saved: the store forgets it
//
// A completion can arrive more than once for the same purchase id (a repeated notice, a restart
// before FinishPurchase): the game grants each purchase id once and finishes it only after the
// grant is committed to its save.
#include <string>
#include <vector>

#include "platform/services/ServiceSignal.h"

namespace gk {

struct PurchaseCompletion {
  std::string productId;
  std::string purchaseId;  // unique per payment, also across restarts
};

class Store {
 public:
  virtual ~Store() = default;
  virtual bool IsAvailable() const = 0;                  // false: every purchase is refused
  virtual void Purchase(std::string productId) = 0;      // events: onPurchaseCompleted or onPurchaseRefused
  virtual bool PurchaseInProgress() const = 0;           // one purchase at a time; another is refused
  virtual std::vector<PurchaseCompletion> UnfinishedPurchases() const = 0;  // paid, not finished; oldest first
  virtual void FinishPurchase(const std::string& purchaseId) = 0;           // unknown ids are ignored

  ServiceSignal<const PurchaseCompletion&> onPurchaseCompleted;
  ServiceSignal<const std::string& /*productId*/, const std::string& /*reason*/> onPurchaseRefused;
};

}  // namespace gk
