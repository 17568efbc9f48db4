// Settings, the desktop services and the scriptable test doubles.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/ServiceSignal.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Widgets.h"

using namespace gk;

namespace {

// Checks the settings lookup, the desktop services and their scriptable doubles through their
// public calls. The fixture gives a test its own data folder and a reset engine, and puts the
// process-wide services and settings back afterwards. Time moves only when a test steps the
// engine: desktop answers are mostly queued for a later tick, while the doubles answer inside the
// call unless told to hold. Listeners append short strings to a vector, so one comparison checks
// both what was raised and in which order. Settings overrides choose the desktop behaviour, such
// as how long an ad overlay lasts or whether the store asks first.
constexpr float kDt = 1.0f / 60.0f;

// GoogleTest builds a new fixture object for each test, so dir_ is not shared. Engine, Settings,
// Services and Application are reached through static calls and do carry over, which is why
// TearDown has to undo whatever a test may have changed in them.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    SetLogToStderr(false);
    // The process id keeps parallel runs apart and the test name keeps tests of one run apart.
    // With process id 4242, the clipboard test works in
    // gk_services_4242_DesktopClipboardAndApplication under the temporary folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("gk_services_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that stopped before TearDown may have left files under the same name. An old
    // analytics.jsonl or purchases.json would add to the counts the tests compare. Removing a path
    // that does not exist is not an error.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // This has to come before the test body, because desktop services built there without a path
    // place their files in this folder.
    Services::SetDataDir(dir_);
  }
  void TearDown() override {
    // Replaces doubles a test may have installed, so the next test starts with the desktop
    // services again. The data folder is also released before it is deleted below.
    Services::UseDesktop();
    Services::SetDataDir({});
    // Both steps are needed: clearing drops the values set by hand, and loading brings back the
    // shipped file after a test that loaded its own or a broken one.
    Settings::ClearOverrides();
    Settings::Load();
    Engine::Reset();
    // A test that calls Quit leaves a request pending in Application, where later tests would see
    // it.
    Application::ClearQuitRequest();
    std::filesystem::remove_all(dir_);
    SetLogToStderr(true);
  }
  // Parses every line by itself, so an event spread over two lines or cut short makes parse throw
  // and fails the test. The ordered JSON type keeps keys in file order, which lets callers compare
  // dumped text. A file that cannot be opened gives an empty vector.
  static std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
  }
  std::filesystem::path dir_;
};

// ---------------------------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------------------------

TEST_F(ServicesTest, ShippedConfigHoldsEveryKeyTheServicesNeed) {
  ASSERT_TRUE(Settings::Load());
  for (const char* key : {"tavrikUrl", "httpTimeoutSeconds", "analyticsFile", "attributionDevKey", "adsAppKey",
                          "ratingUrl", "fanpageUrl", "groupUrl"})
    EXPECT_TRUE(Settings::Has(key)) << key;
  std::string base = Settings::Get("tavrikUrl");
  // The suffix is exactly ten characters long, so only the path is pinned and the host stays free.
  // For an address shorter than ten characters the subtraction wraps round and substr throws,
  // which fails the test as well.
  EXPECT_EQ(base.substr(base.size() - 10), "/Vantorel/");
  // The fallback is 0, so 15 can only have come from the configuration and not from a default.
  EXPECT_EQ(Settings::GetFloat("httpTimeoutSeconds", 0), 15.0);
  // No secret ships in the repository.
  EXPECT_EQ(Settings::Get("adsAppKey"), "");
  EXPECT_EQ(Settings::Get("attributionDevKey"), "");
}

// Builds the layers from the lowest up and reads the same key after each step, so every new source
// has to win over those set before it.
TEST_F(ServicesTest, OverridesBeatTheEnvironmentWhichBeatsTheFile) {
  auto file = dir_ / "s.json";
  // The stream is a temporary: it is flushed and closed at the end of this statement, before Load
  // opens the file. The text also holds a comment line, which must be accepted, and a list, which
  // must cost only a warning and not the other keys.
  std::ofstream(file) << "// comment\n{ \"a\": \"file\", \"b\": 7, \"c\": true, \"n\": 2.5, \"list\": [1] }\n";
  LogCapture log;
  ASSERT_TRUE(Settings::Load(file));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'list'"));
  EXPECT_EQ(Settings::Get("a"), "file");
  EXPECT_EQ(Settings::GetInt("b", 0), 7);
  EXPECT_TRUE(Settings::GetBool("c", false));
  EXPECT_DOUBLE_EQ(Settings::GetFloat("n", 0), 2.5);
  EXPECT_EQ(Settings::Get("missing", "fallback"), "fallback");

  // The variable name is GK_SETTING_ followed by the key, either in capitals or spelled exactly.
  // With both set, the exact spelling wins, as the next pair of lines shows.
  setenv("GK_SETTING_A", "env-upper", 1);
  EXPECT_EQ(Settings::Get("a"), "env-upper");
  setenv("GK_SETTING_a", "env-exact", 1);
  EXPECT_EQ(Settings::Get("a"), "env-exact");
  // The text is split at the first equals sign only: the key is "a" and the value is
  // "cli=with=equals". Values that contain equals signs, such as addresses with a query, therefore
  // survive.
  EXPECT_TRUE(Settings::ApplyOverride("a=cli=with=equals"));
  EXPECT_EQ(Settings::Get("a"), "cli=with=equals");
  // Environment variables belong to the process and TearDown does not touch them, so they are
  // removed here to keep them from covering a key in a later test.
  unsetenv("GK_SETTING_A");
  unsetenv("GK_SETTING_a");
  // An override needs an equals sign and a key in front of it. Both bad forms are reported by the
  // return value.
  EXPECT_FALSE(Settings::ApplyOverride("no-equals-sign"));
  EXPECT_FALSE(Settings::ApplyOverride("=value"));
}

// Reads the same text as three types. The numeric fallbacks are -1, which no row holds as a valid
// value, so -1 in the table means the text was rejected.
TEST_F(ServicesTest, BadValuesFallBackWithAWarning) {
  struct Case {
    const char* value;
    // A number has to use up the whole text: "3.5" read as an integer gives the fallback and not
    // 3, and "7 " with its trailing space is rejected as an integer and as a float.
    long long asInt;
    double asFloat;
    // The fallback for flags is true, so only a false here proves that the text was recognised, as
    // with "off". A true may be either a parsed flag or the fallback.
    bool asBool;
  } cases[] = {
      {"12", 12, 12.0, true},  // "12" is no flag: fallback true
      {"1", 1, 1.0, true},
      {"off", -1, -1.0, false},
      {"3.5", -1, 3.5, true},
      {"", -1, -1.0, true},
      {"7 ", -1, -1.0, true},
  };
  for (auto& c : cases) {
    // Setting the same key again replaces the earlier override, so one key serves all rows.
    Settings::Override("v", c.value);
    EXPECT_EQ(Settings::GetInt("v", -1), c.asInt) << c.value;
    EXPECT_DOUBLE_EQ(Settings::GetFloat("v", -1.0), c.asFloat) << c.value;
    EXPECT_EQ(Settings::GetBool("v", true), c.asBool) << c.value;
  }
}

TEST_F(ServicesTest, BrokenOrMissingConfigLeavesDefaultsAndOverrides) {
  auto file = dir_ / "broken.json";
  // The object is cut off after the colon, so the parser reaches the end of the text while it
  // still expects a value.
  std::ofstream(file) << "{ \"a\": ";
  LogCapture log;
  EXPECT_FALSE(Settings::Load(file));
  EXPECT_FALSE(Settings::Load(dir_ / "absent.json"));
  // One error for the file that does not parse and one for the file that is not there.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  // The failed loads leave no value behind for this key, so the caller's fallback comes back.
  // Overrides do not depend on a loaded file and still work.
  EXPECT_EQ(Settings::Get("tavrikUrl", "fallback"), "fallback");
  Settings::Override("tavrikUrl", "http://127.0.0.1:1/Vantorel/");
  EXPECT_EQ(Settings::Get("tavrikUrl"), "http://127.0.0.1:1/Vantorel/");
}

// Secrecy is decided by the setting's name, and Describe then tells only whether a value is set.
// The second half of the test checks that the services keep to the same rule in their log lines.
TEST_F(ServicesTest, SecretsAreNeverDescribedByValue) {
  for (const char* name : {"adsAppKey", "attributionDevKey", "sessionToken", "apiSecret", "dbPassword"}) {
    EXPECT_TRUE(Settings::IsSecret(name)) << name;
    EXPECT_EQ(Settings::Describe(name), "(unset)");
    Settings::Override(name, "abc123def");
    EXPECT_EQ(Settings::Describe(name), "(set)");
  }
  // This name contains "key" too, so a search for those letters that ignores case and position
  // would wrongly hide it.
  EXPECT_FALSE(Settings::IsSecret("keyboard"));
  Settings::Override("tavrikUrl", "http://x/");
  EXPECT_EQ(Settings::Describe("tavrikUrl"), "\"http://x/\"");
  LogCapture log;
  Settings::ApplyOverride("adsAppKey=0123abcde");
  Services::Ads().Init("0123abcde");
  Services::Attribution().Init("ABCDEFGHIJKLMNOPQRSTUV");
  for (auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find("0123abcde"), std::string::npos) << line.text;
    // Only the first ten characters of the key are searched for, so a line that prints a shortened
    // key fails as well as one that prints it whole.
    EXPECT_EQ(line.text.find("ABCDEFGHIJ"), std::string::npos) << line.text;
  }
  // The log may say that a key is there, which is enough to diagnose a missing one.
  EXPECT_TRUE(log.Contains("developer key present"));
}

// ---------------------------------------------------------------------------------------------
// Desktop analytics
// ---------------------------------------------------------------------------------------------

TEST_F(ServicesTest, DesktopAnalyticsAppendsOneJsonLinePerEventInTheDataFolder) {
  DesktopAnalytics analytics;
  EXPECT_EQ(analytics.FilePath(), dir_ / "analytics.jsonl");
  bool answered = false, available = false;
  // Two variables are needed: available alone could not tell an answer of false from no answer
  // yet.
  analytics.CheckDependencies([&](bool ok) { answered = true; available = ok; });
  EXPECT_FALSE(answered);  // asynchronous
  Engine::Tick(kDt);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(available);
  EXPECT_TRUE(analytics.IsAvailable());

  analytics.LogLevelStart(2005);
  analytics.LogLevelEnd(2005, "Win");
  analytics.LogScore(5);
  analytics.LogEvent("win", {{"stage_id", 2}, {"map_id", 2}, {"mode_id", 0}});
  // The quote and the line break must be escaped in the file. A raw line break would split this
  // event over two lines, and ReadLines would fail to parse them.
  analytics.LogEvent("note", "text", std::string("say \"hi\"\n\xC3\xA9"));
  // 1 << 40 is 1099511627776, too large for 32 bits. The expected text below has no decimal point,
  // so the value must also stay an integer on its way to the file.
  analytics.LogEvent("big", "value", int64_t{1} << 40);
  // The first object is still alive and uses the same path. Its six events must remain, so the
  // file ends with 6 + 1 = 7 lines.
  DesktopAnalytics again;  // a second run appends
  again.LogEvent("tutorial_complete", "step_id", 0);

  auto lines = ReadLines(analytics.FilePath());
  ASSERT_EQ(lines.size(), 7u);
  std::vector<std::string> params;
  for (auto& l : lines) {
    // The time differs from run to run, so only its length is checked, while the event name and
    // its parameters are compared in full.
    EXPECT_EQ(l["time"].get<std::string>().size(), 20u);
    // dump() without arguments writes compact JSON, and the ordered type keeps stage_id, map_id
    // and mode_id in the order they were logged. With sorted keys the text would not match.
    params.push_back(l["event"].get<std::string>() + " " + l["params"].dump());
  }
  EXPECT_EQ(params, (std::vector<std::string>{
                        R"(level_start {"level_name":2005})",
                        R"(level_end {"level_name":2005,"success":"Win"})",
                        R"(post_score {"score":5})",
                        R"(win {"stage_id":2,"map_id":2,"mode_id":0})",
                        "note {\"text\":\"say \\\"hi\\\"\\n\xC3\xA9\"}",
                        R"(big {"value":1099511627776})",
                        R"(tutorial_complete {"step_id":0})",
                    }));
}

// Covers two ways of writing nothing: switched off by the setting, and switched on with a path
// that cannot be opened as a file.
TEST_F(ServicesTest, DesktopAnalyticsHonoursTheSwitchAndSurvivesAnUnwritableFile) {
  Settings::Override("analyticsEnabled", "false");
  DesktopAnalytics off;
  // Starts as true so that the false expected below can only have come from the callback.
  bool available = true;
  off.CheckDependencies([&](bool ok) { available = ok; });
  Engine::Tick(kDt);
  EXPECT_FALSE(available);
  off.LogEvent("win");
  EXPECT_FALSE(std::filesystem::exists(off.FilePath()));

  Settings::Override("analyticsEnabled", "true");
  DesktopAnalytics blocked(dir_);  // a folder where the file should be
  LogCapture log;
  blocked.LogEvent("a");
  blocked.LogEvent("b");
  blocked.LogEvent("");
  EXPECT_EQ(log.Count(LogLevel::Error), 1);  // said once, not per event
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "without a name"));
}

// The answer is still queued when its service is replaced. Two frames are stepped although one
// tick is enough for a desktop answer, so a merely late callback would be caught too. If answers
// outlived their service, a callback could reach objects that are already gone.
TEST_F(ServicesTest, AFreshServiceDropsTheAnswersOfTheOneItReplaced) {
  bool answered = false;
  Services::Analytics().CheckDependencies([&](bool) { answered = true; });
  Services::UseDesktop();
  Engine::StepFrames(2);
  EXPECT_FALSE(answered);
}

// ---------------------------------------------------------------------------------------------
// Desktop services
// ---------------------------------------------------------------------------------------------

TEST_F(ServicesTest, DesktopAdsShowAnOverlayThenRewardAndClose) {
  // The short overlay time is stepped across in two parts: 0.4 s is still below 0.5 s and must
  // raise nothing, and another 0.2 s makes 0.6 s and must raise both events.
  Settings::Override("adsOverlaySeconds", "0.5");
  DesktopAds ads;
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());  // not before init
  ads.Init("");
  ASSERT_TRUE(ads.IsRewardedVideoAvailable());
  std::vector<std::string> events;
  // The name passed to ShowRewardedVideo comes back with the reward, so a listener can tell which
  // offer was paid. The close event carries no name.
  ads.onRewarded.Add([&](const std::string& p) { events.push_back("reward:" + p); });
  ads.onRewardedClosed.Add([&] { events.push_back("closed"); });
  ads.ShowRewardedVideo("gem_gift");
  EXPECT_NE(GameObject::Find("AdOverlay"), nullptr);
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());  // one at a time
  Time::timeScale = 0;                           // a paused game is rewarded all the same
  Engine::StepSeconds(0.4f, kDt);
  EXPECT_TRUE(events.empty());
  Engine::StepSeconds(0.2f, kDt);
  // The reward comes before the close, so a listener for the close can already rely on the reward
  // having been given.
  EXPECT_EQ(events, (std::vector<std::string>{"reward:gem_gift", "closed"}));
  // The events are raised first. One more tick is allowed for the overlay object to disappear and
  // for the next video to become available.
  Engine::Tick(kDt);
  EXPECT_EQ(GameObject::Find("AdOverlay"), nullptr);
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(ServicesTest, DesktopAdsSkipClosesARewardedVideoUnpaid) {
  Settings::Override("adsOverlaySeconds", "0.5");
  DesktopAds ads;
  ads.Init("");
  std::vector<std::string> events;
  ads.onRewarded.Add([&](const std::string& p) { events.push_back("reward:" + p); });
  ads.onRewardedClosed.Add([&] { events.push_back("closed"); });
  ads.ShowRewardedVideo("heart_plus");
  GameObject* skip = GameObject::Find("AdOverlay/Dim/BtnSkip");
  ASSERT_NE(skip, nullptr);
  ASSERT_NE(skip->GetComponent<Button>(), nullptr);
  // Clicking raises the close event at once. No tick passes between the two clicks, so the button
  // is still there to be pressed again and the service itself has to ignore the second press.
  skip->GetComponent<Button>()->Click();
  skip->GetComponent<Button>()->Click();  // a second press: nothing more
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
  // One second is twice the overlay's 0.5 s, so a timer left running after the skip would have
  // paid by now.
  Engine::StepSeconds(1.0f, kDt);  // the overlay's time runs out: still no reward
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
  EXPECT_EQ(GameObject::Find("AdOverlay"), nullptr);
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());

  // An interstitial has nothing to refuse: no Skip on it.
  ads.LoadInterstitial();
  // Loading finishes on a later tick, and showing an interstitial needs one that is ready.
  Engine::Tick(kDt);
  ads.ShowInterstitial();
  EXPECT_NE(GameObject::Find("AdOverlay"), nullptr);
  EXPECT_EQ(GameObject::Find("AdOverlay/Dim/BtnSkip"), nullptr);
}

// Walks through one full cycle: loading raises "ready" on the next tick, showing uses the loaded
// ad up, 0.2 s outlasts the 0.1 s overlay and raises "closed", and with the fill setting off the
// next load raises "failed:No fill".
TEST_F(ServicesTest, DesktopInterstitialsLoadShowFailAndStopAfterRemoval) {
  Settings::Override("adsOverlaySeconds", "0.1");
  DesktopAds ads;
  ads.Init("0123456ab");
  std::vector<std::string> events;
  ads.onInterstitialReady.Add([&] { events.push_back("ready"); });
  ads.onInterstitialLoadFailed.Add([&](const std::string& e) { events.push_back("failed:" + e); });
  ads.onInterstitialClosed.Add([&] { events.push_back("closed"); });
  ads.LoadInterstitial();
  EXPECT_FALSE(ads.IsInterstitialReady());
  Engine::Tick(kDt);
  EXPECT_TRUE(ads.IsInterstitialReady());
  ads.ShowInterstitial();
  EXPECT_FALSE(ads.IsInterstitialReady());
  Engine::StepSeconds(0.2f, kDt);
  Settings::Override("adsInterstitialFill", "false");
  ads.LoadInterstitial();
  Engine::Tick(kDt);
  EXPECT_EQ(events, (std::vector<std::string>{"ready", "closed", "failed:No fill"}));
  Settings::Override("adsInterstitialFill", "true");
  // After removal neither loading nor showing an interstitial has an effect. The fill setting was
  // turned on again just before, so the missing ad can only be due to the removal.
  ads.RemoveAds();
  ads.LoadInterstitial();
  Engine::StepFrames(2);
  EXPECT_FALSE(ads.IsInterstitialReady());
  ads.ShowInterstitial();
  EXPECT_EQ(GameObject::Find("AdOverlay"), nullptr);
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());  // rewarded videos stay
}

TEST_F(ServicesTest, DesktopAdsDestroyedDuringTheOverlayRewardNoOne) {
  auto ads = std::make_unique<DesktopAds>();
  ads->Init("");
  int rewards = 0;
  ads->onRewarded.Add([&](const std::string&) { ++rewards; });
  ads->ShowRewardedVideo("x");
  // The service goes away while its overlay is up. Whatever is still scheduled for that overlay
  // must not reach the destroyed object or its listeners when the engine moves on.
  ads.reset();
  Engine::StepSeconds(3.0f, kDt);
  EXPECT_EQ(rewards, 0);
}

// The store's answers, as one line each: "done:<product>" or "refused:<product>:<reason>".
struct StoreLog {
  // The listeners capture this and are not removed, so the log has to stay at its address and be
  // alive whenever the store raises an event.
  explicit StoreLog(Store& store) {
    store.onPurchaseCompleted.Add([this](const PurchaseCompletion& c) {
      lines.push_back("done:" + c.productId);
      ids.push_back(c.purchaseId);
    });
    store.onPurchaseRefused.Add([this](const std::string& p, const std::string& r) { lines.push_back("refused:" + p + ":" + r); });
  }
  std::vector<std::string> lines;
  // Grows only with completed purchases, while lines also takes refusals. The same index in both
  // therefore need not mean the same purchase.
  std::vector<std::string> ids;
};

// A fatal assertion leaves only the function it stands in, so after a missing object the calling
// test goes on. The path in the message tells which press failed.
void Press(const char* path) {
  GameObject* go = GameObject::Find(path);
  ASSERT_NE(go, nullptr) << path;
  go->GetComponent<Button>()->Click();
}

TEST_F(ServicesTest, DesktopStoreCompletesNextFrameAndKeepsThePaymentUntilFinished) {
  DesktopStore store(dir_ / "purchases.json");
  StoreLog log(store);
  store.Purchase("gem.3");
  EXPECT_TRUE(store.PurchaseInProgress());
  EXPECT_TRUE(log.lines.empty());  // never inside the call
  Engine::Tick(kDt);
  ASSERT_EQ(log.lines, std::vector<std::string>{"done:gem.3"});
  EXPECT_FALSE(store.PurchaseInProgress());
  store.Purchase("gem.3");
  Engine::Tick(kDt);
  ASSERT_EQ(log.ids.size(), 2u);
  EXPECT_NE(log.ids[0], log.ids[1]);  // every payment its own id

  // A restart finds both payments until the game finishes them; finishing twice is harmless.
  DesktopStore restarted(dir_ / "purchases.json");
  // A second store on the same file stands for the restarted game. It lists the payments oldest
  // first, which the comparison with ids[0] relies on.
  auto unfinished = restarted.UnfinishedPurchases();
  ASSERT_EQ(unfinished.size(), 2u);
  EXPECT_EQ(unfinished[0].purchaseId, log.ids[0]);
  EXPECT_EQ(unfinished[0].productId, "gem.3");
  restarted.FinishPurchase(log.ids[0]);
  restarted.FinishPurchase(log.ids[0]);
  restarted.FinishPurchase("unknown");
  // The first store sees what the second one finished, so the list must come from the file and not
  // from a copy kept in memory. Of two payments one was finished. The repeated call and the
  // unknown id must not remove the other.
  ASSERT_EQ(store.UnfinishedPurchases().size(), 1u);
  EXPECT_EQ(store.UnfinishedPurchases()[0].purchaseId, log.ids[1]);
}

// With the confirm setting on, a purchase stays open until a button is pressed. The log is
// compared as a whole, so an extra answer for any purchase would show.
TEST_F(ServicesTest, DesktopStoreConfirmOverlayBuysOrCancelsOnce) {
  Settings::Override("storeConfirm", "true");
  DesktopStore store(dir_ / "purchases.json");
  StoreLog log(store);
  store.Purchase("starter");
  Engine::StepFrames(3);
  EXPECT_TRUE(log.lines.empty());  // waits for the player
  ASSERT_NE(GameObject::Find("StoreOverlay/Dim/BtnCancel"), nullptr);
  // The refusal names the second product and arrives on the next tick. It must not close the
  // overlay, whose Buy button is pressed next and still completes "starter".
  store.Purchase("weapon");  // a second purchase while the first is asked: refused, the first stays
  Engine::Tick(kDt);
  EXPECT_EQ(log.lines, std::vector<std::string>{"refused:weapon:Another purchase is in progress"});
  Press("StoreOverlay/Dim/BtnBuy");
  Press("StoreOverlay/Dim/BtnCancel");  // same frame, same overlay: the first press answered
  // Checked before the tick: a press answers within the click, unlike a purchase without the
  // confirm overlay, which waits for the next frame.
  EXPECT_EQ(log.lines.back(), "done:starter");
  Engine::Tick(kDt);
  EXPECT_EQ(GameObject::Find("StoreOverlay"), nullptr);

  store.Purchase("weapon");
  Press("StoreOverlay/Dim/BtnCancel");
  Engine::Tick(kDt);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"refused:weapon:Another purchase is in progress", "done:starter",
                                                 "refused:weapon:Cancelled"}));
  // Only "starter" is left. "weapon" was refused once for being second and once through Cancel,
  // and neither may leave a payment on record.
  EXPECT_EQ(store.UnfinishedPurchases().size(), 1u);  // the cancelled one was never paid
  EXPECT_EQ(GameObject::Find("StoreOverlay"), nullptr);
  EXPECT_FALSE(store.PurchaseInProgress());
}

TEST_F(ServicesTest, DesktopStoreRefusesWhenUnavailableAndSurvivesADamagedList) {
  Settings::Override("storeAvailable", "false");
  DesktopStore store(dir_ / "purchases.json");
  StoreLog log(store);
  EXPECT_FALSE(store.IsAvailable());
  store.Purchase("gem.0");
  Engine::Tick(kDt);
  EXPECT_EQ(log.lines, std::vector<std::string>{"refused:gem.0:The store is not available"});
  EXPECT_FALSE(store.PurchaseInProgress());

  // The same store object is used again, so availability has to be read from the settings at each
  // purchase and not only when the store is built.
  Settings::Override("storeAvailable", "true");
  { std::ofstream(dir_ / "purchases.json") << "{not json"; }
  // A list that cannot be parsed reads as empty instead of stopping the store.
  EXPECT_TRUE(store.UnfinishedPurchases().empty());
  store.Purchase("gem.1");  // the damaged list is replaced by a sound one
  Engine::Tick(kDt);
  ASSERT_EQ(store.UnfinishedPurchases().size(), 1u);
  EXPECT_EQ(store.UnfinishedPurchases()[0].productId, "gem.1");
}

TEST_F(ServicesTest, DesktopStoreDestroyedDuringTheConfirmCompletesNothing) {
  Settings::Override("storeConfirm", "true");
  auto store = std::make_unique<DesktopStore>(dir_ / "purchases.json");
  int heard = 0;
  store->onPurchaseCompleted.Add([&](const PurchaseCompletion&) { ++heard; });
  store->Purchase("gem.2");
  GameObject* buy = GameObject::Find("StoreOverlay/Dim/BtnBuy");
  ASSERT_NE(buy, nullptr);
  Ref<GameObject> ref(buy);
  // Destroying the store has to take its overlay along. A Buy button left on the screen would call
  // into a store that no longer exists.
  store.reset();
  Engine::Tick(kDt);
  EXPECT_EQ(GameObject::Find("StoreOverlay"), nullptr);
  EXPECT_EQ(heard, 0);
}

TEST_F(ServicesTest, DesktopRatingShowsOnlyWithANetwork) {
  DesktopRatingPrompt rating;
  int attempts = 0;
  rating.onUserAttemptToRate.Add([&] { ++attempts; });
  Settings::Override("networkReachable", "false");
  EXPECT_FALSE(rating.Show());
  Engine::Tick(kDt);
  EXPECT_EQ(attempts, 0);
  Settings::Override("networkReachable", "true");
  // The prompt under test stays the desktop one. Only the services around it are replaced, so the
  // link it opens lands in a list the test can read.
  auto set = Services::InstallTestDoubles();
  Settings::Override("ratingOpensLink", "true");
  EXPECT_TRUE(rating.Show());
  Engine::Tick(kDt);
  EXPECT_EQ(attempts, 1);
  // Exactly one address is expected, the one from the settings. The earlier call without a network
  // opened nothing.
  EXPECT_EQ(set.links->opened, (std::vector<std::string>{Settings::Get("ratingUrl")}));
}

TEST_F(ServicesTest, LinkOpenerAcceptsWebAddressesOnly) {
  struct Case {
    const char* url;
    bool web;
  } cases[] = {
      {"https://gridkeep.example/community/page", true},
      {"http://127.0.0.1:8787/x?y=1", true},
      {"https://", false},
      {"https:///etc", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://a.example/x y", false},
      {"https://a.example/\n--flag", false},
      {"-https://a.example", false},
      {"", false},
  };
  for (auto& c : cases) EXPECT_EQ(IsWebLink(c.url), c.web) << c.url;
  Application::isHeadless = true;
  DesktopLinkOpener links;
  LogCapture log;
  links.OpenURL("https://gridkeep.example/community/group");
  links.OpenURL("file:///etc/passwd");
  // OpenURL gives no result, so the log is the evidence: an accepted address is written out as
  // information, a refused one leaves a warning.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "open https://gridkeep.example/community/group"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused"));
}

TEST_F(ServicesTest, DesktopAccountsSignInWithTheConfiguredIdentityNextFrame) {
  Settings::Override("desktopUserId", "tester");
  Settings::Override("desktopUserName", "Tess");
  DesktopGameServicesAccount gs;
  gs.Activate();
  bool ok = false;
  gs.Authenticate([&](bool success) { ok = success; });
  EXPECT_FALSE(gs.IsAuthenticated());
  Engine::Tick(kDt);
  EXPECT_TRUE(ok);
  // The id is the configured one behind a prefix for the kind of account: "gs-" here, "sn-" for
  // the social account and "pa-" for the platform account. The same person thus has a different id
  // in each.
  EXPECT_EQ(gs.UserId(), "gs-tester");
  EXPECT_EQ(gs.UserName(), "Tess");

  DesktopSocialAccount social;
  SocialLoginResult early;
  // Logging in before Init still calls back, with an error. A caller waiting for the answer is not
  // left hanging.
  social.LogInWithReadPermissions({"public_profile", "email"}, [&](const SocialLoginResult& r) { early = r; });
  Engine::Tick(kDt);
  EXPECT_FALSE(early.error.empty());  // not initialised yet
  EXPECT_FALSE(social.IsLoggedIn());
  bool inited = false;
  social.Init([&] { inited = true; }, [](bool) {});
  Engine::Tick(kDt);
  ASSERT_TRUE(inited && social.IsInitialized());
  // Without an identity from the settings the desktop has no social account to offer.
  SocialLoginResult refused;
  social.LogInWithReadPermissions({"public_profile", "email"}, [&](const SocialLoginResult& r) { refused = r; });
  Engine::Tick(kDt);
  EXPECT_FALSE(refused.error.empty());
  EXPECT_FALSE(social.IsLoggedIn());
  // desktopUserId has been set since the start and was not enough for the login above. The social
  // account takes its identity from this separate setting.
  Settings::Override("socialUserId", "tester");
  social.LogInWithReadPermissions({"public_profile", "email"}, [](const SocialLoginResult&) {});
  Engine::Tick(kDt);
  EXPECT_TRUE(social.IsLoggedIn());
  EXPECT_EQ(social.AccessTokenUserId(), "sn-tester");
  SocialGraphResult me, other;
  social.GraphQuery("me?fields=name", SocialHttpMethod::Get, [&](const SocialGraphResult& r) { me = r; });
  // A query the desktop cannot answer also calls back, with the error filled in, so both queries
  // can be sent together and told apart by their results.
  social.GraphQuery("me/friends", SocialHttpMethod::Get, [&](const SocialGraphResult& r) { other = r; });
  Engine::Tick(kDt);
  EXPECT_EQ(me.resultDictionary["name"], "Tess");
  EXPECT_TRUE(me.error.empty());
  EXPECT_FALSE(other.error.empty());

  DesktopPlatformAccount platform;
  EXPECT_FALSE(platform.IsCurrentPlatformSupported());
  // An unsupported platform gives a null service, so callers have to check before they log in. The
  // setting below makes the same object return a real one.
  EXPECT_EQ(platform.CreateService(), nullptr);
  Settings::Override("platformAccountSupported", "true");
  auto service = platform.CreateService();
  ASSERT_NE(service, nullptr);
  PlatformCredential got;
  service->LoginWithFullName([&](const PlatformCredential& c) { got = c; }, [](const PlatformAuthError&) {});
  Engine::StepFrames(3);
  EXPECT_TRUE(got.userId.empty());  // only the owner's per-frame Update delivers
  service->Update();
  EXPECT_EQ(got.userId, "pa-tester");
  EXPECT_EQ(got.fullName.givenName, "Tess");
}

TEST_F(ServicesTest, DesktopClipboardAndApplication) {
  DesktopClipboard clipboard;
  clipboard.SetText("id: 42");
  EXPECT_EQ(clipboard.GetText(), "id: 42");
  DesktopAppLifecycle app;
  EXPECT_EQ(app.Version(), Application::version());
  app.Quit();
  // Quit only records a request. The process keeps running, and TearDown withdraws the request.
  EXPECT_TRUE(Application::QuitRequested());
}

// ---------------------------------------------------------------------------------------------
// Test doubles
// ---------------------------------------------------------------------------------------------

TEST_F(ServicesTest, InstalledDoublesAreWhatTheGameReaches) {
  TestServiceSet t = Services::InstallTestDoubles();
  // Compares addresses: the set points at the very objects that Services hands out, so what the
  // game does through Services can be read back through the set.
  EXPECT_EQ(&Services::Analytics(), t.analytics);
  EXPECT_EQ(&Services::Ads(), t.ads);
  EXPECT_EQ(&Services::GameServices(), t.gameServices);
  EXPECT_EQ(&Services::Social(), t.social);
  EXPECT_EQ(&Services::PlatformAccountService(), t.platformAccount);
  EXPECT_EQ(&Services::Rating(), t.rating);
  EXPECT_EQ(&Services::Links(), t.links);
  EXPECT_EQ(&Services::Clipboard(), t.clipboard);
  EXPECT_EQ(&Services::App(), t.app);
  EXPECT_EQ(&Services::Attribution(), t.attribution);
  Services::Analytics().LogLevelEnd(5, "Lose");
  Services::Clipboard().SetText("id");
  Services::Attribution().Init("dev", "");
  Services::Attribution().Start();
  ASSERT_EQ(t.analytics->events.size(), 1u);
  EXPECT_EQ(t.analytics->events[0].name, Analytics::kEventLevelEnd);
  // The short helper is recorded as an ordinary event with named parameters. The level is expected
  // as a 64-bit integer although the call passed a plain int.
  EXPECT_EQ(t.analytics->events[0].parameters,
            (std::vector<AnalyticsParameter>{{Analytics::kParameterLevelName, int64_t{5}}, {Analytics::kParameterSuccess, "Lose"}}));
  EXPECT_EQ(t.clipboard->text, "id");
  EXPECT_EQ(t.attribution->devKeys, (std::vector<std::string>{"dev"}));
  EXPECT_EQ(t.attribution->startCalls, 1);
}

TEST_F(ServicesTest, HeldAnswersArriveInOrderWhenTheTestSays) {
  TestSocialAccount social;
  // With hold set, callbacks queue up instead of running inside the call. The test can then look
  // at the state between two answers.
  social.callbacks.hold = true;
  social.profileName = "Nam";
  std::vector<std::string> seen;
  social.Init([&] { seen.push_back("init"); }, [&](bool shown) { seen.push_back(shown ? "shown" : "hidden"); });
  social.LogInWithReadPermissions({"public_profile", "email"}, [&](const SocialLoginResult& r) {
    seen.push_back(r.error.empty() ? "login" : "login-failed");
  });
  social.GraphQuery("me?fields=name", SocialHttpMethod::Get, [&](const SocialGraphResult& r) {
    seen.push_back("name:" + r.resultDictionary.at("name"));
  });
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(social.callbacks.pending(), 3u);
  // Releases only the oldest callback and returns how many ran. The account's state changes along
  // with the delivery: it is initialised now but not yet logged in, although the login was already
  // requested.
  EXPECT_EQ(social.callbacks.Deliver(1), 1);
  EXPECT_TRUE(social.IsInitialized());
  EXPECT_FALSE(social.IsLoggedIn());
  // This event does not go through the queue, so "hidden" lands between "init" and "login" while
  // two answers are still waiting.
  social.FireHide(false);
  // Without a count the rest is delivered: 3 queued minus 1 already released makes 2.
  EXPECT_EQ(social.callbacks.Deliver(), 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"init", "hidden", "login", "name:Nam"}));
  EXPECT_EQ(social.AccessTokenUserId(), "sn-0001");
  EXPECT_EQ(social.loginPermissions[0], (std::vector<std::string>{"public_profile", "email"}));
  EXPECT_EQ(social.queries[0].query, "me?fields=name");
}

TEST_F(ServicesTest, ScriptedFailuresLeaveNoIdentity) {
  TestGameServicesAccount gs;
  gs.authSucceeds = false;
  bool result = true;
  // Nothing is held here, so the callback has run by the time the call returns and no tick is
  // needed. The result starts as true to make the false meaningful.
  gs.Authenticate([&](bool ok) { result = ok; });
  EXPECT_FALSE(result);
  EXPECT_FALSE(gs.IsAuthenticated());
  EXPECT_EQ(gs.UserId(), "");

  TestSocialAccount social;
  social.loginSucceeds = false;
  SocialLoginResult r;
  social.LogInWithReadPermissions({}, [&](const SocialLoginResult& x) { r = x; });
  EXPECT_FALSE(social.IsLoggedIn());
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(social.AccessTokenUserId(), "");
  // Replies are looked up by the query text, so the scripted one has to be stored under exactly
  // the string that is asked below.
  social.graphReplies["me?fields=name"] = SocialGraphResult{"graph down", {}, ""};
  SocialGraphResult g;
  social.GraphQuery("me?fields=name", SocialHttpMethod::Get, [&](const SocialGraphResult& x) { g = x; });
  EXPECT_EQ(g.error, "graph down");
}

TEST_F(ServicesTest, PlatformAccountDoubleDeliversOnlyFromTheServiceUpdate) {
  TestPlatformAccount platform;
  platform.supported = false;
  EXPECT_EQ(platform.CreateService(), nullptr);
  platform.supported = true;
  auto service = platform.CreateService();
  ASSERT_NE(service, nullptr);

  std::vector<std::string> seen;
  auto ok = [&](const PlatformCredential& c) { seen.push_back("id:" + c.userId + "/" + c.fullName.givenName); };
  auto fail = [&](const PlatformAuthError& e) {
    seen.push_back(std::string("error:") + AuthorizationErrorCodeName(e.code) + " " + e.message);
  };
  service->LoginWithFullName(ok, fail);
  // The outcome is fixed when the login is called, not when it is delivered. The first login keeps
  // its credential although it is cleared here before any Update, and only the second one turns
  // into an error.
  platform.credential.reset();  // the next login fails
  service->LoginWithFullName(ok, fail);
  EXPECT_TRUE(seen.empty());
  platform.holdReplies = true;
  // A held Update counts as a call but delivers nothing, and the replies stay queued. The next one
  // delivers both in the order of the logins.
  service->Update();
  EXPECT_TRUE(seen.empty());
  platform.holdReplies = false;
  service->Update();
  EXPECT_EQ(seen, (std::vector<std::string>{"id:pa-0001/Given", "error:Canceled The user canceled."}));
  EXPECT_EQ(platform.loginCalls, 2);
  EXPECT_EQ(platform.updateCalls, 2);
}

TEST_F(ServicesTest, AdsDoubleLetsTheTestChooseTheOrderOfEvents) {
  TestAds ads;
  std::vector<std::string> seen;
  // Add returns an id, which is the only handle for taking the listener off again further down.
  int closedId = ads.onRewardedClosed.Add([&] { seen.push_back("closed"); });
  ads.onRewarded.Add([&](const std::string& p) { seen.push_back("reward:" + p); });
  ads.onInterstitialLoadFailed.Add([&](const std::string& e) { seen.push_back("load-failed:" + e); });
  ads.onInterstitialClosed.Add([&] { seen.push_back("int-closed"); });
  ads.Init("abc");
  ads.ValidateIntegration();
  // The double only records the request. No reward or close follows until the test fires it, which
  // allows orders and repeats that the desktop version does not produce.
  ads.ShowRewardedVideo("heart_plus");
  ads.FireRewardedClosed();  // closed before the reward: the harness decides
  ads.FireRewarded("heart_plus");
  ads.FireRewarded("heart_plus");
  ads.onRewardedClosed.Remove(closedId);
  // The listener was removed just before, so this raise leaves no trace and the expected list
  // holds "closed" only once.
  ads.FireRewardedClosed();
  ads.FireInterstitialLoadFailed("no fill");
  ads.FireInterstitialClosed();
  EXPECT_EQ(seen, (std::vector<std::string>{"closed", "reward:heart_plus", "reward:heart_plus", "load-failed:no fill", "int-closed"}));
  EXPECT_EQ(ads.rewardedShown, (std::vector<std::string>{"heart_plus"}));
  EXPECT_EQ(ads.initKeys, (std::vector<std::string>{"abc"}));
  EXPECT_EQ(ads.validateCalls, 1);

  ads.LoadInterstitial();
  EXPECT_TRUE(ads.IsInterstitialReady());
  ads.ShowInterstitial();
  EXPECT_FALSE(ads.IsInterstitialReady());
  ads.RemoveAds();
  ads.LoadInterstitial();
  EXPECT_FALSE(ads.IsInterstitialReady());
  EXPECT_TRUE(ads.AdsRemoved());
  // Both calls are counted, including the one made after removal that had no effect. The counter
  // tells what the game asked for, not what was loaded.
  EXPECT_EQ(ads.interstitialLoadCalls, 2);
}

TEST_F(ServicesTest, StoreDoubleRepeatsNoticesAsTheTestSays) {
  TestServiceSet t = Services::InstallTestDoubles();
  ASSERT_EQ(&Services::Store(), t.store);
  StoreLog log(Services::Store());
  Services::Store().Purchase("gem.0");
  EXPECT_TRUE(t.store->PurchaseInProgress());
  EXPECT_EQ(t.store->purchases, std::vector<std::string>{"gem.0"});
  t.store->FireCompleted("gem.0", "p1");
  // The listener hears both notices, but they carry the same purchase id, so only one unfinished
  // payment is kept. A game must use the id to avoid granting the product twice.
  t.store->FireCompleted("gem.0", "p1");  // the same notice again
  t.store->FireRefused("gem.1", "Cancelled");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"done:gem.0", "done:gem.0", "refused:gem.1:Cancelled"}));
  ASSERT_EQ(t.store->UnfinishedPurchases().size(), 1u);
  t.store->FinishPurchase("p1");
  EXPECT_TRUE(t.store->UnfinishedPurchases().empty());
  EXPECT_EQ(t.store->finished, std::vector<std::string>{"p1"});
}

TEST_F(ServicesTest, RatingAndAnalyticsDoubles) {
  TestRatingPrompt rating;
  int attempts = 0;
  rating.onUserAttemptToRate.Add([&] { ++attempts; });
  rating.networkReachable = false;
  EXPECT_FALSE(rating.Show());
  rating.networkReachable = true;
  rating.attemptOnShow = true;
  EXPECT_TRUE(rating.Show());
  // showCalls counts every call, shown only those that got through: the first call had no network,
  // which gives 2 and 1.
  EXPECT_EQ(rating.showCalls, 2);
  EXPECT_EQ(rating.shown, 1);
  EXPECT_EQ(attempts, 1);

  TestAnalytics analytics;
  analytics.checkAnswer = false;
  analytics.callbacks.hold = true;
  // Begins as the opposite of the scripted answer, so the check after Deliver proves that the
  // callback ran.
  bool answer = true;
  analytics.CheckDependencies([&](bool ok) { answer = ok; });
  EXPECT_FALSE(analytics.IsAvailable());
  analytics.callbacks.Deliver();
  EXPECT_FALSE(answer);
  analytics.LogEvent("lose", {{"stage_id", 1}, {"map_id", 1}, {"mode_id", 2}});
  analytics.LogScore(3);
  EXPECT_EQ(analytics.EventNames(), (std::vector<std::string>{"lose", "post_score"}));
  EXPECT_EQ(analytics.events[0].parameters[2].intValue(), 2);
}

// Follows a list that changes while it is being walked. In the first raise the first listener
// removes the second before its turn and adds a third, giving only "a1". The second raise gives
// "a2" and "late2".
TEST(ServiceSignalTest, ListenersChangedDuringARaise) {
  ServiceSignal<int> signal;
  std::vector<std::string> seen;
  // Captured by reference because the second listener's id is not known until it is added below.
  // It has to be assigned before the first raise, or the wrong id would be removed.
  int second = 0;
  signal.Add([&](int v) {
    seen.push_back("a" + std::to_string(v));
    signal.Remove(second);                                         // removed: not called after
    signal.Add([&](int w) { seen.push_back("late" + std::to_string(w)); });  // from the next raise
  });
  second = signal.Add([&](int v) { seen.push_back("b" + std::to_string(v)); });
  signal.Raise(1);
  // The first listener runs again, so it removes an id that is already gone, which must do no
  // harm, and adds another late listener. That one is not called in this raise, so "late2" appears
  // once.
  signal.Raise(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "late2"}));
}

}  // namespace
