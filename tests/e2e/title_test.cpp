// First start and later starts of the whole game, headless, on a real data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/Game.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "platform/testing/GameSession.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "e2e_support.h"

using namespace gk;

namespace {

using TitleFlow = GameRunTest;

TEST_F(TitleFlow, FirstStartGoesToTheTutorialBattleAndLaterStartsToTheHub) {
  std::vector<std::string> requested;
  {
    GameSession s(Options());
    ASSERT_TRUE(s.booted());
    EXPECT_EQ(s.SceneName(), "Menu");
    s.StepFrames(2);
    EXPECT_EQ(DataController::ListHeroInfo.size(), 62u);
    EXPECT_GT(DataController::ListStageInfo.size(), 0u);
    int listener = SceneManager::AddLoadRequestedListener([&](const std::string& n) { requested.push_back(n); });
    ASSERT_TRUE(s.Tap("Canvas/BtnStart"));
    s.StepFrames(10);
    SceneManager::RemoveListener(listener);
    ASSERT_GE(requested.size(), 2u);
    EXPECT_EQ(requested[0], "Loading");
    EXPECT_EQ(requested[1], "GamePlay");
    // The loading scene saved the defaults before going on.
    auto disk = SqlitePrefsStore::Open(dir_);
    ASSERT_NE(disk, nullptr);
    EXPECT_TRUE(disk->HasKey("ListHeroInfo"));
    EXPECT_TRUE(disk->HasKey("key_stage"));
    EXPECT_EQ(disk->KindOf("totalGem"), PrefKind::Int);
    // The battle itself is marked as started by the tutorial later; a later start that finds the
    // tutorial under way goes to the hub.
    GameManager::tutorial = 1;
    s.Pause();  // saves
  }
  requested.clear();
  {
    GameSession s(Options());
    s.StepFrames(2);
    EXPECT_EQ(GameManager::tutorial, 1);
    EXPECT_EQ(DataController::ListHeroInfo.size(), 62u);  // loaded, not created twice
    int listener = SceneManager::AddLoadRequestedListener([&](const std::string& n) { requested.push_back(n); });
    ASSERT_TRUE(s.Tap("Canvas/BtnStart"));
    s.StepFrames(10);
    SceneManager::RemoveListener(listener);
    ASSERT_GE(requested.size(), 2u);
    EXPECT_EQ(requested[1], "Main");
  }
}

TEST_F(TitleFlow, AnUnknownSceneLeadsBackToTheTitle) {
  GameSession s(Options());
  s.StepFrames(2);
  // Every scene of the loading codes is registered; a request for any other name is an unknown scene.
  SceneManager::LoadScene("SceneOfALaterStage");
  s.StepFrames(10);
  EXPECT_EQ(s.SceneName(), "Menu");
  EXPECT_EQ(DataController::ListHeroInfo.size(), 62u);
  EXPECT_EQ(DataController::ListStageInfo.size(), 84u);  // the title's start-up ran once
}

}  // namespace

namespace {

// A restart is a new process: the title's start-up copies the definition rows again.
TEST_F(TitleFlow, ARestartRunsTheTitleStartUpAgain) {
  gk::GameSession s(Options());
  s.StepFrames(3);
  const size_t stages = DataController::ListStageInfo.size();
  ASSERT_GT(stages, 0u);
  s.Restart();
  s.StepFrames(3);
  EXPECT_EQ(DataController::ListStageInfo.size(), stages);
}

}  // namespace
