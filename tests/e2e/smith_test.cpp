// The blacksmith and dragon road as a player walks it, headless, from seeded progress at stage 23:
// title, hub, a forge talent, a god item forged from three set items, a dragon raised a star and
// fed; a restart finds the talent, the item and the dragon as they were left.
#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "tests/menu/menu_run_support.h"

using namespace gk;

namespace {

class SmithRoad : public MenuRunTest {
 protected:
  SmithRoad() : MenuRunTest(DateTime::FromParts(2026, 6, 1, 10, 0, 0, DateTimeKind::Local)) {}

  // Three unworn set items of the first recipe's kinds (0, 3 and 1), ids 0 to 2.
  static void SeedItems() {
    DataController::ItemBags.clear();
    const int kinds[3] = {0, 3, 1};
    for (int i = 0; i < 3; ++i) {
      const int type = GameManager::typePieceEquipment[kinds[i]];
      const int cls = GameManager::classInTypePieceEquipment[kinds[i]];
      auto info = DataController::GetInfoItemByType(type, cls, 0);
      ASSERT_NE(info, nullptr);
      DataController::ItemBags.push_back(ItemController::Create(i, type, cls, 0, 2, -1, -1, i, info->nameImage, 0, 1, 2, 0));
    }
    GameManager::countListItem = 3;
  }

  static void ExpectLeftState() {
    EXPECT_EQ(DataController::CheckUnlockTalentInfo(4, 0), 1);
    EXPECT_EQ(DataController::CheckUnlockTalentInfo(4, 1), 0);
    EXPECT_EQ(GameManager::totalPointTalent, 0);
    ASSERT_EQ(DataController::ItemBags.size(), 1u);
    const auto& god = DataController::ItemBags[0];
    EXPECT_EQ(god->id, 3);
    EXPECT_EQ(god->colour, 5);
    EXPECT_EQ(god->type, 0);
    EXPECT_EQ(god->classInType, 11);
    EXPECT_EQ(god->posList, 0);
    EXPECT_EQ(god->typeClassHero, -1);
    EXPECT_EQ(GameManager::countListItem, 4);
    EXPECT_EQ(GameManager::totalStoneCraft, 0);
    auto white = DataController::GetInfoDragonByType(0);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->star, 1);
    EXPECT_EQ(white->soul, 0);
    EXPECT_EQ(white->level, 1);
    EXPECT_EQ(white->exp, 50);
    EXPECT_EQ(GameManager::materialLevelUp[0], 0);
    EXPECT_EQ(GameManager::totalCoin, 0);
    EXPECT_EQ(GameManager::totalBookSkills, 0);
  }
};

TEST_F(SmithRoad, TalentGodItemAndDragonAreKeptAfterARestart) {
  {
    GameSession s(Options());
    s.StepFrames(2);
    GameManager::tutorial = 20;
    GameManager::key_stage = 23;
    GameManager::nickName = "Mai";
    GameManager::totalPointTalent = 50;
    GameManager::totalStoneCraft = 5 + 3;
    GameManager::totalBookSkills = 5;
    GameManager::totalCoin = 8000;
    GameManager::materialLevelUp[0] = 11;
    DataController::GetInfoDragonByType(0)->soul = 2;
    ASSERT_NO_FATAL_FAILURE(SeedItems());
  }  // quitting saves

  GameSession s(Options());
  ASSERT_NO_FATAL_FAILURE(RunPlay(s, "tests/e2e/smith/smith_road.play"));
  ExpectLeftState();

  ASSERT_NO_FATAL_FAILURE(RestartToHub(s));
  ExpectLeftState();
  // The cave shows what was saved.
  ASSERT_TRUE(s.Tap("Canvas/Buttons/BtnDragonCave"));
  s.StepSeconds(0.6f);
  ASSERT_TRUE(s.Tap("Canvas/PointHigh/systemDragonCave/Board/BtnDragon0"));
  s.StepFrames(1);
  GameObject* exp = s.Find("Canvas/PointHigh/systemDragonCave/Board/Info/TextExp");
  ASSERT_NE(exp, nullptr);
  EXPECT_EQ(exp->GetComponent<gk::Text>()->text, "50/3600");
}

}  // namespace
