// The arena road as a player takes it, headless, through the real game on a real data folder, with
// a scripted arena service: the hub into the lobby, a match against the competitor in the arena
// scene, its result with the service's point change, and back to the hub, where the lobby opens
// again, uploads again and shows the new standing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "arena/lobby/SystemArena.h"
#include "arena/scene/ClearArena.h"
#include "arena/scene/UIArena.h"
#include "arena/service/ArenaService.h"
#include "platform/core/Log.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/Settings.h"
#include "platform/ui/Graphic.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "tests/arena/arena_support.h"
#include "tests/menu/menu_run_support.h"
#include "tools/arenarunner/ArenaRunner.h"

namespace {

using namespace arenatest;

class ArenaRoad : public MenuRunTest {
 protected:
  ArenaRoad() : MenuRunTest(gk::DateTime::FromParts(2026, 5, 2, 18, 30, 0, gk::DateTimeKind::Local)) {}
  void SetUp() override {
    MenuRunTest::SetUp();
    fake = FakeHttpTransport::Install();
    gk::Settings::Override(ArenaService::kSetting, kBase);
  }
  void TearDown() override {
    gk::Settings::ClearOverrides();
    gk::Http::SetTransport(nullptr);
    MenuRunTest::TearDown();
  }
  int Sent(const std::string& fragment) const {
    int n = 0;
    for (const auto& r : fake->requests()) n += r.url.find(fragment) != std::string::npos ? 1 : 0;
    return n;
  }
  // A signed-in player at stage 30, set in the first session (which saves as it quits).
  static void SignIn(const std::string& userId) {
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = "Mai";
    GameManager::isLogin = 3;
    GameManager::userId = userId;
    GameManager::userName = "Mai Lan";
  }
  // The service: every upload and season answered, one competitor.
  void Serve(const UserArenaData& competitor, int points) {
    fake->ScriptAlways(ArenaService::kUpload, FakeHttpTransport::Text(Me(4, 1040, 9)));
    fake->ScriptAlways(ArenaService::kSeason,
                       FakeHttpTransport::Text(Season("2026-05-02T18:30:00Z", "2026-05-05T00:00:00Z", -1)));
    fake->Script(ArenaService::kCompetitor, FakeHttpTransport::Text(Competitor(competitor, points)));
  }
  FakeHttpTransport* fake = nullptr;
};

TEST_F(ArenaRoad, FromTheHubThroughAMatchAndBackToTheLobby) {
  {
    gk::GameSession s(Options());
    s.StepFrames(2);
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = "Mai";
    GameManager::isLogin = 3;
    GameManager::userId = "u-7";
    GameManager::userName = "Mai Lan";
    // The player's own heroes from a seeded bot: its records and its three teams.
    const UserArenaData me = arenarunner::Bot(21, 0);
    DataController::ListHeroInfo = me.ListHeroInfo;
    GameManager::idHeroesBattleArena1 = me.idHeroesBattleArena1;
    GameManager::idHeroesBattleArena2 = me.idHeroesBattleArena2;
    GameManager::idHeroesBattleArena3 = me.idHeroesBattleArena3;
  }  // quitting saves
  gk::GameSession s(Options());
  fake->Script(ArenaService::kUpload, FakeHttpTransport::Text(Me(4, 1040, 9)));
  fake->Script(ArenaService::kUpload, FakeHttpTransport::Text(Me(3, 1052, 7)));  // after the match
  fake->ScriptAlways(ArenaService::kSeason,
                     FakeHttpTransport::Text(Season("2026-05-02T18:30:00Z", "2026-05-05T00:00:00Z", -1)));
  UserArenaData rival = arenarunner::Bot(21, 1);
  rival.nickName = "<b>Rival</b>";
  fake->Script(ArenaService::kCompetitor, FakeHttpTransport::Text(Competitor(rival, 1111)));
  fake->Script(ArenaService::kResult, FakeHttpTransport::Text("12"));
  std::vector<UIArena::RoundReport> rounds;
  UIArena::onRoundDecided = [&](const UIArena::RoundReport& r) { rounds.push_back(r); };
  RunPlay(s, "tests/arena/arena_road.play");
  UIArena::onRoundDecided = nullptr;

  // Two or three rounds, each decided once, and the result of the best of three.
  ASSERT_GE(rounds.size(), 2u);
  ASSERT_LE(rounds.size(), 3u);
  int wins = 0;
  for (size_t i = 0; i < rounds.size(); ++i) {
    EXPECT_EQ(rounds[i].round, static_cast<int>(i));
    EXPECT_GT(rounds[i].seconds, UIArena::kFightDelay);  // fought, not an empty side
    wins += rounds[i].won ? 1 : 0;
  }
  const int victory = wins >= 2 ? 1 : 0;
  EXPECT_EQ(rounds.size() == 2, wins != 1);
  ClearArena* result = gk::FindObjectOfType<ClearArena>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->victory, victory);
  ASSERT_EQ(Sent(ArenaService::kResult), 1);
  EXPECT_EQ(fake->requests().back().Body(), "victory=" + std::to_string(victory));
  EXPECT_EQ(result->pointChange, 12);
  EXPECT_EQ(result->textPointsTeam0->text.substr(0, 4), "1052");
  EXPECT_EQ(result->textPointsTeam1->text.substr(0, 4), "1099");

  RunPlay(s, "tests/arena/arena_road_back.play");
  EXPECT_EQ(Sent(ArenaService::kUpload), 2);  // at each opening
  EXPECT_EQ(Sent(ArenaService::kCompetitor), 1);
  EXPECT_EQ(GameManager::nextArena, 0);
  ASSERT_NE(DataController::GetMissionArenaEventByID(3), nullptr);
  EXPECT_EQ(DataController::GetMissionArenaEventByID(3)->progress, 1);
  EXPECT_EQ(s.SceneName(), "Main");
  // The reopened lobby shows the service's new standing: the points and one battle less.
  const std::string board = "Canvas/PointHigh/systemArena/Frame/Board/";
  gk::GameObject* points = s.Find(board + "BgPoints/Text");
  gk::GameObject* energy = s.Find(board + "BgEnergy/Text");
  ASSERT_NE(points, nullptr);
  ASSERT_NE(energy, nullptr);
  EXPECT_EQ(points->GetComponent<gk::Text>()->text, "1052");
  EXPECT_EQ(energy->GetComponent<gk::Text>()->text, "3 / 5");
}

// Empty teams: the lobby opens on the editor, the teams are built by dragging (touches at the
// widgets' places), the confirmation uploads them, and a battle follows.
TEST_F(ArenaRoad, EmptyTeamsAreBuiltByDraggingAndConfirmedIntoTheUpload) {
  {
    gk::GameSession s(Options());
    s.StepFrames(2);
    SignIn("u-8");
    for (auto* team : {&GameManager::idHeroesBattleArena1, &GameManager::idHeroesBattleArena2, &GameManager::idHeroesBattleArena3})
      team->assign(9, -1);
    for (auto [family, kind] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{5, 0}})
      DataController::GetInfoHeroByType(family, kind, 2)->isUnlock = 1;
  }  // quitting saves
  gk::GameSession s(Options());
  Serve(Snapshot("Boss_3"), 1050);
  RunPlay(s, "tests/arena/arena_team_road.play");
  RunPlay(s, "tests/arena/arena_team_battle.play");

  const std::vector<int> want1{0, -1, -1, -1, -1, -1, -1, 1, -1}, want2{-1, 25, -1, -1, -1, -1, -1, -1, -1},
      want3{-1, -1, -1, -1, -1, -1, -1, -1, 5};
  EXPECT_EQ(GameManager::idHeroesBattleArena1, want1);
  EXPECT_EQ(GameManager::idHeroesBattleArena2, want2);
  EXPECT_EQ(GameManager::idHeroesBattleArena3, want3);
  ASSERT_EQ(Sent(ArenaService::kUpload), 1);
  for (const auto& r : fake->requests()) {
    if (r.url.find(ArenaService::kUpload) == std::string::npos) continue;
    for (const auto& f : r.form) {
      if (f.name != "userData") continue;
      const auto sent = ArenaRecords::Read<UserArenaData>(f.value);
      ASSERT_TRUE(sent.has_value());
      EXPECT_EQ(sent->idHeroesBattleArena1, want1);
      EXPECT_EQ(sent->idHeroesBattleArena2, want2);
      EXPECT_EQ(sent->idHeroesBattleArena3, want3);
    }
  }
  EXPECT_EQ(Sent(ArenaService::kCompetitor), 1);
  EXPECT_EQ(s.SceneName(), "Arena");

  // A drag line names two widgets that are there.
  for (const char* line : {"drag Canvas/Nothing Canvas/BtnContinue", "drag Canvas/BtnContinue"}) {
    std::istringstream bad(line);
    const gk::ScriptResult r = gk::RunScript(s, bad);
    EXPECT_FALSE(r.ok) << line;
    EXPECT_EQ(r.line, 1);
  }
}

}  // namespace
