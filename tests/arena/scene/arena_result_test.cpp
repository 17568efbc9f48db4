// The arena result: the request it posts, the points it shows for each reply, the jingles, the
// advertisement step and Continue, also after a failed request; and the plain banners.
#include <gtest/gtest.h>

#include "arena/scene/ClearArena.h"
#include "economy/ads/ShowAdsController.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Graphic.h"
#include "state/scenes/StateScenes.h"
#include "state/sound/AudioController.h"
#include "tests/arena/arena_support.h"

namespace {

using namespace arenatest;

// Supplies what a finished battle leaves behind for the result screen: both scores, the names, a
// competitor and an audio controller with its clips loaded.
class ArenaResult : public ArenaTest {
 protected:
  // The silent audio output is chosen before the controller exists, so nothing is played on a real
  // device.
  void SetUp() override {
    ArenaTest::SetUp();
    gk::Audio::UseSilent();
    gk::GameObject* go = gk::GameObject::Create("AudioController");
    gk::BuildScope scope;
    go->AddComponent<AudioController>()->LoadShippedClips();
    // The base scores for the expected texts: the change is added to 1000 and taken from 1050.
    GameManager::pointTeam0 = 1000;
    GameManager::pointTeam1 = 1050;
    GameManager::nickName = "Mai";
    DataController::DataCompetitor = std::make_shared<GetDataEnemiesArenaServer>();
    DataController::DataCompetitor->userData = Snapshot("<i>Rival</i>", 4);
    point = UiKit::Canvas("CanvasResult", 10);
  }
  // Opens the win or lose overlay under the canvas and passes the outcome on through SetParent.
  // The request goes out on the next frame, so a reply has to be scripted before this call.
  ClearArena* Open(int victory) {
    gk::GameObject* go = UiKit::Overlay(victory == 1 ? ArenaPaths::kSystemWinArena : ArenaPaths::kSystemLoseArena,
                                        &point->transform());
    ClearArena* c = go != nullptr ? go->GetComponent<ClearArena>() : nullptr;
    if (c != nullptr) c->SetParent(&point->transform(), victory);
    return c;
  }
  // Counts the scene's root objects named after the clip. Earlier ones may still be there, so
  // callers compare with a count taken beforehand.
  static int Played(const std::string& clip) {
    int n = 0;
    for (gk::GameObject* r : gk::SceneManager::GetActiveScene().GetRootGameObjects()) n += r->name == "Audio: " + clip ? 1 : 0;
    return n;
  }
  // The canvas that holds the result overlay; its loading overlay appears as a child here too.
  gk::GameObject* point = nullptr;
};

TEST_F(ArenaResult, ThePointsReadAsTheServiceAnswers) {
  struct Case {
    int victory;
    Reply reply;
    const char* own;
    const char* other;
    int change;
    bool ads;
  };
  // A change of 12 gives 1000 + 12 = 1012 and 1050 - 12 = 1038. Fractions are cut towards zero:
  // -7.8 counts as -7, giving 993, where rounding down would give 992. A reply without a number,
  // or with an error status, leaves both texts empty and the change at 0, even when the body holds
  // "-3".
  const Case cases[] = {
      {1, FakeHttpTransport::Text("12"), "1012<color=#5BFF00>(+12)</color>", "1038<color=#FF5245>(-12)</color>", 12, true},
      {0, FakeHttpTransport::Text("-9"), "991<color=#FF5245>(-9)</color>", "1059<color=#5BFF00>(+9)</color>", -9, true},
      {1, FakeHttpTransport::Text("7.8"), "1007<color=#5BFF00>(+7)</color>", "1043<color=#FF5245>(-7)</color>", 7, true},
      {0, FakeHttpTransport::Text("-7.8"), "993<color=#FF5245>(-7)</color>", "1057<color=#5BFF00>(+7)</color>", -7, true},
      {0, FakeHttpTransport::Text(""), "", "", 0, false},
      {0, FakeHttpTransport::Text("lots"), "", "", 0, false},
      {0, FakeHttpTransport::Status(500, "-3"), "", "", 0, false},
      {0, FakeHttpTransport::Failure("down"), "", "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.text + c.reply.error + std::to_string(c.reply.status));
    fake->Script(ArenaService::kResult, c.reply);
    const size_t sent = fake->requests().size();
    ClearArena* r = Open(c.victory);
    ASSERT_NE(r, nullptr);
    Frames(1);
    ASSERT_EQ(fake->requests().size(), sent + 1);  // one request, at the start
    const gk::HttpRequestParams& req = fake->requests().back();
    EXPECT_EQ(req.url, std::string(kBase) + "PVPResult.php?userID=u%2042%26x");
    EXPECT_EQ(req.Body(), "victory=" + std::to_string(c.victory));
    Frames(2);
    EXPECT_EQ(ChildrenNamed(&point->transform(), "Loading"), 0);  // the overlay went with the reply
    EXPECT_EQ(r->pointChange, c.change);
    EXPECT_EQ(r->textPointsTeam0->text, c.own);
    EXPECT_EQ(r->textPointsTeam1->text, c.other);
    ASSERT_NE(r->showAdsCon.Get(), nullptr);
    // The unusable replies are defeats on purpose: isLose would be true had the step run, so false
    // shows that it was left out.
    EXPECT_EQ(r->showAdsCon->isLose, c.ads && c.victory == 0);  // the step ran, told of the defeat
    EXPECT_EQ(r->textNickNameTeam0->text, "Mai");
    EXPECT_EQ(r->textNickNameTeam1->text, "<i>Rival</i>");
    EXPECT_FALSE(r->textNickNameTeam1->supportRichText);
    gk::Destroy(r->gameObject());
    Frames(1);
  }
}

TEST_F(ArenaResult, TheOverlayStaysUntilTheReplyAndLeavingDropsIt) {
  fake->hold = true;
  ClearArena* r = Open(1);
  Frames(2);
  EXPECT_EQ(ChildrenNamed(&point->transform(), "Loading"), 1);
  // Leaves while the request is still held, so the reply below arrives after its reader has gone.
  gk::Destroy(r->gameObject());
  Frames(1);
  fake->Respond(ArenaService::kResult, FakeHttpTransport::Text("5"));  // nobody is left to read it
  Frames(2);
  EXPECT_EQ(fake->requests().size(), 1u);
}

TEST_F(ArenaResult, AWinPlaysTheWinJingleAndADefeatTheLoseJingle) {
  for (int victory : {1, 0}) {
    SCOPED_TRACE(victory);
    // Taken before the banner opens, so the differences below count this round alone.
    const int win = Played("win"), lose = Played("lose");
    fake->Script(ArenaService::kResult, FakeHttpTransport::Text("3"));
    ClearArena* r = Open(victory);
    Frames(2);
    EXPECT_EQ(Played("win") - win, victory == 1 ? 1 : 0);
    EXPECT_EQ(Played("lose") - lose, victory == 1 ? 0 : 1);
    Frames(30);  // the banner slides in
    EXPECT_NEAR(r->img->GetComponent<gk::RectTransform>()->anchoredPosition.y, ClearArena::kBannerY, 0.5f);
    gk::Destroy(r->gameObject());
    Frames(1);
  }
}

TEST_F(ArenaResult, ContinueAfterAFailedRequestStillReopensTheLobbyThroughLoading) {
  fake->Script(ArenaService::kResult, FakeHttpTransport::Failure("Couldn't connect to server"));
  // Both values differ from what Continue must set, so the checks below cannot pass on leftovers.
  GameManager::nextArena = 0;
  GameManager::indexLoading = 3;
  ClearArena* r = Open(1);
  Frames(3);
  r->OnclickContinue();
  r->OnclickContinue();  // a second tap asks for nothing more
  // This value is what makes the lobby open again after loading. Continue sets it even though the
  // request failed, so a lost connection does not strand the player.
  EXPECT_EQ(GameManager::nextArena, 1);
  EXPECT_EQ(GameManager::indexLoading, 0);
  EXPECT_EQ(loads, std::vector<std::string>{StateScenes::kLoading});
}

TEST_F(ArenaResult, ThePlainBannersLeaveTheLobbyClosed) {
  // Must still be 0 at the end: unlike ClearArena, these banners go through loading without asking
  // for the lobby.
  GameManager::nextArena = 0;
  gk::GameObject* go = gk::GameObject::Create("Banner");
  auto* win = go->AddComponent<SystemWinArena>();
  auto* lose = go->AddComponent<SystemLoseArena>();
  const int w = Played("win"), l = Played("lose");
  // Both components sit on one object and start in the same frame, each playing its own jingle
  // once.
  Frames(1);
  EXPECT_EQ(Played("win") - w, 1);
  EXPECT_EQ(Played("lose") - l, 1);
  win->OnclickContinue();
  lose->OnclickContinue();
  EXPECT_EQ(GameManager::nextArena, 0);
  EXPECT_EQ(loads, (std::vector<std::string>{StateScenes::kLoading, StateScenes::kLoading}));
}

}  // namespace
