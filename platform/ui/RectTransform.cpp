/*
 * Turns a widget's anchors, pivot and size delta into a rect and writes the resulting place to its
 * Transform. Sizes are never cached: rect() climbs through the parent rects on each call, so a
 * parent's new size counts at once. Positions are different, because they change only when Apply
 * runs. The world corners read the Transform, so they are as fresh as the last Apply.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace gk {

RectTransform* EnsureRect(GameObject* go) {
  if (go == nullptr) return nullptr;
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p != nullptr ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::size() const {
  Rect r = rect();
  return {r.width, r.height};
}

Rect RectTransform::rect() const {
  Vector2 s = sizeDelta;
  // The root size replaces sizeDelta only while there is no parent rect; under a parent it is
  // ignored.
  if (hasRootSize_ && parentRect() == nullptr) {
    s = rootSize_;
  } else if (RectTransform* pr = parentRect()) {
    Vector2 ps = pr->size();
    // Anchors 0 to 1 in a parent 400 wide with a sizeDelta of -20 give a width of 380.
    s.x += (anchorMax.x - anchorMin.x) * ps.x;
    s.y += (anchorMax.y - anchorMin.y) * ps.y;
  }
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
  RectTransform* pr = parentRect();
  if (pr == nullptr) return {};
  Rect p = pr->rect();
  Vector2 amin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
  Vector2 amax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
  // When both anchors meet in one point the pivot has no effect here; with stretched anchors it
  // picks the point between them.
  return {amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
}

void RectTransform::Apply() {
  if (gameObject() == nullptr) return;
  Vector3& local = transform().localPosition;
  if (parentRect() == nullptr) {
    // A root (a canvas) is placed by its transform or its canvas. A widget whose parent gets its
    // rect later (a canvas still being built) keeps its fields for then.
    hasApplied_ = false;
    return;
  }
  Vector2 ref = AnchorReference();
  // Someone wrote localPosition (or re-parented keeping the world position): that place wins.
  if (hasApplied_ && (local.x != applied_.x || local.y != applied_.y)) anchoredPosition = Vector2{local.x, local.y} - ref;
  local.x = ref.x + anchoredPosition.x;
  local.y = ref.y + anchoredPosition.y;
  // Kept so the next call can tell an outside write from its own. With the reference at 0, an
  // outside x of 50 turns anchoredPosition.x into 50.
  applied_ = local;
  hasApplied_ = true;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float value) {
  Vector2 ps;
  if (RectTransform* pr = parentRect()) ps = pr->size();
  // The stretch is taken off first: 300 wanted, with anchors 0 to 1 in a parent 400 wide, stores
  // -100.
  if (horizontal)
    sizeDelta.x = value - (anchorMax.x - anchorMin.x) * ps.x;
  else
    sizeDelta.y = value - (anchorMax.y - anchorMin.y) * ps.y;
  Apply();
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
  Apply();
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  const Transform& t = transform();
  Vector3 scale = t.lossyScale();
  Vector3 origin = t.position();
  auto at = [&](float x, float y) { return Vector2{origin.x + x * scale.x, origin.y + y * scale.y}; };
  return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

Rect RectTransform::worldRect() const {
  auto c = GetWorldCorners();
  // A negative scale swaps the corners, so the bounds take the least and greatest of all four.
  float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace gk
