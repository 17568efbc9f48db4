#pragma once
// The whole game, headless, against the real service in-process on a loopback port with an identity
// key: data folders per device under a temporary folder, the desktop sign-in, frames pumped with
// real time for the replies.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "arena/bots/AddBotArenaToServer.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/testing/GameSession.h"
#include "platform/testing/ScriptRunner.h"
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

  // The points the service's ranking gives `id`, -1 when it is not ranked.
  int RankedPoints(const std::string& id) const {
    httplib::Client c("127.0.0.1", service_->port());
    c.set_read_timeout(5, 0);
    auto res = c.Get(std::string(service_->options().basePath) + "PVPRanking.php?getTopRank");
    if (!res || res->status != 200) return -1;
    const auto ranking = nlohmann::json::parse(res->body, nullptr, false);
    if (!ranking.is_object() || !ranking["topRanking"].is_array()) return -1;
    for (const auto& row : ranking["topRanking"])
      if (row["userID"] == id) return row["points"];
    return -1;
  }
  // Registers `bots` bots with the service as scripts/play does: the tool's own scene, run by
  // scripts/arena-bots.play on a device of its own.
  void SeedBots(int bots) {
    const auto keyFile = base_ / "arena-admin.key";
    std::filesystem::create_directories(base_);
    std::ofstream(keyFile) << kAdminKey << "\n";
    gk::Settings::Override("arenaAdminKeyFile", keyFile.string());
    gk::Settings::Override("arenaBotMax", std::to_string(bots));
    gk::SessionOptions o = Options("bots");
    o.firstScene = "ArenaBots";
    gk::GameSession s(o);
    ASSERT_TRUE(s.booted());
    gk::Input::Install();  // the script presses Space as the window would
    std::ifstream play(std::string(GK_SOURCE_DIR) + "/scripts/arena-bots.play");
    const gk::ScriptResult r = gk::RunScript(s, play);
    ASSERT_TRUE(r.ok) << "scripts/arena-bots.play:" << r.line << ": " << r.message;
    auto* tool = gk::FindObjectOfType<AddBotArenaToServer>();
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->registered(), bots);
  }

  std::filesystem::path base_;
  std::unique_ptr<gkservice::WebService> service_;
};

}  // namespace servicetest
