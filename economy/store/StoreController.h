#pragma once
// The one gateway between the offers and the store service. A panel asks for a product; the
// gateway starts the purchase and, on the store's completion, runs the offer's grant once per
// purchase id:
//
//   StoreController::Buy(*StoreProducts::Find(StoreOffer::kStarter), this, PointParent());
//   // later, on completion: OfferGrants::Grant(...), then this->PurchaseGranted(product)
//
// Rules that keep purchases whole:
//   - a grant, the record of its purchase id (store key kGrantedKey) and the whole save are written
//     in the same frame, so they are committed together at the frame's end; a repeated notice, or
//     one after a restart, finds the id recorded and grants nothing;
//   - the store is told to forget a purchase (FinishPurchase) only in a later frame, after that
//     commit: a run killed in between leaves the purchase with the store, and the title screen of
//     the next start grants it (or, when the id was committed, only finishes it);
//   - a completion heard while the title screen is shown is granted there, with the title's
//     pop-ups; one whose panel is gone is granted all the same, its pop-ups in the hub's top layer;
//   - one purchase at a time: a Buy while one is pending does nothing; a refusal toasts
//     kRefusedTerm under the asking panel and grants nothing.
//
// One instance lives across scenes (made at the title's start-up, like the ad gateway).
#include <set>
#include <string>
#include <vector>

#include "economy/store/StoreProducts.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
struct PurchaseCompletion;
class Transform;
}  // namespace gk

// A screen that asks for purchases; told after each grant so that it can redraw.
class PurchaseRequester {
 public:
  virtual ~PurchaseRequester() = default;
  virtual void PurchaseGranted(const StoreProduct& product) = 0;
};

class StoreController : public gk::Component {
 public:
  static constexpr const char* kGrantedKey = "storeGrantedPurchases";  // JSON list of purchase ids
  static constexpr const char* kRefusedTerm = "Notification/Notifice_StoreRefused";
  static inline gk::Ref<StoreController> Instance;

  static void MakeAtStartup();
  // Starts the purchase of `product` for `requester` (a component that is a PurchaseRequester, or
  // null); false when none could start (no gateway, a purchase pending: logged).
  static bool Buy(const StoreProduct& product, gk::Component* requester, gk::Transform* pointParent);
  static bool HasPendingPurchase();
  static bool IsGranted(const std::string& purchaseId);
  static std::vector<std::string> GrantedIds();  // in the order granted
  static void ResetRequests();                   // the engine's reset between test sessions

  // ---- the store's events ------------------------------------------------------------------------
  void PurchaseCompleted(const gk::PurchaseCompletion& completion);
  void PurchaseRefused(const std::string& productId, const std::string& reason);
  // The title's grants: every purchase the store still holds that is not granted yet.
  void GrantUnfinished(gk::Transform* titlePointParent);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void GrantOnce(const gk::PurchaseCompletion& completion, gk::Transform* pointParent, bool title,
                 gk::Component* requester);
  struct Finish {
    std::string purchaseId;
    int64_t afterFrame;
  };
  std::vector<Finish> toFinish_;
  gk::Ref<gk::Component> titleSwept_;  // the title screen whose sweep ran
  bool duplicate_ = false;
  int listen_[2] = {0, 0};
  void* listenedTo_ = nullptr;
};
