// The quest board and the tavern as a player takes them, through the program itself on one data
// folder, from a save past the tutorial: stage 0 won; the daily quest and the achievement it
// completed collected (coins rise by their rows' rewards in the save); the tavern's task finished,
// one chest taken plainly and one through the video overlay; a day later the daily quests and the
// tavern's chain are open again and the chest earned but not taken is gone; each run is a restart
// that finds the collected state kept.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "menu/hub/MainController.h"
#include "platform/clock/TrustedClock.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/scenes/MenuController.h"
#include "state/scenes/TitleStartup.h"
#include "state/tables/CSVReader.h"

namespace {

// What the roads change in the save.
struct Saved {
  int coins = 0, gems = 0;
  int daily3 = 0, daily9 = 0, daily3Count = 0;  // taken flag and counts of daily quests 3 and 9
  int system8Star = 0, system8Count = 0;
  int pubTasks = 0, pubCount = 0;
  std::vector<int> chests;

  bool operator==(const Saved&) const = default;
  std::string Text() const {
    std::ostringstream out;
    out << "coins " << coins << ", gems " << gems << ", daily 3 " << daily3 << " (" << daily3Count << "), daily 9 count "
        << daily9 << ", achievement 8 star " << system8Star << " (" << system8Count << "), tavern tasks " << pubTasks
        << " (" << pubCount << "), chests";
    for (int c : chests) out << " " << c;
    return out.str();
  }
};

std::ostream& operator<<(std::ostream& out, const Saved& s) { return out << s.Text(); }

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class QuestsRoad : public GameRunTest {
 protected:
  std::filesystem::path data() const { return dir_ / "player"; }

  // A player past the tutorial at stage 5 who has seen the tips, today's reset done, four tavern
  // tasks finished today with the current one (win 3 stages) one win short, and nine wins counted.
  void MakeSave() {
    std::filesystem::create_directories(data());
    gk::SessionOptions o = Options();
    o.dataDir = data();
    gk::GameSession s(o);
    ASSERT_TRUE(s.booted());
    ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
    GameManager::tutorial = 20;
    GameManager::key_stage = 5;
    GameManager::nickName = "Mai";
    GameManager::tipGame = std::vector<int>(15, 1);
    const gk::DateTime now = gk::TrustedClock::Now();
    GameManager::saveDay = now.DayOfYear();
    HubCalendar::SetSaveYear(now.Year());
    GameManager::idMissionDaily = 7;
    auto pub = DataController::GetMissionPubById(0);
    pub->starMission = 4;
    pub->progress = 2;
    GameManager::bonusDailyMission = {0, 0, 0, 0};
    TitleStartup::AppendSystemMissions();  // as the title's start button does
    DataController::GetMissionSystemByID(8)->progress = 9;
  }  // quitting saves

  Saved Read() {
    gk::SessionOptions o = Options();
    o.dataDir = data();
    gk::GameSession s(o);
    EXPECT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
    Saved v;
    v.coins = GameManager::totalCoin;
    v.gems = GameManager::totalGem;
    v.daily3 = DataController::GetMissionDailyById(3)->starMission;
    v.daily3Count = DataController::GetMissionDailyById(3)->progress;
    v.daily9 = DataController::GetMissionDailyById(9)->progress;
    v.system8Star = DataController::GetMissionSystemByID(8)->starMission;
    v.system8Count = DataController::GetMissionSystemByID(8)->progress;
    v.pubTasks = DataController::GetMissionPubById(0)->starMission;
    v.pubCount = DataController::GetMissionPubById(0)->progress;
    v.chests = GameManager::bonusDailyMission;
    return v;
  }

  // `gridkeep --headless --seed 1 --data-dir DATA [--battle 0] --script tests/e2e/quests/NAME.play`:
  // its exit code; its error lines are failures.
  int Run(const std::string& name, bool battle = false) {
    const std::filesystem::path script = std::filesystem::path(GK_SOURCE_DIR) / "tests/e2e/quests" / (name + ".play");
    const std::filesystem::path err = dir_ / (name + ".stderr.txt");
    const std::string cmd = std::string(GK_GAME_BINARY) + " --headless --seed 1 --data-dir " + data().string() +
                            (battle ? " --battle 0" : "") + " --script " + script.string() + " 2>" + err.string();
    const int rc = std::system(cmd.c_str());
    const std::string log = ReadText(err);
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
      if (line.find("[error]") != std::string::npos) ADD_FAILURE() << name << ": " << line;
    EXPECT_TRUE(WIFEXITED(rc)) << log;
    const int code = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    if (code != 0) ADD_FAILURE() << name << " exited " << code << ":\n" << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    return code;
  }
};

TEST_F(QuestsRoad, AWinCollectedOnTheBoardATavernDayWithItsChestsAndTheNextDay) {
  MakeSave();
  const Saved start = Read();
  ASSERT_EQ(start.pubTasks, 4) << start;

  ASSERT_EQ(Run("win", true), 0);
  const Saved won = Read();
  EXPECT_EQ(won.daily3Count, 1) << won;
  EXPECT_EQ(won.daily3, 0) << won;
  EXPECT_EQ(won.system8Count, 10) << won;
  EXPECT_EQ(won.pubCount, 3) << "the win finished the tavern's task: " << won;
  EXPECT_GT(won.coins, start.coins) << "the stage's coins: " << won;

  ASSERT_EQ(Run("board"), 0);
  const Saved board = Read();
  const int daily3Reward = CSVReader::dataMissionDaily[3].bonus;
  ASSERT_EQ(CSVReader::dataMissionDaily[3].idbonus, 0) << "daily quest 3 pays coins";
  EXPECT_EQ(board.coins - won.coins, daily3Reward + 2000) << "daily quest 3 and achievement 8's first tier: " << board;
  EXPECT_EQ(board.daily3, 1) << board;
  EXPECT_EQ(board.daily9, 1) << "collecting counts into daily quest 9: " << board;
  EXPECT_EQ(board.system8Star, 1) << board;

  ASSERT_EQ(Run("tavern"), 0);
  const Saved tavern = Read();
  EXPECT_EQ(tavern.gems - board.gems, 25) << tavern;
  EXPECT_EQ(tavern.coins - board.coins, 1500 + 2 * 2500) << "chest 0 plainly, chest 1 doubled: " << tavern;
  EXPECT_EQ(tavern.pubTasks, 5) << tavern;
  EXPECT_EQ(tavern.pubCount, 0) << tavern;
  EXPECT_EQ(tavern.chests, (std::vector<int>{1, 1, 0, 0})) << tavern;

  ASSERT_EQ(Run("nextday"), 0);
  const Saved next = Read();
  EXPECT_EQ(next.coins, tavern.coins) << "chest 2, earned and not taken, is gone unpaid: " << next;
  EXPECT_EQ(next.chests, (std::vector<int>{0, 0, 0, 0})) << next;
  EXPECT_EQ(next.pubTasks, 0) << next;
  EXPECT_EQ(next.daily3, 0) << next;
  EXPECT_EQ(next.daily9, 0) << next;
  EXPECT_EQ(next.system8Star, 1) << "achievements are never reset: " << next;
  EXPECT_EQ(next.system8Count, 10) << next;

  // One more start only reads: the save stays as the last run left it.
  EXPECT_EQ(Read(), next);
}

}  // namespace
