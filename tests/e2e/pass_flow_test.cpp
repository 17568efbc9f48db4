// The battle pass and the monthly event played on the whole game: the junior pass taken through
// the desktop store, a level collected on both tracks, the next season a week later; gems spent
// on pass levels collected as the event's first gem goal, and the event's reset thirty days on.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/Services.h"
#include "platform/testing/ScriptRunner.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/scenes/MenuController.h"
#include "e2e_support.h"

namespace {

class PassFlow : public DesktopRunTest {
 protected:
  static void Play(gk::GameSession& s, const std::string& file) { PlayFrom(s, "pass", file); }
  // A player past the tutorial at stage 30 with 5000 gems, saved.
  void SavePlayer() {
    gk::GameSession s(Options());
    EXPECT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = "Mai";
    GameManager::totalGem = 5000;
    GameManager::tipGame.assign(GameManager::tipGame.size(), 1);
  }
};

TEST_F(PassFlow, TheJuniorPassPaysBothTracksAndTheNextSeasonStartsBare) {
  SavePlayer();
  gk::GameSession s(Options());
  ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
  const int raid = GameManager::totalTicketRaid, souls = GameManager::totalSoulStone, keys = GameManager::totalKeySummon;
  Play(s, "pass_season.play");
  EXPECT_EQ(GameManager::totalTicketRaid, raid + 2);  // level 1 free
  EXPECT_EQ(GameManager::totalSoulStone, souls + 4);  // level 1 premium
  EXPECT_EQ(GameManager::totalKeySummon, keys + 2);   // level 11 premium
  auto pass = DataController::GetInfoBattlePass();
  EXPECT_EQ(pass->unlockPremium, 0);
  EXPECT_EQ(pass->levelBattle, 0);
  EXPECT_EQ(pass->expBattlePass, 0);
  EXPECT_EQ(DataController::GetInfoRewardByID(0)->collectNormal, 0);
  EXPECT_EQ(DataController::GetInfoRewardByID(0)->collectPremium, 0);
}

TEST_F(PassFlow, GemsSpentOpenTheEventsGoalAndThirtyDaysResetIt) {
  SavePlayer();
  gk::GameSession s(Options());
  ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
  const int craft = GameManager::totalStoneCraft;
  Play(s, "event_month.play");
  EXPECT_EQ(GameManager::totalGem, 2000);
  EXPECT_EQ(DataController::GetInfoBattlePass()->levelBattle, 0);  // the thirty days also ended the pass season
  EXPECT_EQ(GameManager::totalStoneCraft, craft + 1);  // gem goal 0
  for (int id = 0; id < 4; ++id) {
    EXPECT_EQ(DataController::GetMissionSpendGemEventByID(id)->progress, 0) << id;
    EXPECT_EQ(DataController::GetMissionSpendGemEventByID(id)->starMission, 0) << id;
  }
}

}  // namespace
