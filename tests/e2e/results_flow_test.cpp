// The results played headless through the whole game: a campaign stage won and continued through
// "Loading", then a restart on the same data folder; an endless run entered from the lobby,
// retreated, and its pay found in the save after a restart.
#include <gtest/gtest.h>

#include "battle/BattlePaths.h"
#include "battle/grid/GridCell.h"
#include "battle/results/SystemClearEndless.h"
#include "battle/results/SystemLose.h"
#include "battle/results/SystemWin.h"
#include "battle/results/ResultPaths.h"
#include "battle/results/SystemEndless.h"
#include "battle/results/SystemWinRaid.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"
#include "enemies/EnemiesController.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Backend.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/testing/GameSession.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/popups/NewFeature.h"
#include "battle_support.h"
#include "e2e_support.h"

using namespace gk;

namespace {

using ResultsFlow = GameRunTest;
using e2ebattle::BuildSoldiers;
using e2ebattle::TouchWorld;

// Taps go by path, so the path is built from the dialog's own object name at run time. It holds
// only for a dialog hanging directly under Canvas/PointMid.
std::string DialogPath(const Component* dialog) { return "Canvas/PointMid/" + dialog->gameObject()->name; }

TEST_F(ResultsFlow, StageOneWonContinuedAndKeptAcrossARestart) {
  GameSession s(Options());
  ASSERT_TRUE(s.booted());
  s.StepFrames(2);
  GameManager::tutorial = 20;  // past the tutorial
  GameManager::stage = 0;
  GameManager::key_modeStage = 0;
  // With 2 here the loading scene goes on to the battle scene; after the dialog's continue button
  // the same field is expected to be 1.
  GameManager::indexLoading = 2;
  // Read before the battle loads, so that the later difference holds everything the stage paid.
  const int coinsBefore = GameManager::totalCoin;
  SceneManager::LoadScene(BattlePaths::kLoading);
  ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == BattlePaths::kGamePlay; }, 5));
  s.StepFrames(2);
  auto* ui = FindObjectOfType<UIGamePlayController>();
  ASSERT_NE(ui, nullptr);

  // Six are asked for, but any number above zero will do; the count goes into the message if the
  // stage is lost.
  const int built = BuildSoldiers(s, ui, 6);
  ASSERT_GT(built, 0);
  // The waves come as the player calls them; the soldiers fight alone.
  ASSERT_TRUE(e2ebattle::FightToTheEnd(s, ui, 600)) << "the battle did not end";
  // The fight's end alone does not tell a win from a loss; the presence of this dialog does.
  SystemWin* win = FindObjectOfType<SystemWin>();
  ASSERT_NE(win, nullptr) << "stage 1 was lost with " << built << " soldiers";
  const int stars = GameManager::key_star[0];
  EXPECT_GE(stars, 1);
  // The win moves the stage on from 0 to 1, while the stars just earned stay under index 0, the
  // stage that was played.
  EXPECT_EQ(GameManager::stage, 1);
  EXPECT_GE(GameManager::key_stage, 1);
  const int coinsWon = GameManager::totalCoin - coinsBefore;
  EXPECT_GE(coinsWon, 1300);  // 300..799 drawn plus the first-clear 1000
  s.StepSeconds(0.5f);
  ASSERT_TRUE(s.Tap(DialogPath(win) + "/BtnContinue"));
  // Continuing passes through the loading scene, so waiting only for the battle scene to go would
  // stop halfway.
  ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() != BattlePaths::kLoading && s.SceneName() != BattlePaths::kGamePlay; }, 10));
  EXPECT_EQ(GameManager::indexLoading, 1);
  EXPECT_EQ(GameManager::indexStage, 0);

  s.Restart();
  s.StepFrames(2);
  EXPECT_EQ(GameManager::key_star[0], stars);
  EXPECT_GE(GameManager::key_stage, 1);
  // An exact match: the reward is neither lost nor paid a second time by the restart.
  EXPECT_EQ(GameManager::totalCoin, coinsBefore + coinsWon);
}

TEST_F(ResultsFlow, ARetreatedEndlessRunPaysItsWavesIntoTheSave) {
  GameSession s(Options());
  ASSERT_TRUE(s.booted());
  s.StepFrames(2);
  GameManager::tutorial = 20;
  GameManager::turnEndless = 2;
  // A record of 0 lets whatever this run reaches become the new one, which is checked after the
  // restart.
  GameManager::key_endless = 0;
  const int gems = GameManager::totalGem, medals = GameManager::totalMedal;
  // The lobby over the title's canvas, as the hub opens it.
  GameObject* lobbyObject = Instantiate(ResultPaths::kSystemEndless);
  ASSERT_NE(lobbyObject, nullptr);
  s.StepFrames(1);
  // The lobby was instantiated without a parent, so its path starts at its own name and not at the
  // canvas.
  ASSERT_TRUE(s.Tap(lobbyObject->name + "/Board/BtnBattle"));
  EXPECT_EQ(GameManager::turnEndless, 1);
  ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == BattlePaths::kEndless; }, 5));
  s.StepFrames(2);
  auto* ui = FindObjectOfType<UIGamePlayController>();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(s.Tap("CanvasWorld/StartWave"));
  // Call waves as they come; a heart from the tool bar on the way.
  ASSERT_TRUE(s.Tap("CanvasWorld/ToolClose"));
  ASSERT_TRUE(s.Tap("Canvas/ToolOpen/Tool5"));
  EXPECT_EQ(ui->heart, 2);
  // The condition also does the playing: each time it is asked, it taps whichever wave clips are
  // present. It ends at a wave count of 3, at a loss or after 120 seconds, and the checks below
  // use the count actually reached.
  s.StepUntil([&] {
    for (const char* clip : {"CanvasWorld/ClipNextWave", "CanvasWorld/ClipNextWave2", "CanvasWorld/ClipNextWave3"})
      if (s.Find(clip) != nullptr) s.Tap(clip);
    return ui->spawnEnemies->countWave >= 3 || ui->isLose;
  }, 120);
  // Taken before the pause and retreat, as the yardstick for the pay: a count of 3 must give 3
  // gems, 3 medals and a record of 3.
  const int waves = ui->spawnEnemies->countWave;
  ASSERT_TRUE(s.Tap("Canvas/BtnPause"));
  ASSERT_TRUE(s.Tap("Canvas/SystemPause/Board/BtnRetreat"));
  ASSERT_TRUE(s.Tap("Canvas/UISurrender/Board/BtnOK"));
  s.StepFrames(1);
  auto* clear = FindObjectOfType<SystemClearEndless>();
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->wave, waves);
  EXPECT_EQ(GameManager::totalGem - gems, waves);
  EXPECT_EQ(GameManager::totalMedal - medals, waves);
  s.StepSeconds(0.5f);
  ASSERT_TRUE(s.Tap(DialogPath(clear) + "/BtnContinue"));
  ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == "Main"; }, 10));

  s.Restart();
  s.StepFrames(2);
  EXPECT_EQ(GameManager::totalGem, gems + waves);
  EXPECT_EQ(GameManager::totalMedal, medals + waves);
  EXPECT_EQ(GameManager::key_endless, waves);
  // Entering took one turn, 2 to 1, and the restart neither gives it back nor takes another.
  EXPECT_EQ(GameManager::turnEndless, 1);
}

// The pictures are not compared with anything: a dialog passes if it can be built, filled and
// written out as an image of more than 1000 bytes.
TEST_F(ResultsFlow, EveryDialogDrawsInTheWindow) {
  GameSession s(Options());
  ASSERT_TRUE(s.booted());
  s.StepFrames(2);
  GameManager::key_endless = 5;
  for (const char* path : {BattlePaths::kSystemWin, ResultPaths::kSystemWinRaid, BattlePaths::kSystemLose,
                           BattlePaths::kSystemClearEndless, ResultPaths::kSystemClearEndlessRaid,
                           ResultPaths::kSystemEndless}) {
    SCOPED_TRACE(path);
    GameObject* canvas = s.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    GameObject* dialog = Instantiate(path, &canvas->transform());
    ASSERT_NE(dialog, nullptr);
    // Each dialog is filled through whichever of these three components it carries; one with none
    // of them is drawn just as instantiated.
    if (auto* win = dialog->GetComponent<SystemWin>()) win->SetStar(2, 4, &canvas->transform());
    if (auto* raid = dialog->GetComponent<SystemWinRaid>()) raid->SetStar(4);
    if (auto* clear = dialog->GetComponent<SystemClearEndless>()) clear->SetWave(12);
    s.StepSeconds(0.5f);
    // Keeps what follows the last slash as the picture's name. Without a slash, rfind gives npos,
    // and adding 1 wraps to 0, so the whole path is kept.
    const std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
    const auto png = dir_ / (name + ".png");
    ASSERT_TRUE(s.Screenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    Destroy(dialog);
    // Popups of this kind are objects of their own, so destroying the dialog may leave them behind
    // to show up in the next picture.
    for (auto* f : FindObjectsOfType<NewFeature>()) Destroy(f->gameObject());
    s.StepFrames(1);
  }
  CloseDisplay();  // the drawn frames' resources go with the display, not at exit
}

}  // namespace
