// The value gift as a player takes it, on the whole game: gift 1 on the first hub day, the next
// day's gift, missed days, and a tavern task's festival row collected on its day.
#include <gtest/gtest.h>

#include "state/DataController.h"
#include "state/GameManager.h"
#include "tests/economy/road_support.h"

using namespace gk;

namespace {

class ValueGiftRoad : public ClockedRoad {
 protected:
  static void Play(GameSession& s, const char* file) { PlayScript(s, "economy/valuegift", file); }
};

TEST_F(ValueGiftRoad, GiftsByDayMissedDaysAndATavernRowOnItsDay) {
  {
    GameSession s(Options());  // a fresh player past the tutorial
    s.StepFrames(2);
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = "Mai";
  }
  GameSession s(Options());
  s.StepFrames(2);
  const int coins = GameManager::totalCoin;
  Play(s, "gift_days.play");
  EXPECT_EQ(GameManager::totalCoin, coins + 3000);
  EXPECT_EQ(GameManager::bonusValueGift, (std::vector<int>{2, 1, 3, 3, 1, 0, 0}));  // gift 2 stays open
  EXPECT_GE(GameManager::saveDayFestival, 3);

  // The tavern's task is done; the first festival row needs one more.
  GameManager::idMissionDaily = 0;
  DataController::GetMissionPubById(0)->progress = GameManager::maxprogressPub[0];
  DataController::GetMissionPubFestivalByID(0)->progress = GameManager::maxProgressPubFestivalQuest[0] - 1;
  const int gems = GameManager::totalGem;
  Play(s, "festival_row.play");
  EXPECT_EQ(DataController::GetMissionPubFestivalByID(0)->starMission, 1);
  EXPECT_GE(GameManager::totalGem, gems + 200);
}

}  // namespace
