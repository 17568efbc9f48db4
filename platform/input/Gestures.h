#pragma once
// Touch gestures for drag and drop over widgets: one finger's start, every frame it is held, and its
// release, each told to every listener with what the touch picked when it began.
//
//   int id = Gestures::On_TouchStart([](const Gesture& g) { ... });   the finger went down
//   Gestures::On_TouchDown(f)       every frame while the finger is held (after the frame's updates)
//   Gestures::On_TouchUp(f)         the finger was released (at once, before the next frame)
//   Gestures::Remove(id)            stop listening (a listener removed during a call is not called again)
//   g.isOverGui                     a raycast-target widget lies under the finger now
//   g.pickedUIElement               the topmost raycast-target widget under the finger at the start
//                                   (kept for the whole touch; nullptr once destroyed)
//   g.GetTouchToWorldPoint(5)       the finger on the main camera's plane at depth 5 (world units)
//   g.position / g.startPosition    screen pixels (origin bottom left)
// Listeners are plain functions: a component adds its handlers in OnEnable and removes them in
// OnDisable, so a disabled or destroyed element hears nothing.
#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace gk {

struct Gesture {
  Vector2 position;
  Vector2 startPosition;
  bool isOverGui = false;
  GameObject* pickedUIElement = nullptr;
  Vector3 GetTouchToWorldPoint(float depth) const;  // the screen position itself without a camera
};

class Gestures {
 public:
  using Listener = std::function<void(const Gesture&)>;
  static int On_TouchStart(Listener f);
  static int On_TouchDown(Listener f);
  static int On_TouchUp(Listener f);
  static void Remove(int id);

  // ---- the input layer feeds these ----
  static void Began(Vector2 screen, GameObject* picked);
  static void Released(Vector2 screen);
  static void Reset();  // no touch, no listeners (tests)
};

}  // namespace gk
