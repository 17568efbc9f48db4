// Rewarded videos played as a player meets them, through the whole game and the desktop's ad
// overlay: a won stage doubled by its video (on the fifth result, after the rating prompt), and the
// revive offer watched, skipped, or with no video at all.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/BattleLaunch.h"
#include "battle/results/SystemWin.h"
#include "economy/daily/SystemGift.h"
#include "battle/scene/UIGamePlayController.h"
#include "economy/ads/AdsVideoController.h"
#include "platform/core/Component.h"
#include "platform/services/Settings.h"
#include "platform/testing/ScriptRunner.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/TalentInfo.h"
#include "state/scenes/MenuController.h"
#include "e2e_support.h"

namespace {

class AdsFlow : public GameRunTest {
 protected:
  void TearDown() override {
    gk::Settings::ClearOverrides();
    GameRunTest::TearDown();
  }
  static void Play(gk::GameSession& s, const std::string& file) {
    std::ifstream in(std::string(GK_SOURCE_DIR) + "/tests/e2e/" + file);
    ASSERT_TRUE(in) << file;
    gk::ScriptResult r = gk::RunScript(s, in);
    ASSERT_TRUE(r.ok) << file << ":" << r.line << ": " << r.message;
  }
  // Into a stage as a player past the tutorial who has seen its tips.
  static void Enter(gk::GameSession& s, int stage) {
    ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
    GameManager::tutorial = 20;
    GameManager::tipGame.assign(GameManager::tipGame.size(), 1);
    gridkeep::BattleLaunch launch;
    launch.stage = stage;
    ASSERT_TRUE(gridkeep::EnterBattle(s, launch));
  }
  static int DailyVideos() {
    auto m = DataController::GetMissionDailyById(7);
    return m != nullptr ? m->progress : -1;
  }
};

TEST_F(AdsFlow, TheFifthResultAWinPromptsARatingAndItsVideoDoublesTheCoins) {
  gk::GameSession s(Options());
  ASSERT_TRUE(s.booted());
  ASSERT_TRUE(s.StepUntil([] { return AdsVideoController::Instance.Get() != nullptr; }, 5));
  GameManager::countAds = 4;  // four results shown earlier in this run
  Enter(s, 0);
  auto talent = DataController::GetInfoTalentByType(0, 1);  // the double-coin button
  ASSERT_NE(talent, nullptr);
  talent->isUnlock = 1;
  Play(s, "land/stage0.play");  // won by two soldiers
  auto* win = gk::FindObjectOfType<SystemWin>();
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(s.StepUntil([] { return GameManager::key_rate == 1; }, 3)) << "no rating prompt on the fifth result";
  EXPECT_EQ(GameManager::countAds, 5);

  const int coins = GameManager::totalCoin;
  const int videos = DailyVideos();
  Play(s, "ads/double_coin.play");
  EXPECT_EQ(GameManager::totalCoin, coins + win->bonusCoin);
  EXPECT_EQ(DailyVideos(), videos + 1);
  EXPECT_FALSE(AdsVideoController::HasPendingRequest());

  const int kept = GameManager::totalCoin;
  s.Restart();
  s.StepFrames(2);
  EXPECT_EQ(GameManager::key_rate, 1);
  EXPECT_EQ(GameManager::totalCoin, kept);
}

TEST_F(AdsFlow, TheReviveOfferWatchedSkippedOrWithoutAVideo) {
  const struct {
    const char* script;
    bool available;
    bool revived;
  } cases[] = {
      {"ads/revive_watched.play", true, true},
      {"ads/revive_skipped.play", true, false},
      {"ads/revive_no_video.play", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    std::filesystem::remove_all(dir_);
    gk::Settings::Override("adsRewardedAvailable", c.available ? "true" : "false");
    gk::GameSession s(Options());
    ASSERT_TRUE(s.booted());
    Enter(s, 13);
    ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == "GamePlay"; }, 5));
    s.StepFrames(2);
    ASSERT_TRUE(s.Tap("CanvasWorld/StartWave"));
    // No hero stands in the way: the hearts run out and the offer comes.
    ASSERT_TRUE(s.StepUntil([] { return gk::FindObjectOfType<SystemGift>() != nullptr; }, 400));
    Play(s, c.script);
    auto* ui = gk::FindObjectOfType<UIGamePlayController>();
    ASSERT_NE(ui, nullptr);
    if (c.revived) {
      EXPECT_EQ(ui->heart, 1);
      EXPECT_FALSE(ui->isLose);
      EXPECT_EQ(s.Find("Canvas/PointMid/systemLose"), nullptr);
    } else {
      EXPECT_NE(s.Find("Canvas/PointMid/systemLose"), nullptr);
    }
    if (!c.available) EXPECT_NE(GameManager::Noti.Get(), nullptr) << "the no-video toast";
  }
}

}  // namespace
