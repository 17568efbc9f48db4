// The start of the campaign as a player plays it, through the program itself on one data folder:
// `gridkeep --headless --script` from the title into the tutorial battle of stage 0, won; the hub's
// pointers through the summons and the hero screens to the world map, where stage 1 is chosen and
// won; the game quits. The stars and rewards of both wins are in the save, and a second run of the
// program on the same folder shows them on the world map and keeps them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "state/GameManager.h"
#include "state/scenes/MenuController.h"

namespace {

// What the two wins leave in the save.
struct Progress {
  int tutorial = 0, stage = 0;
  std::vector<int> stars;  // of stages 0..2
  int coins = 0, gems = 0, books = 0;
  std::vector<int> classMaterials;
  int firstPromotion = 0;  // the offer stage 1's first win opens

  bool operator==(const Progress&) const = default;
  std::string Text() const {
    std::ostringstream out;
    out << "tutorial " << tutorial << ", stage " << stage << ", stars";
    for (int s : stars) out << " " << s;
    out << ", coins " << coins << ", gems " << gems << ", books " << books << ", class materials";
    for (int m : classMaterials) out << " " << m;
    out << ", first promotion " << firstPromotion;
    return out.str();
  }
};

std::ostream& operator<<(std::ostream& out, const Progress& p) { return out << p.Text(); }

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class CampaignRoad : public GameRunTest {
 protected:
  // The game booted in-process on `data` (its start-up done), as the save has it.
  Progress Read(const std::filesystem::path& data) {
    gk::SessionOptions o = Options();
    o.dataDir = data;
    gk::GameSession s(o);
    EXPECT_TRUE(s.booted());
    EXPECT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
    Progress p;
    p.tutorial = GameManager::tutorial;
    p.stage = GameManager::key_stage;
    for (int i = 0; i < 3 && i < static_cast<int>(GameManager::key_star.size()); ++i)
      p.stars.push_back(GameManager::key_star[static_cast<size_t>(i)]);
    p.coins = GameManager::totalCoin;
    p.gems = GameManager::totalGem;
    p.books = GameManager::totalBookSkills;
    p.classMaterials = GameManager::materialClass;
    p.firstPromotion = GameManager::promotionFeature.empty() ? -1 : GameManager::promotionFeature[0];
    return p;
  }
  // `gridkeep --headless --seed 2 --data-dir DATA --script SCRIPT`: its exit code, and its error lines
  // added as failures.
  int Run(const std::filesystem::path& data, const std::filesystem::path& script) {
    std::filesystem::path err = dir_ / (script.stem().string() + ".stderr.txt");
    // Under seed 2 the tutorial's equipment card is an item, so the equipment step has one to wear.
    std::string cmd = std::string(GK_GAME_BINARY) + " --headless --seed 2 --data-dir " + data.string() + " --script " +
                      script.string() + " 2>" + err.string();
    int rc = std::system(cmd.c_str());
    std::string log = ReadFile(err);
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
      if (line.find("[error]") != std::string::npos) ADD_FAILURE() << script.filename() << ": " << line;
    EXPECT_TRUE(WIFEXITED(rc)) << log;
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
};

TEST_F(CampaignRoad, TheFirstTwoStagesWonAndTheirStarsAndRewardsKeptOverARestart) {
  const std::filesystem::path source = std::filesystem::path(GK_SOURCE_DIR) / "tests/e2e";
  const Progress fresh = Read(dir_ / "fresh");

  // One play script from the title to the world map after stage 1's win: the first battle, the
  // summons, the hero screens and the map, the second battle.
  std::string road;
  for (const char* part : {"battle1", "summons", "heroes", "battle2"}) {
    const std::string text = ReadFile(source / "firstrun" / (std::string(part) + ".play"));
    ASSERT_FALSE(text.empty()) << part;
    road += text + "\n";
  }
  const std::filesystem::path data = dir_ / "player";
  std::filesystem::create_directories(data);
  const std::filesystem::path script = dir_ / "road.play";
  std::ofstream(script) << road;
  ASSERT_EQ(Run(data, script), 0);

  const Progress won = Read(data);
  EXPECT_GT(won.tutorial, 10) << won;
  EXPECT_EQ(won.stage, 2) << "stage 2 open: " << won;
  ASSERT_EQ(won.stars.size(), 3u);
  EXPECT_GE(won.stars[0], 1) << won;
  EXPECT_EQ(won.stars[1], 3) << "stage 1 won with every heart: " << won;
  EXPECT_EQ(won.stars[2], 0) << won;
  // Each first win pays 50 gems and a skill book; the tutorial's summons are free.
  EXPECT_GE(won.gems, fresh.gems + 100) << "fresh: " << fresh << "\nwon: " << won;
  EXPECT_GT(won.coins, fresh.coins) << "fresh: " << fresh << "\nwon: " << won;
  EXPECT_EQ(won.firstPromotion, 1) << won;

  // The second run only looks: the world map shows the wins, and the save is as the first run left it,
  // but for the daily calendar the hub promotes once, on that next visit.
  EXPECT_EQ(Run(data, source / "road" / "restart.play"), 0);
  Progress again = Read(data);
  EXPECT_EQ(again.firstPromotion, 2) << again;
  again.firstPromotion = won.firstPromotion;
  EXPECT_EQ(again, won);
}

}  // namespace
