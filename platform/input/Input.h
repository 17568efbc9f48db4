#pragma once
// Touch and keys. The mouse is one finger (button 0, finger id 0). Screen points are pixels of the
// 1280 x 720 frame with the origin at the bottom left (y up), as Camera::ScreenToWorldPoint takes them.
// Edges (down, up, key down) and the drag delta hold for the one frame after the event arrived and are
// cleared at that frame's end. Events reach the widgets at once: a press and a release over a button
// click it before the call returns. A press while the finger is still down (its release was lost)
// cancels the old touch without a click.
//
//   Input::GetMouseButtonDown(0) / GetMouseButton(0) / GetMouseButtonUp(0)   finger start / held / release
//   Input::mousePosition                     where the finger is (or was last)
//   Input::GetKeyDown(KeyCode::Space)        key pressed this frame
//   Input::IsPointerOverUI()                 a raycast-target widget lies under the finger
//   Input::PointerDown(p) / PointerMove(p) / PointerUp(p) / Tap(p) / PressKey(k)   inject (tests, backend)
// Drag and drop over widgets: platform/input/Gestures.h (start, held, release with the picked widget).
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace gk {

class Camera;

enum class KeyCode {
  None, Space, Escape, Return, Backspace, Tab, Delete, LeftArrow, RightArrow, UpArrow, DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12
};
KeyCode KeyCodeFromName(std::string_view name);  // "SPACE", "space", "Escape", "A", "1", "F5"; None if unknown
const char* KeyCodeName(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels
  Vector2 deltaPosition;  // pixels moved this frame
  TouchPhase phase = TouchPhase::Began;
};

// What a touch start found under the finger; kept for the whole touch.
struct TouchStart {
  Vector2 screenPosition;
  Vector3 worldPosition;      // on the main camera's plane (z 0)
  GameObject* collider = nullptr;  // topmost physics collider under the finger (needs the picker)
  GameObject* uiObject = nullptr;  // topmost raycast-target widget, or nullptr
  bool overUI = false;
};

class Input {
 public:
  // ---- the finger (mouse button 0) ----
  static bool GetMouseButtonDown(int button);  // started this frame
  static bool GetMouseButton(int button);      // held
  static bool GetMouseButtonUp(int button);    // released this frame
  static inline Vector3 mousePosition;         // screen pixels (z 0)
  static Vector2 mouseDelta();                 // pixels moved this frame while held
  static int touchCount();                     // 0 or 1
  static Touch GetTouch(int index);            // index 0 while a finger is down
  static bool IsPointerOverUI();               // widget under the finger (or the last position)

  // ---- keys ----
  static bool GetKeyDown(KeyCode key);  // pressed this frame
  static bool GetKey(KeyCode key);      // held
  static bool GetKeyUp(KeyCode key);    // released this frame

  // ---- gestures ----
  // Heard at every touch start (after the widgets got the press).
  static int AddTouchStartListener(std::function<void(const TouchStart&)> listener);
  static void RemoveTouchStartListener(int id);
  static const TouchStart& currentTouchStart();  // the last touch start, kept until the next
  // Average finger movement this frame in world units on the camera's plane; zero unless exactly
  // `fingers` fingers are down (0: any number of fingers), and zero for a touch that started over
  // a widget when ignoreOverUI.
  static Vector2 DragDeltaWorld(const Camera* camera, int fingers = 1, bool ignoreOverUI = true);
  // Seam for physics: the topmost collider's object at a world point (nullptr when none).
  static void SetColliderPicker(std::function<GameObject*(Vector2 world)> picker);
  static GameObject* PickCollider(Vector2 world);

  // ---- injection (the backend and tests) ----
  static void PointerDown(Vector2 screen);
  static void PointerMove(Vector2 screen);
  static void PointerUp(Vector2 screen);
  static void Tap(Vector2 screen);       // down and up at once: both edges show next frame
  static void PressKey(KeyCode key);     // down now, up at the end of the next frame
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  static void TypeText(std::string_view utf8);  // into the focused input field

  static void EndFrame();   // clears the edges; the engine calls it at the end of each frame
  static void Install();    // the end-of-frame step and PlatformHooks::touch/key (idempotent)
  static void Reset();      // no finger, no keys, no listeners kept from a test
};

}  // namespace gk
