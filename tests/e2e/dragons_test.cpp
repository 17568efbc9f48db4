// The five battle dragons played as a player would, through the program itself: saved records
// choose the dragon with 3 stars, and `gridkeep --headless --battle 8 --script
// tests/e2e/dragons/<kind>.play` builds the pike hero by touches (its dragon comes with it), awakens
// it with the treasure stone a treasure goblin dropped (a new dragon comes) and plays the stage to
// its result dialog.
#include <gtest/gtest.h>

#include "e2e_support.h"
#include "state/DataController.h"
#include "state/GameManager.h"

namespace {

using DragonRoads = GameRunTest;

constexpr int kStage = 8;  // map 1, with a treasure goblin in its fourth wave

// The records a player has who owns the pike hero and chose dragon `kind` with 3 stars, written
// by the game's own save (the pause notification) into `data`.
void WriteRecords(const gk::SessionOptions& base, const std::filesystem::path& data, int kind) {
  gk::SessionOptions o = base;
  o.dataDir = data;
  gk::GameSession s(o);
  ASSERT_TRUE(s.booted());
  s.StepFrames(2);  // the title's start-up made the new player's records
  GameManager::tutorial = 20;
  GameManager::tipGame.assign(GameManager::tipGame.size(), 1);  // and seen its tips
  GameManager::idDragonBattle = kind;
  auto dragon = DataController::GetInfoDragonByType(kind);
  ASSERT_NE(dragon, nullptr);
  dragon->star = 3;
  dragon->isUnlock = 1;
  auto pike = DataController::GetInfoHeroByType(5, 5, 2);  // a named hero's record is its tier 2
  ASSERT_NE(pike, nullptr);
  pike->isUnlock = 1;
  s.Pause();  // saves
}

TEST_F(DragonRoads, EachDragonFliesBesideItsPikeThroughAMapOneStage) {
  const char* kinds[5] = {"white", "frost", "shadow", "fire", "magic"};
  for (int kind = 0; kind < 5; ++kind) {
    SCOPED_TRACE(kinds[kind]);
    std::filesystem::path data = dir_ / kinds[kind];
    std::filesystem::create_directories(data);
    WriteRecords(Options(), data, kind);
    std::filesystem::path script =
        std::filesystem::path(GK_SOURCE_DIR) / (std::string("tests/e2e/dragons/") + kinds[kind] + ".play");
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    GameRun run = RunBattleScript(data, kStage, script);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 0) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
  }
}

}  // namespace
