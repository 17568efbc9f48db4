// The arena road as a player takes it, headless, through the real game on a real data folder, with
// a scripted arena service: the hub into the lobby, a battle against the competitor into the arena
// scene, and back to the hub, where the lobby opens again and uploads again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "arena/lobby/SystemArena.h"
#include "arena/service/ArenaService.h"
#include "platform/core/Log.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/Settings.h"
#include "platform/ui/Graphic.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "tests/arena/arena_support.h"
#include "tests/menu/menu_run_support.h"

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

TEST_F(ArenaRoad, FromTheHubIntoTheArenaAndBack) {
  {
    gk::GameSession s(Options());
    s.StepFrames(2);
    SignIn("u-7");
    GameManager::idHeroesBattleArena1 = {0, -1, -1, -1, -1, -1, -1, -1, -1};
    GameManager::idHeroesBattleArena2 = {-1, 6, -1, -1, -1, -1, -1, -1, -1};
    GameManager::idHeroesBattleArena3 = {-1, -1, 26, -1, -1, -1, -1, -1, -1};
  }  // quitting saves
  gk::GameSession s(Options());
  Serve(Snapshot("<b>Rival</b>"), 1111);
  RunPlay(s, "tests/arena/arena_road.play");

  EXPECT_EQ(Sent(ArenaService::kUpload), 2);  // at each opening
  EXPECT_EQ(Sent(ArenaService::kCompetitor), 1);
  EXPECT_EQ(GameManager::pointTeam0, 1040);
  EXPECT_EQ(GameManager::pointTeam1, 1111);
  EXPECT_EQ(GameManager::nextArena, 0);
  ASSERT_NE(DataController::GetMissionArenaEventByID(3), nullptr);
  EXPECT_EQ(DataController::GetMissionArenaEventByID(3)->progress, 1);
  EXPECT_EQ(s.SceneName(), "Main");
  EXPECT_EQ(s.Find("Canvas/PointHigh/systemArena"), nullptr);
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
