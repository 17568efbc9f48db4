// The arena endpoints of the web service: the real server on a loopback port over a real SQLite
// database, with the service's clock in the test's hands.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/clock/DateTime.h"
#include "tests/state/state_test_support.h"
#include "tests/webservice/service_support.h"
#include "webservice/service/ArenaRoutes.h"

namespace {

using Json = nlohmann::ordered_json;
using servicetest::Auth;
using servicetest::Bearer;

constexpr const char* kAdminKey = "arena-test-admin-key";
constexpr std::int64_t kStart = 1'800'000'000 - 1'800'000'000 % 86400 + 3600;  // 01:00 UTC of some day

// A snapshot: `heroes` heroes in each team (ids kept apart per team), nickname and avatar.
std::string Snapshot(const std::string& nick, int avatar = 3, int heroes = 2) {
  Json teams[3];
  for (int t = 0; t < 3; ++t) {
    teams[t] = Json::array();
    for (int slot = 0; slot < 9; ++slot) teams[t].push_back(slot < heroes ? t * 5 + slot : -1);
  }
  return Json{{"avatar", avatar},
              {"idDragonBattle", 1},
              {"nickName", nick},
              {"idHeroesBattleArena1", teams[0]},
              {"idHeroesBattleArena2", teams[1]},
              {"idHeroesBattleArena3", teams[2]},
              {"ListHeroInfo", Json::array({Json{{"id", 0}, {"level", 1}}})},
              {"ItemBags", Json::array()},
              {"ListDragonInfo", Json::array({Json{{"id", 1}}})}}
      .dump();
}

class ArenaEndpoints : public servicetest::ServiceTest {
 protected:
  gkservice::ServiceOptions ArenaOptions() {
    auto o = Options();
    o.clock = [this] { return now.load(); };
    o.adminKey = kAdminKey;
    o.seasonSeconds = 7 * 86400;
    return o;
  }
  void SetUp() override { Start(ArenaOptions()); }

  struct Reply {
    int status = 0;
    std::string body;
    Json json() const { return Json::parse(body, nullptr, false); }
  };
  static Reply Of(const httplib::Result& r) { return r ? Reply{r->status, r->body} : Reply{-1, "<no reply>"}; }

  Reply Upload(const std::string& id, const std::string& data, int isBlock = 0, const std::string& as = "") {
    return Of(client->Post("/Vantorel/InitPvPData.php", Auth(as.empty() ? id : as),
                           httplib::Params{{"userID", id}, {"userName", "User " + id}, {"userData", data},
                                           {"isBlock", std::to_string(isBlock)}}));
  }
  Json Join(const std::string& id, int avatar = 3) { return Upload(id, Snapshot("Nick " + id, avatar)).json(); }
  Reply Bot(const std::string& id, int points, const std::string& data = "", const std::string& key = kAdminKey) {
    return Of(client->Post("/Vantorel/InitPvPBot.php", {{"Authorization", "Bearer " + key}},
                           httplib::Params{{"userID", id}, {"userName", id},
                                           {"userData", data.empty() ? Snapshot("Bot " + id, 7) : data},
                                           {"isBlock", "0"}, {"points", std::to_string(points)}}));
  }
  // GET <endpoint>?userID=<id> with the token of `as` (default: the id's own).
  Reply Get(const std::string& endpoint, const std::string& id, const std::string& as = "") {
    return Of(client->Get(("/Vantorel/" + endpoint + "?userID=" + id).c_str(), Auth(as.empty() ? id : as)));
  }
  Reply Competitor(const std::string& id) { return Get("PVPCompetitor.php", id); }
  Reply Result(const std::string& id, int victory, const std::string& as = "") {
    return Of(client->Post(("/Vantorel/PVPResult.php?userID=" + id).c_str(), Auth(as.empty() ? id : as),
                           httplib::Params{{"victory", std::to_string(victory)}}));
  }
  Json Ranking() { return Json::parse(client->Get("/Vantorel/PVPRanking.php?getTopRank")->body); }
  // Points by id, from the ranking.
  std::map<std::string, int> Points() {
    std::map<std::string, int> out;
    const Json ranking = Ranking();
    for (const auto& row : ranking["topRanking"]) out[row["userID"]] = row["points"];
    return out;
  }
  Json History(const std::string& id) { return Get("PVPHistory.php", id).json()["topHistoryArena"]; }

  std::atomic<std::int64_t> now{kStart};
};

// [SECTION] Points

TEST(ArenaElo, ChangesFollowTheExpectedScore) {
  struct Case {
    int own, other;
    bool won;
    int change;
  };
  const Case cases[] = {
      {1000, 1000, true, 16},  {1000, 1000, false, -16}, {1000, 1400, true, 29}, {1400, 1000, true, 3},
      {1400, 1000, false, -29}, {2400, 1000, true, 1},    // the expected score rounds the win to 0: at least +1
      {1000, 2400, false, 0},   {0, 0, false, -16},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gkservice::ArenaEloChange(c.own, c.other, c.won), c.change) << c.own << " v " << c.other << " " << c.won;
}

TEST_F(ArenaEndpoints, ANewPlayerStartsAtAThousandWithFiveBattlesADay) {
  const Json me = Join("p1");
  EXPECT_EQ(me["userID"], "p1");
  EXPECT_EQ(me["userData"]["nickName"], "Nick p1");
  EXPECT_EQ(me["energy"], 5);
  EXPECT_EQ(me["points"], 1000);
  EXPECT_EQ(me["currentRank"], 1);
  EXPECT_EQ(me["oldRank"], -1);
  EXPECT_EQ(me["isBlock"], 0);
  ASSERT_EQ(Bot("Boss_1", 1000).body, "1");
  // Each competitor costs one, below zero too (a video battle).
  for (int expected = 4; expected >= -2; --expected) {
    ASSERT_EQ(Competitor("p1").status, 200);
    EXPECT_EQ(Join("p1")["energy"], expected);
  }
  now += 86400 - 3600 - 1;  // 23:59:59 the same day
  EXPECT_EQ(Join("p1")["energy"], -2);
  now += 1;  // the UTC day changes
  EXPECT_EQ(Join("p1")["energy"], 5);
}

TEST_F(ArenaEndpoints, TheCompetitorIsAmongTheTenNearestNeverOneselfAndNotTheLastAgain) {
  // Bots 10 points apart from 1000 up; one with a team missing and one barred, both nearest.
  for (int i = 0; i < 16; ++i) ASSERT_EQ(Bot("Boss_" + std::to_string(i), 1000 + 10 * i).body, "1");
  ASSERT_EQ(Bot("Boss_empty", 1000, Snapshot("Empty", 1, 0)).body, "1");
  ASSERT_EQ(Upload("barred", Snapshot("Barred"), 1).status, 200);
  Join("p1");
  std::set<std::string> ten;
  for (int i = 0; i < 10; ++i) ten.insert("Boss_" + std::to_string(i));
  std::string last;
  std::set<std::string> seen;
  for (int draw = 0; draw < 40; ++draw) {
    const Json rival = Competitor("p1").json();
    ASSERT_TRUE(rival.is_object()) << draw;
    const std::string id = rival["userID"];
    EXPECT_TRUE(ten.count(id)) << id;
    EXPECT_NE(id, last);
    EXPECT_EQ(rival["userData"]["nickName"], "Bot " + id);
    EXPECT_EQ(rival["userData"]["idHeroesBattleArena1"].size(), 9u);
    EXPECT_EQ(rival.size(), 4u);  // userID, userName, userData, points
    ASSERT_EQ(Result("p1", 0).status, 200);  // report it: the points stay near the start
    Bot(id, 1000 + 10 * std::stoi(id.substr(5)));  // and put the bot back where it was
    last = id;
    seen.insert(id);
  }
  EXPECT_GT(seen.size(), 3u);  // drawn, not always the nearest
}

TEST_F(ArenaEndpoints, WithNoOneElseTheCompetitorIsNullAndCostsNothing) {
  Join("p1");
  ASSERT_EQ(Bot("Boss_empty", 1000, Snapshot("Empty", 1, 0)).body, "1");
  EXPECT_EQ(Competitor("p1").body, "null");
  EXPECT_EQ(Join("p1")["energy"], 5);
  // One other: drawn every time, the last opponent or not.
  Join("p2");
  EXPECT_EQ(Competitor("p1").json()["userID"], "p2");
  EXPECT_EQ(Competitor("p1").json()["userID"], "p2");
}

TEST_F(ArenaEndpoints, AResultMovesBothPlayersPointsAndHistoriesOppositeWays) {
  Join("p1", 4);
  Join("p2", 9);
  ASSERT_EQ(Competitor("p1").json()["userID"], "p2");
  EXPECT_EQ(Result("p1", 1).body, "16");
  EXPECT_EQ(Points(), (std::map<std::string, int>{{"p1", 1016}, {"p2", 984}}));
  EXPECT_EQ(History("p1").dump(), R"([{"avatar":9,"name":"Nick p2","pointChange":16,"victory":1}])");
  EXPECT_EQ(History("p2").dump(), R"([{"avatar":4,"name":"Nick p1","pointChange":-16,"victory":0}])");
  // And a loss, from the other side.
  ASSERT_EQ(Competitor("p2").json()["userID"], "p1");
  const int change = gkservice::ArenaEloChange(984, 1016, false);
  EXPECT_EQ(Result("p2", 0).body, std::to_string(change));
  EXPECT_EQ(Points(), (std::map<std::string, int>{{"p1", 1016 - change}, {"p2", 984 + change}}));
  EXPECT_EQ(History("p2").back()["pointChange"], change);
  EXPECT_EQ(History("p1").back()["pointChange"], -change);
  EXPECT_EQ(History("p1").back()["victory"], 1);
  EXPECT_EQ(Join("p1")["points"], 1016 - change);  // the lobby shows the new points
}

TEST_F(ArenaEndpoints, AResultAppliesOnlyToTheIssuedMatchAndOnlyOnce) {
  Join("p1");
  Join("p2");
  EXPECT_EQ(Result("p1", 1).status, 409);  // no match issued
  ASSERT_EQ(Competitor("p1").status, 200);
  EXPECT_EQ(Result("p1", 1, "p2").status, 401);  // another account's token
  EXPECT_EQ(Result("p2", 1).status, 409);        // the defender has no match to report
  EXPECT_EQ(Result("p1", 1).body, "16");
  const Reply again = Result("p1", 1);
  EXPECT_EQ(again.status, 409);
  EXPECT_EQ(again.body, "error at PVPResult.php: no match waits for a result");
  EXPECT_EQ(Points(), (std::map<std::string, int>{{"p1", 1016}, {"p2", 984}}));
  EXPECT_EQ(History("p1").size(), 1u);
  for (const char* victory : {"2", "x", ""}) {
    ASSERT_EQ(Competitor("p1").status, 200);
    auto r = client->Post("/Vantorel/PVPResult.php?userID=p1", Auth("p1"), httplib::Params{{"victory", victory}});
    EXPECT_EQ(r->status, 400) << victory;
  }
}

TEST_F(ArenaEndpoints, AnUnreportedMatchIsLostWhenTheNextCompetitorIsIssued) {
  Join("p1");
  Join("p2");
  ASSERT_EQ(Competitor("p1").json()["userID"], "p2");
  // The game closed mid-battle: nothing reported. The next competitor settles it as a loss.
  ASSERT_EQ(Competitor("p1").json()["userID"], "p2");
  EXPECT_EQ(Points(), (std::map<std::string, int>{{"p1", 984}, {"p2", 1016}}));
  EXPECT_EQ(History("p1").dump(), R"([{"avatar":3,"name":"Nick p2","pointChange":-16,"victory":0}])");
  // The new match takes the result; the old one is closed.
  EXPECT_EQ(Result("p1", 1).body, std::to_string(gkservice::ArenaEloChange(984, 1016, true)));
  EXPECT_EQ(Result("p1", 1).status, 409);
}

TEST_F(ArenaEndpoints, PointsNeverGoBelowZero) {
  ASSERT_EQ(Bot("Boss_0", 5).body, "1");
  ASSERT_EQ(Bot("Boss_1", 5).body, "1");
  // A loss takes at most what the loser has, and the winner gets what it lost.
  ASSERT_EQ(Competitor("Boss_0").json()["userID"], "Boss_1");
  EXPECT_EQ(Result("Boss_0", 0).body, "-5");
  EXPECT_EQ(Points(), (std::map<std::string, int>{{"Boss_0", 0}, {"Boss_1", 10}}));
  // A win over a player at 0 still counts, and takes nothing from it.
  ASSERT_EQ(Competitor("Boss_1").json()["userID"], "Boss_0");
  EXPECT_EQ(Result("Boss_1", 1).body, "16");
  EXPECT_EQ(Points(), (std::map<std::string, int>{{"Boss_0", 0}, {"Boss_1", 26}}));
  EXPECT_EQ(History("Boss_0").back()["pointChange"], 0);
}

// [SECTION] Seasons, ranking and history

TEST_F(ArenaEndpoints, ASeasonEndsWithRanksClaimableOnceAndPointsHalfwayBack) {
  Restart([this](gkservice::ServiceOptions& o) {
    o = ArenaOptions();
    o.seasonSeconds = 3600;
  });
  Join("p1");
  Join("p2");
  Bot("Boss_1", 1200);
  Bot("Boss_2", 801);
  const Json season = Get("PvPRewardInfo.php", "p1").json();
  EXPECT_EQ(season["oldRank"], -1);
  EXPECT_EQ(season["currentRank"], 2);  // p1 and p2 share rank 2
  EXPECT_EQ(season["currentTime"], "2027-01-15T01:00:00Z");
  EXPECT_EQ(season["endTime"], "2027-01-15T02:00:00Z");
  EXPECT_EQ(Get("PVPClaimReward.php", "p1").body, "-1");  // nothing to claim yet
  now += 3600;  // the season ends
  const Json after = Get("PvPRewardInfo.php", "p1").json();
  EXPECT_EQ(after["oldRank"], 2);
  EXPECT_EQ(after["endTime"], "2027-01-15T03:00:00Z");
  // Halfway back to 1000, the half rounded toward 1000.
  EXPECT_EQ(Points(), (std::map<std::string, int>{{"Boss_1", 1100}, {"Boss_2", 901}, {"p1", 1000}, {"p2", 1000}}));
  EXPECT_EQ(Get("PVPClaimReward.php", "p1").body, "2");
  EXPECT_EQ(Get("PVPClaimReward.php", "p1").body, "-1");  // once
  EXPECT_EQ(Get("PvPRewardInfo.php", "p1").json()["oldRank"], -1);
  // Seasons missed while nobody asked end all at once; the unclaimed rank is the latest season's.
  // By the last of them every total is back at 1000, and all share rank 1.
  now += 10 * 3600 + 5;
  EXPECT_EQ(Get("PvPRewardInfo.php", "p2").json()["oldRank"], 1);
  EXPECT_EQ(Get("PvPRewardInfo.php", "p2").json()["endTime"], "2027-01-15T13:00:00Z");
  EXPECT_EQ(Points()["Boss_1"], 1000);
  // The game's date parser reads both times.
  EXPECT_TRUE(gk::DateTime::Parse(after["currentTime"]));
  EXPECT_TRUE(gk::DateTime::Parse(after["endTime"]));
}

TEST_F(ArenaEndpoints, TheRankingIsTheTopFiftyByPoints) {
  for (int i = 0; i < 55; ++i) ASSERT_EQ(Bot("Boss_" + std::to_string(i), 1000 + (i % 11) * 7).body, "1");
  Upload("barred", Snapshot("Barred"), 1);
  const Json rows = Ranking()["topRanking"];
  ASSERT_EQ(rows.size(), 50u);
  for (size_t i = 1; i < rows.size(); ++i) {
    const int a = rows[i - 1]["points"], b = rows[i]["points"];
    EXPECT_TRUE(a > b || (a == b && rows[i - 1]["userID"] < rows[i]["userID"])) << i;
  }
  EXPECT_EQ(rows[0]["points"], 1070);
  // A row carries the name and picture, not the whole team.
  EXPECT_EQ(rows[0]["userData"].dump(), R"({"avatar":7,"nickName":"Bot )" + rows[0]["userID"].get<std::string>() + "\"}");
  for (const auto& row : rows) EXPECT_NE(row["userID"], "barred");
  EXPECT_EQ(client->Get("/Vantorel/PVPRanking.php")->status, 400);
}

TEST_F(ArenaEndpoints, TheHistoryAnswersTheLastTwentyOldestFirst) {
  Join("p1");
  Join("p2");
  for (int i = 0; i < 23; ++i) {
    ASSERT_EQ(Competitor("p1").status, 200);
    ASSERT_EQ(Result("p1", i % 2).status, 200);
  }
  const Json history = History("p1");
  ASSERT_EQ(history.size(), 20u);
  EXPECT_EQ(history.front()["victory"], 1);  // the fourth battle, won
  EXPECT_EQ(history.back()["victory"], 0);   // the last, lost
  EXPECT_EQ(Get("PVPHistory.php", "nobody").body, "null");
  EXPECT_EQ(Get("PvPRewardInfo.php", "nobody").body, "null");
  EXPECT_EQ(Competitor("nobody").body, "null");
}

// [SECTION] Refusals

TEST_F(ArenaEndpoints, ABarredPlayerStaysBarred) {
  Join("p1");
  Join("p2");
  EXPECT_EQ(Upload("p2", Snapshot("Other"), 1).json()["isBlock"], 1);
  const Json later = Upload("p2", Snapshot("Again"), 0).json();
  EXPECT_EQ(later["isBlock"], 1);
  EXPECT_EQ(later["userData"]["nickName"], "Nick p2");  // the barred team is not stored
  EXPECT_EQ(Competitor("p2").body, "null");
  EXPECT_EQ(Competitor("p1").body, "null");  // never drawn
}

// Every request for an account needs that account's token: refused, nothing changes.
TEST_F(ArenaEndpoints, TokensAreCheckedOnEveryAccountRequest) {
  Join("p1");
  Join("p2");
  ASSERT_EQ(Competitor("p1").status, 200);
  const std::pair<const char*, httplib::Headers> refused[] = {
      {"missing", {}},
      {"expired", {{"Authorization", Bearer("p1", -5)}}},
      {"badly signed", {{"Authorization", Bearer("p1", 600, "another key")}}},
      {"another account's", {{"Authorization", Bearer("p2")}}},
  };
  const std::string before = Join("p1").dump() + Join("p2").dump();
  for (const auto& [name, headers] : refused) {
    for (const char* endpoint : {"PvPRewardInfo.php", "PVPCompetitor.php", "PVPHistory.php", "PVPClaimReward.php"}) {
      auto r = client->Get(("/Vantorel/" + std::string(endpoint) + "?userID=p1").c_str(), headers);
      EXPECT_EQ(r->status, 401) << name << " " << endpoint;
    }
    auto result = client->Post("/Vantorel/PVPResult.php?userID=p1", headers, httplib::Params{{"victory", "1"}});
    EXPECT_EQ(result->status, 401) << name;
    auto upload = client->Post("/Vantorel/InitPvPData.php", headers,
                               httplib::Params{{"userID", "p1"}, {"userName", "X"}, {"userData", Snapshot("Stolen")},
                                               {"isBlock", "1"}});
    EXPECT_EQ(upload->status, 401) << name;
    EXPECT_EQ(upload->body.rfind("error at InitPvPData.php: the identity token is", 0), 0u) << upload->body;
  }
  EXPECT_EQ(Join("p1").dump() + Join("p2").dump(), before);  // nothing changed
  EXPECT_EQ(Result("p1", 1).body, "16");  // the match still waits for its own player
}

TEST_F(ArenaEndpoints, TheBotEndpointNeedsTheAdministratorKey) {
  EXPECT_EQ(Bot("Boss_1", 1000, "", "wrong").status, 401);
  EXPECT_EQ(Of(client->Post("/Vantorel/InitPvPBot.php", httplib::Params{{"userID", "Boss_2"}})).status, 401);
  EXPECT_EQ(Of(client->Post("/Vantorel/InitPvPBot.php", Auth("Boss_3"),
                            httplib::Params{{"userID", "Boss_3"}, {"userName", "Boss_3"}, {"userData", Snapshot("B")},
                                            {"isBlock", "0"}, {"points", "1000"}}))
                .status,
            401);  // a player's token is not the key
  EXPECT_TRUE(Points().empty());
  EXPECT_EQ(Bot("Boss_1", 1042).body, "1");
  EXPECT_EQ(Points(), (std::map<std::string, int>{{"Boss_1", 1042}}));
  // A bot does not take over a player's id, nor a player a bot's.
  Join("p1");
  EXPECT_EQ(Bot("p1", 5).status, 409);
  EXPECT_EQ(Upload("Boss_1", Snapshot("Mine")).status, 409);
  EXPECT_EQ(Points(), (std::map<std::string, int>{{"Boss_1", 1042}, {"p1", 1000}}));
  // Without the service's key the endpoint does not exist.
  Restart([](gkservice::ServiceOptions& o) { o.adminKey.clear(); });
  EXPECT_EQ(Bot("Boss_1", 1000, "", "").status, 404);
  EXPECT_EQ(Bot("Boss_1", 1000).status, 404);
}

TEST_F(ArenaEndpoints, HostileSnapshotsAndFormsAreRefusedAndNothingIsStored) {
  auto with = [](const std::function<void(Json&)>& change) {
    Json j = Json::parse(Snapshot("Nick"));
    change(j);
    return j.dump();
  };
  const std::pair<const char*, std::string> snapshots[] = {
      {"not JSON", "{\"avatar\":"},
      {"not an object", "[1]"},
      {"nested too deep", R"({"ListHeroInfo":[)" + std::string(40, '[') + std::string(40, ']') + "]}"},
      {"a team of eight", with([](Json& j) { j["idHeroesBattleArena1"].erase(0); })},
      {"hero id 32", with([](Json& j) { j["idHeroesBattleArena2"][0] = 32; })},
      {"hero id -2", with([](Json& j) { j["idHeroesBattleArena2"][0] = -2; })},
      {"a text for an id", with([](Json& j) { j["idHeroesBattleArena3"][0] = "1"; })},
      {"six heroes", with([](Json& j) { j["idHeroesBattleArena1"] = {0, 1, 2, 3, 4, 5, -1, -1, -1}; })},
      {"one hero twice", with([](Json& j) { j["idHeroesBattleArena1"] = {0, 0, -1, -1, -1, -1, -1, -1, -1}; })},
      {"a team missing", with([](Json& j) { j.erase("idHeroesBattleArena3"); })},
      {"dragon kind 5", with([](Json& j) { j["idDragonBattle"] = 5; })},
      {"avatar -1", with([](Json& j) { j["avatar"] = -1; })},
      {"nickname too long", with([](Json& j) { j["nickName"] = std::string(65, 'n'); })},
      {"hero list not records", with([](Json& j) { j["ListHeroInfo"] = {1, 2}; })},
      {"no item list", with([](Json& j) { j.erase("ItemBags"); })},
      {"unknown member", with([](Json& j) { j["points"] = 99999; })},
  };
  for (const auto& [name, data] : snapshots) {
    const Reply r = Upload("p1", data);
    EXPECT_EQ(r.status, 400) << name;
    EXPECT_EQ(r.body.rfind("error at InitPvPData.php: userData is not an arena snapshot", 0), 0u) << name << ": " << r.body;
    const Reply bot = Bot("Boss_1", 1000, data);
    EXPECT_EQ(bot.status, 400) << name;
  }
  const std::pair<const char*, httplib::Params> forms[] = {
      {"no isBlock", {{"userID", "p1"}, {"userName", "n"}, {"userData", Snapshot("n")}}},
      {"isBlock 2", {{"userID", "p1"}, {"userName", "n"}, {"userData", Snapshot("n")}, {"isBlock", "2"}}},
      {"userID twice", {{"userID", "p1"}, {"userID", "p1"}, {"userName", "n"}, {"userData", Snapshot("n")}, {"isBlock", "0"}}},
      {"userName too long", {{"userID", "p1"}, {"userName", std::string(600, 'n')}, {"userData", Snapshot("n")}, {"isBlock", "0"}}},
  };
  for (const auto& [name, form] : forms)
    EXPECT_EQ(Of(client->Post("/Vantorel/InitPvPData.php", Auth("p1"), form)).status, 400) << name;
  EXPECT_EQ(Of(client->Post("/Vantorel/InitPvPData.php", Auth("p1"), "userID=p1", "text/plain")).status, 400);
  EXPECT_EQ(Get("PvPRewardInfo.php", "p1").body, "null");  // never stored
  EXPECT_TRUE(Points().empty());
  // Ids are data, even ones shaped like SQL.
  const std::string id = "x'); DROP TABLE arena_player; --";
  EXPECT_EQ(Upload(id, Snapshot("Q")).json()["userID"], id);
  EXPECT_EQ(Points().size(), 1u);
}

TEST_F(ArenaEndpoints, TheArenaOutlivesARestartOnTheSameFile) {
  statetest::TempDir dir;
  Restart([&](gkservice::ServiceOptions& o) {
    o = ArenaOptions();
    o.dbPath = (dir.path() / "service.sqlite3").string();
  });
  Join("p1");
  Join("p2");
  ASSERT_EQ(Competitor("p1").status, 200);
  Restart([&](gkservice::ServiceOptions& o) {
    o = ArenaOptions();
    o.dbPath = (dir.path() / "service.sqlite3").string();
  });
  EXPECT_EQ(Result("p1", 1).body, "16");
  EXPECT_EQ(Join("p2")["points"], 984);
}

}  // namespace
