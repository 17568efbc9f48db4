#pragma once
// Desktop implementations: they behave like the phone's services without any account or network,
// answering in the next frame. Identities and switches come from Settings (services.json).
#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/Accounts.h"
#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Store.h"

namespace gk {

// The identity the desktop account services sign in with: desktopUserId / desktopUserName, else
// derived from the OS user name.
std::string DesktopUserId();
std::string DesktopUserName();

// The identity token the desktop sign-in issues for a signed-in account: an HS256 JSON Web Token
// whose `sub` is `accountId`, valid for an hour, signed with the key in the file the setting
// identityKeyFile names (the key the local web service checks with). Empty with no account, no
// setting or an unreadable key file (logged once per file). Kept and re-signed near its end.
std::string DesktopIdentityToken(const std::string& accountId);

class DesktopGameServicesAccount final : public GameServicesAccount {
 public:
  void Activate() override;
  void Authenticate(std::function<void(bool success)> done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string UserId() const override;
  std::string UserName() const override;

 private:
  bool activated_ = false;
  bool authenticated_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class DesktopSocialAccount final : public SocialAccount {
 public:
  void Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHide) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override;
  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                std::function<void(const SocialLoginResult&)> done) override;
  bool IsLoggedIn() const override { return loggedIn_; }
  std::string AccessTokenUserId() const override;
  void GraphQuery(std::string query, SocialHttpMethod method,
                  std::function<void(const SocialGraphResult&)> done) override;

 private:
  bool initialized_ = false;
  bool loggedIn_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Supported only when the setting platformAccountSupported is true.
class DesktopPlatformAccount final : public PlatformAccount {
 public:
  bool IsCurrentPlatformSupported() const override;
  std::unique_ptr<PlatformAccountService> CreateService() override;
};

// Appends one JSON line per event to DataDir()/analyticsFile:
//   {"time":"2026-12-27T14:30:00Z","event":"win","params":{"stage_id":2,"map_id":2,"mode_id":0}}
// An empty `file` follows Services::DataDir() and the setting at each event.
class DesktopAnalytics final : public Analytics {
 public:
  explicit DesktopAnalytics(std::filesystem::path file = {});
  void CheckDependencies(std::function<void(bool available)> done) override;
  bool IsAvailable() const override { return available_; }
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  using Analytics::LogEvent;
  std::filesystem::path FilePath() const;

 private:
  std::filesystem::path file_;
  bool available_ = false;
  bool reportedWriteFailure_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class DesktopAttribution final : public Attribution {
 public:
  void Init(std::string devKey, std::string appId) override;
  void Start() override;

 private:
  bool initialized_ = false;
};

// Shows a short overlay object ("AdOverlay", adsOverlaySeconds of real time), then rewards and
// closes; its "Skip" button ("AdOverlay/Dim/BtnSkip") closes a rewarded video at once, unpaid.
// Interstitials load at once unless adsInterstitialFill is false.
class DesktopAds final : public Ads {
 public:
  DesktopAds();
  ~DesktopAds() override;
  void Init(std::string appKey) override;
  bool IsInitialized() const override { return initialized_; }
  void ValidateIntegration() override;
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo(std::string placement) override;
  void LoadInterstitial() override;
  // Loaded and showable now: not while another advertisement covers the screen.
  bool IsInterstitialReady() const override { return interstitialReady_ && !removed_ && !overlayShowing_; }
  void ShowInterstitial() override;
  void RemoveAds() override;
  bool AdsRemoved() const override { return removed_; }

 private:
  void ShowOverlay(std::string label, std::function<void()> done, std::function<void()> skipped = {});
  bool initialized_ = false;
  bool interstitialReady_ = false;
  bool interstitialLoading_ = false;
  bool overlayShowing_ = false;
  bool removed_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Completes a purchase in the next frame, or, with storeConfirm true, once "Buy" is pressed on a
// confirm overlay ("StoreOverlay/Dim/BtnBuy"; "StoreOverlay/Dim/BtnCancel" refuses it). With
// storeAvailable false every purchase is refused. Paid purchases stay listed in
// DataDir()/store-purchases.json (written whole before the completion is raised) until finished,
// as a phone's store keeps them. Test hook: with storeKillAfterCompletion true the process kills
// itself (SIGKILL) right after the completion's listeners ran, before the frame ends.
class DesktopStore final : public Store {
 public:
  explicit DesktopStore(std::filesystem::path file = {});  // empty: DataDir()/store-purchases.json
  ~DesktopStore() override;
  bool IsAvailable() const override;
  void Purchase(std::string productId) override;
  bool PurchaseInProgress() const override { return inProgress_; }
  std::vector<PurchaseCompletion> UnfinishedPurchases() const override;
  void FinishPurchase(const std::string& purchaseId) override;
  std::filesystem::path FilePath() const;

 private:
  void Complete(const std::string& productId);
  void Refuse(const std::string& productId, const std::string& reason);
  void ShowConfirm(const std::string& productId);
  std::vector<PurchaseCompletion> Read() const;
  bool Write(const std::vector<PurchaseCompletion>& list) const;
  std::filesystem::path file_;
  bool inProgress_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Reachability is the setting networkReachable. A shown prompt logs the rating address (opening
// it when ratingOpensLink is true) and reports an attempt to rate in the next frame.
class DesktopRatingPrompt final : public RatingPrompt {
 public:
  bool IsNetworkReachable() const override;
  bool Show() override;

 private:
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Logs the link; in windowed runs hands it to the desktop's opener (xdg-open) when there is one.
class DesktopLinkOpener final : public LinkOpener {
 public:
  void OpenURL(const std::string& url) override;
};

// The SDL clipboard while a window exists, else a text kept in memory.
class DesktopClipboard final : public Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::string GetText() const override;

 private:
  std::string text_;
};

class DesktopAppLifecycle final : public AppLifecycle {
 public:
  std::string Version() const override;
  void Quit() override;
};

// True for http:// and https:// addresses with a host; what the link opener accepts.
bool IsWebLink(const std::string& url);

}  // namespace gk
