// The arena lobby against a scripted arena service: what each request sends, what each reply and
// failure does to the lobby, the season countdown, the battle start by energy or by video, the team
// icons, and the ranking, history and season-reward pop-ups.
#include <gtest/gtest.h>

#include "arena/lobby/BonusArena.h"
#include "arena/lobby/SystemHistory.h"
#include "arena/lobby/SystemTopRank.h"
#include "platform/core/Log.h"
#include "state/cloud/IdentityToken.h"
#include "tests/arena/arena_support.h"

namespace {

using namespace arenatest;
using gk::Localization;

// Looks the term up at call time, so the tests compare against whatever text the localization
// table gives instead of fixed strings.
std::string T(const char* term) { return Localization::Get(term); }

// Adds nothing to ArenaTest; it gives these tests their own suite name. The scripted service, the
// Open and Ready helpers and the recorded missions and scene loads are inherited.
class ArenaLobby : public ArenaTest {};

// [SECTION] The wire

TEST_F(ArenaLobby, EveryRequestGoesOutAsTheServiceReadsIt) {
  // The arguments are energy, points and rank in that order; an optional fourth one bars the
  // player.
  fake->Script(ArenaService::kUpload, FakeHttpTransport::Text(Me(3, 1050, 17)));
  // The last argument is the rank from the previous season. It has to be a real rank here: with -1
  // the lobby sends no claim, and the fifth request below would not exist.
  fake->Script(ArenaService::kSeason, FakeHttpTransport::Text(Season("2026-03-14T09:00:00Z", "2026-03-15T09:00:00Z", 4)));
  SystemArena* lobby = Open();
  Frames(3);
  ASSERT_NE(lobby, nullptr);
  // Held from here on, the four requests are recorded in call order and no reply can change the
  // lobby between them.
  fake->hold = true;
  lobby->OnclickTopRank();
  lobby->OnclickHistory();
  lobby->PostClaimReward();
  lobby->OnclickBattle();
  Frames(1);

  const auto& sent = fake->requests();
  // Upload and season went out while the lobby opened; the ranking, history, claim and competitor
  // requests follow in the order of the calls above.
  ASSERT_EQ(sent.size(), 6u);
  // The player's id is "u 42&x". In a query the space becomes %20 and the ampersand %26;
  // unescaped, the ampersand would start a new parameter.
  const std::string id = "u%2042%26x";
  const std::vector<std::string> urls = {std::string(kBase) + "InitPvPData.php",
                                         std::string(kBase) + "PvPRewardInfo.php?userID=" + id,
                                         std::string(kBase) + "PVPRanking.php?getTopRank",
                                         std::string(kBase) + "PVPHistory.php?userID=" + id,
                                         std::string(kBase) + "PVPClaimReward.php?userID=" + id,
                                         std::string(kBase) + "PVPCompetitor.php?userID=" + id};
  const std::string auth = IdentityToken::AuthorizationHeader();
  for (size_t i = 0; i < urls.size(); ++i) {
    SCOPED_TRACE(urls[i]);
    EXPECT_EQ(sent[i].url, urls[i]);
    std::vector<gk::HttpHeader> headers;
    // The upload at index 0 is a POST and goes without the cache headers; the five GETs carry
    // them.
    if (i > 0) headers = {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}};
    // The ranking at index 2 goes out without authorization, and its URL names no user either. The
    // vectors are compared in order, so the authorization header must come after the cache
    // headers.
    if (!auth.empty() && i != 2) headers.push_back({"Authorization", auth});
    EXPECT_EQ(sent[i].headers, headers);
    EXPECT_EQ(sent[i].method, i == 0 ? gk::HttpMethod::Post : gk::HttpMethod::Get);
  }
  // The upload: four fields in order, the snapshot as the JSON of the live teams and lists.
  ASSERT_EQ(sent[0].form.size(), 4u);
  EXPECT_EQ(sent[0].form[0], (gk::FormField{"userID", "u 42&x"}));
  EXPECT_EQ(sent[0].form[1], (gk::FormField{"userName", "Mai Lan"}));
  EXPECT_EQ(sent[0].form[2].name, "userData");
  EXPECT_EQ(sent[0].form[3], (gk::FormField{"isBlock", "0"}));
  // Reading the field back into a record checks the content without tying the test to the whole
  // JSON text.
  auto snapshot = ArenaRecords::Read<UserArenaData>(sent[0].form[2].value);
  ASSERT_TRUE(snapshot.has_value());
  EXPECT_EQ(snapshot->nickName, "Mai");
  EXPECT_EQ(snapshot->avatar, 2);
  EXPECT_EQ(snapshot->idHeroesBattleArena1, GameManager::idHeroesBattleArena1);
  EXPECT_EQ(snapshot->ListHeroInfo.size(), DataController::ListHeroInfo.size());
  // rfind with position 0 matches only at the very start, so this is a prefix check. It pins the
  // form encoding, where a space is "+" and not the %20 of the query, and shows that the JSON
  // opens with the avatar.
  EXPECT_EQ(sent[0].Body().rfind("userID=u+42%26x&userName=Mai+Lan&userData=%7B%22avatar%22%3A2", 0), 0u);
}

// [SECTION] Upload

TEST_F(ArenaLobby, UploadFailuresAndSpecialRepliesCloseTheLobby) {
  // An empty toast means the lobby closes without a word; isBlock is the value GameManager must
  // hold afterwards.
  struct Case {
    const char* name;
    Reply reply;
    std::string toast;
    int isBlock;
  };
  // Each reply closes the lobby, but the toast differs: "null" and an empty body are silent, while
  // text that does not parse shows the error. The 500 carries a well-formed body to show that the
  // status decides before the content does.
  const Case cases[] = {
      {"no connection", FakeHttpTransport::Failure("Couldn't connect to server"), T(ArenaTerms::kHaveError), 0},
      {"error status", FakeHttpTransport::Status(500, Me(3, 1, 1)), T(ArenaTerms::kHaveError), 0},
      {"null", FakeHttpTransport::Text("null"), "", 0},
      {"empty", FakeHttpTransport::Text(""), "", 0},
      {"a page", FakeHttpTransport::Text("<html>502</html>"), T(ArenaTerms::kHaveError), 0},
      {"barred", FakeHttpTransport::Text(Me(3, 1050, 17, 1)), T(ArenaTerms::kBannerPVP), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // isBlock is static and outlives a lobby, so each case starts from an unbarred player.
    GameManager::isBlock = 0;
    fake->Script(ArenaService::kUpload, c.reply);
    const size_t before = fake->requests().size();
    // The lobby destroys itself during the loop. The Ref reads as null once that has happened,
    // which a raw pointer could not tell.
    gk::Ref<SystemArena> lobby(Open());
    ASSERT_NE(lobby.Get(), nullptr);
    EXPECT_EQ(Overlays(), 1);  // the upload's cover
    Frames(3);
    EXPECT_EQ(lobby.Get(), nullptr);
    EXPECT_EQ(Overlays(), 0);
    EXPECT_EQ(ToastText(), c.toast);
    EXPECT_EQ(GameManager::isBlock, c.isBlock);
    EXPECT_EQ(fake->requests().size(), before + 1);  // no season request
    Leave();
  }
  // Barred: the hub refuses the arena with the same toast until the game restarts.
  GameManager::isBlock = 1;
  MainController* hub = Hub();
  // The barred case expected the very same toast. Blanking it first means the text read below can
  // only come from this tap.
  GameManager::ShowNotification("", hub->PointHigh());
  hub->OnclickArena();
  Frames(1);
  EXPECT_EQ(Lobby(), nullptr);
  EXPECT_EQ(ToastText(), T(ArenaTerms::kBannerPVP));
}

// Follows a good upload from the covered lobby to the finished board: the reply fills the texts,
// starts the slide and triggers the season request.
TEST_F(ArenaLobby, AnUploadShowsTheStandingAndSlidesTheBoardIn) {
  fake->Script(ArenaService::kUpload, FakeHttpTransport::Text(Me(3, 1050, 17)));
  SystemArena* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(GameManager::nextArena, 0);
  EXPECT_FLOAT_EQ(lobby->board->anchoredPosition.x, SystemArena::kOutX);  // out until the reply
  Frames(2);
  // Long enough for the slide to finish, so the position can be compared with its exact end value.
  gk::Engine::StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(lobby->board->anchoredPosition.x, 0);
  EXPECT_EQ(Text(lobby->textEnergy), "3 / 5");
  EXPECT_EQ(Text(lobby->textPoints), "1050");
  EXPECT_EQ(Text(lobby->textRank), "17");
  EXPECT_EQ(Text(lobby->textTeam[2]), T(ArenaTerms::kTeam) + " 3");
  EXPECT_FALSE(Active(lobby->btnWatchBattle));
  // The points from the reply also go into GameManager, where the result screen later takes them
  // as the player's own score.
  EXPECT_EQ(GameManager::pointTeam0, 1050);
  EXPECT_EQ(Sent(ArenaService::kSeason), 1);
  EXPECT_EQ(Overlays(), 0);
}

TEST_F(ArenaLobby, NoEnergyShowsZeroAndTheVideoButtonAndAWatchedVideoStillFetchesACompetitor) {
  // A negative energy from the service is shown as 0, and the battle button treats it as no turn
  // left.
  SystemArena* lobby = Ready(-2);
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(Text(lobby->textEnergy), "0 / 5");
  EXPECT_TRUE(Active(lobby->btnWatchBattle));
  lobby->OnclickBattle();
  Frames(1);
  EXPECT_EQ(ToastText(), T(ArenaTerms::kDontHaveTurn));
  EXPECT_EQ(Sent(ArenaService::kCompetitor), 0);

  // Holding the reply keeps the lobby in place, so the request made after the video can be
  // counted.
  fake->hold = true;
  services.ads->rewardedShown.clear();
  lobby->OnclickWatchAds();
  EXPECT_EQ(AdsVideoController::type, AdsVideoController::kTurnArena);
  ASSERT_EQ(services.ads->rewardedShown, std::vector<std::string>{"arena_turn"});
  // Plays the part of the advertisement reporting its reward. The energy is still -2, the value at
  // which OnclickBattle refused, so this path must fetch a competitor without the energy check.
  services.ads->FireRewarded("arena_turn");
  Frames(1);
  EXPECT_EQ(Sent(ArenaService::kCompetitor), 1);
}

// [SECTION] The season

TEST_F(ArenaLobby, TheSeasonCountdownTicksAtOnceThenEverySecondAndStopsAtZero) {
  struct Case {
    const char* end;
    const char* first;
    const char* second;
  };
  // From 14 March 09:00:00 to the first end is 25:01:01, and the immediate tick takes one second,
  // giving 025:01:00. The second end is 1001 hours away and shows that the hours grow past three
  // digits instead of wrapping into days. The third end has already passed, so the text stays at
  // zero and does not go negative.
  const Case cases[] = {
      {"2026-03-15T10:01:01Z", "025:01:00", "025:00:59"},
      {"2026-04-25T02:00:00Z", "1000:59:59", "1000:59:58"},
      {"2026-03-14T08:00:00Z", "000:00:00", "000:00:00"},
  };
  const std::string lead = T(ArenaTerms::kCurrentSession) + " <color=#30E000>";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    fake->Script(ArenaService::kSeason, FakeHttpTransport::Text(Season("2026-03-14T09:00:00Z", c.end, 12)));
    SystemArena* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Frames(1);
    EXPECT_EQ(Text(lobby->textTimeSession), lead + c.first + "</color>");
    EXPECT_EQ(lobby->oldRank, 12);
    // One second gives exactly one more tick; a countdown started twice would be further along.
    gk::Engine::StepSeconds(1.0f);
    EXPECT_EQ(Text(lobby->textTimeSession), lead + c.second + "</color>");
    Leave();
  }
}

TEST_F(ArenaLobby, ASeasonReplyThatIsNotASeasonShowsTheErrorAndChangesNothing) {
  // An empty or "null" season is an error here, unlike the upload, where both are silent. The last
  // reply has a usable end and rank but an unreadable first time, and it is refused as a whole:
  // rank 3 must not reach oldRank.
  const Reply replies[] = {FakeHttpTransport::Failure("down"), FakeHttpTransport::Status(404),
                           FakeHttpTransport::Text("null"), FakeHttpTransport::Text(""),
                           FakeHttpTransport::Text(Season("tomorrow", "2026-03-15T10:01:01Z", 3))};
  for (const Reply& r : replies) {
    SCOPED_TRACE(r.text + r.error);
    fake->Script(ArenaService::kSeason, r);
    SystemArena* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Frames(1);
    EXPECT_EQ(ToastText(), T(ArenaTerms::kHaveError));
    EXPECT_EQ(lobby->oldRank, -1);
    EXPECT_EQ(Text(lobby->textTimeSession), "");
    EXPECT_NE(Lobby(), nullptr);  // the lobby stays
    Leave();
  }
}

// [SECTION] Battle

TEST_F(ArenaLobby, ACompetitorStartsTheArenaOnceAndANullOneKeepsTheLobby) {
  SystemArena* lobby = Ready(3);
  ASSERT_NE(lobby, nullptr);
  // "null" is a delivered reply without a competitor. It shows the error but leaves the lobby
  // open, the energy text untouched and no mission counted, so the player can try again.
  fake->Script(ArenaService::kCompetitor, FakeHttpTransport::Text("null"));
  lobby->OnclickBattle();
  Frames(2);
  EXPECT_EQ(ToastText(), T(ArenaTerms::kHaveError));
  EXPECT_NE(Lobby(), nullptr);
  EXPECT_EQ(Text(lobby->textEnergy), "3 / 5");
  EXPECT_TRUE(missions.empty());
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(DataController::DataCompetitor, nullptr);

  // A double tap while the request is pending: one request, one overlay, one battle counted.
  fake->hold = true;
  lobby->OnclickBattle();
  lobby->OnclickBattle();
  // The video's success is a second way into the same request and must respect the pending one
  // too.
  lobby->WatchVideoSuccess();
  Frames(1);
  // Two in total: the one answered with "null" above and a single one for the three calls just
  // made.
  EXPECT_EQ(Sent(ArenaService::kCompetitor), 2);
  EXPECT_EQ(Overlays(), 1);
  // Leftovers of an earlier match, set so that the reset at the battle start is visible: round
  // back to 0 and each of the three results back to -1.
  GameManager::roundArena = 2;
  GameManager::loseWinArena = {0, 1, 0};
  ASSERT_TRUE(fake->Respond(ArenaService::kCompetitor, FakeHttpTransport::Text(Competitor(Snapshot("Rival"), 1234))));
  Frames(1);
  // Each of the four missions moves once; a second battle start would repeat the entries.
  EXPECT_EQ(missions, (std::vector<std::string>{"0 1", "1 1", "2 1", "3 1"}));
  EXPECT_EQ(GameManager::loseWinArena, (std::vector<int>{-1, -1, -1}));
  EXPECT_EQ(GameManager::roundArena, 0);
  EXPECT_EQ(GameManager::pointTeam1, 1234);
  ASSERT_NE(DataController::DataCompetitor, nullptr);
  EXPECT_EQ(DataController::DataCompetitor->userData.nickName, "Rival");
  EXPECT_EQ(loads, std::vector<std::string>{"Arena"});
  EXPECT_EQ(Overlays(), 0);
}

TEST_F(ArenaLobby, AFailedCompetitorRequestClosesTheLobbyAndAnUnusableSnapshotDoesNot) {
  UserArenaData hostile = Snapshot("<color=#ff0000>x</color>");
  // Hero id 77 stands in the second team, although the reply itself arrives and parses. The lobby
  // must turn the snapshot down before it counts a mission or loads the arena scene.
  hostile.idHeroesBattleArena2 = {77, -1, -1, -1, -1, -1, -1, -1, -1};
  SystemArena* lobby = Ready(3);
  fake->Script(ArenaService::kCompetitor, FakeHttpTransport::Text(Competitor(hostile)));
  lobby->OnclickBattle();
  Frames(2);
  EXPECT_EQ(ToastText(), T(ArenaTerms::kHaveError));
  EXPECT_NE(Lobby(), nullptr);
  EXPECT_TRUE(missions.empty());
  EXPECT_TRUE(loads.empty());

  // A failed request is treated more strictly than a bad reply: the lobby closes, as it does after
  // a failed upload.
  fake->Script(ArenaService::kCompetitor, FakeHttpTransport::Status(503));
  lobby->OnclickBattle();
  Frames(2);
  EXPECT_EQ(Lobby(), nullptr);
  EXPECT_EQ(ToastText(), T(ArenaTerms::kHaveError));
  EXPECT_TRUE(missions.empty());
}

// Three requests are pending when the lobby closes. Their overlays must go with it, and replies
// that come later must have no effect.
TEST_F(ArenaLobby, ClosingWithRequestsInFlightTakesTheOverlaysAndDropsTheReplies) {
  SystemArena* lobby = Ready(3);
  fake->hold = true;
  lobby->OnclickBattle();
  lobby->OnclickTopRank();
  lobby->OnclickHistory();
  Frames(1);
  EXPECT_EQ(Overlays(), 3);  // one a kind
  lobby->OnclickClose();
  Frames(1);
  EXPECT_EQ(Lobby(), nullptr);
  EXPECT_EQ(Overlays(), 0);
  // Handled, this reply would count missions and load the arena, and the "false" ranking below
  // would raise the error toast. The empty lists and the blank toast show that neither was acted
  // on.
  fake->Respond(ArenaService::kCompetitor, FakeHttpTransport::Text(Competitor(Snapshot())));
  fake->Respond(ArenaService::kRanking, FakeHttpTransport::Text("false"));
  Frames(2);
  EXPECT_TRUE(missions.empty());
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(ToastText(), "");
}

// [SECTION] Teams

TEST_F(ArenaLobby, IconsArePackedLeftInSlotOrder) {
  // Heroes stand in slots 2 and 7 with gaps around them. They must land in images 0 and 1, with
  // images 2 to 4 switched off.
  GameManager::idHeroesBattleArena1 = {-1, -1, 24, -1, -1, -1, -1, 25, -1};
  GameManager::idHeroesBattleArena2 = {0, 1, 2, 3, 4, -1, -1, -1, -1};
  SystemArena* lobby = Ready();
  ASSERT_NE(lobby, nullptr);
  ASSERT_EQ(lobby->imgHeroesTeam1.size(), 5u);
  // Id 24 gives Image4_4_2 and id 4 gives Image0_4_2, which fits the id divided by five and its
  // remainder. Id 25 gives ImageHero0, which fits counting from 25.
  EXPECT_EQ(SpritePath(lobby->imgHeroesTeam1[0].Get()), "IconSoldier/Image4_4_2");
  EXPECT_EQ(SpritePath(lobby->imgHeroesTeam1[1].Get()), "IconSoldier/ImageHero0");
  EXPECT_TRUE(lobby->imgHeroesTeam1[1]->gameObject()->activeSelf());
  for (size_t i = 2; i < 5; ++i) EXPECT_FALSE(lobby->imgHeroesTeam1[i]->gameObject()->activeSelf()) << i;
  EXPECT_EQ(lobby->countHrTeam1, 2);
  EXPECT_EQ(lobby->countHrTeam2, 5);
  EXPECT_EQ(SpritePath(lobby->imgHeroesTeam2[4].Get()), "IconSoldier/Image0_4_2");
}

TEST_F(ArenaLobby, ATeamWithoutHeroesOpensTheTeamViewAndConfirmingCompleteTeamsUploads) {
  // One empty team out of three is enough to hold the upload back. The board still slides in, but
  // with the team view in front instead of the battle view.
  GameManager::idHeroesBattleArena3 = std::vector<int>(9, -1);
  SystemArena* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  Frames(2);
  gk::Engine::StepSeconds(0.6f);
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_FALSE(lobby->isHaveTeam);
  EXPECT_TRUE(Active(lobby->systemMyTeam));
  EXPECT_FALSE(Active(lobby->systemBattle));
  EXPECT_FLOAT_EQ(lobby->board->anchoredPosition.x, 0);

  // Confirming is refused while the third team is empty, and the team view stays open with a
  // toast.
  lobby->OnclickConfirmMyTeam();
  EXPECT_EQ(ToastText(), T(ArenaTerms::kEachTeamJoinBattle));
  EXPECT_TRUE(Active(lobby->systemMyTeam));

  // A single hero in some slot makes the team complete. Slot 6 also shows the packing again, since
  // its icon appears in the first image.
  GameManager::idHeroesBattleArena3[6] = 30;
  fake->Script(ArenaService::kUpload, FakeHttpTransport::Text(Me(5, 1000, 40)));
  lobby->OnclickConfirmMyTeam();
  Frames(3);
  EXPECT_EQ(Sent(ArenaService::kUpload), 1);
  EXPECT_TRUE(Active(lobby->systemBattle));
  EXPECT_FALSE(Active(lobby->systemMyTeam));
  EXPECT_EQ(SpritePath(lobby->imgHeroesTeam3[0].Get()), "IconSoldier/ImageHero5");
  EXPECT_EQ(Text(lobby->textEnergy), "5 / 5");
  // Every later confirmation of this lobby uploads again.
  lobby->OnclickMyTeam();
  lobby->OnclickConfirmMyTeam();
  Frames(3);
  EXPECT_EQ(Sent(ArenaService::kUpload), 2);
}

TEST_F(ArenaLobby, TheLobbyShowsNamesAsPlainText) {
  GameManager::nickName = "<color=#ff0000><b>Mai</b></color>";
  SystemArena* lobby = Ready();
  ASSERT_NE(lobby, nullptr);
  // The markup is kept in the text as it is; with rich text off, the tags are drawn as characters
  // and change neither colour nor weight.
  EXPECT_EQ(Text(lobby->textName), GameManager::nickName);
  EXPECT_FALSE(lobby->textName->supportRichText);
}

// [SECTION] Ranking and history

SystemTopRank* TopRank() {
  // Searches the scene on each call, so the result is null both before the pop-up opens and after
  // it has gone.
  auto all = gk::FindObjectsOfType<SystemTopRank>();
  return all.empty() ? nullptr : all.front();
}
SystemHistory* History() {
  auto all = gk::FindObjectsOfType<SystemHistory>();
  return all.empty() ? nullptr : all.front();
}

// Builds a ranking reply of n rows with points falling from 2000. Row 0 has markup in its name and
// row 1 an avatar number without a picture, so those two cases sit at the top of the board.
std::string Ranking(int n) {
  TopRanking r;
  for (int i = 0; i < n; ++i) {
    auto row = std::make_shared<GetDataArenaServer>();
    row->userData.nickName = i == 0 ? "<b>Top</b>" : "P" + std::to_string(i);
    row->userData.avatar = i == 1 ? 999 : i % 5;
    row->points = 2000 - i;
    r.topRanking.push_back(row);
  }
  return ArenaRecords::Write(r);
}

TEST_F(ArenaLobby, TheRankingFillsAsManyRowsAsItHasAndHidesTheRest) {
  struct Case {
    int entries;
    size_t shown;
  };
  // Twelve entries overflow the ten rows and the surplus is dropped. An empty ranking is a valid
  // reply: the board opens with its ten rows hidden, and no error is involved.
  for (const Case c : {Case{3, 3}, Case{12, 10}, Case{0, 0}}) {
    SCOPED_TRACE(c.entries);
    SystemArena* lobby = Ready();
    fake->Script(ArenaService::kRanking, FakeHttpTransport::Text(Ranking(c.entries)));
    lobby->OnclickTopRank();
    Frames(2);
    SystemTopRank* top = TopRank();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->boardRanking.size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(top->boardRanking[i]->gameObject()->activeSelf(), i < c.shown) << i;
    if (c.shown >= 2) {
      BoardRanking* first = top->boardRanking[0].Get();
      EXPECT_EQ(Text(first->textName), "<b>Top</b>");
      EXPECT_FALSE(first->textName->supportRichText);
      EXPECT_EQ(Text(first->textPoints), "2000");
      EXPECT_EQ(SpritePath(first->avatar.Get()), "ImageAvatar/head_icon0");
      EXPECT_EQ(SpritePath(top->boardRanking[1]->avatar.Get()), "ImageAvatar/head_icon0");  // 999 has no picture
    }
    top->OnclickClose();
    Leave();
  }
}

TEST_F(ArenaLobby, RankingAndHistoryFailuresShowTheErrorAndNoBoard) {
  struct Case {
    // True asks for the ranking, false for the history.
    bool ranking;
    Reply reply;
  };
  const Case cases[] = {
      {true, FakeHttpTransport::Text("false")},      {true, FakeHttpTransport::Text("")},
      {true, FakeHttpTransport::Failure("down")},    {true, FakeHttpTransport::Text("oops")},
      {false, FakeHttpTransport::Text("null")},      {false, FakeHttpTransport::Text("")},
      {false, FakeHttpTransport::Status(500, "{}")},
  };
  // One lobby serves all the cases, because none of these failures may close it.
  SystemArena* lobby = Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.text + c.reply.error);
    // Each case expects the same toast, so the previous one is blanked to keep it from passing for
    // a new one.
    GameManager::ShowNotification("", lobby->PointParent());
    fake->Script(c.ranking ? ArenaService::kRanking : ArenaService::kHistory, c.reply);
    if (c.ranking)
      lobby->OnclickTopRank();
    else
      lobby->OnclickHistory();
    Frames(2);
    EXPECT_EQ(ToastText(), T(ArenaTerms::kHaveError));
    EXPECT_EQ(TopRank(), nullptr);
    EXPECT_EQ(History(), nullptr);
    EXPECT_EQ(Overlays(), 0);
    EXPECT_NE(Lobby(), nullptr);
  }
}

TEST_F(ArenaLobby, TheHistoryShowsTheLastEntryOnTopWithItsMarkAndColour) {
  // Points and victory are set apart from each other, because the row takes its number from one
  // and its mark and colour from the other.
  auto entry = [](const char* name, int change, int victory) {
    auto h = std::make_shared<HistoryArena>();
    h->name = name;
    h->pointChange = change;
    h->victory = victory;
    h->avatar = 4;
    return h;
  };
  struct Row {
    const char* name;
    const char* points;
    bool win;
  };
  struct Case {
    RecordList<HistoryArena> list;
    std::vector<Row> rows;  // from the top; the rest hidden
  };
  RecordList<HistoryArena> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back(entry(("e" + std::to_string(i)).c_str(), i, 1));
  // The service lists the oldest entry first and the board turns that round. With twelve entries
  // e11 comes first and e2 tenth, so the two oldest, e0 and e1, fall off. Gains get a plus sign
  // and losses keep their own minus.
  const Case cases[] = {
      {{entry("a", 12, 1), entry("b", -8, 0), entry("c", 3, 1)}, {{"c", "+3", true}, {"b", "-8", false}, {"a", "+12", true}}},
      {twelve, {{"e11", "+11", true}, {"e10", "+10", true}, {"e9", "+9", true}, {"e8", "+8", true}, {"e7", "+7", true},
                {"e6", "+6", true}, {"e5", "+5", true}, {"e4", "+4", true}, {"e3", "+3", true}, {"e2", "+2", true}}},
  };
  for (const Case& c : cases) {
    SystemArena* lobby = Ready();
    fake->Script(ArenaService::kHistory, FakeHttpTransport::Text(ArenaRecords::Write(TopHistoryArena{c.list})));
    lobby->OnclickHistory();
    Frames(2);
    SystemHistory* h = History();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->boardHistory.size(), 10u);
    for (size_t j = 0; j < 10; ++j) {
      SCOPED_TRACE(j);
      BoardHistory* row = h->boardHistory[j].Get();
      ASSERT_EQ(row->gameObject()->activeSelf(), j < c.rows.size());
      // A hidden row has no expected entry; going on would read past the end of the list.
      if (j >= c.rows.size()) continue;
      EXPECT_EQ(Text(row->textName), c.rows[j].name);
      EXPECT_EQ(Text(row->textPoints), c.rows[j].points);
      EXPECT_EQ(row->win->activeSelf(), c.rows[j].win);
      EXPECT_EQ(row->lose->activeSelf(), !c.rows[j].win);
      EXPECT_EQ(row->textPoints->color, c.rows[j].win ? BoardHistory::kWinColor : BoardHistory::kLoseColor);
      EXPECT_EQ(SpritePath(row->avatar.Get()), "ImageAvatar/head_icon4");
    }
    h->OnclickClose();
    Leave();
  }
}

// [SECTION] The season reward

TEST(SeasonReward, ByLastSeasonsRank) {
  // Ranks 1, 2 and 3 have their own rewards, then come 4 to 10 and 11 to 50, and the rest share
  // the smallest. The cases sit on both sides of the borders, and 0 and -5 show that ranks below 1
  // fall into that last group. The pair is gems, then arena coins.
  const struct {
    int rank;
    BonusArena::SeasonReward reward;
  } cases[] = {{1, {750, 75}}, {2, {500, 50}}, {3, {400, 40}},  {4, {300, 30}},   {7, {300, 30}},  {10, {300, 30}},
               {11, {200, 20}}, {50, {200, 20}}, {51, {100, 10}}, {0, {100, 10}}, {-5, {100, 10}}, {100000, {100, 10}}};
  for (const auto& c : cases) EXPECT_EQ(BonusArena::RewardFor(c.rank), c.reward) << c.rank;
}

BonusArena* Bonus() {
  auto all = gk::FindObjectsOfType<BonusArena>();
  return all.empty() ? nullptr : all.front();
}

// Runs the claim from tap to reply. The pop-up changes at the tap, but the balances and oldRank
// move only when the service grants, which it does with "0".
TEST_F(ArenaLobby, TheSeasonRewardIsClaimedOnceAndOnlyAGrantPays) {
  struct Case {
    const char* name;
    Reply reply;
    bool granted;
    std::string toast;
  };
  const Case cases[] = {
      {"granted", FakeHttpTransport::Text("0"), true, ""},
      {"refused", FakeHttpTransport::Text("-1"), false, ""},
      {"empty", FakeHttpTransport::Text(""), false, ""},
      {"not a number", FakeHttpTransport::Text("ok"), false, ""},
      {"failed", FakeHttpTransport::Failure("down"), false, T(ArenaTerms::kHaveError)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both balances are static and a granted case raises them, so each case starts from the same
    // amounts.
    GameManager::totalGem = 10;
    GameManager::totalCoinPVP = 5;
    // Last season's rank 7 is worth 300 gems and 30 coins, which makes the granted totals 10 + 300
    // = 310 and 5 + 30 = 35.
    fake->Script(ArenaService::kSeason, FakeHttpTransport::Text(Season("2026-03-14T09:00:00Z", "2026-03-20T09:00:00Z", 7)));
    SystemArena* lobby = Ready();
    Frames(1);
    ASSERT_EQ(lobby->oldRank, 7);
    lobby->OnclickBonus();
    BonusArena* bonus = Bonus();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(Text(bonus->textRankReward), "7");
    EXPECT_TRUE(Active(bonus->buttonCollect));
    fake->Script(ArenaService::kClaim, c.reply);
    bonus->OnclickCollect();
    bonus->OnclickCollect();  // a second tap asks nothing more
    // Checked before a frame has run: the dashes and the hidden button come from the tap itself
    // and not from the reply.
    EXPECT_EQ(Text(bonus->textRankReward), "--");
    EXPECT_FALSE(Active(bonus->buttonCollect));
    Frames(2);
    EXPECT_EQ(Sent(ArenaService::kClaim), 1);
    EXPECT_EQ(GameManager::totalGem, c.granted ? 310 : 10);
    EXPECT_EQ(GameManager::totalCoinPVP, c.granted ? 35 : 5);
    // Clearing the rank is what marks the reward as claimed. After a refusal or a failure it stays
    // at 7, so reopening the pop-up offers Collect again.
    EXPECT_EQ(lobby->oldRank, c.granted ? -1 : 7);
    EXPECT_EQ(ToastText(), c.toast);
    EXPECT_EQ(Text(bonus->textRankReward), "--");  // whatever the reply
    if (c.granted) {
      lobby->CollectReward();  // a queued grant pays nothing more
      EXPECT_EQ(GameManager::totalGem, 310);
    }
    bonus->OnclickClose();
    Frames(1);
    // Opened again: Collect only while something is left to claim.
    lobby->OnclickBonus();
    EXPECT_EQ(Active(Bonus()->buttonCollect), !c.granted);
    Leave();
    // A fresh service starts its request count at zero, which the check for exactly one claim
    // relies on in the next case.
    fake = FakeHttpTransport::Install();
  }
}

TEST_F(ArenaLobby, WithNothingToClaimTheRewardShowsDashesAndNoCollect) {
  SystemArena* lobby = Ready();
  ASSERT_EQ(lobby->oldRank, -1);
  lobby->OnclickBonus();
  BonusArena* bonus = Bonus();
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(Text(bonus->textRankReward), "--");
  EXPECT_FALSE(Active(bonus->buttonCollect));
  // Called directly, past the hidden button, to show that the lobby itself refuses to send a claim
  // while oldRank is -1.
  lobby->PostClaimReward();
  Frames(2);
  EXPECT_EQ(Sent(ArenaService::kClaim), 0);
}

}  // namespace
