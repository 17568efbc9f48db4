// The whole game, headless, on two data folders and the stand-in service: sign in and upload on
// one device, sign in and restore on another, through the loading scene to the small title.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/Game.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/net/Http.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/testing/GameSession.h"
#include "state/GameManager.h"
#include "webservice/service/CloudStore.h"
#include "tests/webservice/service_support.h"
#include "webservice/service/WebService.h"

namespace {

class CloudGame : public ::testing::Test {
 protected:
  void SetUp() override {
    gk::SetLogToStderr(false);
    base_ = std::filesystem::temp_directory_path() / ("gk-cloud-game-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base_);
    gkservice::ServiceOptions o;
    o.port = 0;
    o.dbPath = ":memory:";
    o.identityKey = servicetest::kIdentityKey;
    o.log = [](const std::string&) {};
    service_ = std::make_unique<gkservice::WebService>(o);
    ASSERT_TRUE(service_->Start());
    gk::Settings::Override("identityKeyFile", servicetest::IdentityKeyFile());
    gk::Settings::Override("tavrikUrl", service_->BaseUrl());
    gk::Settings::Override("desktopUserId", "tester");
    gk::Services::UseDesktop();
  }
  void TearDown() override {
    gk::Http::SetTransport(nullptr);
    service_.reset();
    gk::Settings::ClearOverrides();
    std::filesystem::remove_all(base_);
    gk::SetLogToStderr(true);
  }
  gk::SessionOptions Options(const std::string& device) {
    gk::SessionOptions o;
    o.dataDir = base_ / device;
    o.registerGame = [] {
      gk::SceneManager::ClearRegistrations();
      gridkeep::RegisterGame();
    };
    o.resetGameState = gridkeep::ResetGameState;
    return o;
  }
  // Frames, with real time for the replies, until cond() holds.
  static bool Pump(gk::GameSession& s, const std::function<bool()>& cond, double maxSeconds = 10) {
    auto start = std::chrono::steady_clock::now();
    while (!cond()) {
      if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > maxSeconds) return false;
      s.StepFrames(1);
      gk::Http::Transport().WaitForActivity(0.01);
    }
    return true;
  }
  static bool Idle(gk::GameSession& s) {
    return Pump(s, [] { return gk::Http::InFlight() == 0 && gk::GameObject::Find("Loading") == nullptr; });
  }
  // Title -> settings -> account board -> game-services sign-in, up to the fetched record.
  static void SignIn(gk::GameSession& s) {
    s.StepFrames(2);
    ASSERT_TRUE(s.Tap("BtnSetting"));
    s.StepFrames(30);
    ASSERT_TRUE(s.Tap("BtnLogin"));
    s.StepFrames(2);
    ASSERT_TRUE(s.Tap("BtnGoogle"));
    ASSERT_TRUE(Pump(s, [&] { return s.Find("doneLogin") != nullptr; }));
    ASSERT_TRUE(Idle(s));
  }

  std::filesystem::path base_;
  std::unique_ptr<gkservice::WebService> service_;
};

TEST_F(CloudGame, UploadOnOneDeviceRestoreOnAnother) {
  {
    gk::GameSession s(Options("first"));
    ASSERT_TRUE(s.booted());
    SignIn(s);
    EXPECT_EQ(GameManager::userId, "gs-tester");
    EXPECT_EQ(GameManager::isLogin, 3);
    ASSERT_EQ(service_->store().Count(), 1);  // the account was created from this device's progress
    GameManager::totalGem = 777;
    GameManager::nickName = "Cloud Walker";
    ASSERT_TRUE(s.Tap("BtnSave"));
    ASSERT_TRUE(s.Tap("BtnConfirm"));
    ASSERT_TRUE(Idle(s));
    auto stored = service_->store().Find("gs-tester");
    ASSERT_TRUE(stored);
    EXPECT_EQ(nlohmann::json::parse(stored->userData)["totalGem"], 777);
  }
  {
    gk::GameSession s(Options("second"));
    ASSERT_TRUE(s.booted());
    SignIn(s);
    EXPECT_NE(GameManager::totalGem, 777);
    ASSERT_TRUE(s.Tap("BtnLoad"));
    ASSERT_TRUE(s.Tap("BtnConfirm"));
    ASSERT_TRUE(Pump(s, [&] { return s.SceneName() == "MenuLogin"; }, 20)) << s.SceneName();
    EXPECT_EQ(GameManager::totalGem, 777);
    EXPECT_EQ(GameManager::nickName, "Cloud Walker");
    EXPECT_EQ(GameManager::userId, "gs-tester");
    s.Restart();  // the loading scene saved the restored progress on this device
    EXPECT_EQ(GameManager::totalGem, 777);
  }
}

}  // namespace
