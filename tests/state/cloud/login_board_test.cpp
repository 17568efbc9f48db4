// The account board over a scripted HTTP transport and the test doubles of the account services:
// sign-in roads, the fetch and account creation, upload, download, cool-down and the exchange lock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/i18n/Localization.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/services/TestServices.h"
#include "state/cloud/CloudTemplates.h"
#include "state/cloud/LoginController.h"
#include "tests/state/cloud_support.h"
#include "tests/state/state_test_support.h"

namespace {

using Json = nlohmann::ordered_json;
using Reply = gk::FakeHttpTransport::Reply;
using gk::FakeHttpTransport;

// Parts of an address by which the fake transport picks a scripted reply. Both exchanges call the
// same page, so the query has to be included to tell them apart.
constexpr const char* kFetch = "UserData.php?userID=";
constexpr const char* kStore = "UserData.php?SaveUserData";

// Expected toasts are looked up like the board's own, so the tests do not depend on the wording of
// a language.
std::string T(const char* term) { return gk::Localization::Get(term); }

// Drives the real board through its click handlers. Replies are scripted first, then the board is
// shown or clicked, then frames are stepped so that the replies arrive. Toasts and scene loads are
// recorded in place of being carried out.
class LoginBoard : public statetest::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The doubles and the fake transport go in before the board is built, so nothing the board
    // does can reach a real service.
    services = gk::Services::InstallTestDoubles();
    fake = FakeHttpTransport::Install();
    gk::Settings::Override("tavrikUrl", "http://cloud.test/Vantorel/");
    LoginController::toast = [this](const std::string& text, gk::Transform* parent) {
      toasts.push_back(text);
      toastParents.push_back(parent);
    };
    listener = gk::SceneManager::AddLoadRequestedListener([this](const std::string& n) { loads.push_back(n); });
    pointParent = gk::GameObject::Create("PointParent");
    gk::GameObject* settings = gk::GameObject::Create("SystemSetting");
    CloudTemplates::Register();
    board = BuildLoginBoard(settings);
    board->pointParent = pointParent;
    // Generation 1 holds 1001 gems, generation 2 holds 1002 and generation 3 holds 1003, so the
    // gem count tells whose progress is in the game.
    cloudtest::SetPlayedProgress(1);
  }
  void TearDown() override {
    // The listener and the toast hook both capture this fixture, so they have to go before it is
    // destroyed.
    gk::SceneManager::RemoveListener(listener);
    LoginController::toast = nullptr;
    gk::Settings::ClearOverrides();
    gk::Http::SetTransport(nullptr);
    gk::Services::UseDesktop();
    StateTest::TearDown();
  }

  // Activation is what starts the board's fetch. A test that wants another fetch has to hide the
  // board first.
  void Show() { board->gameObject()->SetActive(true); }
  void Hide() { board->gameObject()->SetActive(false); }
  void Frames(int n = 3) { gk::Engine::StepFrames(n); }
  // Writes the identity directly, without asking a service. In isLogin, 3 is what the game
  // services' sign-in leaves, 2 the social network's, 4 the platform account's, and 0 means signed
  // out.
  void SignedInAs(const std::string& id, int service = 3) {
    GameManager::userId = id;
    GameManager::userName = "Name of " + id;
    GameManager::isLogin = service;
  }
  // A record of `id` holding the progress of generation g.
  static std::string Record(const std::string& id, int g, const std::string& name = "Cloud Name") {
    // The record is made by playing generation g in the live game state, so the caller's progress
    // is kept here and put back afterwards. Building a record in the middle of a test therefore
    // leaves that test's progress as it was.
    const std::string mine = cloudtest::Progress();
    // Kept apart from the progress, because applying a snapshot does not touch the id or the name.
    const std::string id0 = GameManager::userId, name0 = GameManager::userName;
    cloudtest::SetPlayedProgress(g);
    Json j = {{"userID", id}, {"userName", name}, {"userData", Json::parse(cloudtest::Progress())}, {"version", "0.0.9"}};
    std::string text = j.dump();
    UserData::ParseUserData(*UserData::FromDownload(Json::parse(mine)));  // back to the caller's progress
    GameManager::userId = id0;
    GameManager::userName = name0;
    return text;
  }
  std::vector<std::string> Urls() const {
    std::vector<std::string> out;
    for (auto& r : fake->requests()) out.push_back(r.url);
    return out;
  }
  // The overlay is known by its place in the scene, directly under the object given to the board
  // as pointParent.
  bool OverlayShown() const { return gk::GameObject::Find("PointParent/Loading") != nullptr; }

  gk::TestServiceSet services{};
  FakeHttpTransport* fake = nullptr;
  LoginController* board = nullptr;
  gk::GameObject* pointParent = nullptr;
  std::vector<std::string> toasts;
  // Filled together with toasts, so the same index gives a toast's text and its parent.
  std::vector<gk::Transform*> toastParents;
  std::vector<std::string> loads;
  int listener = 0;
};

// [SECTION] Board shown

TEST_F(LoginBoard, ShownWhileSignedInFetchesEveryTimeAndFillsTheComparison) {
  SignedInAs("gs-7");
  fake->ScriptAlways(kFetch, FakeHttpTransport::Text(Record("gs-7", 2)));
  Show();
  // The overlay is up as soon as the board is shown, before a frame has passed.
  EXPECT_TRUE(OverlayShown());
  Frames();
  ASSERT_EQ(fake->requests().size(), 1u);
  const auto& fetch = fake->requests()[0];
  EXPECT_EQ(fetch.url, "http://cloud.test/Vantorel/UserData.php?userID=gs-7");
  // No Authorization header, because this fixture sets up no identity key.
  EXPECT_EQ(fetch.headers.size(), 2u);
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(board->doneLogin->activeSelf());
  EXPECT_FALSE(board->notLogin->activeSelf());
  EXPECT_EQ(board->textID->text, "id: gs-7 (Copy)");
  EXPECT_EQ(board->textBonusLocal[0]->text, "1001");   // gems on the device
  EXPECT_EQ(board->textBonusOnline[0]->text, "1002");  // gems in the cloud
  EXPECT_EQ(board->textBonusOnline[3]->text, "5");     // summon keys
  // The name in the record replaces the one held, even though the progress beside it is just for
  // comparison.
  EXPECT_EQ(GameManager::userName, "Cloud Name");
  EXPECT_EQ(GameManager::totalGem, 1001);  // shown, never applied
  Hide();
  Show();
  Frames();
  EXPECT_EQ(fake->requests().size(), 2u);
  EXPECT_TRUE(toasts.empty());
}

// The account board is opaque over the settings board, which it dims, and its identity bar is dark
// with light text (a white bar hid the text before).
TEST_F(LoginBoard, TheBoardIsOpaqueAndItsIdentityBarIsReadable) {
  // Weighs the channels by how bright they look, with the Rec. 709 factors: white gives 1, black
  // 0, pure green about 0.72.
  auto luminance = [](gk::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  gk::Transform& root = board->transform();
  // The board itself and its confirmation box are built alike, each with a face over a shade.
  for (const char* path : {"", "boardConfirm/"}) {
    gk::Transform* face = root.Find(std::string(path) + "Face");
    gk::Transform* shade = root.Find(std::string(path) + "Shade");
    ASSERT_NE(face, nullptr) << path;
    ASSERT_NE(shade, nullptr) << path;
    EXPECT_EQ(face->gameObject()->GetComponent<gk::Image>()->color.a, 1.0f) << path;
    EXPECT_GT(shade->gameObject()->GetComponent<gk::Image>()->color.a, 0.3f) << path;
    EXPECT_LT(shade->GetSiblingIndex(), face->GetSiblingIndex()) << path;  // drawn first
  }
  gk::Transform* bar = root.Find("doneLogin/BtnCopyID");
  ASSERT_NE(bar, nullptr);
  const float back = luminance(bar->gameObject()->GetComponent<gk::Image>()->color);
  const float text = luminance(board->textID->color);
  // The difference is signed, so dark text on a light bar fails as surely as two similar colours.
  EXPECT_GT(text - back, 0.5f);
}

TEST_F(LoginBoard, NotSignedInShowsTheSignInViewAndAsksNothing) {
  Show();
  Frames();
  EXPECT_TRUE(board->notLogin->activeSelf());
  EXPECT_FALSE(board->doneLogin->activeSelf());
  // With nobody signed in there is no account to ask about, so showing the board sends nothing.
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_TRUE(board->btnGoogle->activeSelf());
  EXPECT_FALSE(board->btnGameCenter->activeSelf());
  EXPECT_TRUE(board->btnApple->activeSelf());  // the double supports the platform account
}

// [SECTION] Creation

TEST_F(LoginBoard, NoRecordCreatesTheAccountFromLocalProgressAndFetchesItBack) {
  SignedInAs("gs-7");
  // Three exchanges in a row: the fetch finds no record, the store answers "1", and that answer
  // makes the board fetch again. The eight frames give all three time to finish.
  fake->Script(kFetch, FakeHttpTransport::Text("false"));
  fake->Script(kStore, FakeHttpTransport::Text("1"));
  fake->Script(kFetch, FakeHttpTransport::Text(Record("gs-7", 1)));
  Show();
  Frames(8);
  ASSERT_EQ(fake->requests().size(), 3u);
  const auto& store = fake->requests()[1];
  // Field 0 is the empty UserData marker, so the account's own values start at index 1.
  ASSERT_EQ(store.form.size(), 5u);
  EXPECT_EQ(store.form[1].value, "gs-7");
  EXPECT_EQ(store.form[2].value, "Name of gs-7");
  EXPECT_TRUE(store.form[3].value == cloudtest::Progress());
  EXPECT_EQ(store.form[4].value, "0.1.0");
  // The text sent equals the progress held afterwards, and its stamp is empty. Creating an account
  // therefore does not start the upload cool-down.
  EXPECT_EQ(Json::parse(store.form[3].value)["saveTimeSaveLoad"], "");
  EXPECT_TRUE(board->doneLogin->activeSelf());
  EXPECT_TRUE(toasts.empty());
  EXPECT_FALSE(board->exchangeRunning());
}

// A service that keeps answering "no record" after creating the account must not loop.
TEST_F(LoginBoard, SecondNoRecordAfterCreationIsAnErrorNotALoop) {
  SignedInAs("gs-7");
  fake->ScriptAlways(kFetch, FakeHttpTransport::Text("false"));
  fake->ScriptAlways(kStore, FakeHttpTransport::Text("1"));
  Show();
  Frames(20);
  // Fetch, store, fetch, and then an end. Twenty frames leave ample time for a fourth request to
  // show itself.
  EXPECT_EQ(Urls().size(), 3u);
  EXPECT_EQ(toasts, std::vector<std::string>{T("Notification/Notifice_HaveError")});
  EXPECT_FALSE(board->exchangeRunning());
}

TEST_F(LoginBoard, FailedCreationCreatesNothingAndShowsAnError) {
  // Both replies arrive with a good status, so it is their text that must keep the board from
  // believing the account exists.
  for (const Reply& reply : {FakeHttpTransport::Text(""), FakeHttpTransport::Text("error at SaveUserData: x")}) {
    SCOPED_TRACE(reply.text);
    toasts.clear();
    SignedInAs("gs-7");
    fake->Script(kFetch, FakeHttpTransport::Text("false"));
    fake->Script(kStore, reply);
    Hide();
    Show();
    Frames(6);
    EXPECT_EQ(toasts, std::vector<std::string>{T("Notification/Notifice_HaveError")});
    EXPECT_EQ(fake->requests().back().method, gk::HttpMethod::Post);  // no fetch of a record that is not there
  }
}

// [SECTION] Fetch replies that are refused

TEST_F(LoginBoard, RefusedFetchRepliesChangeNothing) {
  struct Case {
    const char* name;
    Reply reply;
    std::string toast;
  };
  // A transport failure shows its own text, the other refusals a localised one. The transport row
  // has to stay last, because the check after the loop looks at the parent of the last toast.
  const Case cases[] = {
      {"empty", FakeHttpTransport::Text(""), T("Notification/Notifice_HaveError")},
      {"service error", FakeHttpTransport::Text("error at UserData.php: locked"), T("Notification/Notifice_HaveError")},
      {"garbage", FakeHttpTransport::Text("{\"userID\":"), T("Notification/Notifice_HaveError")},
      {"other account", FakeHttpTransport::Text(Record("gs-8", 2)), T("Notification/Notifice_HaveError")},
      {"transport", FakeHttpTransport::Failure("Couldn't connect to server"), "Couldn't connect to server"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    toasts.clear();
    toastParents.clear();
    // Set again for each row, so the name check cannot be met by something an earlier row left
    // behind.
    SignedInAs("gs-7");
    const std::string before = cloudtest::Progress();
    fake->Script(kFetch, c.reply);
    Hide();
    Show();
    Frames(4);
    EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
    EXPECT_EQ(GameManager::userId, "gs-7");
    EXPECT_EQ(GameManager::userName, "Name of gs-7");
    EXPECT_TRUE(cloudtest::Progress() == before);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(fake->requests().back().method, gk::HttpMethod::Get);  // nothing created
  }
  // Transport errors go under the board, localised terms under the settings board's anchor.
  EXPECT_EQ(toastParents.back(), &board->transform());
}

// [SECTION] The exchange lock

TEST_F(LoginBoard, ButtonsDoNothingWhileAnExchangeRunsAndTheOverlayGoesWhateverTheReply) {
  const Reply replies[] = {FakeHttpTransport::Text(Record("gs-7", 1)), FakeHttpTransport::Text("garbage"),
                           FakeHttpTransport::Text("error at x"), FakeHttpTransport::Failure("Request timed out after 15 s")};
  for (const Reply& reply : replies) {
    SCOPED_TRACE(reply.text + reply.error);
    SignedInAs("gs-7");
    // Keeps the reply back, so that the clicks below fall in the middle of the exchange.
    fake->hold = true;
    Hide();
    Show();
    // Counted after Show, which has already sent its fetch; anything beyond this number comes from
    // a click.
    const size_t sent = fake->requests().size();
    ASSERT_TRUE(board->exchangeRunning());
    board->OnclickSaveData();
    board->OnclickLoadData();
    board->OnclickConfirm();
    board->ClickChoiceGoogleLoad();
    board->ClickChoiceFacebookLoad();
    board->OnclickCopyID();
    // Gives a click that was merely put off, not ignored, time to send its request.
    Frames(3);
    EXPECT_EQ(fake->requests().size(), sent);
    EXPECT_FALSE(board->boardConfirm->activeSelf());
    EXPECT_EQ(services.gameServices->authenticateCalls, 0);
    EXPECT_EQ(services.clipboard->setCalls, 0);
    EXPECT_TRUE(OverlayShown());
    // The four rounds end in a good record, garbage, a service error and a transport failure, and
    // each of them has to release the lock.
    ASSERT_TRUE(fake->Respond(kFetch, reply));
    fake->hold = false;
    Frames(2);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(board->exchangeRunning());
  }
  // The same click that did nothing inside the loop now copies the id, so it was the lock that
  // stopped it.
  board->OnclickCopyID();
  EXPECT_EQ(services.clipboard->text, "gs-7");
}

TEST_F(LoginBoard, ClosingTheBoardMidExchangeRemovesTheOverlayAndFreesTheButtons) {
  SignedInAs("gs-7");
  fake->hold = true;
  Show();
  ASSERT_TRUE(OverlayShown());
  // The reply is still held back here, so the cleanup cannot depend on an answer arriving.
  Hide();
  Frames(1);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(board->exchangeRunning());
}

// [SECTION] Cool-down

TEST_F(LoginBoard, UploadCooldownIsDecidedWhenTheBoardIsShown) {
  struct Case {
    double secondsAgo;
    bool allowed;
  };
  // Seconds are counted whole, so 1799.9 still reads as 1799 and is refused, while 1800 (30
  // minutes) is enough. A stamp 60 seconds ahead of the clock gives -60 and is refused as well.
  const Case cases[] = {{1799.0, false}, {1799.9, false}, {1800.0, true}, {5000.0, true}, {-60.0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondsAgo);
    toasts.clear();
    const std::string stamp = statetest::FixedNow().AddSeconds(-c.secondsAgo).ToBinaryText();
    // Has to be in place before Show, since that is when the board decides about the upload.
    GameManager::saveTimeSaveLoad = stamp;
    Hide();
    // Nobody is signed in, so Show starts no fetch and the buttons are free at once.
    Show();
    board->OnclickSaveData();
    EXPECT_EQ(board->boardConfirm->activeSelf(), c.allowed);
    // A stamp that has run out is cleared, while one still in force stays exactly as it was.
    EXPECT_EQ(GameManager::saveTimeSaveLoad, c.allowed ? "" : stamp);
    EXPECT_EQ(toasts, c.allowed ? std::vector<std::string>{} : std::vector<std::string>{T("Notification/Notifice_LimitSaveData")});
    board->OnclickCloseSaveLoad();
    // A download is never held back by the cool-down.
    board->OnclickLoadData();
    EXPECT_TRUE(board->boardConfirm->activeSelf());
    EXPECT_EQ(board->textSaveLoad->text, T("Notification/Notifice_LoadData"));
    board->OnclickCloseSaveLoad();
  }
}

// [SECTION] Upload

TEST_F(LoginBoard, UploadOutcomes) {
  struct Case {
    const char* name;
    Reply reply;
    std::string toast;
    bool stampKept;
    bool boardsOpen;
    bool fetchesAgain;
  };
  // "updated" ends the matter and closes both boards. "1" keeps them open without a toast and
  // fetches again. The three failures keep the boards open and drop the stamp, so the player can
  // try again without waiting.
  const Case cases[] = {
      {"stored", FakeHttpTransport::Text("updated"), T("Notification/Notifice_SaveDataSuccess"), true, false, false},
      {"again", FakeHttpTransport::Text("1"), "", true, true, true},
      {"transport", FakeHttpTransport::Failure("Couldn't connect to server"), "Couldn't connect to server", false, true, false},
      {"service error", FakeHttpTransport::Text("error at SaveUserData: db"), T("Notification/Notifice_HaveError"), false, true, false},
      {"empty", FakeHttpTransport::Text(""), T("Notification/Notifice_HaveError"), false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first two rows leave a fresh stamp, which would hold back the next row's upload.
    GameManager::saveTimeSaveLoad.clear();
    GameManager::isLogin = 0;  // no fetch on show; the upload needs only the id
    GameManager::userId = "gs-7";
    Hide();
    Show();
    GameManager::isLogin = 3;
    toasts.clear();
    // Taken after Show, so the counts below cover just what the upload brings about.
    const size_t before = fake->requests().size();
    fake->Script(kStore, c.reply);
    // Used by the "again" row alone; in the others this reply stays waiting. The text is the same
    // each time, so a leftover from an earlier row does no harm.
    fake->Script(kFetch, FakeHttpTransport::Text(Record("gs-7", 1)));
    board->OnclickSaveData();
    ASSERT_TRUE(board->boardConfirm->activeSelf());
    EXPECT_EQ(board->textSaveLoad->text, T("Notification/Notifice_SaveData"));
    board->OnclickConfirm();
    // The stamp is set at the click, before any reply. The snapshot sent still carries the old
    // one, so it is taken first, and a failed upload has to undo the stamp.
    EXPECT_EQ(GameManager::saveTimeSaveLoad, statetest::FixedNow().ToBinaryText());
    Frames(6);
    ASSERT_GT(fake->requests().size(), before);
    const auto& upload = fake->requests()[before];
    EXPECT_EQ(Json::parse(upload.form[3].value)["saveTimeSaveLoad"], "");  // the stamp held before
    EXPECT_EQ(toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    EXPECT_EQ(!GameManager::saveTimeSaveLoad.empty(), c.stampKept);
    EXPECT_EQ(board->gameObject()->activeSelf(), c.boardsOpen);
    EXPECT_EQ(board->boardConfirm->activeSelf(), c.boardsOpen);
    EXPECT_EQ(fake->requests().size() - before, c.fetchesAgain ? 2u : 1u);
    EXPECT_EQ(board->canSaveLoad, c.boardsOpen);
    EXPECT_FALSE(OverlayShown());
  }
}

// [SECTION] Download

TEST_F(LoginBoard, DownloadSavesTheLocalProgressAppliesTheSnapshotAndLeavesForTheTitle) {
  // The id is set but isLogin stays 0. Showing the board then sends no fetch, and the single
  // scripted reply is left for the download.
  GameManager::userId = "gs-7";
  const std::string local = cloudtest::Progress();
  const std::string cloud = Record("gs-7", 3);
  fake->Script(kFetch, FakeHttpTransport::Text(cloud));
  Show();
  board->OnclickLoadData();
  board->OnclickConfirm();
  Frames(2);
  EXPECT_EQ(gk::Prefs().GetInt("totalGem", 0), 1001);  // the device's progress, written before the apply
  EXPECT_EQ(GameManager::totalGem, 1003);
  EXPECT_TRUE(cloudtest::Progress() == Json::parse(cloud)["userData"].dump());
  EXPECT_EQ(GameManager::userId, "gs-7");
  // The overlay and the lock outlast the reply here: the new progress is in place, but the board
  // still waits about two seconds before leaving.
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(loads.empty());
  board->ClickChoiceGoogleLoad();  // still locked while the title is on its way
  EXPECT_EQ(services.gameServices->authenticateCalls, 0);
  // Just past the two-second wait; the list of loads was still empty before it.
  gk::Engine::StepSeconds(2.1f);
  EXPECT_EQ(loads, std::vector<std::string>{"Loading"});
  EXPECT_EQ(GameManager::indexLoading, 4);
}

TEST_F(LoginBoard, RefusedDownloadsLeaveTheProgressAsItWas) {
  // Belongs to the right account and could be shown for comparison, but its snapshot fails the
  // checks made for a download.
  Json emptyHeroes = Json::parse(Record("gs-7", 2));
  emptyHeroes["userData"]["ListHeroInfo"] = Json::array();
  // "false" is an error here. When the board is shown the same answer creates an account, but a
  // player who asked for a download must not get an upload instead.
  const std::pair<const char*, Reply> cases[] = {
      {"no record", FakeHttpTransport::Text("false")},
      {"empty", FakeHttpTransport::Text("")},
      {"service error", FakeHttpTransport::Text("error at UserData.php: x")},
      {"garbage", FakeHttpTransport::Text("<html>")},
      {"other account", FakeHttpTransport::Text(Record("gs-8", 2))},
      {"empty hero list", FakeHttpTransport::Text(emptyHeroes.dump())},
  };
  GameManager::userId = "gs-7";
  Show();
  // Taken after Show and compared in each row, so a partly applied snapshot would be noticed.
  const std::string before = cloudtest::Progress();
  for (const auto& [name, reply] : cases) {
    SCOPED_TRACE(name);
    toasts.clear();
    fake->Script(kFetch, reply);
    board->OnclickLoadData();
    board->OnclickConfirm();
    Frames(3);
    // Longer than the wait before leaving for the title, so a departure scheduled by mistake would
    // appear in loads.
    gk::Engine::StepSeconds(2.5f);
    EXPECT_EQ(toasts, std::vector<std::string>{T("Notification/Notifice_HaveError")});
    EXPECT_TRUE(cloudtest::Progress() == before);
    EXPECT_TRUE(loads.empty());
    EXPECT_FALSE(OverlayShown());
  }
  // One fetch for each row and nothing more.
  EXPECT_EQ(fake->requests().size(), std::size(cases));  // nothing was created or uploaded
}

TEST_F(LoginBoard, NoExchangeWithoutAnId) {
  GameManager::isLogin = 3;
  GameManager::userId.clear();
  Show();  // the fetch
  board->OnclickLoadData();
  board->OnclickConfirm();  // the download
  board->OnclickSaveData();
  board->OnclickConfirm();  // the upload
  Frames(2);
  EXPECT_TRUE(fake->requests().empty());
  // One toast for each of the three attempts: the fetch on show, the download and the upload.
  EXPECT_EQ(toasts, std::vector<std::string>(3, T("Notification/Notifice_HaveError")));
  // An upload that could not start must not set the stamp, or the player would wait for nothing.
  EXPECT_EQ(GameManager::saveTimeSaveLoad, "");
}

// Closing the board in the two seconds after a download was applied still leaves for the title.
TEST_F(LoginBoard, ClosingAfterAnAppliedDownloadStillLeavesForTheTitle) {
  GameManager::userId = "gs-7";
  fake->Script(kFetch, FakeHttpTransport::Text(Record("gs-7", 3)));
  Show();
  board->OnclickLoadData();
  board->OnclickConfirm();
  Frames(2);
  ASSERT_EQ(GameManager::totalGem, 1003);
  // No time passes between this and the check below, so hiding the board has to ask for the title
  // itself and cannot leave it to the timer.
  Hide();
  EXPECT_EQ(loads, std::vector<std::string>{"Loading"});
  EXPECT_EQ(GameManager::indexLoading, 4);
  gk::Engine::StepSeconds(2.5f);
  // The wait has run out by now, and the title must not be asked for a second time.
  EXPECT_EQ(loads.size(), 1u);
}

// [SECTION] Sign-in

TEST_F(LoginBoard, GameServicesSignIn) {
  // The record carries the id that the game services double signs in with; with another id the
  // reply would be refused as a different account's.
  fake->ScriptAlways(kFetch, FakeHttpTransport::Text(Record("gs-0001", 1, "Cloud Name")));
  Show();
  Frames(1);
  services.gameServices->authSucceeds = false;
  board->ClickChoiceGoogleLoad();
  EXPECT_EQ(toasts, std::vector<std::string>{LoginController::kLoginFailed});
  EXPECT_EQ(toastParents.back(), &board->transform());
  EXPECT_EQ(GameManager::isLogin, 0);
  EXPECT_EQ(GameManager::userId, "");
  EXPECT_TRUE(fake->requests().empty());

  services.gameServices->authSucceeds = true;
  board->ClickChoiceGoogleLoad();
  EXPECT_EQ(GameManager::userId, "gs-0001");
  // The service's name stands until the record arrives, and then the cloud's name takes its place.
  EXPECT_EQ(GameManager::userName, "Local Player");
  EXPECT_EQ(GameManager::isLogin, 3);
  EXPECT_TRUE(board->notLogin->activeSelf());  // until the fetch answers
  Frames(3);
  EXPECT_TRUE(board->doneLogin->activeSelf());
  EXPECT_EQ(GameManager::userName, "Cloud Name");
  // Signed in with that service already: only the fetch again.
  board->ClickChoiceGoogleLoad();
  Frames(3);
  // One refused and one accepted sign-in; the third click added none. It did fetch, which makes
  // two requests.
  EXPECT_EQ(services.gameServices->authenticateCalls, 2);
  EXPECT_EQ(fake->requests().size(), 2u);
}

TEST_F(LoginBoard, SocialNameThatArrivesAfterTheFetchWins) {
  // Answers now wait until the test hands them over, which fixes the order: login, then the cloud
  // record, then the name.
  services.social->callbacks.hold = true;
  fake->ScriptAlways(kFetch, FakeHttpTransport::Text(Record("sn-0001", 1, "Cloud Name")));
  Show();
  board->ClickChoiceFacebookLoad();
  ASSERT_EQ(services.social->loginPermissions.size(), 1u);
  EXPECT_EQ(services.social->loginPermissions[0], (std::vector<std::string>{"public_profile", "email"}));
  services.social->callbacks.Deliver(1);  // the login answers; the name query waits
  EXPECT_EQ(GameManager::userId, "sn-0001");
  EXPECT_EQ(GameManager::isLogin, 2);
  ASSERT_EQ(services.social->queries.size(), 1u);
  EXPECT_EQ(services.social->queries[0].query, "me?fields=name");
  Frames(3);
  EXPECT_EQ(GameManager::userName, "Cloud Name");
  services.social->callbacks.Deliver();
  // The name query was answered last, and so its result replaces the name from the cloud.
  EXPECT_EQ(GameManager::userName, "Social Player");
}

TEST_F(LoginBoard, SocialLoginRefusedLeavesTheIdentity) {
  SignedInAs("gs-7");
  // Leaves an id behind without a sign-in, so there is an identity that the refused login could
  // have damaged.
  GameManager::isLogin = 0;
  services.social->loginSucceeds = false;
  Show();
  board->ClickChoiceFacebookLoad();
  EXPECT_EQ(toasts, std::vector<std::string>{LoginController::kLoginFailed});
  EXPECT_EQ(GameManager::userId, "gs-7");
  // A refusal has to free the buttons too, or the player could not try another service.
  EXPECT_FALSE(board->exchangeRunning());
}

TEST_F(LoginBoard, PlatformAccountSignIn) {
  fake->ScriptAlways(kFetch, FakeHttpTransport::Text(Record("pa-0001", 1)));
  Show();
  Frames(1);  // board start creates the service object
  services.platformAccount->credential.reset();  // the next login fails
  board->ClickChoiceAppleLoad();
  // This service answers on a later frame, whereas the game services double answers within the
  // click.
  Frames(1);
  EXPECT_EQ(toasts, std::vector<std::string>{LoginController::kLoginFailed});
  EXPECT_EQ(GameManager::isLogin, 0);
  services.platformAccount->credential = gk::PlatformCredential{true, "pa-0001", true, {"Given", "Family"}};
  board->ClickChoiceAppleLoad();
  Frames(1);
  EXPECT_EQ(GameManager::userId, "pa-0001");
  EXPECT_EQ(GameManager::isLogin, 4);
  Frames(3);
  // The one fetch belongs to the second login; the failed one sent nothing.
  EXPECT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(services.platformAccount->loginCalls, 2);
}

TEST_F(LoginBoard, PlatformAccountButtonOnlyWhereSupported) {
  // Changed before Show, because the board looks at the support when it starts.
  services.platformAccount->supported = false;
  Show();
  Frames(1);
  EXPECT_FALSE(board->btnApple->activeSelf());
  // Where the platform account is not supported, no service object is made for it either.
  EXPECT_EQ(services.platformAccount->servicesCreated, 0);
}

}  // namespace
