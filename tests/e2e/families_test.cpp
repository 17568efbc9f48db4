// The hero families, the named heroes, the allies and the battle structures played as a player
// plays them, through the program itself: `gridkeep --headless --battle N --script
// tests/e2e/families/NAME.play` on a data folder whose save holds what the road needs (every form
// unlocked with its skills learned, the tutorial behind the player). Each script builds and
// upgrades by touches, starts the waves and runs the battle to its result dialog; its expect-log
// lines check that every form it fielded acted ("Battle: <form> first hit", "... first heal",
// "... first sleep"). Each road is its own test case, so that ctest runs them side by side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "e2e_support.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/save/SaveGameController.h"
#include "state/scenes/MenuController.h"

namespace {

struct Road {
  const char* script;  // tests/e2e/families/<script>.play
  int stage;
};

std::ostream& operator<<(std::ostream& out, const Road& r) { return out << r.script << " on stage " << r.stage; }

class FamilyRoads : public GameRunTest, public ::testing::WithParamInterface<Road> {
 protected:
  // The save a player has after the tutorial who owns every form with its three skills learned:
  // made by the game itself and written by its own save, as a real run leaves it.
  void PrepareSave() {
    gk::GameSession s(Options());
    ASSERT_TRUE(s.booted());
    ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
    GameManager::tutorial = 20;
    GameManager::tipGame.assign(GameManager::tipGame.size(), 1);  // and seen its tips
    for (auto& h : DataController::ListHeroInfo) {
      h->isUnlock = 1;
      h->levelSkill = {1, 1, 1};
    }
    SaveGameController::SaveGame();
    s.StepFrames(1);  // the store commits at the end of the frame
  }
};

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST_P(FamilyRoads, PlaysToItsResultWithEveryFieldedFormActing) {
  const Road& road = GetParam();
  std::filesystem::path script = std::filesystem::path(GK_SOURCE_DIR) / "tests/e2e/families" / (std::string(road.script) + ".play");
  ASSERT_TRUE(std::filesystem::exists(script)) << script;
  const std::string text = ReadFile(script);
  // A road ends at a result dialog and checks that its heroes acted.
  EXPECT_TRUE(text.find("wait-for Canvas/PointMid/systemWin ") != std::string::npos ||
              text.find("wait-for Canvas/PointMid/systemLose ") != std::string::npos)
      << "no result dialog awaited";
  EXPECT_NE(text.find("expect-log Battle: "), std::string::npos) << "no hero checked";

  PrepareSave();
  std::filesystem::path err = dir_ / "stderr.txt";
  std::string cmd = std::string(GK_GAME_BINARY) + " --headless --seed 1 --data-dir " + dir_.string() + " --battle " +
                    std::to_string(road.stage) + " --script " + script.string() + " 2>" + err.string();
  int rc = std::system(cmd.c_str());
  std::string log = ReadFile(err);
  ASSERT_TRUE(WIFEXITED(rc)) << log;
  EXPECT_EQ(WEXITSTATUS(rc), 0) << log;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    EXPECT_EQ(line.rfind("[error]", 0), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyRoads,
                         ::testing::Values(
                             // A soldier and an archer of each kind, with a priest behind the soldier.
                             Road{"sword_gun", 2}, Road{"horse_hunter", 2}, Road{"axe_machine", 2},
                             Road{"hammer_normal", 2}, Road{"shield_poison", 2},
                             // A witch and a priest of each kind beside a plain soldier; the wolf priest
                             // on stage 6, whose knights sprint past it.
                             Road{"fire_damage", 2}, Road{"ice_healing", 2}, Road{"purple_seen", 2},
                             Road{"yellow_forest", 2}, Road{"shadow_wolf", 6},
                             // An assassin of each kind beside a plain soldier, a priest and archers.
                             Road{"assassin_killboss", 2}, Road{"assassin_stealgold", 2}, Road{"assassin_pirate", 2},
                             Road{"assassin_ninja", 2}, Road{"assassin_singer", 2},
                             // Each named hero, awakened with the stone of stage 6's treasure goblin.
                             Road{"named_sword", 6}, Road{"named_horse", 6}, Road{"named_poison_archer", 6},
                             Road{"named_soul_mage", 6}, Road{"named_hammer", 6}, Road{"named_pike", 6},
                             Road{"named_assassin", 6},
                             // The temple of stage 6 lends heroes; the storm of a fog stage lifts the fog.
                             Road{"temple_stage6", 6}, Road{"fog_storm", 36}),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.script); });

}  // namespace
