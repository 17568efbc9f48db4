#pragma once
// The whole game, headless, against the real service in-process on a loopback port with an identity
// key: data folders per device under a temporary folder, the desktop sign-in, frames pumped with
// real time for the replies.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/Game.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/net/Http.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/testing/GameSession.h"
#include "tests/webservice/service_support.h"
#include "webservice/service/WebService.h"

namespace servicetest {

// The administrator key of the test service (the bot endpoint).
inline constexpr const char* kAdminKey = "game-service-admin-key";

class GameWithService : public ::testing::Test {
 protected:
  // The test's folder name under the temporary folder.
  virtual std::string Name() const = 0;
  void SetUp() override {
    gk::SetLogToStderr(false);
    base_ = std::filesystem::temp_directory_path() / (Name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base_);
    gkservice::ServiceOptions o;
    o.port = 0;
    o.dbPath = ":memory:";
    o.identityKey = servicetest::kIdentityKey;
    o.adminKey = kAdminKey;
    o.log = [](const std::string&) {};
    service_ = std::make_unique<gkservice::WebService>(o);
    ASSERT_TRUE(service_->Start());
    gk::Settings::Override("identityKeyFile", servicetest::IdentityKeyFile());
    gk::Settings::Override("tavrikUrl", service_->BaseUrl());
    gk::Settings::Override("arenaUrl", service_->BaseUrl());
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

}  // namespace servicetest
