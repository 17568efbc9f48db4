// A stage played headless through the whole game: entered through "Loading" as the stage panel
// sends it, then the overlay, the first wave, speed, pause and retreat.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattlePaths.h"
#include "battle/grid/GridCell.h"
#include "battle/results/SystemClearEndless.h"
#include "battle/results/SystemLose.h"
#include "battle/results/SystemWin.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/tools/ToolGameController.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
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
  ASSERT_TRUE(EnterStage(s, 13, 1));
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

// Taps on the cells at the lower left of the screen, where the Tools button used to stand, are the
// cells' own: two taps select the cell and spend no tool; the Tools button opens and closes its bar.
TEST_F(BattleFlow, TapsOnTheLowerLeftCellsNeverReachTheToolBar) {
  for (int stage : {4, 5}) {
    SCOPED_TRACE(stage);
    GameSession s(Options());
    ASSERT_TRUE(s.booted());
    s.StepFrames(2);
    GameManager::tutorial = 20;
    GameManager::tipGame.assign(GameManager::tipGame.size(), 1);
    GameManager::toolGame = {2, 2, 2, 2, 2, 2};
    ASSERT_TRUE(EnterStage(s, stage, 0));
    auto* ui = FindObjectOfType<UIGamePlayController>();
    ASSERT_NE(ui, nullptr);
    Camera* cam = Camera::main();
    auto touchWorld = [&](Vector3 at) {
      const Vector3 p = cam->WorldToScreenPoint(at);
      ASSERT_TRUE(s.Touch(p.x, static_cast<float>(Screen::height) - p.y));
      s.StepFrames(1);
    };
    // The build cells of the lowest two rows in the left third of the screen.
    std::vector<GridCell*> corner;
    for (auto& ref : ui->listGridCell)
      if (GridCell* c = ref.Get(); c != nullptr && c->gameObject()->activeInHierarchy()) {
        const Vector3 p = cam->WorldToScreenPoint(c->transform().position());
        if (p.x < Screen::width / 3.0f && p.y < 200) corner.push_back(c);
      }
    ASSERT_FALSE(corner.empty());
    const int coins = GameManager::totalCoinStage;
    for (GridCell* cell : corner) {
      ui->HideAll();
      s.StepFrames(1);
      touchWorld(cell->transform().position());  // the grid shows
      touchWorld(cell->transform().position());  // the cell is chosen
      EXPECT_EQ(ui->gridCellOld.Get(), cell);
      EXPECT_FALSE(ui->toolGame->toolOpen->activeSelf());
    }
    EXPECT_EQ(GameManager::toolGame, (std::vector<int>{2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(GameManager::totalCoinStage, coins);
    // Two taps on the Tools button: open, then close where it stood.
    ui->HideAll();
    touchWorld(ui->toolGame->toolClose->transform().position());
    EXPECT_TRUE(ui->toolGame->toolOpen->activeSelf());
    touchWorld(ui->toolGame->toolClose->transform().position());
    EXPECT_FALSE(ui->toolGame->toolOpen->activeSelf());
    EXPECT_TRUE(ui->toolGame->toolClose->activeSelf());
    EXPECT_EQ(GameManager::toolGame, (std::vector<int>{2, 2, 2, 2, 2, 2}));
  }
}

}  // namespace
