// gallery: the engine's facilities, one scene each.
//   gallery                      opens a window; Left/Right (or the arrows at the bottom) switch scenes
//   gallery --headless --out DIR writes DIR/<scene>.png for every scene and exits
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "examples/gallery/GalleryScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Backend.h"

namespace {

// Every facility's scene; a new facility adds its Register function here.
std::vector<std::string> RegisterAll() {
  // The order here is the order in which Left and Right walk through the scenes, and the first
  // entry is the one the window opens with.
  return {
      gallery::RegisterSpriteScene(),
      gallery::RegisterWidgetScene(),
      gallery::RegisterSoundScene(),
      gallery::RegisterTweenScene(),
      gallery::RegisterAnimScene(),
      gallery::RegisterPhysicsScene(),
      gallery::RegisterDragScene(),
      gallery::RegisterWheelScene(),
  };
}

// Resets the engine before each scene, so that none starts from what the last one left. A scene
// that fails to boot, or whose picture can't be written, is counted and the loop goes on, so the
// other pictures are still made; the exit status is then 1.
int RunHeadless(const std::vector<std::string>& scenes, const std::filesystem::path& out, int frames) {
  int failures = 0;
  for (const std::string& name : scenes) {
    gk::Engine::Reset();
    if (!gk::Engine::Boot(name)) {
      ++failures;
      continue;
    }
    gk::Engine::StepFrames(frames);
    auto file = out / (name + ".png");
    if (gk::WriteScreenshot(file))
      std::printf("%s\n", file.string().c_str());
    else
      ++failures;
  }
  return failures == 0 ? 0 : 1;
}

int RunWindowed(const std::vector<std::string>& scenes) {
  size_t current = 0;
  auto go = [&](int step) {
    // Adding the size first keeps a step back from going below zero. With 8 scenes, -1 from scene
    // 0 gives 0 + 8 - 1 = 7, the last one, and +1 from scene 7 gives 16 % 8 = 0. The list must not
    // be empty.
    current = (current + scenes.size() + static_cast<size_t>(step)) % scenes.size();
    gk::SceneManager::LoadScene(scenes[current]);
  };
  gallery::SetSceneSwitcher(go);
  gk::Engine::Boot(scenes[current]);
  // The step is fixed, not measured, so a slow frame slows the scene down instead of making it
  // jump; the sleep below only paces the loop.
  const float dt = 1.0f / 60.0f;
  while (gk::PumpEvents() && !gk::Application::QuitRequested()) {
    if (gk::Input::GetKeyDown(gk::KeyCode::Escape)) break;
    if (gk::Input::GetKeyDown(gk::KeyCode::RightArrow)) go(1);
    if (gk::Input::GetKeyDown(gk::KeyCode::LeftArrow)) go(-1);
    gk::Engine::Tick(dt);
    gk::PresentFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  gk::Engine::SendApplicationQuit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Gridkeep engine gallery"};
  bool headless = false;
  std::string out = "gallery-shots";
  int frames = 30;
  std::string only;
  cli.add_flag("--headless", headless, "No window: write a PNG of each scene and exit");
  cli.add_option("--out", out, "Folder for the PNGs (headless)");
  cli.add_option("--frames", frames, "Frames to step before each picture (headless)");
  cli.add_option("--scene", only, "Only this scene");
  CLI11_PARSE(cli, argc, argv);

  std::vector<std::string> scenes = RegisterAll();
  if (!only.empty()) {
    // Needs RegisterAll to have run. An unknown name exits with 2, apart from the 1 that a display
    // or picture failure gives.
    if (!gk::SceneManager::IsRegistered(only)) {
      std::fprintf(stderr, "gallery: no scene %s\n", only.c_str());
      return 2;
    }
    scenes = {only};
  }
  gk::BackendOptions options;
  options.headless = headless;
  options.title = "Gridkeep gallery";
  if (!gk::OpenDisplay(options)) {
    if (headless) return 1;
    gk::LogError("gallery: no window; writing pictures headless instead");
    // Both flags change together: the option opens the display without a window, and the local one
    // picks RunHeadless below.
    options.headless = headless = true;
    if (!gk::OpenDisplay(options)) return 1;
  }
  int status = headless ? RunHeadless(scenes, out, frames) : RunWindowed(scenes);
  gk::Engine::Reset();
  gk::CloseDisplay();
  return status;
}
