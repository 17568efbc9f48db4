// The first run as a player taps it, on a real data folder: the tutorial pointers of the hub, the
// summon screen, the hero screens, the world map and the stage panel, each tap running its step,
// up to the battles; the pointers a restart shows for each saved stage; and the taps that must run
// a step only once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "menu/heroes/InfoHero.h"
#include "menu/heroes/SystemHeroController.h"
#include "menu/hub/MainController.h"
#include "menu/tutorial/TutorialController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/testing/GameSession.h"
#include "platform/testing/ScriptRunner.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "tests/menu/menu_run_support.h"

using namespace gk;

namespace {

DateTime Day1() { return DateTime::FromParts(2026, 5, 2, 18, 30, 0, DateTimeKind::Local); }

class FirstRun : public MenuRunTest {
 protected:
  FirstRun() : MenuRunTest(Day1()) {}
  // A player who has just won the first battle (or stopped in a later stage): the save as the
  // battle left it, written by quitting.
  void SaveAtStage(int stage, int cleared) {
    GameSession s(Options());
    s.StepFrames(2);
    GameManager::tutorial = stage;
    GameManager::key_stage = cleared;
    GameManager::totalEnergy = 60;
  }
  // The live pointer (not one on its way out), or nullptr.
  static TutorialController* Pointer() {
    TutorialController* found = nullptr;
    int live = 0;
    for (TutorialController* c : FindObjectsOfType<TutorialController>())
      if (!c->gameObject()->IsDestroying()) {
        found = c;
        ++live;
      }
    EXPECT_LE(live, 1) << "one pointer at a time";
    return found;
  }
  static std::string Held() {
    TutorialController* p = Pointer();
    return p != nullptr && p->held() != nullptr ? p->held()->name : "";
  }
  // The title's start button, into the hub.
  static void TitleToHub(GameSession& s) {
    ASSERT_TRUE(s.Tap("Canvas/BtnStart"));
    ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == "Main"; }, 5));
    s.StepFrames(2);
  }
  static void Go(GameSession& s, const char* scene) {
    SceneManager::LoadScene(scene);
    ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == scene; }, 5));
    s.StepFrames(2);
  }
};

// The whole first run as one play script from a fresh data folder: the first battle tap by tap to
// its win, the summons through the real summon screen, level-up, equipment, skill, the world map,
// the second and third battles' acts, to 20 in the save; a restart keeps it.
TEST_F(FirstRun, AFreshFolderPlaysTheWholeTutorialToItsEndAndARestartKeepsIt) {
  const std::string script = FirstRunScript();
  SessionOptions o = Options();
  o.seed = 2;  // under it the tutorial's equipment card is an item, so the equipment step has one to wear
  GameSession s(o);
  s.StepFrames(2);
  GameManager::isAvailableAnalytics = true;
  services.analytics->events.clear();
  std::istringstream in(script);
  LogCapture log;
  ScriptResult r = RunScript(s, in);
  ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(GameManager::tutorial, 20);
  EXPECT_GE(GameManager::key_stage, 3);
  std::vector<int> ids;
  for (const auto& e : services.analytics->events)
    if (e.name == "tutorial_complete") ids.push_back(static_cast<int>(e.parameters.at(0).intValue()));
  // 0 the title into the first battle, 1 its opening story, 3 .. 12 the first battle, 13 .. 21 the
  // menus and the way to the second battle, 4 again the third battle's defence.
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 4}));
  EXPECT_EQ(s.SceneName(), "Main");
  s.Restart();
  s.StepFrames(2);
  EXPECT_EQ(GameManager::tutorial, 20);
  TitleToHub(s);
  EXPECT_EQ(Pointer(), nullptr);
  EXPECT_NE(s.Find("Canvas/AllTop"), nullptr);
  MainController* hub = s.Find("Canvas")->GetComponent<MainController>();
  ASSERT_NE(hub, nullptr);
  EXPECT_NE(hub->OpenScreenAt(HubPaths::kEnterName), nullptr) << "a finished tutorial asks for a nickname";
}

TEST_F(FirstRun, FromTheHubAfterTheFirstBattleToTheSecondBattleThroughEveryPointer) {
  SaveAtStage(1, 1);
  GameSession s(Options());
  s.StepFrames(2);
  const int coinsBefore = GameManager::totalCoin;
  const int keysBefore = GameManager::totalKeySummon;
  const int energyBefore = GameManager::totalEnergy;
  services.analytics->checkAnswer = true;
  GameManager::isAvailableAnalytics = true;
  TitleToHub(s);
  RunPlay(s, "tests/e2e/firstrun/summons.play");
  EXPECT_EQ(GameManager::tutorial, 4);
  RunPlay(s, "tests/e2e/firstrun/heroes.play");
  EXPECT_EQ(GameManager::tutorial, 11);
  EXPECT_EQ(GameManager::stage, 1) << "the second stage's battle";
  EXPECT_EQ(GameManager::totalKeySummon, keysBefore) << "the tutorial's summons are free";
  EXPECT_LT(GameManager::totalEnergy, energyBefore);
  // The warrior levelled up, wears the summoned item (when the card was an item), learnt a skill.
  auto warrior = DataController::GetInfoHeroByType(0, 0, 2);
  ASSERT_NE(warrior, nullptr);
  EXPECT_EQ(warrior->level, 2);
  bool worn = false, anyItem = false;
  for (auto& item : DataController::ItemBags) {
    anyItem = true;
    worn = worn || (item->typeClassHero == 0 && item->typeInClassHero == 0);
  }
  EXPECT_EQ(worn, anyItem);
  std::vector<int> ids;
  for (const auto& e : services.analytics->events)
    if (e.name == "tutorial_complete") ids.push_back(static_cast<int>(e.parameters.at(0).intValue()));
  EXPECT_EQ(ids, (std::vector<int>{13, 14, 15, 16, 17, 18, 19, 20, 21}));
  (void)coinsBefore;
}

// The summon road: the three pointed summons and back in the first run; later, with the tutorial
// done, ten hero cards for nine keys, a refused second summon, one equipment card for 1500 coins;
// a restart keeps all of it.
TEST_F(FirstRun, TheSummonRoadFromTheFirstRunsFreeSummonsToPaidOnesKeptOverARestart) {
  SaveAtStage(1, 1);
  std::string progress;
  {
    GameSession s(Options());
    s.StepFrames(2);
    const int keys = GameManager::totalKeySummon, coins = GameManager::totalCoin;
    const std::vector<int> classBefore = GameManager::materialClass;
    TitleToHub(s);
    RunPlay(s, "tests/e2e/firstrun/summons.play");
    EXPECT_EQ(GameManager::tutorial, 4);
    EXPECT_EQ(GameManager::tutorialNoSave, 0);
    EXPECT_EQ(GameManager::totalKeySummon, keys);
    EXPECT_EQ(GameManager::totalCoin, coins);
    EXPECT_EQ(GameManager::materialClass[0], classBefore[0] + 1);
    EXPECT_EQ(s.Find("Canvas/PointMid/summonHero"), nullptr);
    // Later in the game.
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = "Mai";
    GameManager::totalKeySummon = 9;
    GameManager::totalCoin = 5000;
  }
  GameSession s(Options());
  s.StepFrames(2);
  RunPlay(s, "tests/economy/summon/summon_road.play");
  EXPECT_EQ(GameManager::totalKeySummon, 0);
  EXPECT_EQ(GameManager::totalCoin, 3500);
  auto snapshot = [] {
    std::string out;
    for (auto& h : DataController::ListHeroInfo) out += std::to_string(h->soul) + ":" + std::to_string(h->isUnlock) + ",";
    for (auto& i : DataController::ItemBags) out += "[" + std::to_string(i->id) + " " + std::to_string(i->colour) + "]";
    for (int v : GameManager::materialClass) out += std::to_string(v) + ",";
    return out + " " + std::to_string(GameManager::totalKeySummon) + " " + std::to_string(GameManager::totalCoin);
  };
  progress = snapshot();
  s.Restart();
  s.StepFrames(2);
  EXPECT_EQ(snapshot(), progress);
}

// After a restart the step is 0 again: each screen that shows a pointer stands it on its own row,
// and its tap performs that row.
TEST_F(FirstRun, ARestartInEachStageShowsThePointerWhoseTapPerformsItsRow) {
  struct Case {
    int stage;
    const char* scene;
    const char* held;  // the pointed button
    int step;          // the step the pointer stands on
    const char* tap;   // what the player taps
    const char* after; // the object the row opened
    int stepAfter;
  };
  const Case cases[] = {
      {0, "Main", "BtnFight", 0, "Canvas/PointHigh/Tutorial/BtnFight", "", 1},
      {1, "Main", "BtnSummon", 0, "Canvas/PointHigh/Tutorial/BtnSummon", "Canvas/PointMid/summonHero", 1},
      {4, "Main", "BtnHero", 0, "Canvas/PointHigh/Tutorial/BtnHero", "Canvas/PointMid/systemHero", 1},
      {5, "Main", "BtnHero", 0, "Canvas/PointHigh/Tutorial/BtnHero", "Canvas/PointMid/systemHero", 1},
      {6, "Main", "BtnHero", 0, "Canvas/PointHigh/Tutorial/BtnHero", "Canvas/PointMid/systemHero", 1},
      {10, "SelectMap", "BtnMap0", 1, "Canvas/PointMid/Tutorial/BtnMap0", "Canvas/PointMid/WindowStage", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    SaveAtStage(c.stage, c.stage >= 10 ? 1 : 0);
    GameSession s(Options());
    s.StepFrames(2);
    GameManager::tutorialNoSave = 7;  // whatever: a fresh start has 0, the pointer sets its own
    Go(s, c.scene);
    ASSERT_EQ(Held(), c.held);
    EXPECT_EQ(GameManager::tutorialNoSave, c.step);
    ASSERT_TRUE(s.Tap(c.tap));
    s.Tap(c.tap);  // a queued second tap runs nothing more
    s.StepFrames(1);
    EXPECT_EQ(GameManager::tutorialNoSave, c.stepAfter);
    if (c.stage == 0) {
      ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == "SelectMap"; }, 3));
    } else {
      EXPECT_NE(s.Find(c.after), nullptr);
    }
    if (c.stage >= 4 && c.stage <= 6) {
      // The list points at the warrior card once its board is in; its tap opens the detail, which
      // points at the stage's own button.
      s.StepFrames(s.FramesIn(0.6f));
      EXPECT_EQ(Held(), "Card0_0_2");
      EXPECT_EQ(GameManager::tutorialNoSave, 1);
      ASSERT_TRUE(s.Tap("Canvas/PointHigh/Tutorial/Tap"));
      s.Tap("Canvas/PointHigh/Tutorial/Tap");
      s.StepFrames(2);
      EXPECT_EQ(FindObjectsOfType<InfoHero>().size(), 1u);
      const char* pointed[] = {"BtnLevelUp", "BtnItem0", "BtnSkill"};
      EXPECT_EQ(Held(), pointed[c.stage - 4]);
      EXPECT_EQ(GameManager::tutorialNoSave, 2);
    }
    if (c.stage == 10) {
      s.StepFrames(2);
      EXPECT_EQ(Held(), "Stage1");
      EXPECT_EQ(GameManager::tutorialNoSave, 2);
      ASSERT_TRUE(s.Tap("Canvas/PointMid/Tutorial/Stage1"));
      s.Tap("Canvas/PointMid/Tutorial/Stage1");
      s.StepFrames(2);
      EXPECT_EQ(Held(), "BtnBattle");
      EXPECT_EQ(GameManager::tutorialNoSave, 3);
      EXPECT_EQ(GameManager::stage, 1);
    }
  }
}

// The summon screen opened in a summon stage without the hub's step (a restart, another way in):
// its pointer stands on the row it performs.
TEST_F(FirstRun, TheSummonScreensPointerStandsOnItsOwnStep) {
  for (int stage : {1, 2, 3}) {
    SCOPED_TRACE(stage);
    SaveAtStage(stage, 1);
    GameSession s(Options());
    s.StepFrames(2);
    Go(s, "Main");
    MainController* hub = s.Find("Canvas")->GetComponent<MainController>();
    ASSERT_NE(hub, nullptr);
    // Without the hub's own pointer and its step.
    ASSERT_NE(hub->tu.Get(), nullptr);
    Destroy(hub->tu.Get());
    s.StepFrames(1);
    GameManager::tutorialNoSave = 0;
    hub->OnclickSummon();
    s.StepFrames(s.FramesIn(0.6f));
    const char* pointed[] = {"BtnSummonHeroOne", "BtnSummonEquipmentOne", "BtnSummonMaterialOne"};
    ASSERT_NE(s.Find(std::string("Canvas/PointHigh/Tutorial/") + pointed[stage - 1]), nullptr);
    EXPECT_EQ(GameManager::tutorialNoSave, 1);
    ASSERT_TRUE(s.Tap("Canvas/PointHigh/Tutorial/Tap"));
    s.Tap("Canvas/PointHigh/Tutorial/Tap");  // queued: one free summon only
    s.StepFrames(1);
    EXPECT_EQ(GameManager::tutorial, stage + 1);
    int panels = 0;
    Transform& high = s.Find("Canvas/PointHigh")->transform();
    for (int i = 0; i < high.childCount(); ++i) panels += high.GetChild(i)->gameObject()->name == "InfoSummon";
    EXPECT_EQ(panels, 1);
  }
}

TEST_F(FirstRun, AtStageTenTheHubPointsNowhereAndShowsItsTopBar) {
  SaveAtStage(10, 1);
  GameSession s(Options());
  s.StepFrames(2);
  Go(s, "Main");
  EXPECT_EQ(Pointer(), nullptr);
  EXPECT_NE(s.Find("Canvas/AllTop"), nullptr);
}

// What the last act leaves: a restart keeps 20, the hub points nowhere, shows its top bar and asks
// for a nickname.
TEST_F(FirstRun, OnceFinishedARestartKeepsItShowsTheTopBarAndAsksForANickname) {
  SaveAtStage(20, 3);
  GameSession s(Options());
  s.StepFrames(2);
  TitleToHub(s);
  EXPECT_EQ(GameManager::tutorial, 20);
  EXPECT_EQ(Pointer(), nullptr);
  EXPECT_NE(s.Find("Canvas/AllTop"), nullptr);
  MainController* hub = s.Find("Canvas")->GetComponent<MainController>();
  ASSERT_NE(hub, nullptr);
  EXPECT_NE(hub->OpenScreenAt(HubPaths::kEnterName), nullptr);
}

// The equipment step with no item of type 0 in the bag (the summoned card was a tool): the
// tutorial ends there and the hub reloads.
TEST_F(FirstRun, WithNoItemToWearTheEquipmentStepEndsTheTutorial) {
  SaveAtStage(5, 1);
  GameSession s(Options());
  s.StepFrames(2);
  DataController::ItemBags.clear();
  Go(s, "Main");
  ASSERT_TRUE(s.Tap("Canvas/PointHigh/Tutorial/BtnHero"));
  s.StepFrames(s.FramesIn(0.6f));
  ASSERT_TRUE(s.Tap("Canvas/PointHigh/Tutorial/Tap"));
  s.StepFrames(2);
  ASSERT_EQ(Held(), "BtnItem0");
  int loads = 0;
  const int listener = SceneManager::AddLoadRequestedListener([&](const std::string& n) { loads += n == "Main"; });
  ASSERT_TRUE(s.Tap("Canvas/PointHigh/Tutorial/Tap"));
  s.StepFrames(s.FramesIn(0.3f));
  SceneManager::RemoveListener(listener);
  EXPECT_EQ(GameManager::tutorial, 20);
  EXPECT_EQ(loads, 1);
  s.StepFrames(3);
  EXPECT_EQ(s.SceneName(), "Main");
  EXPECT_EQ(Pointer(), nullptr);
}

TEST_F(FirstRun, ADamagedStageCountsAsFinished) {
  SaveAtStage(7, 3);
  GameSession s(Options());
  s.StepFrames(2);
  LogCapture log;
  Go(s, "Main");
  EXPECT_EQ(Pointer(), nullptr);
  EXPECT_EQ(GameManager::tutorial, 20);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "names no step"));
  EXPECT_NE(s.Find("Canvas/AllTop"), nullptr);
}

}  // namespace
