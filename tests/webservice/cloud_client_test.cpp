// The game's real HTTP client and account board against the real stand-in service, and against a
// scripted loopback server for the replies the stand-in never gives.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/i18n/Localization.h"
#include "platform/net/Http.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/services/TestServices.h"
#include "platform/store/PrefsStore.h"
#include "state/cloud/CloudTemplates.h"
#include "state/cloud/LoginController.h"
#include "state/save/SaveGameController.h"
#include "tests/state/cloud_support.h"
#include "tests/state/state_test_support.h"
#include "webservice/service/CloudStore.h"
#include "tests/webservice/service_support.h"
#include "webservice/service/WebService.h"

namespace {

using Json = nlohmann::ordered_json;

// Drives the account board through HTTP exchanges and checks what they leave in the game state,
// the toasts and the stored account. A test sets the player in GameManager, builds a board for one
// server's address, activates it, presses its buttons through the Onclick methods and steps frames
// until the exchange is over. Toasts and scene-load requests are collected in the fixture's
// vectors, so a test can also prove that none came. T looks up the localized text that a toast is
// expected to show.
std::string T(const char* term) { return gk::Localization::Get(term); }

// Answers every request with the scripted text, after an optional delay.
class ScriptedServer {
 public:
  // The port is bound before the thread starts, so port_ is set before BaseUrl can be called. The
  // wait for is_running makes sure that a later stop() meets a running server; otherwise the join
  // in the destructor could hang.
  ScriptedServer() {
    server_.Get(".*", [this](const httplib::Request&, httplib::Response& res) { Answer(res); });
    // A content reader: the library's own form reading stops at 8 KiB.
    server_.Post(".*", [this](const httplib::Request&, httplib::Response& res, const httplib::ContentReader& read) {
      // Returning true keeps the read going to the end of the body, whose content is dropped;
      // false would cancel it.
      read([](const char*, size_t) { return true; });
      Answer(res);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ScriptedServer() {
    gk::Http::SetTransport(nullptr);  // closes kept-alive connections, so the server stops at once
    server_.stop();
    // A std::thread destroyed while still joinable ends the process, so the join is required.
    thread_.join();
  }
  // Replaces the reply for requests that arrive from now on; one already waiting out its delay
  // keeps the text it copied.
  void Script(std::string text, int delayMs = 0) {
    std::lock_guard lock(mutex_);
    text_ = std::move(text);
    delayMs_ = delayMs;
  }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/Vantorel/"; }
  int requests() const { return requests_; }

 private:
  void Answer(httplib::Response& res) {
    std::string text;
    int delay;
    {
      // The script is copied under the lock and the lock is released before the sleep, so a long
      // delay does not block Script on the test thread.
      std::lock_guard lock(mutex_);
      text = text_;
      delay = delayMs_;
    }
    // Counted before the delay, so a request that the client gives up on counts too.
    ++requests_;
    if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    res.set_content(text, "text/plain");
  }
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  // Guards text_ and delayMs_, written by the test thread and read by the server's threads.
  std::mutex mutex_;
  std::string text_;
  int delayMs_ = 0;
  // Atomic because server threads increment it while the test thread may read it.
  std::atomic<int> requests_{0};
};

class CloudClient : public statetest::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    services = gk::Services::InstallTestDoubles();
    gk::Http::SetTransport(nullptr);  // the real client
    gkservice::ServiceOptions o;
    o.port = 0;
    // An in-memory database starts empty for each test and goes away with the service.
    o.dbPath = ":memory:";
    o.identityKey = servicetest::kIdentityKey;
    o.log = [](const std::string&) {};
    service = std::make_unique<gkservice::WebService>(o);
    ASSERT_TRUE(service->Start());
    gk::Settings::Override("identityKeyFile", servicetest::IdentityKeyFile());
    // This hook and the load listener capture the fixture, so TearDown has to remove both before
    // the fixture is destroyed.
    LoginController::toast = [this](const std::string& text, gk::Transform*) { toasts.push_back(text); };
    listener = gk::SceneManager::AddLoadRequestedListener([this](const std::string& n) { loads.push_back(n); });
    cloudtest::SetPlayedProgress(1);
  }
  void TearDown() override {
    gk::SceneManager::RemoveListener(listener);
    LoginController::toast = nullptr;
    // Comes before service.reset(), so the service does not have to wait for open connections
    // while it stops.
    gk::Http::SetTransport(nullptr);  // closes the client's kept-alive connections
    gk::Settings::ClearOverrides();
    gk::Services::UseDesktop();
    service.reset();
    StateTest::TearDown();
  }

  // A board talking to `baseUrl`, as the settings board would hold it.
  LoginController* Board(const std::string& baseUrl) {
    gk::Settings::Override("tavrikUrl", baseUrl);
    CloudTemplates::Register();
    // The board hangs under a new SystemSetting object, which is why tests remove it by destroying
    // its parent.
    return BuildLoginBoard(gk::GameObject::Create("SystemSetting"));
  }
  // Frames until the board's exchange is over (real time passes for the replies).
  void Settle(LoginController* board, double maxSeconds = 10) {
    auto start = std::chrono::steady_clock::now();
    // One frame before the first look at exchangeRunning, so an exchange that begins on this frame
    // is not taken for finished.
    gk::Engine::StepFrames(1);
    // Running out of time ends the loop without a failure of its own; the caller's expectations
    // then meet an unfinished exchange.
    while (board->exchangeRunning() &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < maxSeconds) {
      // Waits up to 20 ms for network activity, so the loop neither spins nor reacts late to a
      // reply.
      gk::Http::Transport().WaitForActivity(0.02);
      gk::Engine::StepFrames(1);
    }
    gk::Engine::StepFrames(1);
  }
  static std::string Record(const std::string& id, const std::string& data, const std::string& name = "Cloud") {
    // The progress is embedded as a JSON object, not as a quoted string. Text that does not parse
    // throws here, so data must be valid JSON.
    return Json({{"userID", id}, {"userName", name}, {"userData", Json::parse(data)}, {"version", "0.1.0"}}).dump();
  }

  gk::TestServiceSet services{};
  std::unique_ptr<gkservice::WebService> service;
  std::vector<std::string> toasts;
  std::vector<std::string> loads;
  int listener = 0;
};

// The fetch on showing the board, for each kind of reply the service could give.
TEST_F(CloudClient, FetchRepliesThroughTheRealClient) {
  ScriptedServer scripted;
  // A limit of one second lets the reply delayed by 2500 ms run into it without a long test.
  gk::Settings::Override("httpTimeoutSeconds", "1");
  GameManager::isLogin = 3;
  const std::string progress = cloudtest::Progress();
  Json emptyHeroes = Json::parse(progress);
  emptyHeroes["ListHeroInfo"] = Json::array();
  struct Case {
    const char* name;
    std::string reply;
    int delayMs;
    bool shown;          // the record is shown and the signed-in view opens
    std::string toast;   // empty: none; "timeout": the client's time-limit text
  };
  // The name "Terror attack" contains "error at", the start of the error reply below. A client
  // that searched the whole reply for those words would refuse this good record.
  const Case cases[] = {
      {"record", Record("gs-1", progress, "Terror attack"), 0, true, ""},
      {"empty hero list (shown only)", Record("gs-1", emptyHeroes.dump()), 0, true, ""},
      {"empty", "", 0, false, T("Notification/Notifice_HaveError")},
      {"error at", "error at UserData.php: busy", 0, false, T("Notification/Notifice_HaveError")},
      {"garbage", "<html><body>Bad gateway</body></html>", 0, false, T("Notification/Notifice_HaveError")},
      {"mismatched id", Record("gs-2", progress), 0, false, T("Notification/Notifice_HaveError")},
      {"slow past the time limit", Record("gs-1", progress), 2500, false, "timeout"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    toasts.clear();
    // The identity is set again for each case, because a shown record replaces userName and would
    // otherwise leak into the next one.
    GameManager::userId = "gs-1";
    GameManager::userName = "Local";
    GameManager::isLogin = 3;
    scripted.Script(c.reply, c.delayMs);
    LoginController* board = Board(scripted.BaseUrl());
    board->gameObject()->SetActive(true);
    Settle(board);
    // In the mismatched case the reply carries gs-2, so this also checks that a record of another
    // account is not taken over as gs-1.
    EXPECT_EQ(board->getDataServer.userID == "gs-1", c.shown);
    EXPECT_EQ(GameManager::userId, "gs-1");
    EXPECT_EQ(GameManager::userName, c.shown ? (c.reply.find("Terror") != std::string::npos ? "Terror attack" : "Cloud")
                                             : "Local");
    if (c.toast.empty()) {
      EXPECT_TRUE(toasts.empty());
    } else {
      ASSERT_EQ(toasts.size(), 1u);
      if (c.toast == "timeout") EXPECT_NE(toasts[0].find("timed out"), std::string::npos) << toasts[0];
      else EXPECT_EQ(toasts[0], c.toast);
    }
    // Even an accepted record changes only the name and the view here; the progress waits for a
    // confirmed download.
    EXPECT_TRUE(cloudtest::Progress() == progress);
    EXPECT_EQ(gk::GameObject::Find("SystemSetting/boardLogin/Loading"), nullptr);
    // Removes the whole SystemSetting tree and steps a frame, so the next case's lookup by path
    // cannot find this board.
    gk::Destroy(board->gameObject()->transform().parent()->gameObject());
    gk::Engine::StepFrames(1);
  }
}

TEST_F(CloudClient, DownloadOfAnEmptyHeroListIsRefusedAndTheProgressStays) {
  ScriptedServer scripted;
  const std::string progress = cloudtest::Progress();
  Json emptyHeroes = Json::parse(progress);
  emptyHeroes["ListHeroInfo"] = Json::array();
  // A marker that differs from the local progress, so a partly applied record would show in the
  // comparison below.
  emptyHeroes["totalGem"] = 999999;
  scripted.Script(Record("gs-1", emptyHeroes.dump()));
  GameManager::userId = "gs-1";
  LoginController* board = Board(scripted.BaseUrl());
  board->gameObject()->SetActive(true);
  // OnclickLoadData chooses the download and OnclickConfirm carries it out.
  board->OnclickLoadData();
  board->OnclickConfirm();
  Settle(board);
  // A successful download requests its scene after a delay, so time passes here before loads is
  // checked to be empty.
  gk::Engine::StepSeconds(2.5f);
  EXPECT_EQ(toasts, std::vector<std::string>{T("Notification/Notifice_HaveError")});
  EXPECT_TRUE(cloudtest::Progress() == progress);
  EXPECT_TRUE(loads.empty());
}

// A new account on the stand-in: no record, the creation, the record fetched back; then an upload.
TEST_F(CloudClient, NewAccountThenUploadAgainstTheStandIn) {
  GameManager::userId = "gs-new";
  GameManager::userName = "Newcomer";
  GameManager::isLogin = 3;
  LoginController* board = Board(service->BaseUrl());
  board->gameObject()->SetActive(true);
  // A single Settle covers the whole chain of requests, up to the record fetched back.
  Settle(board);
  EXPECT_TRUE(toasts.empty());
  EXPECT_TRUE(board->doneLogin->activeSelf());
  EXPECT_EQ(board->getDataServer.userID, "gs-new");
  EXPECT_EQ(board->textBonusOnline[0]->text, "1001");
  EXPECT_EQ(service->store().Count(), 1);

  // Changed after the account was created, so 4242 in the store can only have come from the
  // upload.
  GameManager::totalGem = 4242;
  board->OnclickSaveData();
  board->OnclickConfirm();
  Settle(board);
  EXPECT_EQ(toasts, std::vector<std::string>{T("Notification/Notifice_SaveDataSuccess")});
  EXPECT_FALSE(board->gameObject()->activeSelf());
  auto stored = service->store().Find("gs-new");
  ASSERT_TRUE(stored);
  EXPECT_EQ(Json::parse(stored->userData)["totalGem"], 4242);
  EXPECT_FALSE(GameManager::saveTimeSaveLoad.empty());  // the cool-down runs
}

// Upload from one data folder, download into another: the second reproduces the first's progress,
// and keeps it across a restart.
TEST_F(CloudClient, RoundTripOnASecondDataFolder) {
  statetest::TempDir first, second;
  GameManager::userId = "gs-trip";
  GameManager::userName = "Traveller";
  GameManager::isLogin = 3;
  gk::SetPrefs(gk::SqlitePrefsStore::Open(first.path()));
  cloudtest::SetPlayedProgress(4);
  GameManager::userId = "gs-trip";
  GameManager::isLogin = 3;
  SaveGameController::SaveGame();
  gk::Prefs().Commit();
  const std::string uploaded = cloudtest::Progress();
  {
    LoginController* board = Board(service->BaseUrl());
    board->gameObject()->SetActive(true);
    Settle(board);  // creates the account from this progress
    ASSERT_TRUE(board->doneLogin->activeSelf());
    // The first device's board goes before the second one is built, so two SystemSetting trees
    // never exist together.
    gk::Destroy(board->gameObject()->transform().parent()->gameObject());
    gk::Engine::StepFrames(1);
  }

  // Another device: its own folder, other progress, the same account.
  gk::SetPrefs(gk::SqlitePrefsStore::Open(second.path()));
  cloudtest::SetPlayedProgress(2);
  GameManager::userId = "gs-trip";
  GameManager::userName = "Traveller";
  GameManager::isLogin = 3;
  // Without a difference at the start, the equality after the download would prove nothing.
  ASSERT_TRUE(cloudtest::Progress() != uploaded);
  LoginController* board = Board(service->BaseUrl());
  board->gameObject()->SetActive(true);
  // The fetch has to end first, since a press during a running exchange sends nothing.
  Settle(board);
  board->OnclickLoadData();
  board->OnclickConfirm();
  Settle(board);
  EXPECT_TRUE(toasts.empty());
  EXPECT_TRUE(cloudtest::Progress() == uploaded);
  // The progress is already replaced at this point; the request for the loading scene follows
  // after a delay, which these 2.1 seconds cover.
  gk::Engine::StepSeconds(2.1f);
  EXPECT_EQ(loads, std::vector<std::string>{"Loading"});

  // What the loading scene does: save; then a new process on the same folder loads it.
  SaveGameController::SaveGame();
  gk::Prefs().Commit();
  // The store is let go and the game state cleared before the folder is opened again, so the
  // values checked below can only come from what was saved there.
  gk::SetPrefs(nullptr);
  ResetGameState();
  gk::SetPrefs(gk::SqlitePrefsStore::Open(second.path()));
  SaveGameController::LoadGame();
  EXPECT_TRUE(cloudtest::Progress() == uploaded);
  EXPECT_EQ(GameManager::userId, "gs-trip");
}

// Pressing upload again while the first is on the wire sends nothing more.
TEST_F(CloudClient, OneExchangeAtATimeOnTheWire) {
  ScriptedServer scripted;
  // The 300 ms delay keeps the first upload open while the loop below presses the buttons.
  scripted.Script("updated", 300);
  GameManager::userId = "gs-1";
  LoginController* board = Board(scripted.BaseUrl());
  board->gameObject()->SetActive(true);
  board->OnclickSaveData();
  board->OnclickConfirm();
  for (int i = 0; i < 5; ++i) {
    board->OnclickConfirm();
    board->OnclickLoadData();
    gk::Engine::StepFrames(1);
  }
  Settle(board);
  // The first confirm accounts for the one request; the five repeated confirms and download
  // presses added none, and none was queued for later.
  EXPECT_EQ(scripted.requests(), 1);
  EXPECT_EQ(toasts, std::vector<std::string>{T("Notification/Notifice_SaveDataSuccess")});
}

}  // namespace
