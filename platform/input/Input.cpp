/*
 * Turns injected pointer and key events into state that game code can query frame by frame. A
 * pointer event changes the one shared InputState and goes on to the widgets, and a press then
 * reaches the touch-start listeners and, last, the gestures, before the call returns. The queries
 * read the shared state. EndFrame, registered once as an end-of-frame system, clears the one-frame
 * edges and turns waiting releases into edges for the next frame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Hooks.h"
#include "platform/core/Log.h"
#include "platform/input/Gestures.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"

namespace gk {

namespace detail {
InputField* FocusedInputField();
}

namespace {

// down and up last one frame, while held spans the touch. releaseAtEnd holds the keys that
// PressKey wants let go by EndFrame, and downOverUI stays as it was at the press, wherever the
// finger moves later.
struct InputState {
  bool held = false, down = false, up = false;
  Vector2 delta;             // this frame, while held
  Vector2 frameStart;        // finger position when the frame's first move arrived
  bool downOverUI = false;   // the touch started over a widget
  std::set<KeyCode> keysHeld, keysDown, keysUp, releaseAtEnd;
  TouchStart touchStart;
  std::function<GameObject*(Vector2)> picker;
  std::vector<std::pair<int, std::function<void(const TouchStart&)>>> listeners;
  int nextListener = 1;
  bool installed = false;
  // A release that arrived in the same frame as its press shows in the frame after the press.
  bool deferredUp = false;
};
InputState& S() {
  static InputState s;
  return s;
}

// Spellings have to be upper case here, since KeyCodeFromName compares them with the upper-cased
// input.
const std::pair<const char*, KeyCode> kNames[] = {
    {"SPACE", KeyCode::Space},        {"ESCAPE", KeyCode::Escape},   {"ESC", KeyCode::Escape},
    {"RETURN", KeyCode::Return},      {"ENTER", KeyCode::Return},    {"BACKSPACE", KeyCode::Backspace},
    {"TAB", KeyCode::Tab},            {"DELETE", KeyCode::Delete},   {"LEFT", KeyCode::LeftArrow},
    {"RIGHT", KeyCode::RightArrow},   {"UP", KeyCode::UpArrow},      {"DOWN", KeyCode::DownArrow},
    {"LEFTARROW", KeyCode::LeftArrow}, {"RIGHTARROW", KeyCode::RightArrow}, {"UPARROW", KeyCode::UpArrow},
    {"DOWNARROW", KeyCode::DownArrow},
};

// Edges must clear at each frame's end even when no display installed the input layer.
void EnsureFrameStep() {
  auto& s = S();
  if (s.installed) return;
  s.installed = true;
  Engine::AddSystem(SystemPhase::EndOfFrame, [] { Input::EndFrame(); }, 1000);
}

void DeliverTouchStart(Vector2 p) {
  auto& s = S();
  TouchStart ts;
  ts.screenPosition = p;
  if (Camera* cam = Camera::main()) {
    ts.worldPosition = cam->ScreenToWorldPoint({p.x, p.y, 0});
    ts.worldPosition.z = 0;
  }
  auto hits = UI::RaycastAll(p);
  ts.overUI = !hits.empty();
  ts.uiObject = hits.empty() ? nullptr : hits.front().gameObject;
  ts.collider = Input::PickCollider(ts.worldPosition.xy());
  s.touchStart = ts;
  s.downOverUI = ts.overUI;
  // Listeners run from a copy, so they may add or remove entries meanwhile; one removed during the
  // round is still called this time.
  auto copy = s.listeners;
  for (auto& [id, f] : copy)
    if (f) f(ts);
  Gestures::Began(p, ts.uiObject);
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
  std::string up;
  for (char c : name) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (auto& [n, k] : kNames)
    if (up == n) return k;
  // Adding an offset works because A to Z, Alpha0 to Alpha9 and F1 to F12 each stand in unbroken
  // order in KeyCode. For "c" the letter is 'C', two past 'A', so the result is A plus 2.
  if (up.size() == 1 && up[0] >= 'A' && up[0] <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (up[0] - 'A'));
  if (up.size() == 1 && up[0] >= '0' && up[0] <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (up[0] - '0'));
  if (up.size() == 6 && up.rfind("ALPHA", 0) == 0 && up[5] >= '0' && up[5] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (up[5] - '0'));
  if (up.size() >= 2 && up[0] == 'F') {
    int n = 0;
    for (size_t i = 1; i < up.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(up[i]))) return KeyCode::None;
      n = n * 10 + (up[i] - '0');
    }
    // For "f12" n goes from 1 to 12 and the result is F1 plus 11. "F0" and "F13" fall through to
    // None, and a lone "F" was already taken as a letter above.
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
  }
  return KeyCode::None;
}

const char* KeyCodeName(KeyCode key) {
  // Indexed by the enum value, so the order must match KeyCode exactly; a key added to the enum
  // needs its name at the same place.
  static const char* const names[] = {"None", "Space", "Escape", "Return", "Backspace", "Tab", "Delete", "LeftArrow",
                                      "RightArrow", "UpArrow", "DownArrow", "A", "B", "C", "D", "E", "F", "G", "H", "I",
                                      "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
                                      "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7",
                                      "Alpha8", "Alpha9", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
                                      "F11", "F12"};
  auto i = static_cast<size_t>(key);
  return i < std::size(names) ? names[i] : "None";
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Queries
// ---------------------------------------------------------------------------------------------

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().down; }
bool Input::GetMouseButton(int button) { return button == 0 && S().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().up; }
Vector2 Input::mouseDelta() { return S().delta; }
// The frame that shows a release still counts as one touch, so a caller looping over touches gets
// to see the Ended phase.
int Input::touchCount() { return S().held || S().down || S().up ? 1 : 0; }

Touch Input::GetTouch(int index) {
  auto& s = S();
  Touch t;
  t.position = mousePosition.xy();
  t.deltaPosition = s.delta;
  if (index != 0) return t;
  // down is tested first: when a new press replaces a lost touch both edges are set, and the frame
  // reports the new touch.
  if (s.down)
    t.phase = TouchPhase::Began;
  else if (s.up)
    t.phase = TouchPhase::Ended;
  else
    t.phase = s.delta == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
  return t;
}

bool Input::IsPointerOverUI() { return UI::IsOverUI(mousePosition.xy()); }

bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(key) > 0; }
bool Input::GetKey(KeyCode key) { return S().keysHeld.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(key) > 0; }

int Input::AddTouchStartListener(std::function<void(const TouchStart&)> listener) {
  int id = S().nextListener++;
  S().listeners.emplace_back(id, std::move(listener));
  return id;
}

void Input::RemoveTouchStartListener(int id) {
  std::erase_if(S().listeners, [id](const auto& e) { return e.first == id; });
}

const TouchStart& Input::currentTouchStart() { return S().touchStart; }

Vector2 Input::DragDeltaWorld(const Camera* camera, int fingers, bool ignoreOverUI) {
  auto& s = S();
  // The mouse is one finger: a pan asking for one finger, or for any number (0), follows it.
  if ((fingers != 0 && fingers != 1) || !s.held || camera == nullptr) return {};
  if (ignoreOverUI && s.downOverUI) return {};
  // Pixels become world units by dividing: 50 pixels at 100 pixels per unit give a drag of 0.5.
  float ppu = camera->PixelsPerUnit();
  return s.delta / ppu;
}

void Input::SetColliderPicker(std::function<GameObject*(Vector2 world)> picker) { S().picker = std::move(picker); }

GameObject* Input::PickCollider(Vector2 world) { return S().picker ? S().picker(world) : nullptr; }

// ---------------------------------------------------------------------------------------------
// [SECTION] Injection
// ---------------------------------------------------------------------------------------------

void Input::PointerDown(Vector2 p) {
  EnsureFrameStep();
  auto& s = S();
  if (s.held) {
    // A lost release (focus change, a second tap before a frame): end the old touch, click nothing.
    UI::PointerCancel();
    // Sent from the last known position, before the new press is stored, so gesture listeners hear
    // the old touch end before the new one starts. If that touch was already released, Gestures
    // ignores the call.
    Gestures::Released(mousePosition.xy());
    s.held = false;
    s.deferredUp = false;
    s.up = true;
  }
  s.held = true;
  s.down = true;
  s.delta = {};
  mousePosition = {p.x, p.y, 0};
  UI::PointerDown(p);
  DeliverTouchStart(p);
}

void Input::PointerMove(Vector2 p) {
  auto& s = S();
  // Measured before mousePosition is overwritten. Several moves in one frame add up, so 3 pixels
  // and then 4 give a delta of 7; without a held finger only the position changes.
  Vector2 d = p - mousePosition.xy();
  mousePosition = {p.x, p.y, 0};
  if (!s.held) return;
  s.delta += d;
  UI::PointerMove(p, d);
}

void Input::PointerUp(Vector2 p) {
  auto& s = S();
  if (!s.held) return;
  if (p != mousePosition.xy()) PointerMove(p);
  if (s.down) {
    // Pressed and released before a frame saw it: the press (held) shows this frame, the release next.
    s.deferredUp = true;
  } else {
    s.held = false;
    s.up = true;
  }
  UI::PointerUp(p);
  Gestures::Released(p);
}

void Input::Tap(Vector2 p) {
  PointerDown(p);
  PointerUp(p);
}

void Input::KeyDown(KeyCode key) {
  EnsureFrameStep();
  auto& s = S();
  if (key == KeyCode::None) return;
  // A repeated KeyDown for a held key gives no new down edge, yet a repeated Backspace still
  // erases in the focused field.
  if (!s.keysHeld.count(key)) s.keysDown.insert(key);
  s.keysHeld.insert(key);
  if (InputField* f = detail::FocusedInputField()) {
    if (key == KeyCode::Backspace) f->Erase();
    if (key == KeyCode::Return) f->DeactivateInputField();
  }
}

void Input::KeyUp(KeyCode key) {
  auto& s = S();
  if (s.keysHeld.erase(key) > 0) s.keysUp.insert(key);
}

void Input::PressKey(KeyCode key) {
  KeyDown(key);
  S().releaseAtEnd.insert(key);
}

void Input::TypeText(std::string_view utf8) {
  EnsureFrameStep();
  if (InputField* f = detail::FocusedInputField()) f->Type(utf8);
}

void Input::EndFrame() {
  auto& s = S();
  s.down = false;
  s.up = false;
  s.delta = {};
  s.keysDown.clear();
  s.keysUp.clear();
  // Old edges are cleared before this, so the up edges set from here on survive into the next
  // frame. A Tap therefore shows down and held in one frame and only up in the next.
  for (KeyCode k : s.releaseAtEnd) KeyUp(k);
  s.releaseAtEnd.clear();
  if (s.deferredUp) {
    s.deferredUp = false;
    s.held = false;
    s.up = true;
  }
}

void Input::Install() {
  EnsureFrameStep();
  // On a screen 720 pixels high, a touch at y 100 from the top becomes y 620 from the bottom.
  PlatformHooks::touch = [](float x, float y) {
    // The hook speaks window-style pixels (origin top left).
    Input::Tap({x, static_cast<float>(Screen::height) - y});
    return true;
  };
  PlatformHooks::key = [](const std::string& name) {
    KeyCode k = KeyCodeFromName(name);
    if (k == KeyCode::None) {
      LogError("key: unknown key name " + name);
      return false;
    }
    Input::PressKey(k);
    return true;
  };
}

void Input::Reset() {
  auto& s = S();
  bool installed = s.installed;
  s = InputState{};
  // The end-of-frame system is still registered. Forgetting that would add a second one, and its
  // EndFrame would wipe the delayed up edge that the first had just set.
  s.installed = installed;
  mousePosition = {};
  UI::Reset();
  Gestures::Reset();
}

}  // namespace gk
