#pragma once
// The rect of a widget, placed inside its parent's rect. It positions its object's Transform: the
// pivot sits at anchoredPosition from the anchor reference point, and the size is sizeDelta plus the
// stretch of the anchors. Canvas units are screen pixels (origin bottom left, y up) for an overlay
// canvas and world units for a world-space canvas.
//
//   rt->SetAnchors({0,1},{0,1}); rt->SetPivot({0,1}); rt->SetAnchoredPosition({20,-20}); rt->SetSizeDelta({200,80});
//   rt->rect()              local rect around the pivot (x, y = lower-left corner)
//   rt->GetWorldCorners()   lower-left, upper-left, upper-right, lower-right in canvas space
// Writing transform().localPosition directly moves anchoredPosition by the same amount on the next
// layout pass (UI::UpdateLayout, run before every draw and raycast).
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace gk {

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;  // pivot offset from the anchor reference point
  Vector2 sizeDelta{100, 100};

  void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; Apply(); }
  void SetPivot(Vector2 p) { pivot = p; Apply(); }
  void SetAnchoredPosition(Vector2 p) { anchoredPosition = p; hasApplied_ = false; Apply(); }
  void SetSizeDelta(Vector2 s) { sizeDelta = s; Apply(); }
  void SetSizeWithCurrentAnchors(bool horizontal, float size);  // rect width or height becomes size
  void Stretch();  // anchors 0..1, size delta 0, position 0: fill the parent

  Rect rect() const;      // in own local units, around the pivot
  Vector2 size() const;   // rect width, height
  std::array<Vector2, 4> GetWorldCorners() const;  // canvas space, lossy scale applied (rotation ignored)
  Rect worldRect() const; // axis-aligned bounds of the world corners

  RectTransform* parentRect() const;  // the parent's rect transform, or nullptr at a canvas root
  // Places the Transform from the fields (and folds a direct localPosition change in first).
  void Apply();
  // A root without a parent rect (a canvas) uses this rect: set by its Canvas.
  void SetRootSize(Vector2 size) { rootSize_ = size; hasRootSize_ = true; }
  void ClearRootSize() { hasRootSize_ = false; }

  void Awake() override { Apply(); }

 private:
  Vector2 AnchorReference() const;  // where anchoredPosition counts from, in the parent's local space
  Vector2 rootSize_;
  bool hasRootSize_ = false;
  Vector3 applied_;     // the localPosition this component last wrote
  bool hasApplied_ = false;
};

// The rect transform of an object, added with the defaults when missing.
RectTransform* EnsureRect(GameObject* go);

}  // namespace gk
