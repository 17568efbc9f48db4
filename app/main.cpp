// gridkeep: the game. Headless or in a window; a run ends on its limits, the window closing,
// SIGINT or SIGTERM, and whichever way it ends the quit notification is delivered first.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "app/Game.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Backend.h"
#include "platform/store/PrefsStore.h"
#include "platform/testing/GameSession.h"
#include "platform/testing/ScriptRunner.h"

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }
}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Gridkeep: defend the grid with your heroes"};
  bool headless = false;
  long frames = -1;
  double seconds = -1;
  std::string dataDir;
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string scriptFile;
  std::string screenshot;
  cli.add_flag("--headless", headless, "Run without a window, with a fixed frame time");
  cli.add_option("--frames", frames, "Stop after this many frames");
  cli.add_option("--seconds", seconds, "Stop after this much game time (seconds)");
  cli.add_option("--data-dir", dataDir, "The player's data folder (default: the XDG data home)");
  cli.add_option_function<uint64_t>("--seed", [&](const uint64_t& v) { seed = v; seedGiven = true; }, "Seed of the random source");
  cli.add_option("--script", scriptFile, "Play a script of commands (headless)");
  cli.add_option("--screenshot", screenshot, "Write a PNG of the frame where the run stops");
  CLI11_PARSE(cli, argc, argv);

  if (!headless) {
    // windowed backend
    if (!scriptFile.empty()) {
      std::fprintf(stderr, "gridkeep: --script runs headless; add --headless\n");
      return 2;
    }
    gk::BackendOptions display;
    display.headless = false;
    if (!gk::OpenDisplay(display)) {
      std::fprintf(stderr, "gridkeep: no display for a window; run with --headless\n");
      return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    int status = 0;
    {
      gk::SessionOptions options;
      options.dataDir = dataDir.empty() ? gk::DefaultDataDir() : std::filesystem::path(dataDir);
      options.seed = seedGiven ? seed : static_cast<uint64_t>(std::random_device{}());
      options.registerGame = gridkeep::RegisterGame;
      options.resetGameState = gridkeep::ResetGameState;
      gk::Application::isHeadless = false;
      gk::GameSession session(options);
      if (!session.booted()) {
        gk::CloseDisplay();
        return 1;
      }
      using Clock = std::chrono::steady_clock;
      auto last = Clock::now();
      double played = 0;
      long frame = 0;
      while (!g_stop && !gk::Application::QuitRequested() && gk::PumpEvents()) {
        if (frames >= 0 && frame >= frames) break;
        if (seconds >= 0 && played >= seconds - 1e-9) break;
        auto now = Clock::now();
        float real = std::chrono::duration<float>(now - last).count();
        last = now;
        gk::Engine::Tick(real);
        gk::PresentFrame();
        played += real;
        ++frame;
        int fps = gk::Application::targetFrameRate > 0 ? gk::Application::targetFrameRate : 60;
        std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / fps));
      }
      if (!screenshot.empty() && !session.Screenshot(screenshot)) status = 1;
    }  // the session delivers the quit notification as it closes
    gk::CloseDisplay();
    return status;
  }

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  gk::SessionOptions options;
  options.dataDir = dataDir.empty() ? gk::DefaultDataDir() : std::filesystem::path(dataDir);
  options.seed = seedGiven ? seed : static_cast<uint64_t>(std::random_device{}());
  options.registerGame = gridkeep::RegisterGame;
  options.resetGameState = gridkeep::ResetGameState;
  gk::Application::isHeadless = true;
  gk::GameSession session(options);
  if (!session.booted()) return 1;

  int status = 0;
  if (!scriptFile.empty()) {
    std::ifstream in(scriptFile);
    if (!in) {
      std::fprintf(stderr, "gridkeep: cannot read script %s\n", scriptFile.c_str());
      return 2;
    }
    gk::ScriptResult r = gk::RunScript(session, in);
    if (!r.ok) {
      std::fprintf(stderr, "%s:%d: %s\n", scriptFile.c_str(), r.line, r.message.c_str());
      status = 1;
    }
  } else {
    const float dt = options.frameSeconds;
    long frame = 0;
    while (!g_stop && !gk::Application::QuitRequested()) {
      if (frames >= 0 && frame >= frames) break;
      if (seconds >= 0 && frame * static_cast<double>(dt) >= seconds - 1e-9) break;
      session.StepFrames(1);
      ++frame;
    }
  }
  if (!screenshot.empty() && !session.Screenshot(screenshot)) status = status == 0 ? 1 : status;
  return status;  // the session delivers the quit notification as it closes
}
