// The talent road as a player walks it, headless, from seeded progress: title, hub, three talents
// bought on the talent screen; then a restart keeps the talents and the points as they were left.
#include <gtest/gtest.h>

#include "menu/talents/SystemTalent.h"
#include "platform/testing/GameSession.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "tests/menu/menu_run_support.h"

using namespace gk;

namespace {

class TalentRoad : public MenuRunTest {
 protected:
  TalentRoad() : MenuRunTest(DateTime::FromParts(2026, 6, 1, 10, 0, 0, DateTimeKind::Local)) {}

  static void ExpectLeftState() {
    EXPECT_EQ(GameManager::totalPointTalent, 100 - 8 - 15 - 50);
    for (auto [tree, number, unlocked] : {std::tuple{3, 0, 1}, {3, 1, 1}, {3, 2, 0}, {4, 0, 1}, {4, 1, 0}, {0, 0, 0}})
      EXPECT_EQ(DataController::CheckUnlockTalentInfo(tree, number), unlocked) << tree << "," << number;
  }
};

TEST_F(TalentRoad, BoughtTalentsAreKeptAfterARestart) {
  {
    GameSession s(Options());
    s.StepFrames(2);
    GameManager::tutorial = 20;
    GameManager::key_stage = 23;
    GameManager::nickName = "Mai";
    GameManager::totalPointTalent = 100;
  }  // quitting saves

  GameSession s(Options());
  ASSERT_NO_FATAL_FAILURE(RunPlay(s, "tests/menu/talents/talent_road.play"));
  ExpectLeftState();

  ASSERT_NO_FATAL_FAILURE(RestartToHub(s));
  ExpectLeftState();
  // The screen shows what was saved.
  ASSERT_TRUE(s.Tap("Canvas/PointBtnLowerLeft/BtnTalent"));
  s.StepSeconds(0.6f);
  ASSERT_TRUE(s.Tap("Canvas/PointHigh/systemTalent/Board/BtnOff4"));
  s.StepFrames(1);
  GameObject* node = s.Find("Canvas/PointHigh/systemTalent/Board/SystemAll4/Talent4_0");
  ASSERT_NE(node, nullptr);
  EXPECT_FALSE(node->GetComponent<TalentController>()->imgTalent->IsGrey());
  EXPECT_TRUE(s.Find("Canvas/PointHigh/systemTalent/Board/SystemAll4/Talent4_1")->GetComponent<TalentController>()->imgTalent->IsGrey());
}

}  // namespace
