// The whole game, headless, on two data folders and the stand-in service: sign in and upload on
// one device, sign in and restore on another, through the loading scene to the small title.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "arena/bots/AddBotArenaToServer.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/testing/GameSession.h"
#include "platform/testing/ScriptRunner.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "tests/webservice/game_support.h"
#include "webservice/service/CloudStore.h"

namespace {

class CloudGame : public servicetest::GameWithService {
 protected:
  std::string Name() const override { return "gk-cloud-game"; }
};

TEST_F(CloudGame, UploadOnOneDeviceRestoreOnAnother) {
  {
    gk::GameSession s(Options("first"));
    ASSERT_TRUE(s.booted());
    SignIn(s);
    EXPECT_EQ(GameManager::userId, "gs-tester");
    EXPECT_EQ(GameManager::isLogin, 3);
    ASSERT_EQ(service_->store().Count(), 1);  // the account was created from this device's progress
    GameManager::totalGem = 777;
    GameManager::nickName = "Cloud Walker";
    ASSERT_TRUE(s.Tap("BtnSave"));
    ASSERT_TRUE(s.Tap("BtnConfirm"));
    ASSERT_TRUE(Idle(s));
    auto stored = service_->store().Find("gs-tester");
    ASSERT_TRUE(stored);
    EXPECT_EQ(nlohmann::json::parse(stored->userData)["totalGem"], 777);
  }
  {
    gk::GameSession s(Options("second"));
    ASSERT_TRUE(s.booted());
    SignIn(s);
    EXPECT_NE(GameManager::totalGem, 777);
    ASSERT_TRUE(s.Tap("BtnLoad"));
    ASSERT_TRUE(s.Tap("BtnConfirm"));
    ASSERT_TRUE(Pump(s, [&] { return s.SceneName() == "MenuLogin"; }, 20)) << s.SceneName();
    EXPECT_EQ(GameManager::totalGem, 777);
    EXPECT_EQ(GameManager::nickName, "Cloud Walker");
    EXPECT_EQ(GameManager::userId, "gs-tester");
    s.Restart();  // the loading scene saved the restored progress on this device
    EXPECT_EQ(GameManager::totalGem, 777);
  }
}

// A fresh service is seeded with bots by the tool's own scene, as scripts/play runs it; then a
// signed-in player with empty teams opens the arena, builds three teams by dragging, confirms, and
// fights a bot.
TEST_F(CloudGame, ASeededServiceGivesAPlayerWhoBuiltTeamsByDraggingABotToFight) {
  ASSERT_NO_FATAL_FAILURE(SeedBots(3));
  gk::GameSession s(Options("player"));
  ASSERT_TRUE(s.booted());
  SignIn(s);
  GameManager::tutorial = 20;
  GameManager::key_stage = 30;
  GameManager::nickName = "Dragger";
  for (auto* team : {&GameManager::idHeroesBattleArena1, &GameManager::idHeroesBattleArena2, &GameManager::idHeroesBattleArena3})
    team->assign(9, -1);
  for (auto [family, kind] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{5, 0}})
    DataController::GetInfoHeroByType(family, kind, 2)->isUnlock = 1;
  for (const char* file : {"arena_team_road.play", "arena_team_battle.play"}) {
    std::ifstream play(std::string(GK_SOURCE_DIR) + "/tests/arena/" + file);
    const gk::ScriptResult r = gk::RunScript(s, play);
    ASSERT_TRUE(r.ok) << file << ":" << r.line << ": " << r.message;
    ASSERT_TRUE(Pump(s, [] { return gk::Http::InFlight() == 0; }));  // the upload's reply, in real time
  }
  EXPECT_EQ(s.SceneName(), "Arena");
  EXPECT_EQ(GameManager::idHeroesBattleArena2, (std::vector<int>{-1, 25, -1, -1, -1, -1, -1, -1, -1}));
  ASSERT_NE(DataController::DataCompetitor, nullptr);
  EXPECT_EQ(DataController::DataCompetitor->userID.rfind("Boss_", 0), 0u) << DataController::DataCompetitor->userID;
}

}  // namespace
