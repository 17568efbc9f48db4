#pragma once
// The platform services the game reaches, each an interface (Accounts.h, Analytics.h, Ads.h,
// Store.h, Device.h) with a desktop implementation (the default) and a scriptable test double
// (TestServices.h). Keys the services need are settings (Settings.h).
//
//   Services::Analytics().LogLevelStart(1005);
//   Services::Ads().ShowRewardedVideo("gem_gift");
//   Services::Store().Purchase(productId);   // answered by onPurchaseCompleted / onPurchaseRefused
//   Services::Clipboard().SetText(id);
//   Services::SetDataDir(dir);               // where the desktop analytics file goes
//   TestServiceSet t = Services::InstallTestDoubles();   // tests: t.ads->... scripts the answers
#include <filesystem>
#include <memory>

#include "platform/services/Accounts.h"
#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Store.h"

namespace gk {

class TestGameServicesAccount;
class TestSocialAccount;
class TestPlatformAccount;
class TestAnalytics;
class TestAttribution;
class TestAds;
class TestStore;
class TestRatingPrompt;
class TestLinkOpener;
class TestClipboard;
class TestAppLifecycle;

// Raw views of the installed doubles; valid until the next Install/UseDesktop.
struct TestServiceSet {
  TestGameServicesAccount* gameServices;
  TestSocialAccount* social;
  TestPlatformAccount* platformAccount;
  TestAnalytics* analytics;
  TestAttribution* attribution;
  TestAds* ads;
  TestStore* store;
  TestRatingPrompt* rating;
  TestLinkOpener* links;
  TestClipboard* clipboard;
  TestAppLifecycle* app;
};

class Services {
 public:
  // ---- the services -------------------------------------------------------------------------
  static GameServicesAccount& GameServices();
  static SocialAccount& Social();
  static PlatformAccount& PlatformAccountService();
  static gk::Analytics& Analytics();
  static gk::Attribution& Attribution();
  static gk::Ads& Ads();
  static gk::Store& Store();
  static gk::RatingPrompt& Rating();
  static LinkOpener& Links();
  static gk::Clipboard& Clipboard();
  static AppLifecycle& App();

  // ---- installing implementations -----------------------------------------------------------
  static void Install(std::unique_ptr<GameServicesAccount> s);
  static void Install(std::unique_ptr<SocialAccount> s);
  static void Install(std::unique_ptr<PlatformAccount> s);
  static void Install(std::unique_ptr<gk::Analytics> s);
  static void Install(std::unique_ptr<gk::Attribution> s);
  static void Install(std::unique_ptr<gk::Ads> s);
  static void Install(std::unique_ptr<gk::Store> s);
  static void Install(std::unique_ptr<gk::RatingPrompt> s);
  static void Install(std::unique_ptr<LinkOpener> s);
  static void Install(std::unique_ptr<gk::Clipboard> s);
  static void Install(std::unique_ptr<AppLifecycle> s);
  static void UseDesktop();                    // fresh desktop services; pending callbacks dropped
  static TestServiceSet InstallTestDoubles();  // fresh doubles; pending callbacks dropped

  // ---- data folder ----------------------------------------------------------------------------
  static void SetDataDir(const std::filesystem::path& dir);  // the app's --data-dir
  static std::filesystem::path DataDir();                    // default: DefaultDataDir()
};

}  // namespace gk
