// The arena protocol's pieces on their own: how the records read, how the season's span and clock
// come out, how a competitor's snapshot is brought into range and which pictures the ids name.
#include <gtest/gtest.h>

#include "arena/service/ArenaRecords.h"
#include "arena/service/ArenaService.h"
#include "arena/service/ArenaSnapshot.h"
#include "platform/core/Log.h"
#include "state/cloud/IdentityToken.h"
#include "tests/arena/arena_support.h"

namespace {

using arenatest::ArenaTest;
using arenatest::Reply;

// Checks the arena service's building blocks directly: JSON text read into records, season spans
// and clock strings, request building, reply parsing, the clean-up of a competitor's snapshot and
// picture names. No request is sent: builders are compared field by field, and reply parsers get a
// request object finished by hand. Most tests walk a table of cases, with SCOPED_TRACE naming the
// row that failed. The snapshot test runs on the ArenaTest fixture and compares against
// DataController's dragon list; the others use plain TEST.
TEST(ArenaRecords, ReadByNameSkippingUnknownMembersAndKeepingDefaultsForAbsentOnes) {
  auto me = ArenaRecords::Read<GetDataArenaServer>(
      R"({"points":1200,"extra":{"a":[1,2]},"energy":-2,"userData":{"nickName":"Lan","avatar":4,"more":1},"isBlock":1})");
  // ASSERT rather than EXPECT, because the lines below dereference the optional.
  ASSERT_TRUE(me.has_value());
  EXPECT_EQ(me->points, 1200);
  // The reader doesn't clamp: a negative energy arrives as it was sent.
  EXPECT_EQ(me->energy, -2);
  EXPECT_EQ(me->isBlock, 1);
  EXPECT_EQ(me->currentRank, 0);
  EXPECT_EQ(me->userData.nickName, "Lan");
  EXPECT_EQ(me->userData.avatar, 4);

  auto season = ArenaRecords::Read<GetRewardAndTimeArena>(R"({"currentTime":"2026-12-28T10:00:00Z"})");
  ASSERT_TRUE(season.has_value());
  EXPECT_EQ(season->oldRank, -1);  // absent: nothing to claim

  // A member of the wrong type costs only itself. The second entry's "x" can't become an int, so
  // pointChange stays 0, the entry remains in the list and one note is added.
  std::vector<std::string> notes;
  auto history = ArenaRecords::Read<TopHistoryArena>(
      R"({"topHistoryArena":[{"name":"a","pointChange":12,"victory":1},{"name":"b","pointChange":"x"}]})", nullptr, &notes);
  ASSERT_TRUE(history.has_value());
  ASSERT_EQ(history->topHistoryArena.size(), 2u);
  EXPECT_EQ(history->topHistoryArena[1]->pointChange, 0);
  EXPECT_EQ(notes.size(), 1u);

  // The root must be a complete JSON object. An array, a truncated object, null and a bare number
  // each give no record at all, unlike a bad member inside a valid one.
  for (const char* bad : {"[1,2]", "{", "null", "12"}) EXPECT_FALSE(ArenaRecords::Read<TopRanking>(bad).has_value()) << bad;
}

TEST(ArenaService, SeasonSpanAndClock) {
  struct Case {
    const char* now;
    const char* end;
    long long seconds;
    const char* clockAfterFirstTick;  // the first tick takes one second off at once
  };
  // Row one is 1 day, 1 h, 1 min and 1 s: 86400 + 3600 + 61 = 90061, and 90060 after the tick
  // reads 025:01:00. Row two spans 42 days less 7 hours, 1001 h, so the hours outgrow their three
  // digits instead of wrapping. It also shows that a date with a space and no Z is accepted. In
  // the last row the difference of 1.25 s is cut to 1; dropping the fraction from the start time
  // alone would give 2.
  const Case cases[] = {
      {"2026-12-28T10:00:00Z", "2026-12-29T11:01:01Z", 90061, "025:01:00"},
      {"2026-12-28 10:00:00", "2027-02-08 03:00:00", 1001LL * 3600, "1000:59:59"},
      {"2026-12-28T10:00:00Z", "2026-12-28T09:00:00Z", -3600, "000:00:00"},
      {"2026-12-28T10:00:00.75Z", "2026-12-28T10:00:02Z", 1, "000:00:00"},  // a fraction is dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    auto s = ArenaService::SeasonSeconds(GetRewardAndTimeArena{.currentTime = c.now, .endTime = c.end});
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(*s, c.seconds);
    // SeasonSeconds returns a finished season's span as a negative number, so the clamp to 0 is
    // made here before the clock formats it.
    EXPECT_EQ(ArenaService::SeasonClock(std::max(static_cast<float>(*s) - 1.0f, 0.0f)), c.clockAfterFirstTick);
  }
  EXPECT_FALSE(ArenaService::SeasonSeconds(GetRewardAndTimeArena{.currentTime = "soon", .endTime = "2026-12-28T10:00:00Z"}));
  // Steps across a minute border: 90059 s is 25 h (90000 s) plus 59 s.
  EXPECT_EQ(ArenaService::SeasonClock(90060.0f - 1.0f), "025:00:59");
}

TEST(ArenaService, RequestsOfTheProtocol) {
  const std::string base = arenatest::kBase;
  // Holds a space, a query separator, a slash and a two-byte UTF-8 letter, so an id pasted into
  // the URL unescaped would fail the comparison.
  const std::string id = "u 42&x/é";
  const std::string escaped = "u%2042%26x%2F%C3%A9";
  const std::vector<gk::HttpHeader> get = {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}};
  struct Case {
    gk::HttpRequestParams p;
    gk::HttpMethod method;
    std::string url;
  };
  const Case cases[] = {
      {ArenaService::Season(base, id), gk::HttpMethod::Get, base + "PvPRewardInfo.php?userID=" + escaped},
      {ArenaService::Competitor(base, id), gk::HttpMethod::Get, base + "PVPCompetitor.php?userID=" + escaped},
      {ArenaService::Ranking(base), gk::HttpMethod::Get, base + "PVPRanking.php?getTopRank"},
      {ArenaService::History(base, id), gk::HttpMethod::Get, base + "PVPHistory.php?userID=" + escaped},
      {ArenaService::Claim(base, id), gk::HttpMethod::Get, base + "PVPClaimReward.php?userID=" + escaped},
      {ArenaService::Upload(base, id, "Mai", "{}", 0), gk::HttpMethod::Post, base + "InitPvPData.php"},
      {ArenaService::Result(base, id, 1), gk::HttpMethod::Post, base + "PVPResult.php?userID=" + escaped},
  };
  // May be empty, in which case no request is expected to carry an Authorization header.
  const std::string auth = IdentityToken::AuthorizationHeader();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(c.p.method, c.method);
    EXPECT_EQ(c.p.url, c.url);
    std::vector<gk::HttpHeader> headers = c.method == gk::HttpMethod::Get ? get : std::vector<gk::HttpHeader>{};
    // The ranking names no account and carries no token.
    if (!auth.empty() && c.url.find("getTopRank") == std::string::npos) headers.push_back({"Authorization", auth});
    // Vectors compare in order, so the cache headers must come before Authorization. A POST is
    // expected to have no cache headers.
    EXPECT_EQ(c.p.headers, headers);
  }
  const auto upload = ArenaService::Upload(base, id, "Mai Lan", R"({"nickName":"A&B"})", 1);
  // The form keeps raw values in this order; escaping happens only in Body(), which writes a space
  // as + where the URL uses %20.
  EXPECT_EQ(upload.form, (std::vector<gk::FormField>{{"userID", id}, {"userName", "Mai Lan"},
                                                       {"userData", R"({"nickName":"A&B"})"}, {"isBlock", "1"}}));
  EXPECT_EQ(upload.Body(), "userID=u+42%26x%2F%C3%A9&userName=Mai+Lan&userData=%7B%22nickName%22%3A%22A%26B%22%7D&isBlock=1");
  // The account travels in the URL here, so the body holds the outcome alone.
  EXPECT_EQ(ArenaService::Result(base, id, 0).Body(), "victory=0");
}

TEST(ArenaService, BaseAddressIsTheSettingWithATrailingSlash) {
  gk::Settings::Override(ArenaService::kSetting, "http://host:1/Vantorel");
  EXPECT_EQ(ArenaService::BaseUrl(), "http://host:1/Vantorel/");
  gk::Settings::Override(ArenaService::kSetting, "http://host:1/Vantorel/");
  EXPECT_EQ(ArenaService::BaseUrl(), "http://host:1/Vantorel/");
  // Overrides outlive the test body, and no fixture is here to reset them for later tests.
  gk::Settings::ClearOverrides();
}

TEST(ArenaService, ClaimRepliesAreWholeNumbersAndResultRepliesLoseTheirFraction) {
  struct Case {
    Reply reply;
    std::optional<int> claim;
    bool failed;
    std::optional<int> result;
  };
  using F = arenatest::FakeHttpTransport;
  // A claim must be a non-negative int with nothing around it, so "-1", " 2" and a number too
  // large for int give none. A result may be negative and is cut toward zero: -7.8 gives -7 and
  // -0.5 gives 0, but "7." lacks a digit after the point and is refused. Only an HTTP or transport
  // error sets failed; unreadable text doesn't. The 500 row carries "0" to show that a failed
  // reply's body is never taken as a claim of 0.
  const Case cases[] = {
      {F::Text("0"), 0, false, 0},       {F::Text("3"), 3, false, 3},      {F::Text("-1"), std::nullopt, false, -1},
      {F::Text(""), std::nullopt, false, std::nullopt}, {F::Text("2x"), std::nullopt, false, std::nullopt},
      {F::Text(" 2"), std::nullopt, false, std::nullopt}, {F::Text("99999999999"), std::nullopt, false, std::nullopt},
      {F::Text("7.8"), std::nullopt, false, 7}, {F::Text("-7.8"), std::nullopt, false, -7},
      {F::Text("7."), std::nullopt, false, std::nullopt}, {F::Text("1e3"), std::nullopt, false, std::nullopt},
      {F::Text("-0.5"), std::nullopt, false, 0}, {F::Text("1.2.3"), std::nullopt, false, std::nullopt},
      {F::Status(500, "0"), std::nullopt, true, std::nullopt}, {F::Failure("down"), std::nullopt, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.text + c.reply.error + std::to_string(c.reply.status));
    gk::HttpRequest r(gk::HttpRequestParams{});
    // A non-200 reply without an error text gets one here, so the request finishes as failed.
    r.Finish(c.reply.status, c.reply.text, c.reply.error.empty() && c.reply.status != 200 ? "HTTP error" : c.reply.error);
    bool failed = false;
    EXPECT_EQ(ArenaService::ReadClaim(r, &failed), c.claim);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(ArenaService::ReadResult(r), c.result);
  }
}

// [SECTION] A competitor's snapshot

class CompetitorSnapshot : public ArenaTest {};

TEST_F(CompetitorSnapshot, ABadEntryIsSkippedWithALogLineAndTheRestKept) {
  struct Case {
    const char* name;
    std::function<void(UserArenaData&)> spoil;
    std::function<bool(const UserArenaData&)> holds;
    bool usable;
  };
  // The rows' lambdas capture this by reference, so it has to outlive the table.
  const auto team1 = [](const UserArenaData& d) { return d.idHeroesBattleArena1; };
  // Teams come out with nine slots and at most five heroes. A short team is padded with -1, and
  // forty entries of 1 are cut to nine slots with the first five filled, so repeated ids are
  // allowed. A rejected hero leaves -1 in its slot and the others don't move up. Skill levels are
  // clamped to 0..10 and padded to three, so {11, -3} becomes {10, 0, 0}. In the last row id 40 is
  // dropped, team 3 is left without heroes, and that alone makes the snapshot unusable.
  const Case cases[] = {
      {"short team", [](UserArenaData& d) { d.idHeroesBattleArena1 = {0}; },
       [&](const UserArenaData& d) { return team1(d) == std::vector<int>{0, -1, -1, -1, -1, -1, -1, -1, -1}; }, true},
      {"long team", [](UserArenaData& d) { d.idHeroesBattleArena1 = std::vector<int>(40, 1); },
       [&](const UserArenaData& d) { return team1(d) == std::vector<int>{1, 1, 1, 1, 1, -1, -1, -1, -1}; }, true},
      {"ids out of range", [](UserArenaData& d) { d.idHeroesBattleArena1 = {32, -7, 0, 99999, -1, -1, -1, -1, -1}; },
       [&](const UserArenaData& d) { return team1(d) == std::vector<int>{-1, -1, 0, -1, -1, -1, -1, -1, -1}; }, true},
      {"six heroes", [](UserArenaData& d) { d.idHeroesBattleArena1 = {0, 1, 2, 3, 4, 5, -1, -1, -1}; },
       [&](const UserArenaData& d) { return team1(d) == std::vector<int>{0, 1, 2, 3, 4, -1, -1, -1, -1}; }, true},
      {"hero record missing",
       [](UserArenaData& d) {
         // Removes hero 0's tier 2 record, so its slot must be emptied while hero 1 stays in slot
         // 1.
         std::erase_if(d.ListHeroInfo, [](auto& h) { return h->typeClass == 0 && h->typeInClass == 0 && h->tier == 2; });
         d.idHeroesBattleArena1 = {0, 1, -1, -1, -1, -1, -1, -1, -1};
       },
       [&](const UserArenaData& d) { return team1(d) == std::vector<int>{-1, 1, -1, -1, -1, -1, -1, -1, -1}; }, true},
      {"skill levels", [](UserArenaData& d) { d.ListHeroInfo[0]->levelSkill = {11, -3}; },
       [](const UserArenaData& d) { return d.ListHeroInfo[0]->levelSkill == std::vector<int>{10, 0, 0}; }, true},
      {"hero record outside the tables",
       [](UserArenaData& d) { d.ListHeroInfo.push_back(HeroInfo::Create(0, 9, 0, 2, 0, 1, 0, 1, {1, 0, 0})); },
       [](const UserArenaData& d) { return std::ranges::none_of(d.ListHeroInfo, [](auto& h) { return h->typeClass == 9; }); },
       true},
      {"dragon outside the tables",
       [](UserArenaData& d) {
         // The first record has a type outside the tables, the second a valid type with a star
         // outside them; both must go.
         d.ListDragonInfo.push_back(DragonInfo::Create(9, 7, 0, 0, 1, 0, 1));
         d.ListDragonInfo.push_back(DragonInfo::Create(9, 1, 99, 0, 1, 0, 1));
         d.idDragonBattle = 12;
       },
       [](const UserArenaData& d) {
         // The chosen dragon falls back to 0, and the size match shows that neither added record
         // survived.
         return d.idDragonBattle == 0 && d.ListDragonInfo.size() == DataController::ListDragonInfo.size();
       },
       true},
      {"avatar without picture", [](UserArenaData& d) { d.avatar = 1000; }, [](const UserArenaData& d) { return d.avatar == 0; }, true},
      {"item colour", [](UserArenaData& d) { d.ItemBags.push_back(ItemController::Create(5, 0, 1, 0, 9, -1, -1, 0, "x", 0, 0, 0, 0)); },
       [](const UserArenaData& d) { return d.ItemBags.empty(); }, true},
      {"a team left empty", [](UserArenaData& d) { d.idHeroesBattleArena3 = {40, -1, -1, -1, -1, -1, -1, -1, -1}; },
       [](const UserArenaData&) { return true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserArenaData d = arenatest::Snapshot();
    c.spoil(d);
    // Opened after the spoiling, so it counts only what Sanitize logs.
    gk::LogCapture log;
    EXPECT_EQ(ArenaSnapshot::Sanitize(d, "rival"), c.usable);
    EXPECT_TRUE(c.holds(d));
    // At least one, since a row may spoil several entries.
    EXPECT_GE(log.Count(gk::LogLevel::Warning), 1);
  }
  // The control case: an intact snapshot must pass without a warning, or the counts above would
  // prove nothing.
  UserArenaData good = arenatest::Snapshot();
  gk::LogCapture log;
  EXPECT_TRUE(ArenaSnapshot::Sanitize(good, "rival"));
  EXPECT_EQ(log.Count(gk::LogLevel::Warning), 0);
}

TEST(ArenaPictures, HeroIconsAreBuiltFromIdsInRangeOnly) {
  // Ids 0..24 split into id / 5 and id % 5, so 7 gives Image1_2_2. Ids 25..31 are numbered from
  // 25, so 31 gives ImageHero6. Outside 0..31 the path is empty.
  const struct {
    int id;
    const char* path;
  } cases[] = {{0, "IconSoldier/Image0_0_2"}, {7, "IconSoldier/Image1_2_2"},  {24, "IconSoldier/Image4_4_2"},
               {25, "IconSoldier/ImageHero0"}, {31, "IconSoldier/ImageHero6"}, {32, ""}, {-1, ""}, {-100, ""}};
  for (const auto& c : cases) EXPECT_EQ(ArenaSnapshot::HeroIcon(c.id), c.path) << c.id;
  EXPECT_EQ(ArenaSnapshot::AvatarPicture(3), "ImageAvatar/head_icon3");
  // Unlike hero icons, an avatar out of range falls back to picture 0 instead of an empty path.
  EXPECT_EQ(ArenaSnapshot::AvatarPicture(-4), "ImageAvatar/head_icon0");
  EXPECT_EQ(ArenaSnapshot::AvatarPicture(1 << 30), "ImageAvatar/head_icon0");
}

}  // namespace
