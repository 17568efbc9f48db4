#pragma once
// A fixture for whole-game runs: a fresh data folder per test, removed afterwards, and the options
// that boot a given game in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "app/Game.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Backend.h"
#include "platform/testing/GameSession.h"

class GameRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("gk-e2e-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    gk::SetLogToStderr(false);
    // The off-screen frame: sprites, touches, keys and screenshots work as in a headless run.
    if (!gk::DisplayIsOpen()) gk::OpenDisplay(gk::BackendOptions{});
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    gk::SetLogToStderr(true);
  }
  // Options that register `registerGame` (the real game by default) in a clean registry.
  gk::SessionOptions Options(std::function<void()> registerGame = gridkeep::RegisterGame,
                             std::function<void()> resetGameState = gridkeep::ResetGameState) {
    gk::SessionOptions o;
    o.dataDir = dir_;
    o.registerGame = [registerGame] {
      gk::SceneManager::ClearRegistrations();
      registerGame();
    };
    o.resetGameState = std::move(resetGameState);
    return o;
  }
  std::filesystem::path dir_;
};
