#pragma once
// The drawing behind both backends. It draws the world through the main camera, then the canvases
// in sorting order, into a 1280 x 720 frame (ARGB, top-left origin like a PNG). One set of draw
// calls serves both targets: headless, SDL's software renderer over an off-screen surface; in a
// window, the window's own renderer (accelerated when the machine has one), straight into the
// window's picture, letter-boxed by SDL when the window has another shape.
//
//   Renderer::Init(w, h)                 headless: the off-screen surface and the software renderer
//   Renderer::Init(w, h, windowRenderer) windowed: draw through that renderer
//   Renderer::DrawFrame()                draw the current scene now
//   Renderer::Present()                  windowed: show what DrawFrame drew
//   Renderer::Pixel(x, y)                a frame pixel, origin top left
//   Renderer::frame()                    the frame as an SDL_Surface (nullptr before Init); a window's
//                                        renderer draws the scene once more into a frame-sized
//                                        texture, read back
//   Renderer::textAvailable()            false when the font could not be opened (text drawn as boxes)
//
// Textures are made once per sprite (and grey or flipped copy, text run, scaled copy) for the
// renderer in use; sprites and text runs share atlas pages, and an accelerated renderer gets
// same-page draws gathered into one geometry call.
#include <cstdint>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace gk {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

struct RenderStats {
  int64_t geometryCalls = 0;  // batches handed to the renderer in the last frame
  int64_t quads = 0;          // quads and fills drawn in the last frame
  int atlasPages = 0;         // sprite atlas pages alive
  int textures = 0;           // textures alive, atlas pages included
};

class Renderer {
 public:
  static bool Init(int width, int height, SDL_Renderer* window = nullptr);
  static void Shutdown();
  static bool ready();
  static bool accelerated();  // drawing through an accelerated renderer (batched)
  static void DrawFrame();
  static void Present();
  static SDL_Surface* frame();
  static Color32 Pixel(int x, int y);
  static bool textAvailable();
  static std::string fontPath();            // DejaVu Sans (GK_FONT overrides)
  static void ClearCaches();                // sprite and text textures, atlas pages
  static RenderStats stats();
};

}  // namespace gk
