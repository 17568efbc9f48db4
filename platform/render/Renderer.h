#pragma once
// The software renderer behind both backends. It draws the world through the main camera, then
// the canvases in sorting order, into a 1280 x 720 frame (ARGB, top-left origin like a PNG).
//
//   Renderer::DrawFrame()            draw the current scene now
//   Renderer::Pixel(x, y)            a frame pixel, origin top left (tests)
//   Renderer::frame()                the SDL_Surface drawn into (nullptr before OpenDisplay)
//   Renderer::textAvailable()        false when the font could not be opened (text drawn as boxes)
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace gk {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

class Renderer {
 public:
  static bool Init(int width, int height);  // the frame surface and the software renderer
  static void Shutdown();
  static bool ready();
  static void DrawFrame();
  static int64_t framesDrawn();
  static SDL_Surface* frame();
  static Color32 Pixel(int x, int y);
  static bool textAvailable();
  static std::string fontPath();            // DejaVu Sans (GK_FONT overrides)
  static void ClearCaches();                // sprite and text textures
};

}  // namespace gk
