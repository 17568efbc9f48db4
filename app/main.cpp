// gridkeep: the game. Headless or in a window; a run ends on its limits, the window closing,
// SIGINT or SIGTERM, and whichever way it ends the quit notification is delivered first.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include "app/BattleLaunch.h"
#include "app/Game.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Backend.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/store/PrefsStore.h"
#include "platform/testing/GameSession.h"
#include "platform/testing/ScriptRunner.h"

namespace {

// The handler does nothing but set this flag. The run loops and the script runner poll it, so a
// signal ends the run through the normal path and the session still closes properly.
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }

struct RunLimits {
  // A negative value means no limit. With both limits set, the first one reached ends the run; 0
  // ends it before the first frame.
  long frames = -1;
  double seconds = -1;
  bool Reached(long frame, double played) const {
    // The 1e-9 of slack absorbs rounding in the played time: 9.9999999999 counts as 10 seconds and
    // does not cost one more frame.
    return (frames >= 0 && frame >= frames) || (seconds >= 0 && played >= seconds - 1e-9);
  }
};

// The window: real frame times, paced to the target frame rate.
void RunWindowed(gk::GameSession& session, const RunLimits& limits) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double played = 0;
  long frame = 0;
  // The order matters: once a stop is requested no more events are pumped, and the limits are
  // tested before the tick, so --frames 3 ticks exactly three times.
  while (!g_stop && !gk::Application::QuitRequested() && gk::PumpEvents() && !limits.Reached(frame, played)) {
    auto now = Clock::now();
    // Measured from the start of the previous pass, so it includes that frame's work and its
    // sleep. The first frame gets a time close to zero.
    float real = std::chrono::duration<float>(now - last).count();
    last = now;
    gk::Engine::Tick(real);
    gk::PresentFrame();
    played += real;
    ++frame;
    // A target of 0 or less falls back to 60, which also keeps the division below valid. At 60 a
    // frame lasts 16666 microseconds, counted from `now`, so the time already spent on the frame
    // is part of it and a late frame does not sleep.
    int fps = gk::Application::targetFrameRate > 0 ? gk::Application::targetFrameRate : 60;
    std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / fps));
  }
}

// Headless: a fixed frame time, as fast as the code allows.
void RunHeadless(gk::GameSession& session, const RunLimits& limits) {
  // The played time is computed as frame * dt instead of being summed, so rounding does not build
  // up over a long run. With dt 0.02, --seconds 1 stops after 50 frames.
  const double dt = session.options().frameSeconds;
  long frame = 0;
  while (!g_stop && !gk::Application::QuitRequested() && !limits.Reached(frame, frame * dt)) {
    session.StepFrames(1);
    ++frame;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Gridkeep: defend the grid with your heroes"};
  bool headless = false;
  RunLimits limits;
  std::string dataDir;
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string scriptFile;
  std::string screenshot;
  std::vector<std::string> settings;
  std::string battleArg, endlessArg, sceneArg;
  bool printDataDir = false;
  cli.add_flag("--headless", headless, "Run without a window, with a fixed frame time");
  cli.add_option("--frames", limits.frames, "Stop after this many frames");
  cli.add_option("--seconds", limits.seconds, "Stop after this much game time (seconds)");
  cli.add_option("--data-dir", dataDir, "The player's data folder (default: the XDG data home)");
  // seedGiven tells an explicit --seed 0 from no seed at all; without the option a random seed is
  // drawn further down.
  cli.add_option_function<uint64_t>("--seed", [&](const uint64_t& v) { seed = v; seedGiven = true; }, "Seed of the random source");
  cli.add_option("--script", scriptFile, "Play a script of commands (headless)");
  cli.add_option("--screenshot", screenshot, "Write a PNG of the frame where the run stops");
  cli.add_option("--set", settings, "Override a setting: --set name=value (repeatable)");
  auto* battleOpt = cli.add_option("--battle", battleArg, "Go straight into a stage: STAGE[:MODE], stage 0..83, mode 0 easy or 1 hard");
  cli.add_option("--endless", endlessArg, "Go straight into the endless mode of period 0..2")->excludes(battleOpt);
  cli.add_option("--scene", sceneArg, "Start on this registered scene instead of the title (dev scenes: TrainingGround, ArenaGround)")
      ->excludes(battleOpt);
  cli.add_flag("--print-data-dir", printDataDir, "Print the data folder this run would use, and exit");
  // Returns from main here on a bad option or on --help, before any display, audio or session
  // exists.
  CLI11_PARSE(cli, argc, argv);

  const std::filesystem::path dataFolder =
      std::filesystem::absolute(dataDir.empty() ? gk::DefaultDataDir() : std::filesystem::path(dataDir));
  if (printDataDir) {
    // Launchers put their own files beside the game's by asking it, so both always agree.
    std::printf("%s\n", dataFolder.c_str());
    return 0;
  }

  std::optional<gridkeep::BattleLaunch> launch;
  if (!battleArg.empty() || !endlessArg.empty()) {
    std::string error;
    // The options exclude each other, so at most one of the two texts is filled and testing
    // battleArg is enough to choose the parser.
    launch = battleArg.empty() ? gridkeep::ParseEndlessArg(endlessArg, error) : gridkeep::ParseBattleArg(battleArg, error);
    if (!launch) {
      std::fprintf(stderr, "gridkeep: %s\n", error.c_str());
      return 2;
    }
  }

  if (!scriptFile.empty() && !headless) {
    std::fprintf(stderr, "gridkeep: --script runs headless; add --headless\n");
    return 2;
  }
  // Overrides go in before the display and the audio device are opened, so that --set
  // audioEnabled=false is seen by the check below.
  for (const auto& s : settings)
    if (!gk::Settings::ApplyOverride(s)) {
      std::fprintf(stderr, "gridkeep: --set needs name=value, got '%s'\n", s.c_str());
      return 2;
    }

  gk::BackendOptions display;
  display.headless = headless;
  if (!gk::OpenDisplay(display)) {
    std::fprintf(stderr, "gridkeep: no display for a window; run with --headless\n");
    return 2;
  }
  gk::Application::isHeadless = headless;
  if (!headless && gk::Settings::GetBool("audioEnabled", true)) gk::Audio::OpenDevice();

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  gk::SessionOptions options;
  options.dataDir = dataFolder;
  options.seed = seedGiven ? seed : static_cast<uint64_t>(std::random_device{}());
  options.registerGame = gridkeep::RegisterGame;
  options.firstScene = sceneArg;
  options.resetGameState = gridkeep::ResetGameState;
  gk::Services::SetDataDir(options.dataDir);

  int status = 0;
  {
    // The inner block ends the session's life before the audio and the display are shut down.
    // Moving those calls inside it would take them away while the session still has its closing
    // work to do.
    gk::GameSession session(options);
    // EnterBattle steps the session, so it is tried only after a successful boot. Failures in here
    // give status 1, while bad arguments, no display or an unreadable script give 2.
    if (!session.booted() || (launch && !gridkeep::EnterBattle(session, *launch))) {
      status = 1;
    } else if (!scriptFile.empty()) {
      std::ifstream in(scriptFile);
      if (!in) {
        std::fprintf(stderr, "gridkeep: cannot read script %s\n", scriptFile.c_str());
        status = 2;
      } else if (gk::ScriptResult r = gk::RunScript(session, in, [] { return g_stop.load(); }); !r.ok) {
        std::fprintf(stderr, "%s:%d: %s\n", scriptFile.c_str(), r.line, r.message.c_str());
        status = 1;
      }
    } else if (headless) {
      RunHeadless(session, limits);
    } else {
      RunWindowed(session, limits);
    }
    // Taken while the session is still alive, and only after a run without failure; an image that
    // cannot be written makes the run fail as well.
    if (status == 0 && !screenshot.empty() && !session.Screenshot(screenshot)) status = 1;
  }  // the session delivers the quit notification as it closes
  gk::Audio::UseSilent();
  gk::CloseDisplay();
  return status;
}
