// The road from the hub's fight button into a battle as a player plays it, a raid back on the map,
// and a restart that finds energy, tickets and chests as they were left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "menu/stagepanel/InfoStageController.h"
#include "menu/worldmap/WorldMap.h"
#include "menu/worldmap/WorldMapPaths.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "platform/services/TestServices.h"
#include "platform/testing/GameSession.h"
#include "platform/testing/ScriptRunner.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "tests/menu/menu_run_support.h"

using namespace gk;

namespace {

// The start time handed to the test bed for both tests. The clock stands still, so a saved time
// can be compared for equality and no energy comes back while frames are stepped.
DateTime Day1() { return DateTime::FromParts(2026, 5, 2, 18, 30, 0, DateTimeKind::Local); }

class WorldMapRoad : public MenuRunTest {
 protected:
  WorldMapRoad() : MenuRunTest(Day1()) {}
  // Taps from the title through the hub to the map. It returns false at the first tap that fails
  // or scene that does not arrive in time, so callers assert on it. It must start at the title,
  // which is why it is run again after the restart.
  static bool ToWorldMap(GameSession& s) {
    s.StepFrames(2);
    if (!s.Tap("Canvas/BtnStart")) return false;
    if (!s.StepUntil([&] { return s.SceneName() == "Main"; }, 5)) return false;
    s.StepFrames(2);
    if (!s.Tap("Canvas/Buttons/BtnFight")) return false;
    if (!s.StepUntil([&] { return s.SceneName() == "SelectMap"; }, 5)) return false;
    s.StepFrames(2);
    return true;
  }
  static constexpr const char* kBoard = "Canvas/PointMid/WindowStage/Board/";
  // Looks the panel up afresh on each call and gives null when the object or its component is
  // absent.
  static InfoStageController* Panel(GameSession& s) {
    GameObject* go = s.Find(std::string(kBoard) + "InfoStage");
    return go != nullptr ? go->GetComponent<InfoStageController>() : nullptr;
  }
};

TEST_F(WorldMapRoad, FromTheTitleIntoTheFirstBattleThenARaidAndARestart) {
  GameSession s(Options());
  ASSERT_TRUE(s.booted());
  s.StepFrames(2);
  GameManager::tutorial = 20;
  ASSERT_TRUE(ToWorldMap(s));
  // 1280/720 is 1.778 and 1136/640 is 1.775; their quotient is about 1.002, hence the tolerance.
  EXPECT_NEAR(GameManager::aspectRatio, 1.0f, 0.01f);  // 1280 x 720 against the 1136 x 640 design

  // Map 1, stage 1, battle.
  ASSERT_TRUE(s.Tap("Canvas/Maps/BtnMap0"));
  s.StepFrames(2);
  ASSERT_NE(s.Find(std::string(kBoard) + "PointMap/Map0/Stage0"), nullptr);
  EXPECT_EQ(GameManager::totalEnergy, 60);
  ASSERT_TRUE(s.Tap(std::string(kBoard) + "PointMap/Map0/Stage0"));
  s.StepFrames(1);
  InfoStageController* panel = Panel(s);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->textStage->text, "Stage 1-1 (Easy)");
  ASSERT_TRUE(s.Tap(std::string(kBoard) + "InfoStage/BtnBattle"));
  ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == "GamePlay"; }, 10));
  // Stages count from 0 here while the panel's label counts from 1, so "Stage 1-1" is stage 0, and
  // mode 0 is Easy.
  EXPECT_EQ(GameManager::stage, 0);
  EXPECT_EQ(GameManager::key_modeStage, 0);
  // The battle costs 3 energy: 60 - 3 = 57.
  EXPECT_EQ(GameManager::totalEnergy, 57);
  EXPECT_EQ(GameManager::saveTimeCooldownEnergy, TrustedClock::Now().ToBinaryText());

  // As if the stage was won with three stars (and the three after it), back on the map.
  for (int st = 0; st < 4; ++st) GameManager::key_star[static_cast<size_t>(st)] = 3;
  // Stages 0 to 3 now hold 4 x 3 = 12 stars, and 4 is the index of the stage after them. The state
  // is written directly because no battle is fought here.
  GameManager::key_stage = 4;
  GameManager::totalTicketRaid = 2;
  GameManager::indexStage = 0;
  // With this index the Loading scene goes on to SelectMap, so it has to be set before the load.
  GameManager::indexLoading = 1;
  SceneManager::LoadScene("Loading");
  ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == "SelectMap"; }, 10));
  s.StepFrames(2);
  ASSERT_NE(s.Find(std::string(kBoard) + "PointMap/Map0"), nullptr) << "the win reopens its map";

  // The raid result belongs to the battle's results; a plain stand-in where its template is missing.
  if (!Templates::Exists(WorldMapPaths::kWinRaid))
    Templates::Register(WorldMapPaths::kWinRaid, [](GameObject& root) { root.name = "systemWinRaid"; });
  ASSERT_TRUE(s.Tap(std::string(kBoard) + "PointMap/Map0/Stage0"));
  s.StepFrames(1);
  ASSERT_TRUE(s.Tap(std::string(kBoard) + "InfoStage/BtnRaid"));
  s.StepFrames(1);
  // The panel is looked up again because `panel` points into the map scene that was left for the
  // battle.
  EXPECT_NE(Panel(s)->RaidResult(), nullptr);
  // A raid takes one ticket and the same 3 energy as a battle: 2 to 1 and 57 to 54.
  EXPECT_EQ(GameManager::totalTicketRaid, 1);
  EXPECT_EQ(GameManager::totalEnergy, 54);

  // Twelve stars open the first chest.
  const int coins = GameManager::totalCoin;
  ASSERT_TRUE(s.Tap(std::string(kBoard) + "Chests/Chest0"));
  s.StepFrames(1);
  EXPECT_EQ(GameManager::totalCoin, coins + 1000);

  s.Pause();  // saved
  // From here on the values come from the save, so the pause has to come first.
  s.Restart();
  EXPECT_EQ(GameManager::totalEnergy, 54);
  EXPECT_EQ(GameManager::totalTicketRaid, 1);
  EXPECT_EQ(GameManager::totalCoin, coins + 1000);
  ASSERT_NE(DataController::GetRewardStarByID(0), nullptr);
  // One slot per chest of the easy mode: the first is marked as taken, the other two are still
  // open.
  EXPECT_EQ(DataController::GetRewardStarByID(0)->bonusEasy, (std::vector<int>{1, 0, 0}));
  GameManager::tutorial = 20;
  ASSERT_TRUE(ToWorldMap(s));
  ASSERT_TRUE(s.Tap("Canvas/Maps/BtnMap0"));
  s.StepFrames(2);
  EXPECT_EQ(GameManager::totalEnergy, 54) << "no time has passed on the standing clock";
  auto* window = s.Find("Canvas/PointMid/WindowStage")->GetComponent<WindowStage>();
  EXPECT_EQ(window->textEnergy->text, "54/60");
  // The restored record must also reach the window, where a chest already taken is shown grey.
  EXPECT_TRUE(window->bonusStars[0]->IsGrey());
}

// Three sessions run one after another on the same save. Each block's closing brace ends its
// session, which saves before the next one boots: the first stores the tutorial step, the second
// plays the script, and the third must read back 60 - 3 = 57 energy.
TEST_F(WorldMapRoad, APlayScriptGoesFromTheTitleIntoTheFirstBattleAndTheSpendIsSaved) {
  {
    GameSession s(Options());
    s.StepFrames(2);
    GameManager::tutorial = 20;
  }  // quitting saves
  {
    GameSession s(Options());
    std::ifstream script(std::filesystem::path(GK_SOURCE_DIR) / "tests/menu/worldmap/worldmap_road.play");
    ASSERT_TRUE(script.good());
    ScriptResult r = RunScript(s, script);
    EXPECT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
  }  // quitting saves
  GameSession s(Options());
  s.StepFrames(2);
  EXPECT_EQ(GameManager::totalEnergy, 57);
}

}  // namespace
