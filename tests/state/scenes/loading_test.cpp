/*
 * Drives the loading scene frame by frame and checks which scene it leads to, how its bar grows
 * and which coin hints it works out. The fixture wipes the static engine, scene and game state
 * around each test, then registers the scenes and boots "Start". A test sets
 * GameManager::indexLoading before it loads "Loading", steps frames, and reads the outcome from
 * GameManager, Time and the preferences; the coin hint test calls its method directly.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"
#include "state/scenes/LoadingController.h"
#include "state/scenes/StateScenes.h"
#include "state/scenes/TitleStartup.h"

using namespace gk;

namespace {

class LoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    SceneManager::ClearRegistrations();
    ResetGameState();
    SetPrefs(std::make_unique<MemoryPrefsStore>());
    TitleStartup::CreateDefaultRecords();
    SceneManager::RegisterScene("Start", [](Scene&) {});
    // "MenuLogin", the target of code 4, is not among the stubs below, so it has to come from this
    // call.
    StateScenes::Register();
    for (const char* n : {"Main", "SelectMap", "GamePlay", "Endless"}) SceneManager::RegisterScene(n, [](Scene&) {});
    Engine::Boot("Start");
  }
  void TearDown() override {
    Engine::Reset();
    SceneManager::ClearRegistrations();
    ResetGameState();
  }
};

TEST_F(LoadingTest, EachCodeLoadsItsSceneSetsThePlayFlagAndSaves) {
  struct Case {
    int code;
    const char* scene;
    bool play;
  };
  const Case cases[] = {{0, "Main", false},   {1, "SelectMap", false}, {2, "GamePlay", true},
                        {3, "Endless", true}, {4, "MenuLogin", true},  {9, "Main", false}};
  for (const auto& c : cases) {
    GameManager::indexLoading = c.code;
    // The flag starts as the opposite of what is expected, so a value left untouched fails the
    // check.
    GameManager::isMSGamePlay = !c.play;
    // Differs per case, 103 for code 3, so an earlier save cannot pass for this one.
    GameManager::totalGem = 100 + c.code;
    Time::timeScale = 0;  // a paused battle arrives here
    LogCapture log;
    SceneManager::LoadScene("Loading");
    Engine::StepFrames(8);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), c.scene) << c.code;
    EXPECT_EQ(GameManager::isMSGamePlay, c.play) << c.code;
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Prefs().GetInt("totalGem"), 100 + c.code);
    EXPECT_EQ(GameManager::indexLoading, c.code);  // never reset here
    if (c.code == 9) EXPECT_TRUE(log.Contains(LogLevel::Error, "not 0-4"));
  }
}

TEST_F(LoadingTest, TheBarFollowsTheProgress) {
  GameManager::indexLoading = 0;
  SceneManager::LoadScene("Loading");
  Engine::StepFrames(1);
  auto* loading = FindObjectOfType<LoadingController>();
  ASSERT_NE(loading, nullptr);
  Engine::StepFrames(1);  // started: the first check shows 0.1 at progress 0
  EXPECT_GE(loading->clipBar->fillAmount, 0.1f);
  float last = loading->clipBar->fillAmount;
  Engine::StepFrames(1);
  EXPECT_GE(loading->clipBar->fillAmount, last);
}

TEST_F(LoadingTest, TheCoinHintIsTheCheapestUnlockedFirstUpgradePerClass) {
  // The default records already unlock some heroes; locking them leaves just the three chosen
  // below.
  for (auto& h : DataController::ListHeroInfo) h->isUnlock = 0;
  auto unlock = [](int c, int k) { DataController::GetInfoHeroByType(c, k, 1)->isUnlock = 1; };
  unlock(0, 2);
  unlock(1, 0);
  unlock(1, 3);
  LoadingController lc;
  lc.SetCoinMinTip();
  const auto& cost = GameManager::DataCostUpgrade[0];
  // 1000 caps the hint: a cost of 1200 would give 1000, and a class with nothing unlocked keeps
  // 1000.
  EXPECT_EQ(GameManager::coinMinTipLevel[0], std::min(1000, cost[0][2]));
  EXPECT_EQ(GameManager::coinMinTipLevel[1], std::min({1000, cost[1][0], cost[1][3]}));
  EXPECT_EQ(GameManager::coinMinTipLevel[2], 1000);
  EXPECT_EQ(GameManager::coinMinTipLevel[4], 1000);
}

}  // namespace
