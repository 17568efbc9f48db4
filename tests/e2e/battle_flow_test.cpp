// A stage played headless through the whole game: entered through "Loading" as the stage panel
// sends it, then the overlay, the first wave, speed, pause and retreat.
#include <gtest/gtest.h>

#include "battle/BattlePaths.h"
#include "battle/results/BattleResults.h"
#include "battle/scene/UIGamePlayController.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/testing/GameSession.h"
#include "platform/ui/Graphic.h"
#include "state/GameManager.h"
#include "e2e_support.h"

using namespace gk;

namespace {

using BattleFlow = GameRunTest;

TEST_F(BattleFlow, AHardStageIsEnteredFoughtPausedAndGivenUp) {
  GameSession s(Options());
  ASSERT_TRUE(s.booted());
  s.StepFrames(2);
  GameManager::tutorial = 20;  // past the tutorial
  GameManager::stage = 13;
  GameManager::key_modeStage = 1;
  GameManager::indexLoading = 2;
  SceneManager::LoadScene(BattlePaths::kLoading);
  ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == BattlePaths::kGamePlay; }, 5));
  s.StepFrames(2);
  auto* ui = FindObjectOfType<UIGamePlayController>();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->crrStage, 13);
  EXPECT_EQ(ui->textStage->text, "Stage 2-2 (Hard)");

  ASSERT_TRUE(s.Touch(640, 400));  // the battlefield, away from every widget
  s.StepFrames(1);
  EXPECT_TRUE(ui->isActiveGrid);

  ASSERT_TRUE(s.Tap("CanvasWorld/StartWave"));
  s.StepFrames(1);
  EXPECT_TRUE(GameManager::isStartGame);
  ASSERT_TRUE(s.Tap("Canvas/BtnSpeed"));
  EXPECT_EQ(Time::timeScale, 2.5f);
  s.StepSeconds(1);
  ASSERT_TRUE(s.Tap("Canvas/BtnPause"));
  EXPECT_EQ(Time::timeScale, 0.0f);
  ASSERT_TRUE(s.Tap("Canvas/SystemPause/Board/BtnRetreat"));
  ASSERT_TRUE(s.Tap("Canvas/UISurrender/Board/BtnOK"));
  s.StepFrames(2);
  EXPECT_TRUE(ui->isLose);
  EXPECT_TRUE(GameManager::isStop);
  EXPECT_NE(FindObjectOfType<SystemLose>(), nullptr);  // the defeat dialog
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(s.SceneName(), BattlePaths::kGamePlay);
}

}  // namespace
