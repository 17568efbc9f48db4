/*
 * Answers service calls from values a test has set and records the calls as they arrive. Game
 * services, social and analytics answers pass through ScriptedCallbacks, while platform logins
 * queue in the service object until its Update. State changes before the callback or event goes
 * out, so a handler that queries the double sees the new state.
 */
#include "platform/services/TestServices.h"

#include <algorithm>
#include <deque>

namespace gk {

void ScriptedCallbacks::Post(std::function<void()> fn) {
  // Clearing hold does not flush the queue; answers already held still wait for Deliver.
  if (!hold) {
    fn();
    return;
  }
  queue_.push_back(std::move(fn));
}

int ScriptedCallbacks::Deliver(int count) {
  int ran = 0;
  while (!queue_.empty() && (count < 0 || ran < count)) {
    // The entry leaves the queue before it runs, so a callback may post again. With hold still on,
    // the new answer joins the end: Deliver() runs it too, while Deliver(1) leaves it.
    auto fn = std::move(queue_.front());
    queue_.pop_front();
    fn();
    ++ran;
  }
  return ran;
}

// ---- accounts ----

void TestGameServicesAccount::Authenticate(std::function<void(bool)> done) {
  ++authenticateCalls;
  callbacks.Post([this, done = std::move(done)] {
    // The script value is read at delivery, so a test can change it while the answer is held.
    authenticated_ = authSucceeds;
    if (done) done(authSucceeds);
  });
}

void TestSocialAccount::Init(std::function<void()> onInit, std::function<void(bool)> onHide) {
  ++initCalls;
  // Kept at once, not with the held answer, so FireHide works before initialisation is delivered.
  // A second Init replaces it.
  onHide_ = std::move(onHide);
  callbacks.Post([this, onInit = std::move(onInit)] {
    initialized_ = true;
    if (onInit) onInit();
  });
}

void TestSocialAccount::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                 std::function<void(const SocialLoginResult&)> done) {
  loginPermissions.push_back(std::move(permissions));
  callbacks.Post([this, done = std::move(done)] {
    SocialLoginResult r;
    r.cancelled = loginCancelled;
    // Cancelling wins over loginSucceeds: with both true the result is cancelled, not logged in,
    // and no error is set. A failed or cancelled login also ends an earlier one.
    loggedIn_ = loginSucceeds && !loginCancelled;
    if (!loggedIn_ && !loginCancelled) r.error = loginError.empty() ? "login failed" : loginError;
    if (done) done(r);
  });
}

void TestSocialAccount::GraphQuery(std::string query, SocialHttpMethod method,
                                   std::function<void(const SocialGraphResult&)> done) {
  queries.push_back({query, method});
  callbacks.Post([this, query, done = std::move(done)] {
    SocialGraphResult r;
    // Looked up at delivery, and before the built-in profile answer, so a test can replace that
    // one too.
    if (auto it = graphReplies.find(query); it != graphReplies.end()) {
      r = it->second;
    } else if (query == "me?fields=name") {
      r.resultDictionary = {{"id", tokenUserId}, {"name", profileName}};
    } else {
      r.error = "no scripted reply for " + query;
    }
    if (done) done(r);
  });
}

void TestSocialAccount::FireHide(bool isGameShown) {
  if (onHide_) onHide_(isGameShown);
}

namespace {
// Refers to its TestPlatformAccount, which must outlive it. Each service object has its own queue,
// so updating one does not deliver another's logins.
class TestPlatformAccountService final : public PlatformAccountService {
 public:
  explicit TestPlatformAccountService(TestPlatformAccount& owner) : owner_(owner) {}
  void Update() override {
    ++owner_.updateCalls;
    if (owner_.holdReplies) return;
    // Only answers queued before this update: a callback that logs in again waits a frame.
    auto due = std::move(queue_);
    // A moved-from vector has an unspecified value, so it is cleared before callbacks can push to
    // it.
    queue_.clear();
    for (auto& fn : due) fn();
  }
  void LoginWithFullName(std::function<void(const PlatformCredential&)> success,
                         std::function<void(const PlatformAuthError&)> error) override {
    ++owner_.loginCalls;
    // The answer is fixed when the login is asked, as a real service decides it then.
    if (owner_.credential) {
      PlatformCredential c = *owner_.credential;
      queue_.push_back([c, success = std::move(success)] { if (success) success(c); });
    } else {
      PlatformAuthError e = owner_.error;
      queue_.push_back([e, error = std::move(error)] { if (error) error(e); });
    }
  }

 private:
  TestPlatformAccount& owner_;
  std::vector<std::function<void()>> queue_;
};
}  // namespace

std::unique_ptr<PlatformAccountService> TestPlatformAccount::CreateService() {
  if (!supported) return nullptr;
  ++servicesCreated;
  return std::make_unique<TestPlatformAccountService>(*this);
}

// ---- analytics, attribution ----

void TestAnalytics::CheckDependencies(std::function<void(bool)> done) {
  ++checkCalls;
  callbacks.Post([this, done = std::move(done)] {
    available_ = checkAnswer;
    if (done) done(checkAnswer);
  });
}

void TestAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  events.push_back({std::string(name), parameters});
}

std::vector<std::string> TestAnalytics::EventNames() const {
  std::vector<std::string> out;
  for (auto& e : events) out.push_back(e.name);
  return out;
}

void TestAttribution::Init(std::string devKey, std::string appId) {
  devKeys.push_back(std::move(devKey));
  appIds.push_back(std::move(appId));
}

// ---- ads, rating ----

void TestAds::Init(std::string appKey) { initKeys.push_back(std::move(appKey)); }

void TestAds::ShowRewardedVideo(std::string placement) { rewardedShown.push_back(std::move(placement)); }

void TestAds::LoadInterstitial() {
  ++interstitialLoadCalls;
  // Only the flag changes; the ready event is left to the test. After RemoveAds, loads are still
  // counted but make nothing ready.
  if (interstitialLoads && !removed_) interstitialReady_ = true;
}

void TestAds::ShowInterstitial() {
  ++interstitialShowCalls;
  interstitialReady_ = false;
}

void TestAds::RemoveAds() {
  ++removeAdsCalls;
  removed_ = true;
  interstitialReady_ = false;
}

void TestAds::FireInterstitialReady() {
  interstitialReady_ = true;
  onInterstitialReady.Raise();
}

void TestAds::FireInterstitialLoadFailed(const std::string& error) {
  interstitialReady_ = false;
  onInterstitialLoadFailed.Raise(error);
}

bool TestRatingPrompt::Show() {
  ++showCalls;
  if (!networkReachable) return false;
  ++shown;
  // Raised before Show returns, so listeners run inside the caller's call.
  if (attemptOnShow) onUserAttemptToRate.Raise();
  return true;
}

}  // namespace gk

namespace gk {

void TestStore::Purchase(std::string productId) {
  purchases.push_back(std::move(productId));
  // Stays set until FireCompleted or FireRefused; FinishPurchase does not touch it.
  inProgress_ = true;
}

void TestStore::FinishPurchase(const std::string& purchaseId) {
  finished.push_back(purchaseId);
  std::erase_if(unfinished, [&](const PurchaseCompletion& c) { return c.purchaseId == purchaseId; });
}

void TestStore::FireCompleted(const std::string& productId, const std::string& purchaseId) {
  inProgress_ = false;
  PurchaseCompletion c{productId, purchaseId};
  // Firing an unfinished id twice raises two events but lists it once. Listing comes before the
  // event so that a handler can call FinishPurchase at once and have the entry removed.
  if (std::ranges::none_of(unfinished, [&](const PurchaseCompletion& u) { return u.purchaseId == purchaseId; }))
    unfinished.push_back(c);
  onPurchaseCompleted.Raise(c);
}

void TestStore::FireRefused(const std::string& productId, const std::string& reason) {
  // Cleared first, so a listener may start another purchase without this call resetting its flag.
  inProgress_ = false;
  onPurchaseRefused.Raise(productId, reason);
}

}  // namespace gk
