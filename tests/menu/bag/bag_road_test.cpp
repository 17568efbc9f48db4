// The bag road as a player walks it, headless, from seeded progress: title, hub, bag (a sale and a
// quick decomposition), piece bag (a combine), the new item in the bag, the library; then a restart
// keeps the counters, the pieces and the bag as they were left.
#include <gtest/gtest.h>

#include <fstream>

#include "menu/bag/SystemBagController.h"
#include "platform/core/Log.h"
#include "platform/testing/GameSession.h"
#include "platform/testing/ScriptRunner.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "tests/menu/menu_run_support.h"

using namespace gk;

namespace {

class BagRoad : public MenuRunTest {
 protected:
  // A fixed local start time keeps the run independent of the day it is executed on.
  BagRoad() : MenuRunTest(DateTime::FromParts(2026, 6, 1, 10, 0, 0, DateTimeKind::Local)) {}

  // Called after the walk and again after the restart, so both are held to the same values.
  static void ExpectLeftState() {
    EXPECT_EQ(GameManager::totalCoin, 600);
    // The colour 0 item breaks into 1, 0, 0 and the colour 3 item into 10, 5, 2, which adds up to
    // 11, 5, 2 from a start of zero.
    EXPECT_EQ(GameManager::materialItemUpgrade, (std::vector<int>{11, 5, 2}));
    EXPECT_EQ(GameManager::pieceEquipment[9], 0);
    // The counter hands out item ids: it was seeded with 10, the combined item took 10, and 11 is
    // next.
    EXPECT_EQ(GameManager::countListItem, 11);
    ASSERT_EQ(DataController::ItemBags.size(), 1u);
    const ItemController& it = *DataController::ItemBags[0];
    EXPECT_EQ(it.id, 10);
    EXPECT_EQ(it.colour, 4);
    EXPECT_EQ(it.type, GameManager::typePieceEquipment[9]);
    EXPECT_EQ(it.classInType, GameManager::classInTypePieceEquipment[9]);
    EXPECT_EQ(it.typeClassHero, -1);
    EXPECT_EQ(it.posList, 0);
  }
};

TEST_F(BagRoad, SaleDecompositionAndCombineAreKeptAfterARestart) {
  {
    // The inner block ends this session, so the seed reaches the next one only through the save.
    GameSession s(Options());
    s.StepFrames(2);
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = "Mai";
    GameManager::totalCoin = 0;
    for (int& m : GameManager::materialItemUpgrade) m = 0;
    for (int& p : GameManager::pieceEquipment) p = 0;
    GameManager::pieceEquipment[9] = 20;
    // The seeded items take ids 7 to 9, just below the counter, so the combined item cannot share
    // an id with them.
    GameManager::countListItem = 10;
    auto info = DataController::GetInfoItemByType(0, 0, 0);
    ASSERT_NE(info, nullptr);
    DataController::ItemBags.clear();
    const int colours[3] = {2, 0, 3};
    for (int i = 0; i < 3; ++i)
      DataController::ItemBags.push_back(
          ItemController::Create(7 + i, 0, 0, 0, colours[i], -1, -1, i, info->nameImage, 0, 1, 2, 0));
  }  // quitting saves

  // The same options lead this session to the progress the first one saved.
  GameSession s(Options());
  std::ifstream script(std::filesystem::path(GK_SOURCE_DIR) / "tests/menu/bag/bag_road.play");
  ASSERT_TRUE(script.good());
  // Started before the script, so an error logged at any step of the walk is counted.
  LogCapture log;
  ScriptResult r = RunScript(s, script);
  ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  ExpectLeftState();

  s.Restart();
  s.StepFrames(2);
  ASSERT_TRUE(s.Tap("Canvas/BtnStart"));
  // Waits up to five seconds for the hub, because the scene change takes some frames.
  ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == "Main"; }, 5));
  s.StepFrames(2);
  ExpectLeftState();
  // The bag shows what was saved.
  ASSERT_TRUE(s.Tap("Canvas/PointBtnLowerLeft/BtnBag"));
  s.StepFrames(2);
  GameObject* bag = s.Find("Canvas/PointMid/systemBag");
  ASSERT_NE(bag, nullptr);
  auto* screen = bag->GetComponent<SystemBagController>();
  EXPECT_EQ(screen->textSlot->text, "1/50");
  EXPECT_NE(s.Find("Canvas/PointMid/systemBag/Board/Page0/View/Content/Item10"), nullptr);
  ASSERT_TRUE(s.Tap("Canvas/PointMid/systemBag/Board/BtnTab1"));
  s.StepFrames(1);
  // This cell stands for the first upgrade material; it is listed only because its count, 11, is
  // not zero.
  EXPECT_NE(s.Find("Canvas/PointMid/systemBag/Board/Page1/View/Content/Material2_0"), nullptr);
}

}  // namespace
