// Offers bought as a player meets them, through the whole game and the desktop store: a gem pack
// confirmed and another cancelled on the store's overlay, an unavailable store, the monthly
// package paying the next day, and a run killed between a completion and its save, granted once
// by the next start's title.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "economy/store/StoreController.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/testing/ScriptRunner.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/scenes/MenuController.h"
#include "state/scenes/StateScenes.h"
#include "e2e_support.h"

namespace {

class StoreFlow : public DesktopRunTest {
 protected:
  static void Play(gk::GameSession& s, const std::string& file) { PlayFrom(s, "store", file); }
  static int VipPoints() { return DataController::GetInfoVip()->pointVIP; }
  std::vector<gk::PurchaseCompletion> Unfinished() const { return gk::DesktopStore(dir_ / "store-purchases.json").UnfinishedPurchases(); }
};

TEST_F(StoreFlow, AGemPackConfirmedOnTheOverlayPaysAndOneCancelledDoesNot) {
  const int gems = SavePlayer();
  gk::Settings::Override("storeConfirm", "true");
  gk::GameSession s(Options());
  Play(s, "buy_gem_confirm.play");
  EXPECT_EQ(GameManager::totalGem, gems + 6600);
  EXPECT_EQ(VipPoints(), 1000);
  EXPECT_EQ(DataController::GetInfoVip()->levelVIP, 3);
  EXPECT_EQ(GameManager::key_firstPurchaseGem[3], 1);
  EXPECT_EQ(GameManager::key_firstPurchaseGem[2], 0);
  EXPECT_EQ(StoreController::GrantedIds().size(), 1u);
  s.StepFrames(2);
  EXPECT_TRUE(Unfinished().empty());  // granted, saved, then finished
}

TEST_F(StoreFlow, AnUnavailableStoreIsToastedAndPaysNothing) {
  const int gems = SavePlayer();
  gk::Settings::Override("storeAvailable", "false");
  gk::GameSession s(Options());
  Play(s, "store_unavailable.play");
  EXPECT_EQ(GameManager::totalGem, gems);
  EXPECT_EQ(GameManager::key_firstPurchaseGem[0], 0);
  EXPECT_TRUE(StoreController::GrantedIds().empty());
  EXPECT_TRUE(Unfinished().empty());
}

TEST_F(StoreFlow, TheMonthlyPackagePaysItsFirstDayTheNextDay) {
  gk::SetLocalUtcOffsetForTests(gk::TimeSpan{});
  gk::TrustedClock::SetNowForTests(gk::DateTime::FromParts(2026, 12, 31, 20, 0, 0, gk::DateTimeKind::Local));
  const int gems = SavePlayer();
  gk::GameSession s(Options());
  Play(s, "monthly_next_day.play");
  EXPECT_EQ(GameManager::totalGem, gems + 750 + 175);
  EXPECT_EQ(GameManager::saveTimeMonthlyPackage, 29);
  gk::TrustedClock::ResetForTests();
  gk::SetLocalUtcOffsetForTests(std::nullopt);
}

// The store asks each frame for the title being shown: the answer must be the one a walk of the
// scene gives, while the title shows, once its screen is hidden and shown again, and after the
// scene changed.
TEST_F(StoreFlow, TheTitleTheStoreSweepsForIsTheOneTheSceneShows) {
  gk::GameSession s(Options());
  ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
  MenuController* title = gk::FindObjectOfType<MenuController>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(MenuController::Shown(), title);
  title->gameObject()->SetActive(false);
  EXPECT_EQ(gk::FindObjectOfType<MenuController>(), nullptr);
  EXPECT_EQ(MenuController::Shown(), nullptr);
  title->gameObject()->SetActive(true);
  EXPECT_EQ(MenuController::Shown(), title);
  gk::SceneManager::LoadScene(StateScenes::kLoading);
  s.StepFrames(1);
  ASSERT_EQ(gk::FindObjectOfType<MenuController>(), nullptr);
  EXPECT_EQ(MenuController::Shown(), nullptr);
  // Whatever the loading screen goes on to, frame by frame.
  for (int frame = 0; frame < 30; ++frame) {
    s.StepFrames(1);
    EXPECT_EQ(MenuController::Shown(), gk::FindObjectOfType<MenuController>()) << "frame " << frame;
  }
}

#ifdef GK_GAME_BINARY
TEST_F(StoreFlow, ARunKilledBetweenACompletionAndItsSaveIsGrantedOnceByTheNextTitle) {
  const int gems = SavePlayer();
  std::filesystem::path script = std::filesystem::path(GK_SOURCE_DIR) / "tests/e2e/store/buy_then_killed.play";
  std::filesystem::path err = dir_ / "stderr.txt";
  const std::string cmd = std::string(GK_GAME_BINARY) + " --headless --seed 1 --data-dir " + dir_.string() +
                          " --set storeKillAfterCompletion=true --script " + script.string() + " 2>" + err.string();
  const int rc = std::system(cmd.c_str());
  std::ifstream in(err);
  const std::string log{std::istreambuf_iterator<char>(in), {}};
  ASSERT_TRUE(WIFSIGNALED(rc) || (WIFEXITED(rc) && WEXITSTATUS(rc) == 128 + 9)) << log;
  ASSERT_NE(log.find("completed as"), std::string::npos) << log;
  const auto unfinished = Unfinished();
  ASSERT_EQ(unfinished.size(), 1u);
  EXPECT_EQ(unfinished[0].productId, "gridkeep.gems.0");

  {
    gk::GameSession s(Options());
    ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
    s.StepFrames(3);
    EXPECT_EQ(GameManager::totalGem, gems + 600);
    EXPECT_EQ(VipPoints(), 100);
    EXPECT_EQ(StoreController::GrantedIds(), std::vector<std::string>{unfinished[0].purchaseId});
    EXPECT_TRUE(Unfinished().empty());
  }
  gk::GameSession again(Options());
  ASSERT_TRUE(again.StepUntil([] { return MenuController::startupDone; }, 5));
  again.StepFrames(3);
  EXPECT_EQ(GameManager::totalGem, gems + 600);
  EXPECT_EQ(VipPoints(), 100);
}
#endif

}  // namespace
