// The road: the whole game as one player takes it, on a fresh data folder against a fresh local
// service seeded with its bots: the first run's three battles and menus, stage 1-4 from the world
// map, each economy screen with one reward taken, a hero levelled, equipped and awakened, the
// arena's sign-in, three teams dragged in and a match against a bot to its result and back to the
// lobby; then a restart, after which the store holds every saved value as before and the service
// the same points. The road does not play stages 1-5 to 2-12: it gives the player what they would
// have (the stage count, coins, materials, souls, a nickname), each where the road needs it.
//
// The play scripts under tests/e2e/road (and the first run's under tests/e2e/firstrun) are its legs,
// run in order on one session; a leg's `# step: NAME` lines cut it into named steps, so a failure
// says at which step the road broke. With GK_ROAD_SHOTS=FOLDER (and a display) the road runs in a
// window and writes a picture of every step into FOLDER: where the step has a `# shot` line, at that
// line (the screen it opened, before it is closed), else at the step's end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "arena/bots/AddBotArenaToServer.h"
#include "arena/scene/ClearArena.h"
#include "arena/service/ArenaService.h"
#include "economy/pub/SystemPub.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/render/Backend.h"
#include "platform/store/PrefsStore.h"
#include "platform/testing/ScriptRunner.h"
#include "platform/ui/Widgets.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/save/SaveGameController.h"
#include "state/scenes/MenuController.h"
#include "tests/webservice/game_support.h"

namespace {

// The saved game as the store holds it: every save key and its stored value, as text.
using Stored = std::map<std::string, std::string>;

Stored ReadStore() {
  SaveGameController::SaveGame();
  const gk::PrefsStore& store = gk::Prefs();
  Stored out;
  for (const std::string& key : SaveGameController::SaveKeys()) {
    const auto kind = store.KindOf(key);
    if (!kind) continue;
    switch (*kind) {
      case gk::PrefKind::Int: out[key] = std::to_string(store.GetInt(key)); break;
      case gk::PrefKind::Float: out[key] = std::to_string(store.GetFloat(key)); break;
      case gk::PrefKind::Text: out[key] = store.GetString(key); break;
    }
  }
  return out;
}

class Road : public servicetest::GameWithService {
 protected:
  std::string Name() const override { return "gk-road"; }

  void SetUp() override {
    GameWithService::SetUp();
    if (HasFatalFailure()) return;
    // The game's clock stands still on one afternoon, so that the day's rewards are the same at
    // every run; the service keeps its own clock.
    gk::SetLocalUtcOffsetForTests(gk::TimeSpan{});
    gk::TrustedClock::SetNowForTests(gk::DateTime::FromParts(2026, 5, 2, 14, 0, 0, gk::DateTimeKind::Local));
    if (const char* dir = std::getenv("GK_ROAD_SHOTS"); dir != nullptr && *dir != '\0') {
      shots_ = dir;
      std::filesystem::create_directories(shots_);
      const char* display = std::getenv("DISPLAY");
      ASSERT_TRUE(display != nullptr && *display != '\0') << "GK_ROAD_SHOTS needs a display for the window";
      gk::CloseDisplay();
      gk::BackendOptions o;
      o.headless = false;
      o.vsync = false;
      ASSERT_TRUE(gk::OpenDisplay(o)) << "no window could open";
      windowed_ = true;
    } else if (!gk::DisplayIsOpen()) {
      gk::OpenDisplay(gk::BackendOptions{});
    }
  }
  void TearDown() override {
    if (windowed_) {
      gk::CloseDisplay();
      gk::OpenDisplay(gk::BackendOptions{});  // the next test finds the off-screen frame
    }
    gk::TrustedClock::ResetForTests();
    gk::SetLocalUtcOffsetForTests(std::nullopt);
    GameWithService::TearDown();
  }

  gk::SessionOptions Player() {
    gk::SessionOptions o = Options("player");
    o.seed = 2;  // under it the tutorial's equipment card is an item, so the equipment step has one to wear
    return o;
  }

  // Runs tests/e2e/<file> on the session, step by step; the first failing line fails the test with
  // its step's name. A step ends with no error logged, and with a picture when pictures are kept.
  void Leg(gk::GameSession& s, const std::string& file) {
    std::ifstream in(std::filesystem::path(GK_SOURCE_DIR) / "tests/e2e" / file);
    ASSERT_TRUE(in.good()) << file;
    struct Step {
      std::string name;
      std::string text;   // blank lines in front keep the file's line numbers
      std::string after;  // the lines after a `# shot` line: the picture is taken before them
      bool shot = false;
    };
    std::vector<Step> steps{{std::filesystem::path(file).stem().string(), ""}};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      constexpr std::string_view marker = "# step:";
      if (line.rfind(marker, 0) == 0) {
        std::string name = line.substr(marker.size());
        name.erase(0, name.find_first_not_of(' '));
        steps.push_back({name, std::string(static_cast<size_t>(number), '\n'), "", false});
        continue;
      }
      if (line == "# shot") {
        steps.back().shot = true;
        steps.back().after = std::string(static_cast<size_t>(number), '\n');
        continue;
      }
      (steps.back().shot ? steps.back().after : steps.back().text) += line + "\n";
    }
    for (const Step& step : steps) {
      // A stretch of comments before the first named step is no step.
      std::istringstream lines(step.text);
      bool commands = false;
      for (std::string line; !commands && std::getline(lines, line);)
        commands = line.find_first_not_of(" \t") != std::string::npos && line[line.find_first_not_of(" \t")] != '#';
      if (!commands) continue;
      ++stepCount_;
      gk::LogCapture log;
      std::istringstream script(step.text);
      gk::ScriptResult r = gk::RunScript(s, script);
      if (r.ok && step.shot) {
        EXPECT_TRUE(Pump(s, [] { return gk::Http::InFlight() == 0; })) << "step '" << step.name << "': no reply";
        Shot(s, step.name);
        std::istringstream rest(step.after);
        r = gk::RunScript(s, rest);
      }
      ASSERT_TRUE(r.ok) << "the road broke at step '" << step.name << "' (" << file << ":" << r.line << "): " << r.message
                        << "\nin scene " << s.SceneName() << ", buttons on screen:" << Buttons()
                        << "\nlast log lines:" << Tail(log);
      // The service answers in real time: a step ends once its requests are answered.
      EXPECT_TRUE(Pump(s, [] { return gk::Http::InFlight() == 0; })) << "step '" << step.name << "': no reply";
      std::string errors;
      for (const auto& l : log.Lines())
        if (l.level == gk::LogLevel::Error) errors += "\n  " + l.text;
      EXPECT_TRUE(errors.empty()) << "step '" << step.name << "' (" << file << ") logged errors:" << errors;
      for (const auto& l : log.Lines())
        EXPECT_EQ(l.text.find("is not part of this build yet"), std::string::npos)
            << "step '" << step.name << "': " << l.text;
      if (!step.shot) Shot(s, step.name);
    }
  }
  // The pressable buttons on screen, one path a line: what a broken step could have pressed.
  static std::string Buttons() {
    std::string out;
    for (gk::Button* b : gk::FindObjectsOfType<gk::Button>())
      if (b->gameObject()->activeInHierarchy() && b->interactable) out += "\n  " + b->transform().Path();
    return out;
  }
  // The last lines logged in a broken step.
  static std::string Tail(const gk::LogCapture& log) {
    std::string out;
    const auto& lines = log.Lines();
    for (size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) out += "\n  " + lines[i].text;
    return out;
  }
  void Shot(gk::GameSession& s, const std::string& name) {
    if (shots_.empty()) return;
    std::string file = name;
    for (char& c : file)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d-", stepCount_);
    EXPECT_TRUE(s.Screenshot(shots_ / (prefix + file + ".png"))) << name;
  }

  std::filesystem::path shots_;
  bool windowed_ = false;
  int stepCount_ = 0;
};

TEST_F(Road, AFreshPlayerThroughTheTutorialStageFourTheEconomyAHeroAndAnArenaMatchKeepsAllOverARestart) {
  // The service gets its bots as scripts/play gives them: the tool's own scene, three of them.
  {
    SCOPED_TRACE("the road broke at step 'bots'");
    ASSERT_NO_FATAL_FAILURE(SeedBots(3));
  }

  Stored before;
  int arenaPoints = -1;
  {
    gk::GameSession s(Player());
    ASSERT_TRUE(s.booted());
    gk::Input::Install();
    Shot(s, "title");
    // The first run: the title into the first battle, the summons, the hero screens, the second and
    // third battles, back at the hub.
    for (const char* part : {"battle1", "summons", "heroes", "battle2", "battle3"})
      ASSERT_NO_FATAL_FAILURE(Leg(s, std::string("firstrun/") + part + ".play"));
    ASSERT_EQ(GameManager::tutorial, 20);
    ASSERT_GE(GameManager::key_stage, 3);
    ASSERT_NO_FATAL_FAILURE(Leg(s, "road/stage4.play"));
    EXPECT_GE(GameManager::key_star[3], 1);
    EXPECT_EQ(GameManager::key_stage, 4);
    // The road does not play the campaign from 1-5 to 2-12: the player is given it, so that the
    // shop (from 1-10) and the arena (from 2-12) are open.
    GameManager::key_stage = 23;
    GameManager::totalCoin += 20000;
    GameManager::nickName = "Road";  // a play script types no text: the name the name dialog would take
    // Nor does it play the tavern's task of the day (win stages, summon, ...): it is given done, as
    // those stages would have done it, so that the tavern pays one task.
    const auto pubTask = DataController::GetMissionPubById(0);
    ASSERT_NE(pubTask, nullptr);
    pubTask->progress = SystemPub::Target();
    const int tasksBefore = pubTask->starMission;
    ASSERT_NO_FATAL_FAILURE(Leg(s, "road/economy.play"));
    EXPECT_EQ(DataController::GetMissionPubById(0)->starMission, tasksBefore + 1) << "the tavern's task was taken";
    // The warrior the hero leg develops: its level, star and worn items before and after.
    const auto warrior = DataController::GetInfoHeroByType(0, 0, 2);
    ASSERT_NE(warrior, nullptr);
    auto worn = [] {
      int n = 0;
      for (const auto& item : DataController::ItemBags) n += item->typeClassHero == 0 && item->typeInClassHero == 0 ? 1 : 0;
      return n;
    };
    // The materials and the warrior's souls the stages the road skips would have paid: enough for
    // one level and one awakening. (Soul stones would do for souls, but a hoard of them bars a
    // player from the arena.)
    for (int& m : GameManager::materialClass) m += 50;
    for (int& m : GameManager::materialLevelUp) m += 50;
    warrior->soul += 500;
    const int level = warrior->level, star = warrior->star, wornBefore = worn();
    ASSERT_NO_FATAL_FAILURE(Leg(s, "road/hero.play"));
    EXPECT_EQ(warrior->level, level + 1);
    EXPECT_EQ(warrior->star, star + 1);
    EXPECT_EQ(worn(), wornBefore + 1);
    ASSERT_NO_FATAL_FAILURE(Leg(s, "road/arena.play"));
    ASSERT_FALSE(GameManager::userId.empty());
    EXPECT_EQ(GameManager::idHeroesBattleArena1[0], 0);
    EXPECT_EQ(GameManager::idHeroesBattleArena2[4], 5);
    EXPECT_EQ(GameManager::idHeroesBattleArena3[8], 25);
    // The match moved the points (a win at least +1, a loss down from 1000), the lobby shows them
    // as the service has them, and the month's arena goal counted the battle.
    arenaPoints = RankedPoints(GameManager::userId);
    EXPECT_NE(arenaPoints, 1000);
    EXPECT_GT(arenaPoints, 0);
    EXPECT_EQ(GameManager::pointTeam0, arenaPoints);
    ASSERT_NE(DataController::GetMissionArenaEventByID(3), nullptr);
    EXPECT_EQ(DataController::GetMissionArenaEventByID(3)->progress, 1);
    before = ReadStore();
  }  // quitting saves

  // The game started again: everything the road took is still there, as the store and the service
  // have it.
  gk::GameSession s(Player());
  ASSERT_TRUE(s.booted());
  ASSERT_NO_FATAL_FAILURE(Leg(s, "road/return.play"));
  const Stored after = ReadStore();
  for (const auto& [key, value] : before) {
    const auto found = after.find(key);
    ASSERT_NE(found, after.end()) << key;
    EXPECT_EQ(found->second, value) << key << " changed over the restart";
  }
  EXPECT_EQ(RankedPoints(GameManager::userId), arenaPoints);
}

}  // namespace
