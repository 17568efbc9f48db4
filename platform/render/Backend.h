#pragma once
// The display: an SDL2 window, or an off-screen software frame for headless runs. Both draw a
// 1280 x 720 frame with the same draw calls: headless through SDL's software renderer, windowed
// through the window's own renderer (accelerated when there is one, else software; one log line
// names it), which shows the frame letter-boxed.
//
//   OpenDisplay({.headless = false})   window + renderer; false (logged) when there is no display
//   PumpEvents()                       window events -> Input; false once the window was closed
//   PresentFrame()                     shows what the Render step drew this frame
//   WriteScreenshot("out.png")         PNG of the last drawn frame (headless: drawn on demand)
//   CloseDisplay()
// OpenDisplay also installs the sprite catalogue, the Render step, Input and PlatformHooks::touch,
// ::key and ::screenshot.
#include <filesystem>
#include <optional>
#include <string>

namespace gk {

struct BackendOptions {
  bool headless = true;
  int width = 1280;
  int height = 720;
  std::string title = "Gridkeep";
  std::optional<bool> vsync;  // windowed: wait for the display's refresh; unset: the "vsync" setting (on)
};

bool OpenDisplay(const BackendOptions&);  // windowed: SDL window + renderer (falls back with a logged error and false when no display); headless: off-screen software surface
bool PumpEvents();   // windowed: SDL events -> input (mouse as one finger, keys, window close/resize, app pause on minimise/restore via Engine::SendApplicationPause); false when the window was closed
void PresentFrame(); // windowed: presents what the Render system drew
void CloseDisplay();
bool WriteScreenshot(const std::filesystem::path& png); // from the last drawn frame (a window's is read back)

bool DisplayIsOpen();
bool DisplayIsWindowed();

}  // namespace gk
