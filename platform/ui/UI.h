#pragma once
// The widget event system: raycasts, the layout pass, and lookups by path.
//
//   UI::RaycastAll({640, 360})        every raycast-target widget under the point, topmost first
//   UI::UpdateLayout()                places every rect transform (run before each draw and raycast)
//   UI::Press("Canvas/Shop/ButtonBuy")   press the Clickable on an object by path
//   UI::CollectCanvases()             canvases and their graphics in drawing order (the drawing layer uses it)
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace gk {

class Canvas;
class Graphic;
class RectTransform;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  std::string tag;   // the object's tag
  int depth = 0;     // drawing position: higher is on top
};

// One canvas and its graphics in drawing order.
struct CanvasBatch {
  Canvas* canvas = nullptr;
  std::vector<Graphic*> graphics;
};

class UI {
 public:
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  static bool IsOverUI(Vector2 screenPoint);  // any raycast hit
  static void UpdateLayout();
  // Canvases in drawing order (lowest first), each with its visible graphics in drawing order.
  static std::vector<CanvasBatch> CollectCanvases();
  // A point of canvas space on the screen and back (overlay: identity; world space: through the camera).
  static Vector2 CanvasToScreen(const Canvas* canvas, Vector2 p);
  static Vector2 ScreenToCanvas(const Canvas* canvas, Vector2 screen);
  // A widget's bounds on the screen (pixels, origin bottom left), through its root canvas.
  static Rect ScreenRect(const RectTransform& rt);
  // A clip rect in screen pixels from the masks above a graphic; false when none.
  static bool ClipRect(const Graphic* g, Rect& screenRect);

  // ---- the finger (Input sends these) ----
  static void PointerDown(Vector2 screen);
  static void PointerMove(Vector2 screen, Vector2 delta);
  static void PointerUp(Vector2 screen);
  static void PointerCancel();         // the touch ended without a release: no click
  static GameObject* pressedObject();  // the object holding the current press
  static void Reset();                 // forget the current press

  static bool Press(std::string_view path);  // the Clickable on the object at path
  static inline float dragThreshold = 10.0f;  // pixels before a press becomes a drag
};

}  // namespace gk
