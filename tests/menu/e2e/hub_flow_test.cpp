// The hub as a player meets it: from the title into "Main" on a real data folder, every button
// answering, and the daily reset running once per new day across restarts.
#include <gtest/gtest.h>

#include <fstream>

#include "menu/hub/MainController.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "platform/services/TestServices.h"
#include "platform/testing/GameSession.h"
#include "platform/testing/ScriptRunner.h"
#include "platform/core/Log.h"
#include "state/GameManager.h"
#include "state/popups/Notification.h"
#include "tests/menu/menu_run_support.h"

using namespace gk;

namespace {

// Runs whole game sessions on a local clock that starts on the evening of 2 May 2026, and taps
// buttons by their path in the scene. ToHub walks from the title to the hub and hands back its
// controller. Tests then tap and look at three things: the current toast, the screens open in the
// hub and the captured log. Progress is written straight into GameManager's static fields, and
// reaches a later session only through the save made on pausing, restarting or quitting. Whatever
// is open has to be cleared between taps, or one button's result would be taken for the next
// one's.
DateTime Day1() { return DateTime::FromParts(2026, 5, 2, 18, 30, 0, DateTimeKind::Local); }

class HubFlow : public MenuRunTest {
 protected:
  HubFlow() : MenuRunTest(Day1()) {}
  // From the title's start button, through "Loading", into the hub.
  static MainController* ToHub(GameSession& s) {
    // Each failed step after this returns null instead of stopping the test, so callers have to
    // assert the result before they use it.
    s.StepFrames(2);
    EXPECT_EQ(s.SceneName(), "Menu");
    if (!s.Tap("Canvas/BtnStart")) return nullptr;
    if (!s.StepUntil([&] { return s.SceneName() == "Main"; }, 5)) return nullptr;
    // The scene's name changes before its objects have had a frame to start, so two more are
    // stepped before the controller is looked up.
    s.StepFrames(2);
    GameObject* canvas = s.Find("Canvas");
    return canvas != nullptr ? canvas->GetComponent<MainController>() : nullptr;
  }
  // Gives the text of the current toast, or an empty string if there is none, it is on its way out
  // or it has no text field. An empty result can therefore be compared directly with a case that
  // expects no toast.
  static std::string Toast() {
    GameObject* toast = GameManager::Noti.Get();
    if (toast == nullptr || toast->IsDestroying()) return {};
    auto* n = toast->GetComponent<Notification>();
    return n != nullptr && n->textNotifice.Get() != nullptr ? n->textNotifice->text : std::string();
  }
  // Counting upwards works only because Destroy leaves the children in place until later. Callers
  // therefore step a frame before they look at the hub again. The toast reference is dropped too,
  // so that an old text is not read as the answer to the next tap.
  static void ClearScreens(MainController* hub) {
    for (Transform* point : {hub->PointHigh(), hub->PointMid()})
      for (int i = 0; i < point->childCount(); ++i) Destroy(point->GetChild(i)->gameObject());
    GameManager::Noti.Reset();
  }
};

TEST_F(HubFlow, SavedProgressAtStageNineShowsInTheHubAndItsGatesAnswer) {
  GameSession s(Options());
  ASSERT_TRUE(s.booted());
  s.StepFrames(2);
  GameManager::tutorial = 20;
  GameManager::key_stage = 9;
  GameManager::totalCoin = 4321;
  GameManager::totalGem = 250;
  GameManager::nickName = "Mai";
  // The restart that follows builds a new session from the data folder, so the hub's texts below
  // prove that the values were written and read back.
  s.Pause();  // saved
  s.Restart();

  MainController* hub = ToHub(s);
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->textCoin->text, "4321");
  EXPECT_EQ(hub->textGem->text, "250");
  EXPECT_EQ(hub->textNickName->text, "Mai");
  EXPECT_EQ(GameManager::saveDay, Day1().DayOfYear());  // the first visit's reset

  ASSERT_TRUE(s.Tap("Canvas/Buttons/BtnEndless"));  // opens at 11
  EXPECT_EQ(Toast(), Localization::Get("Notification/Notifice_UnlockEndless"));
  ASSERT_TRUE(s.Tap("Canvas/PointBtnLowerLeft/BtnBlackSmith"));
  // The smith's gate names the stage that opens it, and that stage is filled into the toast's
  // text.
  EXPECT_EQ(Toast(), Localization::Format("Notification/Notifice_UnlockFeature", {"2-12"}));
  ASSERT_TRUE(s.Tap("Canvas/Buttons/BtnShop"));  // opens at 9
  EXPECT_NE(hub->OpenScreenAt(HubPaths::kShop), nullptr);
  // The shop gets time to finish opening before its close button is tapped, and the shorter wait
  // below lets it go away.
  s.StepSeconds(0.6f);
  ASSERT_TRUE(s.Tap("Canvas/PointMid/systemShop/Frame/Board/BtnClose"));
  s.StepSeconds(0.4f);
  EXPECT_EQ(hub->OpenScreenAt(HubPaths::kShop), nullptr);
  ASSERT_TRUE(s.Tap("Canvas/TopBar/BtnSetting"));
  s.StepSeconds(0.6f);
  EXPECT_NE(hub->OpenScreenAt(HubPaths::kSetting), nullptr);
  EXPECT_EQ(s.SceneName(), "Main");
}

TEST_F(HubFlow, EveryHubButtonOpensItsScreenOrShowsItsToast) {
  GameSession s(Options());
  s.StepFrames(2);
  GameManager::tutorial = 20;
  GameManager::key_stage = 30;
  GameManager::nickName = "Mai";
  MainController* hub = ToHub(s);
  ASSERT_NE(hub, nullptr);
  // Anything the hub opened by itself on arrival would be counted as the first button's screen.
  ClearScreens(hub);
  s.StepFrames(1);

  // What one tap should lead to. Both fields can be set, as for the arena, which asks for a
  // sign-in and opens the settings. Both can also be empty, when the button opens something
  // outside the list of paths checked below.
  struct Case {
    const char* button;
    std::string toast;       // empty: none expected
    const char* screen;      // nullptr: none expected
  };
  const Case cases[] = {
      {"Canvas/PointBg/BtnSummon", "", HubPaths::kSummon},
      {"Canvas/Buttons/BtnMission", "", HubPaths::kQuest},
      {"Canvas/Buttons/BtnNewbieQuest", "", HubPaths::kNewbieQuest},
      {"Canvas/Buttons/BtnLibrary", "", HubPaths::kLibrary},
      {"Canvas/Buttons/BtnDragonCave", "", HubPaths::kDragonCave},
      {"Canvas/Buttons/BtnPub", "", HubPaths::kPub},
      {"Canvas/Buttons/BtnShop", "", HubPaths::kShop},
      {"Canvas/Buttons/BtnEndless", "", nullptr},  // the lobby opens
      {"Canvas/Buttons/BtnArena", Localization::Get("Notification/Notifice_RequireSignIn"), HubPaths::kSetting},
      {"Canvas/PointBtnLowerLeft/BtnHero", "", HubPaths::kHero},
      {"Canvas/PointBtnLowerLeft/BtnBag", "", HubPaths::kBag},
      {"Canvas/PointBtnLowerLeft/BtnSoulHeroBag", "", HubPaths::kPiece},
      {"Canvas/PointBtnLowerLeft/BtnTalent", "", HubPaths::kTalent},
      {"Canvas/PointBtnLowerLeft/BtnBlackSmith", "", HubPaths::kCraft},
      {"Canvas/TopBar/BtnAvatar", "", HubPaths::kSetting},
      {"Canvas/TopBar/BtnVIP", "", HubPaths::kVip},
      {"Canvas/TopBar/BgCoin/BtnAdd", "", HubPaths::kBuyCoin},
      {"Canvas/TopBar/BgGem/BtnAdd", "", nullptr},  // an offer panel
      {"Canvas/TopBar/BgKey/BtnAdd", "", HubPaths::kBuyKey},
      {"Canvas/TopBar/BtnSetting", "", HubPaths::kSetting},
      {"Canvas/AllTop/BtnGift", "", HubPaths::kGift},
      {"Canvas/AllTop/BtnFirstPurchase", "", nullptr},  // an offer panel
      {"Canvas/AllTop/BtnStarterPack", "", nullptr},  // an offer panel
      {"Canvas/AllTop/BtnWeaponPack", "", nullptr},  // an offer panel
      {"Canvas/AllTop/BtnBeginnerPack", "", nullptr},  // an offer panel
      {"Canvas/AllTop/BtnMonthlyPackage", "", nullptr},  // an offer panel
      {"Canvas/AllTop/BtnPack", "", nullptr},  // an offer panel
      {"Canvas/AllTop/BtnDailyReward", "", HubPaths::kDailyReward},
      {"Canvas/AllTop/BtnValueGift", "", HubPaths::kValueGift},
      {"Canvas/AllTop/BtnLuckyWheel", "", HubPaths::kLuckyWheel},
      {"Canvas/AllTop/BtnEvent", "", nullptr},  // the event panel
      {"Canvas/AllTop/BtnBattlePass", "", nullptr},  // the battle pass panel
      {"Canvas/AllTop/BtnCommunity", "", HubPaths::kCommunity},
      {"Canvas/AllTop/BtnRate", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The count of rating prompts runs on through the whole test, so each case compares it with
    // its value before the tap.
    const int rated = services.rating->shown;
    ASSERT_TRUE(s.Tap(c.button));
    s.StepFrames(1);
    EXPECT_EQ(Toast(), c.toast);
    // Every listed path is checked after each tap, not just the expected one, so a button that
    // opens a second screen as well fails too.
    for (const char* path : {HubPaths::kSetting, HubPaths::kCommunity, HubPaths::kHero, HubPaths::kSummon, HubPaths::kBag,
                              HubPaths::kPiece, HubPaths::kLibrary, HubPaths::kTalent, HubPaths::kCraft,
                              HubPaths::kDragonCave, HubPaths::kQuest, HubPaths::kNewbieQuest, HubPaths::kPub,
                              HubPaths::kVip, HubPaths::kGift, HubPaths::kDailyReward, HubPaths::kLuckyWheel,
                              HubPaths::kBuyCoin, HubPaths::kBuyKey, HubPaths::kValueGift, HubPaths::kShop})
      EXPECT_EQ(hub->OpenScreenAt(path) != nullptr, c.screen != nullptr && std::string(c.screen) == path) << path;
    EXPECT_EQ(services.rating->shown - rated, std::string(c.button).ends_with("BtnRate") ? 1 : 0);
    EXPECT_EQ(s.SceneName(), "Main");
    ClearScreens(hub);
    // Gives the destroyed screens a frame to go before the next button is tapped.
    s.StepFrames(1);
  }
  // The fight button leaves the hub for the world map.
  ASSERT_TRUE(s.Tap("Canvas/Buttons/BtnFight"));
  EXPECT_TRUE(s.StepUntil([&] { return s.SceneName() == "SelectMap"; }, 2));
}

TEST_F(HubFlow, ANewDayResetsOnceAndTheSameDayAgainDoesNot) {
  GameSession s(Options());
  s.StepFrames(2);
  GameManager::tutorial = 20;
  ASSERT_NE(ToHub(s), nullptr);
  // The number is not known in advance, so the checks compare with what it was after the first
  // visit.
  const int festival = GameManager::saveDayFestival;
  GameManager::giftCollect[0] = 1;  // an advert gift taken today
  s.Restart();
  ASSERT_NE(ToHub(s), nullptr);
  // The restart happens on the same day, so the gift stays taken and the festival day does not
  // move.
  EXPECT_EQ(GameManager::giftCollect[0], 1);
  EXPECT_EQ(GameManager::saveDayFestival, festival);

  // The clock moves before the restart, so the new session sees the next day when it enters the
  // hub.
  TrustedClock::AdvanceForTests(TimeSpan::FromDays(1));
  s.Restart();
  ASSERT_NE(ToHub(s), nullptr);
  EXPECT_EQ(GameManager::giftCollect[0], 0);
  EXPECT_EQ(GameManager::saveDayFestival, festival + 1);
  // 2 May is day 122 of 2026, so the stored day is now 123.
  EXPECT_EQ(GameManager::saveDay, Day1().DayOfYear() + 1);

  // Taken again on the new day. If the reset had not stored that day, the next restart would clear
  // the gift and move the festival day a second time.
  GameManager::giftCollect[0] = 1;
  s.Restart();
  ASSERT_NE(ToHub(s), nullptr);
  EXPECT_EQ(GameManager::giftCollect[0], 1);
  EXPECT_EQ(GameManager::saveDayFestival, festival + 1);
}

}  // namespace

namespace {

TEST_F(HubFlow, APlayScriptFromTheTitleTapsEveryHubButton) {
  {
    // The block ends this session before the next one is built, so the second starts from the
    // saved folder and not from values left in memory.
    GameSession s(Options());
    s.StepFrames(2);
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = "Mai";
  }  // quitting saves
  GameSession s(Options());
  // The path starts from the source folder, so the test does not depend on the directory it is run
  // from.
  std::ifstream script(std::filesystem::path(GK_SOURCE_DIR) / "tests/menu/e2e/hub_every_button.play");
  // A script that cannot be opened stops the test here, so an empty run is not taken for a pass.
  ASSERT_TRUE(script.good());
  LogCapture log;
  ScriptResult r = RunScript(s, script);
  // On failure the runner's own line number and message are printed, which point to the step in
  // the script.
  EXPECT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "is not part of this build yet")) << "every hub screen is built";
}

}  // namespace

namespace {

// Every button of every screen the hub opens, pressed once on a freshly opened screen, and every
// button of the world map: none answers with the next-version toast, and none logs that what it
// opens has no template.
TEST_F(HubFlow, NoButtonOfTheHubItsScreensOrTheWorldMapFindsItsScreenMissing) {
  GameSession s(Options());
  s.StepFrames(2);
  GameManager::tutorial = 20;
  GameManager::key_stage = 30;
  GameManager::nickName = "Mai";
  ASSERT_NE(ToHub(s), nullptr);
  // Looked up once, in the language of the session, so it can be compared with the text a toast
  // really shows.
  const std::string later = Localization::Get("Notification/Notifice_NextVersion");
  // Back on a fresh hub (or world map), with no screen open.
  auto fresh = [&](const char* scene) {
    // Loading the scene again throws away whatever the last press opened or changed in it.
    // Counters in GameManager are not put back, so they carry over from press to press.
    SceneManager::LoadScene(scene);
    EXPECT_TRUE(s.StepUntil([&] { return s.SceneName() == scene; }, 5));
    s.StepSeconds(0.5f);
    // The world map's canvas has no hub controller, so screens are cleared only in the hub. The
    // toast is dropped for both.
    if (GameObject* canvas = s.Find("Canvas"))
      if (auto* hub = canvas->GetComponent<MainController>()) ClearScreens(hub);
    GameManager::Noti.Reset();
    s.StepFrames(1);
  };
  // Collects the buttons a player could press now: active and interactable, with a path that
  // begins with one of the roots. It returns paths and not pointers, because the buttons
  // themselves are destroyed at the next scene load. The roots end in a slash so that a sibling
  // with a longer name does not match.
  auto buttonsUnder = [&](const std::vector<std::string>& roots) {
    std::vector<std::string> out;
    for (Button* b : FindObjectsOfType<Button>()) {
      if (!b->gameObject()->activeInHierarchy() || !b->interactable) continue;
      const std::string path = b->transform().Path();
      for (const std::string& root : roots)
        if (path.rfind(root, 0) == 0) out.push_back(path);
    }
    return out;
  };
  // A press, then a second of play; what it showed and logged is checked.
  auto press = [&](const std::string& path, const std::string& where) {
    // The capture starts before the tap, so messages logged while the screen is being built are
    // seen as well.
    LogCapture log;
    if (!s.Tap(path)) return;  // gone with an earlier press of the same screen
    s.StepSeconds(1.0f);
    EXPECT_NE(Toast(), later) << where << " -> " << path;
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "is not part of this build yet")) << where << " -> " << path;
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << where << " -> " << path;
  };

  fresh("Main");
  const std::vector<std::string> hubButtons = buttonsUnder({"Canvas/Buttons/", "Canvas/PointBtnLowerLeft/", "Canvas/TopBar/",
                                                            "Canvas/AllTop/", "Canvas/PointBg/"});
  // If the search found few buttons or none, the loops below would pass without testing much. The
  // lower bound rules that out.
  ASSERT_GT(hubButtons.size(), 30u);
  int pressed = 0;
  for (const std::string& hubButton : hubButtons) {
    if (hubButton.ends_with("BtnFight")) continue;  // the world map, walked below
    fresh("Main");
    // This press also opens the screen whose buttons are collected next, so nothing is cleared in
    // between.
    press(hubButton, "hub");
    const std::vector<std::string> inside = buttonsUnder({"Canvas/PointHigh/", "Canvas/PointMid/"});
    for (const std::string& button : inside) {
      // Each inner button gets its own hub and a newly opened screen. Otherwise a close button
      // pressed early would take the rest of the list with it.
      fresh("Main");
      if (!s.Tap(hubButton)) continue;
      // A second of play gives the screen time to open, the same wait as when its buttons were
      // listed.
      s.StepSeconds(1.0f);
      press(button, hubButton);
      ++pressed;
    }
  }
  // Guards the inner walk in the same way: screens that opened empty would leave this count low.
  EXPECT_GT(pressed, 100) << "the screens' buttons were walked";

  fresh("SelectMap");
  // The map is searched from the whole canvas, because its buttons are not sorted under known
  // points here.
  const std::vector<std::string> mapButtons = buttonsUnder({"Canvas/"});
  ASSERT_FALSE(mapButtons.empty());
  for (const std::string& mapButton : mapButtons) {
    if (mapButton.ends_with("BtnBack")) continue;  // leaves for the hub
    fresh("SelectMap");
    press(mapButton, "world map");
    // The stage window a map button opens: its own buttons (the difficulty tabs among them).
    for (const std::string& button : buttonsUnder({"Canvas/PointMid/"})) {
      if (button.ends_with("BtnBattle")) continue;  // starts a battle
      fresh("SelectMap");
      // The window has to be opened again by its map button, since the reload has just closed it.
      if (!s.Tap(mapButton)) continue;
      s.StepSeconds(1.0f);
      press(button, mapButton);
    }
  }
}

}  // namespace
