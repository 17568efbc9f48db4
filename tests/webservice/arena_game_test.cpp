// The arena end to end, headless: the whole game on two data folders against the real service on
// a loopback port with an identity key. Two players sign in and open the lobby (each uploads its
// teams); one fetches the other as competitor, the arena scene opens, the result goes to the
// service through the arena client, both players' points and histories move by the same amount
// with opposite signs, and the lobby opens again with the new points.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "arena/scene/ClearArena.h"
#include "arena/service/ArenaService.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "tests/webservice/game_support.h"

namespace {

constexpr const char* kBattle = "Canvas/PointHigh/systemArena/Frame/Board/SystemBattle/BtnBattle";
constexpr const char* kClose = "Canvas/PointHigh/systemArena/Frame/Board/BtnClose";

class ArenaGame : public servicetest::GameWithService {
 protected:
  std::string Name() const override { return "gk-arena-game"; }

  // Signs the desktop user in through the account board, gives it three teams and a name, opens
  // the lobby from the hub, which uploads the teams and asks for the season.
  static void SignInAndOpenLobby(gk::GameSession& s, const std::string& nickName) {
    SignIn(s);
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = nickName;
    GameManager::idHeroesBattleArena1 = {0, -1, -1, -1, -1, -1, -1, -1, -1};
    GameManager::idHeroesBattleArena2 = {-1, 6, -1, -1, -1, -1, -1, -1, -1};
    GameManager::idHeroesBattleArena3 = {-1, -1, 26, -1, -1, -1, -1, -1, -1};
    gk::SceneManager::LoadScene("Main");
    ASSERT_TRUE(Pump(s, [&] { return s.SceneName() == "Main" && s.Find("Canvas/Buttons/BtnArena") != nullptr; }))
        << s.SceneName();
    ASSERT_TRUE(s.Tap("Canvas/Buttons/BtnArena"));
    ASSERT_TRUE(Pump(s, [&] { return s.Find(kBattle) != nullptr; })) << "the lobby did not open";
    // The upload's reply sets the points; the season request follows it.
    ASSERT_TRUE(Pump(s, [] { return GameManager::pointTeam0 > 0; })) << "the upload was not answered";
    s.StepFrames(2);
    ASSERT_TRUE(Idle(s));
  }

  // What the service holds for `id`, asked as the player would, with its own token.
  nlohmann::json Ask(const std::string& path, const std::string& id) {
    httplib::Client c("127.0.0.1", service_->port());
    c.set_read_timeout(5, 0);
    auto res = c.Get(std::string(service_->options().basePath) + path + id, servicetest::Auth(id));
    if (!res || res->status != 200) return nullptr;
    return nlohmann::json::parse(res->body, nullptr, false);
  }
};

TEST_F(ArenaGame, TwoPlayersFightThroughTheRealService) {
  {  // the defender: signs in and uploads its teams
    gk::Settings::Override("desktopUserId", "bao");
    gk::GameSession s(Options("bao"));
    ASSERT_TRUE(s.booted());
    SignInAndOpenLobby(s, "Bao");
    EXPECT_EQ(GameManager::userId, "gs-bao");
    EXPECT_EQ(GameManager::pointTeam0, 1000);
    ASSERT_TRUE(s.Tap(kClose));
    s.StepFrames(2);
  }
  gk::Settings::Override("desktopUserId", "mai");
  gk::GameSession s(Options("mai"));
  ASSERT_TRUE(s.booted());
  SignInAndOpenLobby(s, "Mai");
  ASSERT_EQ(GameManager::userId, "gs-mai");
  EXPECT_EQ(GameManager::pointTeam0, 1000);
  ASSERT_EQ(RankedPoints("gs-bao"), 1000);
  // The service's season times read as the game's countdown: a new season has seven days left.
  auto* clock = s.Find("Canvas/PointHigh/systemArena/Frame/Board/TextTimeSession");
  ASSERT_NE(clock, nullptr);
  ASSERT_NE(clock->GetComponent<gk::Text>(), nullptr);
  const std::string shown = clock->GetComponent<gk::Text>()->text;
  EXPECT_TRUE(shown.find("167:59:") != std::string::npos || shown.find("168:00:00") != std::string::npos) << shown;

  // Battle: the only other player is the competitor; the arena scene shows both sides.
  ASSERT_TRUE(s.Tap(kBattle));
  ASSERT_TRUE(Pump(s, [&] { return s.SceneName() == "Arena"; })) << s.SceneName();
  ASSERT_NE(DataController::DataCompetitor, nullptr);
  EXPECT_EQ(DataController::DataCompetitor->userID, "gs-bao");
  EXPECT_EQ(DataController::DataCompetitor->userData.nickName, "Bao");
  EXPECT_EQ(GameManager::pointTeam1, 1000);
  ASSERT_TRUE(s.Find("Canvas/HeaderTeam1/TextNickName") != nullptr);

  // The match is fought to its end; the result screen posts the outcome and shows the service's
  // point change.
  ClearArena* board = nullptr;
  ASSERT_TRUE(Pump(s, [&] {
    board = gk::FindObjectOfType<ClearArena>();
    return board != nullptr && board->pointChange != 0;
  }, 400)) << "no answered result";
  const int victory = board->victory;
  const int change = board->pointChange;
  EXPECT_EQ(change, victory == 1 ? 16 : -16);  // equal points: half of K
  // The same result again is refused: the match was applied once.
  auto again = gk::Http::Send(ArenaService::Result(ArenaService::BaseUrl(), GameManager::userId, victory));
  ASSERT_TRUE(Pump(s, [&] { return again->isDone(); }));
  EXPECT_FALSE(ArenaService::ReadResult(*again).has_value());

  EXPECT_EQ(RankedPoints("gs-mai"), 1000 + change);
  EXPECT_EQ(RankedPoints("gs-bao"), 1000 - change);
  const auto mine = Ask(ArenaService::kHistory, "gs-mai");
  const auto theirs = Ask(ArenaService::kHistory, "gs-bao");
  ASSERT_EQ(mine["topHistoryArena"].size(), 1u) << mine.dump();
  ASSERT_EQ(theirs["topHistoryArena"].size(), 1u) << theirs.dump();
  EXPECT_EQ(mine["topHistoryArena"][0]["pointChange"], change);
  EXPECT_EQ(mine["topHistoryArena"][0]["victory"], victory);
  EXPECT_EQ(mine["topHistoryArena"][0]["name"], "Bao");
  EXPECT_EQ(theirs["topHistoryArena"][0]["pointChange"], -change);
  EXPECT_EQ(theirs["topHistoryArena"][0]["victory"], 1 - victory);
  EXPECT_EQ(theirs["topHistoryArena"][0]["name"], "Mai");

  // Continue: back through Loading to the hub, which opens the lobby again with the new points.
  GameManager::pointTeam0 = 0;
  const std::string result = victory == 1 ? "systemWinArena" : "systemLoseArena";
  ASSERT_TRUE(s.Tap("CanvasResult/PointMid/" + result + "/BtnContinue"));
  ASSERT_TRUE(Pump(s, [&] { return s.SceneName() == "Main" && s.Find(kBattle) != nullptr; }, 20)) << s.SceneName();
  ASSERT_TRUE(Pump(s, [] { return GameManager::pointTeam0 > 0; })) << "the second upload was not answered";
  s.StepFrames(2);
  ASSERT_TRUE(Idle(s));
  EXPECT_EQ(GameManager::pointTeam0, 1000 + change);
  auto* points = s.Find("Canvas/PointHigh/systemArena/Frame/Board/BgPoints/Text");
  ASSERT_NE(points, nullptr);
  ASSERT_NE(points->GetComponent<gk::Text>(), nullptr);
  EXPECT_EQ(points->GetComponent<gk::Text>()->text, std::to_string(1000 + change));
}

}  // namespace
