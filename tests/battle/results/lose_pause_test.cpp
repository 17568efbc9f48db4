// The defeat dialog's buttons and the pause board's switches, and when a result asks for an
// interstitial or the rating prompt.
#include <gtest/gtest.h>

#include "battle/results/BattleAdsGateway.h"
#include "battle/results/SystemLose.h"
#include "battle/results/SystemPause.h"
#include "battle/tools/ToolBar.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "state/sound/AudioController.h"
#include "tests/battle/results/results_support.h"

using battletest::EventCounter;
using resultstest::ResultsTest;

namespace {

using LoseTest = ResultsTest;

// Every case is a full round: the fixture is reset, a defeat dialog is built and replay is pressed
// once. The table fixes the price per mode and the boundary below it: mode 0 takes 3 (3 leaves 0,
// 2 is refused), mode 1 takes 5, mode 2 takes 8 (10 leaves 2, 7 is refused). A refusal leaves the
// energy untouched.
TEST_F(LoseTest, ReplayCostsTheModesEnergyOrTellsThereIsTooLittle) {
  struct Case {
    int mode, energy;
    bool replays;
    int energyAfter;
  };
  const Case cases[] = {{0, 2, false, 2}, {0, 3, true, 0}, {1, 5, true, 0}, {2, 7, false, 7}, {2, 10, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 100 + c.energy);
    ResultsTest::SetUp();
    GameManager::key_modeStage = c.mode;
    GameManager::totalEnergy = c.energy;
    // Starts at 5, which replay does not write, so a refused replay shows as 5 still standing and
    // an accepted one as 2.
    GameManager::indexLoading = 5;
    gk::GameObject* point = gk::GameObject::Create("PointMid");
    auto* lose = Make<SystemLose>(BattlePaths::kSystemLose);
    ASSERT_NE(lose, nullptr);
    lose->SetParam(&point->transform());
    gk::Engine::StepFrames(1);
    lose->OnclickReplay();
    // The scene change asked for by the click is carried out in the next frame, so the active
    // scene is read only after it.
    gk::Engine::StepFrames(1);
    EXPECT_EQ(GameManager::totalEnergy, c.energyAfter);
    EXPECT_EQ(GameManager::indexLoading, c.replays ? 2 : 5);
    EXPECT_EQ(gk::SceneManager::GetActiveScene().name(), c.replays ? BattlePaths::kLoading : "Start");
    if (!c.replays) {
      ASSERT_NE(GameManager::Noti.Get(), nullptr);
      // The notice hangs under the very point that was handed over through SetParam.
      EXPECT_EQ(GameManager::Noti->transform().parent(), &point->transform());
    }
  }
}

TEST_F(LoseTest, StartRaisesTheDefeatMissionAndHomeAndMapLoadTheirScenes) {
  EventCounter system("MissionSystem");
  auto* lose = Make<SystemLose>(BattlePaths::kSystemLose);
  ASSERT_NE(lose, nullptr);
  gk::Engine::StepFrames(1);
  EXPECT_EQ(system.count, 1);
  EXPECT_EQ(system.last.data.ToString(), "9");
  lose->OnclickHome();
  EXPECT_EQ(GameManager::indexLoading, 0);
  // This frame carries out the load that OnclickHome asked for, so the second button is tried on a
  // new dialog instead of the first pointer.
  gk::Engine::StepFrames(1);
  auto* again = Make<SystemLose>(BattlePaths::kSystemLose);
  again->OnclickContinue();
  EXPECT_EQ(GameManager::indexLoading, 1);
}

class PauseTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    gk::Audio::UseSilent();
    gk::GameObject* go = gk::GameObject::Create("AudioController");
    // Components added inside this scope run their creation step when it closes, so the clips are
    // already loaded by then.
    gk::BuildScope scope;
    auto* audio = go->AddComponent<AudioController>();
    audio->LoadShippedClips();
  }
  // Counts the click sounds by the root objects that playing them leaves in the scene. Tests
  // compare two counts, since earlier clicks may still be there.
  static int Clicks() {
    int n = 0;
    for (gk::GameObject* r : gk::SceneManager::GetActiveScene().GetRootGameObjects()) n += r->name == "Audio: btnAll" ? 1 : 0;
    return n;
  }
};

TEST_F(PauseTest, SwitchesToggleTheFlagsAndTheClickIsHeardOnlyWhenSoundWasOn) {
  gk::GameObject* board = gk::GameObject::Create("SystemPause");
  ToolBar::BuildPauseSwitches(board, gk::GameObject::Create("Face", &board->transform()));
  gk::Engine::StepFrames(1);
  auto* pause = board->GetComponent<SystemPause>();
  ASSERT_NE(pause, nullptr);
  // Two faces per switch: index 0 is shown while the flag is on, index 1 while it is off.
  ASSERT_EQ(pause->imageBtnSound.size(), 2u);
  EXPECT_TRUE(pause->imageBtnSound[0]->activeSelf());
  EXPECT_FALSE(pause->imageBtnSound[1]->activeSelf());
  const int before = Clicks();
  pause->OnclickBtnSound();  // on -> off: the click plays
  EXPECT_EQ(GameManager::key_sound, 0);
  EXPECT_EQ(Clicks() - before, 1);
  EXPECT_FALSE(pause->imageBtnSound[0]->activeSelf());
  EXPECT_TRUE(pause->imageBtnSound[1]->activeSelf());
  pause->OnclickBtnSound();  // off -> on: silent
  EXPECT_EQ(GameManager::key_sound, 1);
  EXPECT_EQ(Clicks() - before, 1);
  pause->OnclickBtnMusic();
  EXPECT_EQ(GameManager::key_music, 0);
  EXPECT_TRUE(pause->imageBtnMusic[1]->activeSelf());
}

using AdsTest = ResultsTest;

TEST_F(AdsTest, TheDefeatAsksForItsEndStepAsALossAfterItsBanner) {
  auto* lose = Make<SystemLose>(BattlePaths::kSystemLose);
  ASSERT_NE(lose, nullptr);
  // The test gateway's step records the flag of each request it gets, so one entry of true means
  // asked once, as a loss.
  auto* step = dynamic_cast<battletest::TestBattleAds::EndStep*>(lose->showAdsCon.Get());
  ASSERT_NE(step, nullptr);
  gk::Engine::StepSeconds(2);
  EXPECT_EQ(step->shown, std::vector<bool>{true});  // a loss: never the rating prompt
}

TEST_F(AdsTest, WithoutAGatewayADialogHasNoEndStep) {
  // Has to come before Make, because the dialog already holds its end step, or none, when Make
  // returns.
  BattleAdsGateway::Install(nullptr);
  auto* lose = Make<SystemLose>(BattlePaths::kSystemLose);
  ASSERT_NE(lose, nullptr);
  EXPECT_EQ(lose->showAdsCon.Get(), nullptr);
  gk::Engine::StepSeconds(2);  // and its banner's end asks nobody
}

}  // namespace
