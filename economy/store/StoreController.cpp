/*
 * Turns a panel's request into a store purchase and the store's completion into one grant per
 * purchase id. Buy notes the asker in a single pending slot and calls the store; PurchaseCompleted
 * matches the notice to that slot by product id, picks a parent for the pop-ups and calls
 * GrantOnce. GrantOnce grants, records the id and saves in one frame, then queues the id, and
 * Update tells the store to finish it in a later frame. The title's sweep sends purchases the
 * store still holds down the same path.
 */
#include "economy/store/StoreController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "economy/offers/OfferGrants.h"
#include "menu/hub/MainController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"
#include "state/GameManager.h"
#include "state/save/SaveGameController.h"
#include "state/scenes/MenuController.h"

namespace {

// The one purchase a completion may hand back to the panel that asked.
struct PendingPurchase {
  bool active = false;
  std::string productId;
  // Both references are resolved through Get() when the store answers, because the panel may be
  // gone by then.
  gk::Ref<gk::Component> requester;
  gk::Ref<gk::GameObject> parent;
};

PendingPurchase& Pending() {
  static PendingPurchase pending;
  return pending;
}

gk::Transform* ParentOf(const gk::Ref<gk::GameObject>& go) {
  gk::GameObject* g = go.Get();
  return g != nullptr ? &g->transform() : nullptr;
}

void WriteGranted(const std::vector<std::string>& ids) {
  gk::Prefs().SetString(StoreController::kGrantedKey, nlohmann::json(ids).dump());
}

}  // namespace

// [SECTION] Purchases

std::vector<std::string> StoreController::GrantedIds() {
  const std::string text = gk::Prefs().GetString(kGrantedKey, "");
  if (text.empty()) return {};
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  std::vector<std::string> ids;
  // Parsing runs with exceptions off, so damaged text arrives here as a discarded value, next to
  // valid JSON that is not an array.
  if (doc.is_discarded() || !doc.is_array()) {
    // Kept aside before the next grant writes a new list over it.
    gk::Prefs().SetString(SaveGameController::DamagedKey(kGrantedKey), text);
    gk::LogError(std::string("Store: the stored ") + kGrantedKey + " is not a list of purchase ids; read as empty (copied to " +
                 SaveGameController::DamagedKey(kGrantedKey) + ")");
    return ids;
  }
  // Entries that are not strings are skipped, and the next grant writes the list back without
  // them.
  for (const auto& id : doc)
    if (id.is_string()) ids.push_back(id.get<std::string>());
  return ids;
}

bool StoreController::IsGranted(const std::string& purchaseId) {
  const std::vector<std::string> ids = GrantedIds();
  return std::ranges::find(ids, purchaseId) != ids.end();
}

// Both halves are needed: a slot still marked active after the store has stopped working on its
// purchase does not block the next Buy.
bool StoreController::HasPendingPurchase() { return Pending().active && gk::Services::Store().PurchaseInProgress(); }

bool StoreController::Buy(const StoreProduct& product, gk::Component* requester, gk::Transform* pointParent) {
  if (!Instance) {
    gk::LogWarning(std::string("Store: no live store gateway; '") + product.id + "' not bought");
    return false;
  }
  if (HasPendingPurchase()) {
    gk::LogInfo(std::string("Store: '") + product.id + "' asked while '" + Pending().productId + "' is pending; ignored");
    return false;
  }
  PendingPurchase& p = Pending();
  // Clears what an earlier request may have left. The slot is filled before Purchase is called, so
  // a completion raised inside that call would already find its requester.
  p = PendingPurchase{};
  p.active = true;
  p.productId = product.id;
  p.requester = requester;
  p.parent = pointParent != nullptr ? pointParent->gameObject() : nullptr;
  gk::LogInfo(std::string("Store: buying '") + product.id + "' (" + StoreProducts::OfferName(product.offer) + " " +
              std::to_string(product.pack) + ", " + product.price + ")");
  gk::Services::Store().Purchase(product.id);
  return true;
}

void StoreController::ResetRequests() { Pending() = PendingPurchase{}; }

// [SECTION] Granting

void StoreController::GrantOnce(const gk::PurchaseCompletion& c, gk::Transform* pointParent, bool title,
                                gk::Component* requester) {
  if (IsGranted(c.purchaseId)) {
    gk::LogInfo("Store: purchase " + c.purchaseId + " was granted before; nothing more");
    // An id granted earlier is still queued: without FinishPurchase the store would keep offering
    // it to each title sweep.
    toFinish_.push_back({c.purchaseId, gk::Time::frameCount});
    return;
  }
  const StoreProduct* product = StoreProducts::FindById(c.productId);
  if (product == nullptr) {
    // Left with the store: a build that knows the product grants it.
    gk::LogError("Store: purchase " + c.purchaseId + " is of the unknown product '" + c.productId + "'; not granted");
    return;
  }
  gk::LogInfo("Store: granting " + c.purchaseId + " ('" + c.productId + "')" + (title ? " on the title screen" : ""));
  OfferGrants::Grant(*product, {pointParent, title});
  std::vector<std::string> ids = GrantedIds();
  ids.push_back(c.purchaseId);
  WriteGranted(ids);
  SaveGameController::SaveGame();  // the grant and its id land in this frame's commit
  // Update compares strictly, so an id queued in frame 500 is finished in frame 501 at the
  // earliest.
  toFinish_.push_back({c.purchaseId, gk::Time::frameCount});
  if (title) return;
  // A cross-cast from the component to its PurchaseRequester side; it gives null, and no call, for
  // a null requester or a component that is not one.
  if (auto* screen = dynamic_cast<PurchaseRequester*>(requester)) screen->PurchaseGranted(*product);
  if (auto* hub = gk::FindObjectOfType<MainController>()) hub->SetVIP();
}

void StoreController::PurchaseCompleted(const gk::PurchaseCompletion& c) {
  PendingPurchase& p = Pending();
  gk::Component* requester = nullptr;
  gk::Transform* parent = nullptr;
  // A completion of another product leaves the slot alone and is granted without a requester. The
  // slot is emptied before the grant, so a panel may call Buy again from PurchaseGranted.
  if (p.active && p.productId == c.productId) {
    requester = p.requester.Get();
    parent = ParentOf(p.parent);
    p = PendingPurchase{};
  }
  if (auto* title = MenuController::Shown()) {
    // Before the title's start-up has read the tables and records, the purchase waits with the
    // store for the title's sweep.
    if (MenuController::startupDone) GrantOnce(c, title->pointParent, true, nullptr);
    else gk::LogInfo("Store: purchase " + c.purchaseId + " arrived before the title's start-up; granted by its sweep");
    return;
  }
  // Reached when the asking panel is gone or the notice matched no request; without a hub the
  // parent stays null.
  if (parent == nullptr) {
    if (auto* hub = gk::FindObjectOfType<MainController>()) parent = hub->PointHigh();
  }
  GrantOnce(c, parent, false, requester);
}

void StoreController::PurchaseRefused(const std::string& productId, const std::string& reason) {
  PendingPurchase& p = Pending();
  gk::Transform* parent = nullptr;
  // A refusal that matches no pending request leaves the parent null, so it is logged without a
  // toast.
  if (p.active && p.productId == productId) {
    parent = ParentOf(p.parent);
    p = PendingPurchase{};
  }
  gk::LogInfo("Store: '" + productId + "' refused (" + reason + "); nothing granted");
  if (parent != nullptr) GameManager::ShowNotification(gk::Localization::Get(kRefusedTerm), parent);
}

// Ids already recorded pass through as well; GrantOnce then just queues their finish, which
// settles a run that ended between the commit and FinishPurchase.
void StoreController::GrantUnfinished(gk::Transform* titlePointParent) {
  for (const gk::PurchaseCompletion& c : gk::Services::Store().UnfinishedPurchases())
    GrantOnce(c, titlePointParent, true, nullptr);
}

// [SECTION] Life

void StoreController::Update() {
  // The store service can be replaced while this object lives. A changed address leads to a fresh
  // subscription on the new service, and the old one is compared by address, not called.
  if (!duplicate_ && listenedTo_ != &gk::Services::Store()) {
    listenedTo_ = nullptr;
    OnEnable();
  }
  // Finished only once the frame that granted them has committed.
  std::vector<Finish> later;
  for (Finish& f : toFinish_) {
    if (gk::Time::frameCount > f.afterFrame) gk::Services::Store().FinishPurchase(f.purchaseId);
    else later.push_back(std::move(f));
  }
  toFinish_ = std::move(later);
  if (duplicate_ || !MenuController::startupDone) return;
  auto* title = MenuController::Shown();
  if (title == nullptr || titleSwept_.Get() == title) return;
  // Remembering the screen limits the sweep to one run per title screen; a new title object is
  // swept again.
  titleSwept_ = title;
  GrantUnfinished(title->pointParent);
}

void StoreController::Awake() {
  static bool hooked = false;
  // The static flag adds the reset listener once, however many instances wake.
  if (!hooked) {
    hooked = true;
    gk::Engine::AddResetListener(&StoreController::ResetRequests);
  }
  // OnEnable and Update test this flag, so a second instance does not subscribe and one completion
  // is not handled twice.
  duplicate_ = !gk::KeepSingleInstance(this, Instance);
}

void StoreController::OnEnable() {
  if (duplicate_) return;
  gk::Store& store = gk::Services::Store();
  listenedTo_ = &store;
  // The listeners hold a reference instead of a raw this, so a notice that comes after destruction
  // finds null and does nothing.
  gk::Ref<StoreController> self(this);
  listen_[0] = store.onPurchaseCompleted.Add([self](const gk::PurchaseCompletion& c) {
    if (StoreController* s = self.Get()) s->PurchaseCompleted(c);
  });
  listen_[1] = store.onPurchaseRefused.Add([self](const std::string& product, const std::string& reason) {
    if (StoreController* s = self.Get()) s->PurchaseRefused(product, reason);
  });
}

void StoreController::OnDisable() {
  gk::Store& store = gk::Services::Store();
  // The listener ids belong to the store that issued them, so they are removed only from that same
  // store.
  if (listenedTo_ != &store) return;
  store.onPurchaseCompleted.Remove(listen_[0]);
  store.onPurchaseRefused.Remove(listen_[1]);
  listenedTo_ = nullptr;
}

void StoreController::MakeAtStartup() {
  if (!Instance) gk::GameObject::Create("StoreController")->AddComponent<StoreController>();
}
