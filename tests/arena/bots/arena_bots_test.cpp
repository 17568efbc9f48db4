// The bot seeding tool against a scripted service: the order of the registrations, each bot's
// snapshot, an empty range, Space during a pass, and a refused administrator key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "arena/bots/AddBotArenaToServer.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/input/Input.h"
#include "tests/arena/arena_support.h"

namespace {

using namespace arenatest;

// Adds to the arena fixture a key file of its own and a way to build the tool over a chosen range
// of bots.
class ArenaBots : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    keyFile = std::filesystem::temp_directory_path() / ("gk-bots-" + std::to_string(::getpid()) + ".key");
    // The temporary stream closes at the end of the statement, so the key is on disk before a tool
    // exists. It is written with a line end, which the expected header does not have.
    std::ofstream(keyFile) << "s3cret-admin\n";
    gk::Settings::Override("arenaAdminKeyFile", keyFile.string());
  }
  void TearDown() override {
    std::filesystem::remove(keyFile);
    ArenaTest::TearDown();
  }
  // Makes the tool for bots `min` up to but not including `max`: 0 and 3 give Boss_0, Boss_1 and
  // Boss_2. The settings and the inactive pass-done child are in place before the component is
  // added, so they are there from its first frame.
  AddBotArenaToServer* Tool(int min, int max) {
    gk::Settings::Override("arenaBotMin", std::to_string(min));
    gk::Settings::Override("arenaBotMax", std::to_string(max));
    gk::GameObject* go = gk::GameObject::Create(AddBotArenaToServer::kObject);
    gk::GameObject::Create(AddBotArenaToServer::kPassDone, &go->transform())->SetActive(false);
    auto* tool = go->AddComponent<AddBotArenaToServer>();
    Frames(1);
    return tool;
  }
  // The frame after the press gives the tool its chance to see the key.
  static void Space() {
    gk::Input::PressKey(gk::KeyCode::Space);
    Frames(1);
  }
  // Lists the user ids in the order the requests were sent, over the whole test, so a second pass
  // adds to the first.
  std::vector<std::string> Users() const {
    std::vector<std::string> out;
    for (const auto& r : fake->requests())
      for (const auto& f : r.form)
        if (f.name == "userID") out.push_back(f.value);
    return out;
  }
  // Returns a marker for a missing field, so it can't be mistaken for a field sent empty.
  static std::string Field(const gk::HttpRequestParams& r, const std::string& name) {
    for (const auto& f : r.form)
      if (f.name == name) return f.value;
    return "<none>";
  }
  std::filesystem::path keyFile;
};

TEST_F(ArenaBots, OnePressRegistersEachBotAfterThePreviousReply) {
  AddBotArenaToServer* tool = Tool(0, 3);
  // Replies now wait for Respond, which lets the test look at the tool between a request and its
  // answer.
  fake->hold = true;
  Space();
  EXPECT_TRUE(tool->Running());
  // With n - 1 replies given, exactly n requests may exist. The extra press falls while Boss_1 is
  // unanswered; a second pass would show up as too many requests in the third round or as repeated
  // names below.
  for (int n = 1; n <= 3; ++n) {
    Frames(2);
    ASSERT_EQ(fake->requests().size(), static_cast<size_t>(n)) << "bot " << n - 1 << " waits for the reply before it";
    if (n == 2) Space();  // ignored: no second pass
    ASSERT_TRUE(fake->Respond(AddBotArenaToServer::kEndpoint, FakeHttpTransport::Text("ok")));
  }
  Frames(3);
  EXPECT_EQ(Users(), (std::vector<std::string>{"Boss_0", "Boss_1", "Boss_2"}));
  EXPECT_FALSE(tool->Running());
  EXPECT_EQ(tool->registered(), 3);
  // Tool() made this child inactive, so the pass must have switched it on.
  EXPECT_TRUE(tool->transform().Find(AddBotArenaToServer::kPassDone)->gameObject()->activeSelf());

  for (const auto& r : fake->requests()) {
    SCOPED_TRACE(Field(r, "userID"));
    EXPECT_EQ(r.method, gk::HttpMethod::Post);
    EXPECT_EQ(r.url, std::string(kBase) + "InitPvPBot.php");
    ASSERT_EQ(r.form.size(), 5u);
    const char* names[] = {"userID", "userName", "userData", "isBlock", "points"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(r.form[i].name, names[i]);
    EXPECT_EQ(Field(r, "userName"), Field(r, "userID"));
    EXPECT_EQ(Field(r, "isBlock"), "0");
    // A missing field would come back as the marker, on which stoi throws, so the test fails here
    // too.
    const int points = std::stoi(Field(r, "points"));
    EXPECT_GE(points, 1000);
    EXPECT_LT(points, 1100);
    // Compares the whole list, so one extra header, or a line end left on the key, fails it.
    EXPECT_EQ(r.headers, (std::vector<gk::HttpHeader>{{"Authorization", "Bearer s3cret-admin"}}));

    const auto bot = nlohmann::json::parse(Field(r, "userData"));
    EXPECT_GE(bot["avatar"].get<int>(), 0);
    EXPECT_LT(bot["avatar"].get<int>(), 15);
    EXPECT_GE(bot["idDragonBattle"].get<int>(), 0);
    EXPECT_LT(bot["idDragonBattle"].get<int>(), 5);
    EXPECT_FALSE(bot["nickName"].get<std::string>().empty());
    // One set serves all three teams, so a hero placed in two different teams is caught as well as
    // one repeated within a team. Five heroes a team makes 15 distinct ids out of 0..31.
    std::set<int> heroes;
    for (const char* team : {"idHeroesBattleArena1", "idHeroesBattleArena2", "idHeroesBattleArena3"}) {
      const auto slots = bot[team].get<std::vector<int>>();
      ASSERT_EQ(slots.size(), 9u) << team;
      int n = 0;
      for (int id : slots) {
        if (id == -1) continue;
        ++n;
        EXPECT_TRUE(id >= 0 && id < 32) << id;
        EXPECT_TRUE(heroes.insert(id).second) << "hero " << id << " twice";
      }
      EXPECT_EQ(n, 5) << team;
    }
    const auto& list = bot["ListHeroInfo"];
    ASSERT_EQ(list.size(), 62u);
    // A record's place in the list is its id, which is what lets the checks below pick heroes by
    // index.
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i]["id"].get<int>(), static_cast<int>(i));
      EXPECT_EQ(list[i]["isUnlock"].get<int>(), 1);
      EXPECT_EQ(list[i]["level"].get<int>(), 1);
      EXPECT_EQ(list[i]["star"].get<int>(), 0);
      EXPECT_EQ(list[i]["levelSkill"].get<std::vector<int>>(), (std::vector<int>{1, 0, 0}));
    }
    // Kind 0 of each family has tiers 0..2, the others 1..2; the named heroes stand at 55..61.
    EXPECT_EQ(list[0]["tier"].get<int>(), 0);
    // Indexes 0 to 2 hold the three tiers of kind 0, so index 3 is the first record of kind 1,
    // starting at tier 1.
    EXPECT_EQ(list[3]["typeInClass"].get<int>(), 1);
    EXPECT_EQ(list[3]["tier"].get<int>(), 1);
    EXPECT_EQ(list[55]["typeClass"].get<int>(), 5);
    // The last of the named heroes: 61 - 55 = 6.
    EXPECT_EQ(list[61]["typeInClass"].get<int>(), 6);
    EXPECT_TRUE(bot["ItemBags"].empty());
    ASSERT_EQ(bot["ListDragonInfo"].size(), 5u);
    for (int d = 0; d < 5; ++d) {
      EXPECT_EQ(bot["ListDragonInfo"][d]["type"].get<int>(), d);
      EXPECT_EQ(bot["ListDragonInfo"][d]["isUnlock"].get<int>(), 1);
    }
  }
}

TEST_F(ArenaBots, AnEmptyRangeRegistersNothing) {
  // Covers both ways a range can be empty: equal bounds, and a lower bound above the upper one.
  for (auto [min, max] : {std::pair{3, 3}, std::pair{5, 2}}) {
    AddBotArenaToServer* tool = Tool(min, max);
    Space();
    Frames(2);
    EXPECT_TRUE(fake->requests().empty()) << min << ".." << max;
    EXPECT_FALSE(tool->Running());
    // Removed before the next round, so that one press reaches a single tool.
    gk::Destroy(tool->gameObject());
    Frames(1);
  }
}

TEST_F(ArenaBots, ARefusedKeyIsLoggedAndThePassGoesOn) {
  // Opening the stream truncates the file, so this key replaces the one from SetUp.
  std::ofstream(keyFile) << "not-the-key\n";
  fake->ScriptAlways(AddBotArenaToServer::kEndpoint, FakeHttpTransport::Status(401, "the administrator key is required"));
  gk::LogCapture log;
  AddBotArenaToServer* tool = Tool(7, 9);
  Space();
  Frames(8);
  // Each bot appears once: a refusal is neither retried nor does it stop the pass, and the count
  // of registered bots stays at 0.
  EXPECT_EQ(Users(), (std::vector<std::string>{"Boss_7", "Boss_8"}));
  EXPECT_EQ(tool->registered(), 0);
  EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "Error : HTTP/1.1 401"));
  EXPECT_FALSE(log.Contains("not-the-key"));  // the key is never written out
  // Without any key file the tool says so and the service refuses the same way.
  gk::Settings::Override("arenaAdminKeyFile", "");
  fake->ScriptAlways(AddBotArenaToServer::kEndpoint, FakeHttpTransport::Status(401));
  // The same tool makes a second pass, so the changed setting has to take effect without building
  // it again.
  Space();
  Frames(8);
  EXPECT_TRUE(log.Contains(gk::LogLevel::Warning, "no administrator key"));
  EXPECT_TRUE(fake->requests().back().headers.empty());
}

// The shipped nickname table: 860 names, 824 distinct, 2..23 characters, 57 Thai, 50 CJK, the rest
// Latin with some accented letters.
TEST(ArenaBotNames, TheTableHasItsShape) {
  const auto names = AddBotArenaToServer::LoadNames();
  ASSERT_EQ(names.size(), 860u);
  // 36 of the 860 entries repeat an earlier name.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 824u);
  int thai = 0, cjk = 0, latin = 0, accented = 0;
  for (const std::string& n : names) {
    // Lengths are counted in code points, not bytes, as a Thai letter takes three bytes in UTF-8.
    // A name that isn't valid UTF-8 becomes empty and fails the lower bound.
    const std::u32string cps = gk::DecodeUtf8(n).value_or(U"");
    EXPECT_GE(cps.size(), 2u) << n;
    EXPECT_LE(cps.size(), 23u) << n;
    EXPECT_NE(n.front(), ' ') << n;
    EXPECT_NE(n.back(), ' ') << n;
    // A single character decides: one Thai or CJK letter puts the whole name in that group, while
    // Latin holds until a character outside its ranges turns up.
    bool isThai = false, isCjk = false, isLatin = true, isAccented = false;
    for (char32_t c : cps) {
      EXPECT_GE(c, U' ') << n;
      if (c >= 0x0E00 && c <= 0x0E7F) isThai = true;
      // The second range is Japanese kana, counted together with the Han characters.
      if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3040 && c <= 0x30FF)) isCjk = true;
      const bool extended = c >= 0x1E00 && c <= 0x1EFF;  // Vietnamese letters
      // Without the exception, a letter such as U+1EBF would lie above the limit and make a
      // Vietnamese name non-Latin.
      if (c >= 0x0250 && !extended) isLatin = false;
      if ((c >= 0x00C0 && c < 0x0250) || extended) isAccented = true;
    }
    thai += isThai ? 1 : 0;
    cjk += isCjk ? 1 : 0;
    latin += isLatin && !isThai && !isCjk ? 1 : 0;
    accented += isLatin && isAccented ? 1 : 0;
  }
  EXPECT_EQ(thai, 57);
  EXPECT_EQ(cjk, 50);
  // Comes to 753. A name in some other script would be counted in no group and leave this sum
  // short.
  EXPECT_EQ(latin, 860 - 57 - 50);
  EXPECT_GT(accented, 0);
}

}  // namespace
