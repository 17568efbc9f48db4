/*
 * Keeps one process-wide display and carries it from opening through events, drawing and
 * presenting to closing. OpenDisplay starts either a window with its renderer or an off-screen
 * frame, then hooks up the sprite catalogue, input, the screenshot hook and, once per process, the
 * Render step. In a windowed run PumpEvents feeds input and pause or focus changes to the engine,
 * the Render step draws and notes the frame number, and PresentFrame shows the result. A headless
 * run skips all three and draws only when a screenshot asks. CloseDisplay also serves as the
 * cleanup before a reopen.
 */
#include "platform/render/Backend.h"

#include "platform/physics/Physics2D.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/core/Engine.h"
#include "platform/core/Hooks.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SystemAllocations.h"
#include "platform/services/Settings.h"

namespace gk {

namespace {

// Shared by every function here. CloseDisplay leaves systemInstalled set on purpose, and
// drawnAtFrame is reset by the next OpenDisplay instead.
struct DisplayState {
  bool open = false;
  bool windowed = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;  // the window's
  bool systemInstalled = false;
  bool minimised = false;
  // -1 until the Render step has drawn on this display; WriteScreenshot tests only the sign.
  int64_t drawnAtFrame = -1;
};
DisplayState& D() {
  static DisplayState s;
  return s;
}

void DrawStep() {
  // Headless runs draw on demand (a screenshot): stepping thousands of test frames costs nothing.
  if (!D().open || !D().windowed) return;
  Renderer::DrawFrame();
  D().drawnAtFrame = Time::frameCount;
}

// The three range cases need consecutive values on both sides: SDLK_c is 2 above SDLK_a, so it
// becomes KeyCode::A + 2. Keys without a mapping give None, and PumpEvents still passes that on to
// Input.
KeyCode FromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
  }
}

Vector2 MouseToScreen(int x, int y) {
  int w = 0, h = 0;
  // The window is resizable, so its size is asked for on every event; a kept size would misplace
  // the pointer after a resize.
  SDL_GetWindowSize(D().window, &w, &h);
  return WindowToScreen(Letterbox(w, h), static_cast<float>(x), static_cast<float>(y));
}

std::string RendererName(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(r, &info) == 0 && info.name != nullptr ? info.name : "unknown";
}

// The window's renderer: the accelerated one SDL picks, else software. Logs which one draws.
bool StartWindowRenderer(const BackendOptions& options) {
  auto& d = D();
  // An explicit option wins over the setting, and the setting counts as on when it is absent.
  const bool vsync = options.vsync.value_or(Settings::GetBool("vsync", true));
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  std::string why;
  // Nothing is drawn in depth: no depth buffer to clear and test (a CPU rasteriser then takes its
  // fast path for flat quads).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Creating a renderer is not enough: Renderer::Init must also accept it. Either failure leaves
  // d.renderer null and the reason in `why`, which leads on to the software attempt.
  d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync);
  if (d.renderer != nullptr && !Renderer::Init(options.width, options.height, d.renderer)) {
    why = "it cannot draw into a texture";
    SDL_DestroyRenderer(d.renderer);
    d.renderer = nullptr;
  } else if (d.renderer == nullptr) {
    // Copied now, because the software attempt below may replace SDL's error text.
    why = SDL_GetError();
  }
  if (d.renderer != nullptr) {
    // SDL_RENDER_DRIVER may have named the software renderer.
    LogInfo("Renderer: " + RendererName(d.renderer) + (Renderer::accelerated() ? " (accelerated" : " (chosen by SDL_RENDER_DRIVER") +
            (vsync ? ", vsync)" : ", no vsync)"));
    return true;
  }
  d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE | sync);
  if (d.renderer != nullptr && Renderer::Init(options.width, options.height, d.renderer)) {
    LogWarning("Renderer: " + RendererName(d.renderer) + " (the accelerated renderer could not start: " + why + ")");
    return true;
  }
  LogError(std::string("The window's renderer could not start: ") + SDL_GetError());
  // Non-null here means that SDL made the renderer but Renderer::Init refused it. Clearing the
  // pointer keeps a later CloseDisplay from destroying it twice.
  if (d.renderer != nullptr) SDL_DestroyRenderer(d.renderer);
  d.renderer = nullptr;
  return false;
}

}  // namespace

bool DisplayIsOpen() { return D().open; }
bool DisplayIsWindowed() { return D().open && D().windowed; }

bool OpenDisplay(const BackendOptions& options) {
  auto& d = D();
  // There is a single state, so opening over a live display would lose its window and renderer
  // handles.
  if (d.open) CloseDisplay();
  if (options.headless) {
    // Nothing here may need a display server: no video subsystem, only surfaces.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (!Renderer::Init(options.width, options.height)) {
      CloseDisplay();
      return false;
    }
  } else {
    SystemAllocations system;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // a headless display earlier in this process set it
    // SDL counts subsystem starts, so each failure path below has to quit the same two flags, as
    // CloseDisplay does for a window that did open.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      LogError(std::string("No display for a window: ") + SDL_GetError());
      return false;
    }
    d.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_RESIZABLE);
    if (d.window == nullptr) {
      LogError(std::string("The window could not be opened: ") + SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      return false;
    }
    if (!StartWindowRenderer(options)) {
      SDL_DestroyWindow(d.window);
      d.window = nullptr;
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      return false;
    }
    SDL_StartTextInput();
  }
  // Set only once everything that can fail has succeeded, so a failed open leaves DisplayIsOpen
  // false.
  d.open = true;
  d.windowed = !options.headless;
  d.drawnAtFrame = -1;
  Application::isHeadless = options.headless;
  SpriteCatalogue::Install();
  Input::Install();
  Input::SetColliderPicker([](Vector2 world) { return Physics2D::PickTopmost(world); });
  if (!d.systemInstalled) {
    d.systemInstalled = true;  // systems outlive Engine::Reset; one is enough for every display
    Engine::AddSystem(SystemPhase::Render, DrawStep);
  }
  PlatformHooks::screenshot = [](const std::filesystem::path& png) { return WriteScreenshot(png); };
  return true;
}

// The result means "keep running": true for an open headless display, false when none is open. A
// close request only changes the result; the window stays until CloseDisplay, and the events
// queued behind the request are still handled.
bool PumpEvents() {
  auto& d = D();
  if (!d.open || !d.windowed) return d.open;
  bool alive = true;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT: alive = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) alive = false;
        // The flag pairs each pause with one resume. A repeated minimise sends nothing, and
        // neither does the SHOWN event of a window that was never minimised.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !d.minimised) {
          d.minimised = true;
          Engine::SendApplicationPause(true);
        }
        if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) && d.minimised) {
          d.minimised = false;
          Engine::SendApplicationPause(false);
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::SendApplicationFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::SendApplicationFocus(false);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) Input::PointerDown(MouseToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) Input::PointerUp(MouseToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION: Input::PointerMove(MouseToScreen(e.motion.x, e.motion.y)); break;
      case SDL_KEYDOWN:
        // Holding a key makes SDL send repeated key-downs; only the first press reaches Input.
        // Repeated characters still arrive through SDL_TEXTINPUT.
        if (e.key.repeat == 0) Input::KeyDown(FromSdl(e.key.keysym.sym));
        break;
      case SDL_KEYUP: Input::KeyUp(FromSdl(e.key.keysym.sym)); break;
      case SDL_TEXTINPUT: Input::TypeText(e.text.text); break;
      default: break;
    }
  }
  return alive;
}

void PresentFrame() {
  if (D().open && D().windowed) Renderer::Present();
}

// May be called with nothing open or after a partly failed headless open, since each handle is
// tested first. The order matters: the Renderer drops its textures while their SDL renderer still
// exists, and that renderer goes before its window.
void CloseDisplay() {
  auto& d = D();
  SystemAllocations system;
  Renderer::Shutdown();
  if (d.renderer != nullptr) SDL_DestroyRenderer(d.renderer);
  // A window exists only if the video subsystem was started for it, so this test also keeps the
  // quit call balanced.
  if (d.window != nullptr) {
    SDL_StopTextInput();
    SDL_DestroyWindow(d.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  d.renderer = nullptr;
  d.window = nullptr;
  d.open = false;
  d.windowed = false;
  d.minimised = false;
  PlatformHooks::screenshot = nullptr;
  // Sprites cached with this display's sizes stay valid; their textures were dropped above.
}

bool WriteScreenshot(const std::filesystem::path& png) {
  auto& d = D();
  if (!d.open || !Renderer::ready()) {
    LogError("screenshot: no display is open");
    return false;
  }
  // A headless display redraws for every picture. A window reuses its last drawn frame and draws
  // here only if the Render step has not run since it opened.
  if (!d.windowed || d.drawnAtFrame < 0) Renderer::DrawFrame();
  std::error_code ec;
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
  // Write beside the target, then rename: a failed write never leaves half a picture.
  std::filesystem::path tmp = png;
  // "out.png" is written as "out.png.tmp" in the same folder, so the rename does not have to cross
  // file systems.
  tmp += ".tmp";
  if (IMG_SavePNG(Renderer::frame(), tmp.string().c_str()) != 0) {
    LogError("screenshot: cannot write " + png.string() + ": " + IMG_GetError());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  std::filesystem::rename(tmp, png, ec);
  if (ec) {
    LogError("screenshot: cannot write " + png.string() + ": " + ec.message());
    // Removing the leftover overwrites ec, so the message has to be logged before this.
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace gk
