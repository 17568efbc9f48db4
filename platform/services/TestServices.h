#pragma once
// Scriptable test doubles of every service. Each records the calls it receives and answers with
// the values a test set on it. Answers run at once, unless the double's `callbacks.hold` is true:
// then they wait in order until the test calls `callbacks.Deliver()` (one or all), so a test can
// interleave answers with frames. Ads, rating and store events are raised by the test (Fire...).
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Accounts.h"
#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Store.h"

namespace gk {

class ScriptedCallbacks {
 public:
  bool hold = false;
  void Post(std::function<void()> fn);
  int Deliver(int count = -1);  // runs up to count held answers (all by default); how many ran
  size_t pending() const { return queue_.size(); }

 private:
  std::deque<std::function<void()>> queue_;
};

class TestGameServicesAccount final : public GameServicesAccount {
 public:
  // script
  bool authSucceeds = true;
  std::string userId = "gs-0001";
  std::string userName = "Local Player";
  ScriptedCallbacks callbacks;
  // record
  int activateCalls = 0;
  int authenticateCalls = 0;

  void Activate() override { ++activateCalls; }
  void Authenticate(std::function<void(bool success)> done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string UserId() const override { return authenticated_ ? userId : std::string(); }
  std::string UserName() const override { return authenticated_ ? userName : std::string(); }

 private:
  bool authenticated_ = false;
};

class TestSocialAccount final : public SocialAccount {
 public:
  // script
  bool loginSucceeds = true;        // false: not logged in afterwards
  bool loginCancelled = false;
  std::string loginError;           // with loginSucceeds false
  std::string tokenUserId = "sn-0001";
  std::string profileName = "Social Player";
  std::map<std::string, SocialGraphResult> graphReplies;  // by query; "me?fields=name" defaults to the profile
  ScriptedCallbacks callbacks;
  // record
  int initCalls = 0;
  int activateCalls = 0;
  std::vector<std::vector<std::string>> loginPermissions;
  struct Query { std::string query; SocialHttpMethod method; };
  std::vector<Query> queries;

  void Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHide) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { ++activateCalls; }
  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                std::function<void(const SocialLoginResult&)> done) override;
  bool IsLoggedIn() const override { return loggedIn_; }
  std::string AccessTokenUserId() const override { return loggedIn_ ? tokenUserId : std::string(); }
  void GraphQuery(std::string query, SocialHttpMethod method,
                  std::function<void(const SocialGraphResult&)> done) override;
  void FireHide(bool isGameShown);  // the service covers or uncovers the game

 private:
  bool initialized_ = false;
  bool loggedIn_ = false;
  std::function<void(bool)> onHide_;
};

class TestPlatformAccount final : public PlatformAccount {
 public:
  // script: the answer of the next logins, delivered by the service object's next Update()
  bool supported = true;
  std::optional<PlatformCredential> credential = PlatformCredential{true, "pa-0001", true, {"Given", "Family"}};
  PlatformAuthError error{AuthorizationErrorCode::Canceled, "The user canceled."};  // used when no credential
  bool holdReplies = false;  // true: Update() delivers nothing until it is false again
  // record
  int servicesCreated = 0;
  int loginCalls = 0;
  int updateCalls = 0;

  bool IsCurrentPlatformSupported() const override { return supported; }
  std::unique_ptr<PlatformAccountService> CreateService() override;
};

class TestAnalytics final : public Analytics {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };
  // script
  bool checkAnswer = true;
  ScriptedCallbacks callbacks;
  // record (every event, whether or not the service reported itself available)
  int checkCalls = 0;
  std::vector<Event> events;

  void CheckDependencies(std::function<void(bool available)> done) override;
  bool IsAvailable() const override { return available_; }
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  using Analytics::LogEvent;
  std::vector<std::string> EventNames() const;

 private:
  bool available_ = false;
};

class TestAttribution final : public Attribution {
 public:
  std::vector<std::string> devKeys;
  std::vector<std::string> appIds;
  int startCalls = 0;
  void Init(std::string devKey, std::string appId) override;
  void Start() override { ++startCalls; }
};

class TestAds final : public Ads {
 public:
  // script
  bool rewardedAvailable = true;
  bool interstitialLoads = true;   // a load makes an interstitial ready (else nothing: Fire a failure)
  // record
  std::vector<std::string> initKeys;
  int validateCalls = 0;
  std::vector<std::string> rewardedShown;  // placements, in order
  int interstitialLoadCalls = 0;
  int interstitialShowCalls = 0;
  int removeAdsCalls = 0;

  void Init(std::string appKey) override;
  bool IsInitialized() const override { return !initKeys.empty(); }
  void ValidateIntegration() override { ++validateCalls; }
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
  void ShowRewardedVideo(std::string placement) override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void ShowInterstitial() override;
  void RemoveAds() override;
  bool AdsRemoved() const override { return removed_; }

  // The test raises the service's events, in any order and as often as it likes.
  void FireRewarded(const std::string& placement) { onRewarded.Raise(placement); }
  void FireRewardedClosed() { onRewardedClosed.Raise(); }
  void FireInterstitialReady();
  void FireInterstitialLoadFailed(const std::string& error);
  void FireInterstitialClosed() { onInterstitialClosed.Raise(); }

 private:
  bool interstitialReady_ = false;
  bool removed_ = false;
};

class TestStore final : public Store {
 public:
  // script
  bool available = true;
  std::vector<PurchaseCompletion> unfinished;  // what UnfinishedPurchases answers; Fire adds, Finish removes
  // record
  std::vector<std::string> purchases;  // product ids asked, in order
  std::vector<std::string> finished;   // purchase ids finished, in order (also unknown ones)

  bool IsAvailable() const override { return available; }
  void Purchase(std::string productId) override;  // recorded; the test answers with Fire...
  bool PurchaseInProgress() const override { return inProgress_; }
  std::vector<PurchaseCompletion> UnfinishedPurchases() const override { return unfinished; }
  void FinishPurchase(const std::string& purchaseId) override;

  // A completion (listed as unfinished first, unless it is already) or a refusal; any order, any
  // number of times, asked for or not.
  void FireCompleted(const std::string& productId, const std::string& purchaseId);
  void FireRefused(const std::string& productId, const std::string& reason);

 private:
  bool inProgress_ = false;
};

class TestRatingPrompt final : public RatingPrompt {
 public:
  bool networkReachable = true;
  bool attemptOnShow = false;  // a shown prompt reports an attempt to rate at once
  int showCalls = 0;           // every call
  int shown = 0;               // calls that showed
  bool IsNetworkReachable() const override { return networkReachable; }
  bool Show() override;
  void FireAttemptToRate() { onUserAttemptToRate.Raise(); }
};

class TestLinkOpener final : public LinkOpener {
 public:
  std::vector<std::string> opened;
  void OpenURL(const std::string& url) override { opened.push_back(url); }
};

class TestClipboard final : public Clipboard {
 public:
  std::string text;
  int setCalls = 0;
  void SetText(const std::string& t) override { text = t; ++setCalls; }
  std::string GetText() const override { return text; }
};

class TestAppLifecycle final : public AppLifecycle {
 public:
  std::string version = "0.1.0";
  int quitCalls = 0;
  std::string Version() const override { return version; }
  void Quit() override { ++quitCalls; }
};

}  // namespace gk
