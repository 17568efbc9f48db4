// Arena teams from a damaged save are mended on load: every bad entry becomes -1 and is logged.
#include <string>
#include <vector>

#include "tests/state/state_test_support.h"

namespace {

using statetest::StateTest;
using V = std::vector<int>;

// Each row stores three teams, loads them, then compares the loaded teams and the number of log
// lines about them. A team has nine slots and -1 marks an empty one. Ids 0 and 31 survive the
// load, while -2 and 32 are emptied.
TEST_F(StateTest, DamagedArenaTeamsAreMendedOnLoadWithALogLine) {
  struct Case {
    const char* name;
    V team1, team2, team3;  // as stored
    V want1, want2, want3;  // after the load
    // One line is expected per emptied entry, but the cut counts once: eleven stored slots lose 7
    // and 8 and give 1. Padding gives 0.
    int warnings;
  };
  const V e(9, -1);
  const Case cases[] = {
      {"sound teams stay", {0, 1, -1, -1, 2, -1, -1, -1, 3}, {25, -1, -1, -1, -1, -1, -1, -1, 31}, e,
       {0, 1, -1, -1, 2, -1, -1, -1, 3}, {25, -1, -1, -1, -1, -1, -1, -1, 31}, e, 0},
      {"too short: the load pads it with empty slots", {4, 5}, e, e, {4, 5, -1, -1, -1, -1, -1, -1, -1}, e, e, 0},
      {"too long: cut to nine", {-1, -1, -1, -1, -1, -1, -1, -1, 6, 7, 8}, e, e, {-1, -1, -1, -1, -1, -1, -1, -1, 6}, e, e,
       1},
      {"ids out of range", {32, -2, 9, 1000, -1, -1, -1, -1, -1}, e, e, {-1, -1, 9, -1, -1, -1, -1, -1, -1}, e, e, 3},
      {"a hero twice in one team", {3, 3, -1, -1, -1, -1, -1, -1, -1}, e, e, {3, -1, -1, -1, -1, -1, -1, -1, -1}, e, e, 1},
      {"a hero in two teams: the later goes", {7, -1, -1, -1, -1, -1, -1, -1, -1}, e, {-1, -1, 7, -1, -1, -1, -1, -1, 8},
       {7, -1, -1, -1, -1, -1, -1, -1, -1}, e, {-1, -1, -1, -1, -1, -1, -1, -1, 8}, 1},
      {"six heroes: the sixth goes", {0, 1, 2, 3, 4, 5, -1, -1, -1}, e, e, {0, 1, 2, 3, 4, -1, -1, -1, -1}, e, e, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset, a load that left a team untouched could pass on the previous row's
    // result.
    ResetGameState();
    gk::SetPrefs(std::make_unique<gk::MemoryPrefsStore>());
    auto& store = gk::Prefs();
    store.SetIntArray("idHeroesBattleArena1", c.team1);
    store.SetIntArray("idHeroesBattleArena2", c.team2);
    store.SetIntArray("idHeroesBattleArena3", c.team3);
    gk::LogCapture log;
    SaveGameController::LoadGame();
    EXPECT_EQ(GameManager::idHeroesBattleArena1, c.want1);
    EXPECT_EQ(GameManager::idHeroesBattleArena2, c.want2);
    EXPECT_EQ(GameManager::idHeroesBattleArena3, c.want3);
    int teamLines = 0;
    // The shared prefix matches all three keys, and filtering on it leaves other messages of the
    // load out of the count.
    for (const auto& line : log.Lines())
      if (line.text.find("idHeroesBattleArena") != std::string::npos) ++teamLines;
    EXPECT_EQ(teamLines, c.warnings);
  }
}

}  // namespace
