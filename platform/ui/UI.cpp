/*
 * Lays out the widget tree, sorts its graphics into canvas batches and sends pointer input to the
 * widgets. A walk over the scenes yields a flat node list in tree order; layout and batching both
 * run on that list, and a raycast goes through the batches backwards to meet the topmost graphic
 * first. Scroll views measure themselves in world rects and run a full layout pass before doing
 * so. The pointer functions share one press state, filled by PointerDown, updated by PointerMove
 * and emptied by PointerUp or PointerCancel.
 */
#include "platform/ui/UI.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Hooks.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace gk {

// ---------------------------------------------------------------------------------------------
// [SECTION] Canvas
// ---------------------------------------------------------------------------------------------

void Canvas::Awake() {
  EnsureRect(gameObject());
  Place();
}

RectTransform* Canvas::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t != nullptr; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>() != nullptr) return false;
  return true;
}

// Keeps climbing after a match, so the outermost canvas wins; without a canvas above, the result
// is this one and never null.
Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent(); t != nullptr; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

// Runs again on each layout pass, which is how an overlay root follows a change of the screen
// size. Position, scale and rotation written to such a canvas by hand are therefore overwritten.
void Canvas::Place() {
  RectTransform* rt = EnsureRect(gameObject());
  if (renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) {
    rt->ClearRootSize();  // sized by its own rect
    return;
  }
  rt->SetRootSize({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
  rt->pivot = {0.5f, 0.5f};
  // The pivot is the centre, so half the screen size puts the lower-left corner at 0,0: on 1280 x
  // 720 the centre lies at 640,360 and canvas units equal pixels.
  transform().SetPosition({Screen::width / 2.0f, Screen::height / 2.0f, 0.0f});
  transform().localScale = {1, 1, 1};
  transform().localEulerAngles = {0, 0, 0};
  rt->Apply();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Layout groups, scroll views
// ---------------------------------------------------------------------------------------------

namespace {
// Only direct children count. Inactive ones and those without a rect transform take no room and
// get no spacing.
std::vector<RectTransform*> LayoutChildren(const Transform& t) {
  std::vector<RectTransform*> out;
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject* c = t.GetChild(i)->gameObject();
    if (!c->activeSelf()) continue;
    if (auto* rt = c->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}
}  // namespace

// Adds sizes along the axis and takes the largest across it. Three children 50 wide with spacing
// 10 and padding 5 on both sides need 150 + 20 + 10 = 180.
Vector2 LayoutGroup::PreferredSize() const {
  auto kids = LayoutChildren(transform());
  float main = 0, cross = 0;
  for (auto* k : kids) {
    Vector2 s = k->size();
    main += horizontal() ? s.x : s.y;
    cross = std::max(cross, horizontal() ? s.y : s.x);
  }
  if (!kids.empty()) main += spacing * static_cast<float>(kids.size() - 1);
  float padH = static_cast<float>(padding.left + padding.right), padV = static_cast<float>(padding.top + padding.bottom);
  return horizontal() ? Vector2{main + padH, cross + padV} : Vector2{cross + padH, main + padV};
}

Vector2 LayoutGroup::Layout() {
  auto* self = gameObject()->GetComponent<RectTransform>();
  if (self == nullptr) return {};
  // The fitter goes first because the free space and the alignment below are worked out from the
  // rect it resizes.
  if (auto* fit = gameObject()->GetComponent<ContentSizeFitter>(); fit != nullptr && fit->isActiveAndEnabled()) {
    Vector2 pref = PreferredSize();
    if (fit->horizontalFit == FitMode::PreferredSize) self->SetSizeWithCurrentAnchors(true, pref.x);
    if (fit->verticalFit == FitMode::PreferredSize) self->SetSizeWithCurrentAnchors(false, pref.y);
  }
  auto kids = LayoutChildren(transform());
  if (reverseArrangement) std::reverse(kids.begin(), kids.end());
  Rect r = self->rect();
  float availW = r.width - padding.left - padding.right;
  float availH = r.height - padding.top - padding.bottom;
  // The enum runs in rows of three, so MiddleRight, number 5, gives column 2 and row 1. Reordering
  // TextAnchor would break this.
  int col = static_cast<int>(childAlignment) % 3;  // 0 left, 1 centre, 2 right
  int row = static_cast<int>(childAlignment) / 3;  // 0 upper, 1 middle, 2 lower
  Vector2 pref = PreferredSize();
  float contentMain = horizontal() ? pref.x - padding.left - padding.right : pref.y - padding.top - padding.bottom;
  float availMain = horizontal() ? availW : availH;
  int mainAlign = horizontal() ? col : row;
  // With 300 available and 180 needed, centring starts at 60. Children that need more than there
  // is give a negative start when centred or end-aligned, and so overflow at the start side.
  float cursor = mainAlign == 0 ? 0.0f : (mainAlign == 1 ? (availMain - contentMain) / 2 : availMain - contentMain);
  for (auto* k : kids) {
    if (horizontal() && childControlHeight) k->sizeDelta.y = availH - (k->anchorMax.y - k->anchorMin.y) * r.height;
    if (!horizontal() && childControlWidth) k->sizeDelta.x = availW - (k->anchorMax.x - k->anchorMin.x) * r.width;
    // From here the child's position counts from the group's top-left corner and its sizeDelta is
    // its whole size, whatever anchors it had. The size has to be read after this line.
    k->anchorMin = k->anchorMax = {0, 1};
    Vector2 s = k->size();
    float left, top;  // offsets of the child's rect from the group's top-left corner
    if (horizontal()) {
      left = padding.left + cursor;
      top = padding.top + (row == 0 ? 0.0f : (row == 1 ? (availH - s.y) / 2 : availH - s.y));
      cursor += s.x + spacing;
    } else {
      top = padding.top + cursor;
      left = padding.left + (col == 0 ? 0.0f : (col == 1 ? (availW - s.x) / 2 : availW - s.x));
      cursor += s.y + spacing;
    }
    // Offsets run down from the top while y points up, hence the minus. A 100 x 40 child with a
    // centred pivot at left 10, top 20 lands at 60,-40.
    k->anchoredPosition = {left + k->pivot.x * s.x, -(top + (1 - k->pivot.y) * s.y)};
    k->Apply();
  }
  return pref;
}

RectTransform* ScrollRect::View() const {
  if (viewport != nullptr) return viewport;
  return gameObject()->GetComponent<RectTransform>();
}

namespace {
struct ScrollGeometry {
  Rect view, content;
  float scaleX = 1, scaleY = 1;  // canvas units per anchored unit
};
// Costs a walk over the whole tree, since the world rects are valid only after a layout pass. That
// pass also folds direct localPosition writes into anchoredPosition, so callers can add to it. On
// false, g holds nothing useful.
bool Geometry(RectTransform* view, RectTransform* content, ScrollGeometry& g) {
  if (view == nullptr || content == nullptr) return false;
  UI::UpdateLayout();
  g.view = view->worldRect();
  g.content = content->worldRect();
  Transform* p = content->transform().parent();
  Vector3 s = p != nullptr ? p->lossyScale() : Vector3::one();
  // World distances are divided by this to become anchored units, so a zero scale is replaced by
  // 1.
  g.scaleX = s.x != 0 ? s.x : 1;
  g.scaleY = s.y != 0 ? s.y : 1;
  return true;
}
}  // namespace

Vector2 ScrollRect::normalizedPosition() const {
  ScrollGeometry g;
  if (!Geometry(View(), content, g)) return {0, 0};
  float ex = g.content.width - g.view.width, ey = g.content.height - g.view.height;
  // The extent is how far the content can travel. Content that fits the view has none and reports
  // its resting place: left (0) and top (1).
  float x = ex > 0 ? (g.view.x - g.content.x) / ex : 0.0f;
  float y = ey > 0 ? (g.view.y - g.content.y) / ey : 1.0f;
  return {Mathf::Clamp01(x), Mathf::Clamp01(y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  ScrollGeometry g;
  if (!Geometry(View(), content, g)) return;
  float ex = g.content.width - g.view.width, ey = g.content.height - g.view.height;
  // Finds where the content's lower-left corner should be and moves by the difference. With the
  // view at 0, an extent of 300 and p at 0.5, the target is -150; content now at -300 moves up by
  // 150.
  if (horizontal && ex > 0) content->anchoredPosition.x += ((g.view.x - Mathf::Clamp01(p.x) * ex) - g.content.x) / g.scaleX;
  if (vertical && ey > 0) content->anchoredPosition.y += ((g.view.y - Mathf::Clamp01(p.y) * ey) - g.content.y) / g.scaleY;
  content->Apply();
  // Listeners get the position measured after the move, which differs from p when p was out of
  // range or an axis could not scroll.
  onValueChanged.Invoke(normalizedPosition());
}

// Works on both axes, including one whose scrolling is switched off.
void ScrollRect::Clamp() {
  ScrollGeometry g;
  if (!Geometry(View(), content, g)) return;
  auto axis = [](float vmin, float vsize, float cmin, float csize, bool startAtTop) {
    // Content smaller than the view sticks to the start (left, or top); larger content covers it.
    if (csize <= vsize) return startAtTop ? (vmin + vsize - csize) - cmin : vmin - cmin;
    // A gap at either end is closed by exactly its width. For a view from 0 to 200, content from
    // 30 to 530 moves by -30, and content from -400 to 100 moves by +100.
    if (cmin > vmin) return vmin - cmin;
    if (cmin + csize < vmin + vsize) return (vmin + vsize) - (cmin + csize);
    return 0.0f;
  };
  float dx = axis(g.view.x, g.view.width, g.content.x, g.content.width, false);
  float dy = axis(g.view.y, g.view.height, g.content.y, g.content.height, true);
  content->anchoredPosition.x += dx / g.scaleX;
  content->anchoredPosition.y += dy / g.scaleY;
  content->Apply();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (content == nullptr) return;
  Vector2 d = e.delta;
  if (Canvas* c = gameObject()->GetComponentInParent<Canvas>()) {
    // Converting two points and subtracting drops the canvas's offset and leaves only the length
    // of the drag in canvas units. For an overlay canvas the delta stays as it was.
    Vector2 a = UI::ScreenToCanvas(c, {0, 0}), b = UI::ScreenToCanvas(c, d);
    d = b - a;
  }
  if (horizontal) content->anchoredPosition.x += d.x;
  if (vertical) content->anchoredPosition.y += d.y;
  content->Apply();
  // Comes before the event so listeners never see the content dragged past its end.
  Clamp();
  onValueChanged.Invoke(normalizedPosition());
}

// Goes downwards only: a group that encloses rect keeps its old arrangement until the next layout
// pass.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect == nullptr) return;
  // Inner groups first: their sizes feed the outer ones.
  std::function<void(Transform&)> visit = [&](Transform& t) {
    for (int i = 0; i < t.childCount(); ++i)
      if (t.GetChild(i)->gameObject()->activeSelf()) visit(*t.GetChild(i));
    if (auto* g = t.gameObject()->GetComponent<LayoutGroup>(); g != nullptr && g->isActiveAndEnabled()) g->Layout();
    if (auto* rt = t.gameObject()->GetComponent<RectTransform>()) rt->Apply();
  };
  visit(rect->transform());
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Layout pass, canvases in drawing order
// ---------------------------------------------------------------------------------------------

namespace {

// Kept objects come last, so at equal sortingOrder their canvases are drawn over those of the
// active scene.
std::vector<GameObject*> Roots() {
  std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
  for (GameObject* g : SceneManager::KeptScene().GetRootGameObjects()) roots.push_back(g);
  return roots;
}

// One group that lets raycasts through is enough, on the object or anywhere above it; a group
// further in cannot turn them back on.
bool BlocksRaycasts(const GameObject* g) {
  for (const Transform* t = &g->transform(); t != nullptr; t = t->parent())
    if (auto* cg = t->gameObject()->GetComponent<CanvasGroup>(); cg != nullptr && cg->isActiveAndEnabled() && !cg->blocksRaycasts)
      return false;
  return true;
}

}  // namespace

namespace {

// The active objects of the loaded scenes in tree order, with the layout parts each one carries
// (found in one look at its components) and where its subtree ends.
struct UINode {
  GameObject* object;
  Canvas* canvas;
  LayoutGroup* group;
  RectTransform* rect;
  size_t end;  // one past the last node of the object's subtree
};

void CollectNodes(GameObject* g, std::vector<UINode>& out) {
  // Returning here leaves out the whole subtree, so later steps need not check the ancestors
  // again.
  if (!g->activeSelf() || g->IsDestroying()) return;
  const size_t at = out.size();
  UINode node{g, nullptr, nullptr, nullptr, 0};
  for (const auto& c : g->components()) {
    if (c->IsRemoved()) continue;
    if (node.canvas == nullptr) node.canvas = detail::ComponentAs<Canvas>(c.get());
    if (node.group == nullptr) node.group = detail::ComponentAs<LayoutGroup>(c.get());
    if (node.rect == nullptr) node.rect = detail::ComponentAs<RectTransform>(c.get());
  }
  out.push_back(node);
  Transform& t = g->transform();
  for (int i = 0; i < t.childCount(); ++i) CollectNodes(t.GetChild(i)->gameObject(), out);
  // Filled in once the children are in, and by index because push_back may have moved the node.
  // For A with children B and D, and C under B, the ends are A 4, B 3, C 3, D 4; B's end is the
  // index of its sibling D.
  out[at].end = out.size();
}

std::vector<UINode> CollectNodes() {
  std::vector<UINode> nodes;
  for (GameObject* r : Roots()) CollectNodes(r, nodes);
  return nodes;
}

void LayOut(const std::vector<UINode>& nodes) {
  // Root canvases take the screen size first, as stretched rects below them derive their size from
  // it.
  for (const UINode& n : nodes)
    if (n.canvas != nullptr) n.canvas->Place();
  // Deepest groups first, so a group sized by its children sees their final sizes.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    if (it->group != nullptr && it->group->isActiveAndEnabled()) it->group->Layout();
  // Groups may have resized parents after their children were placed, so the rects are placed once
  // more with the final sizes.
  for (const UINode& n : nodes) {
    // Placing a canvas gives it a rect transform when it had none.
    RectTransform* rt = n.canvas != nullptr ? n.object->GetComponent<RectTransform>() : n.rect;
    if (rt != nullptr) rt->Apply();
  }
}

// The batch number is the canvas the graphics go to, -1 while there is none above. Indices are
// passed instead of references because push_back can move the batches.
void Batch(const std::vector<UINode>& nodes, size_t i, int batch, std::vector<CanvasBatch>& batches) {
  const UINode& n = nodes[i];
  if (n.canvas != nullptr) {
    // A disabled canvas hides its whole subtree, nested canvases with their own sorting included.
    if (!n.canvas->enabled()) return;
    // A nested canvas without overrideSorting opens no batch: its graphics join the enclosing one
    // in tree order.
    if (batch < 0 || n.canvas->overrideSorting) {
      batches.push_back({n.canvas, {}});
      batch = static_cast<int>(batches.size()) - 1;
    }
  }
  if (batch >= 0)
    for (const auto& c : n.object->components())
      if (auto* gr = detail::ComponentAs<Graphic>(c.get()); gr != nullptr && !c->IsRemoved() && gr->enabled())
        batches[static_cast<size_t>(batch)].graphics.push_back(gr);
  // Jumping to each child's end visits direct children only; the recursion handles what lies below
  // them.
  for (size_t k = i + 1; k < n.end; k = nodes[k].end) Batch(nodes, k, batch, batches);
}

std::vector<CanvasBatch> Batches(const std::vector<UINode>& nodes) {
  std::vector<CanvasBatch> batches;
  for (size_t k = 0; k < nodes.size(); k = nodes[k].end) Batch(nodes, k, -1, batches);
  // Must be stable, so that canvases of equal order stay in tree order. Nested canvases with their
  // own batch compete with all others, not just within their parent.
  std::stable_sort(batches.begin(), batches.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
    return a.canvas->sortingOrder < b.canvas->sortingOrder;
  });
  return batches;
}

}  // namespace

void UI::UpdateLayout() { LayOut(CollectNodes()); }

// Does no layout, so call UpdateLayout first when the rects may be out of date.
std::vector<CanvasBatch> UI::CollectCanvases() { return Batches(CollectNodes()); }

// Overlay units are already pixels. Other modes go through the canvas's camera or, when none is
// set, the main one, with z taken as 0; with no camera the point comes back unchanged.
Vector2 UI::CanvasToScreen(const Canvas* canvas, Vector2 p) {
  if (canvas == nullptr || canvas->renderMode == RenderMode::ScreenSpaceOverlay) return p;
  const Camera* cam = canvas->worldCamera ? canvas->worldCamera.Get() : Camera::main();
  if (cam == nullptr) return p;
  Vector3 s = cam->WorldToScreenPoint({p.x, p.y, 0});
  return {s.x, s.y};
}

Rect UI::ScreenRect(const RectTransform& rt) {
  Canvas* canvas = rt.gameObject()->GetComponentInParent<Canvas>();
  if (canvas != nullptr && canvas->rootCanvas() != nullptr) canvas = canvas->rootCanvas();
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The box starts from the first corner, since starting at zero would stretch it to the screen's
  // origin.
  bool first = true;
  for (Vector2 c : rt.GetWorldCorners()) {
    const Vector2 s = CanvasToScreen(canvas, c);
    x0 = first ? s.x : std::min(x0, s.x);
    y0 = first ? s.y : std::min(y0, s.y);
    x1 = first ? s.x : std::max(x1, s.x);
    y1 = first ? s.y : std::max(y1, s.y);
    first = false;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 UI::ScreenToCanvas(const Canvas* canvas, Vector2 screen) {
  if (canvas == nullptr || canvas->renderMode == RenderMode::ScreenSpaceOverlay) return screen;
  const Camera* cam = canvas->worldCamera ? canvas->worldCamera.Get() : Camera::main();
  if (cam == nullptr) return screen;
  Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y};
}

// Intersects the masks above g in screen pixels. When it returns false nothing clips and out is
// left untouched, so check the result before using out.
bool UI::ClipRect(const Graphic* g, Rect& out) {
  bool any = false;
  const Canvas* canvas = g->gameObject()->GetComponentInParent<Canvas>();
  // Starts at the parent, so a mask does not clip a graphic on its own object.
  for (const Transform* t = g->transform().parent(); t != nullptr; t = t->parent()) {
    GameObject* o = t->gameObject();
    bool masks = false;
    if (auto* m = o->GetComponent<RectMask2D>(); m != nullptr && m->isActiveAndEnabled()) masks = true;
    // A scroll view without a separate viewport clips by itself; with one, clipping takes a
    // RectMask2D.
    if (auto* s = o->GetComponent<ScrollRect>(); s != nullptr && s->isActiveAndEnabled() && s->viewport == nullptr) masks = true;
    if (!masks) continue;
    auto* rt = o->GetComponent<RectTransform>();
    if (rt == nullptr) continue;
    Rect w = rt->worldRect();
    Vector2 a = CanvasToScreen(canvas, {w.x, w.y}), b = CanvasToScreen(canvas, {w.x + w.width, w.y + w.height});
    Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (!any) {
      out = r;
      any = true;
    } else {
      float x0 = std::max(out.x, r.x), y0 = std::max(out.y, r.y);
      float x1 = std::min(out.x + out.width, r.x + r.width), y1 = std::min(out.y + out.height, r.y + r.height);
      // Masks that do not overlap give size zero, not a negative one: 0 to 100 against 150 to 250
      // leaves a width of 0.
      out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
  }
  return any;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Raycast
// ---------------------------------------------------------------------------------------------

std::vector<RaycastResult> UI::RaycastAll(Vector2 screenPoint) {
  // Laying out moves rects but never switches, adds or removes objects: one walk serves both.
  const std::vector<UINode> nodes = CollectNodes();
  LayOut(nodes);
  std::vector<RaycastResult> hits;
  auto batches = Batches(nodes);
  int depth = 0;
  for (auto& b : batches) depth += static_cast<int>(b.graphics.size());
  // Last drawn comes first, so the front of the result is the topmost widget; the pointer
  // functions rely on this.
  for (auto bit = batches.rbegin(); bit != batches.rend(); ++bit) {
    for (auto git = bit->graphics.rbegin(); git != bit->graphics.rend(); ++git) {
      // Counted down before any test, so depth is the place in the whole drawing order even when
      // graphics are skipped. With batches of 3 and 2, the topmost graphic has depth 4.
      --depth;
      Graphic* g = *git;
      if (!g->raycastTarget || !BlocksRaycasts(g->gameObject())) continue;
      auto* rt = g->gameObject()->GetComponent<RectTransform>();
      if (rt == nullptr) continue;
      Rect clip;
      // The clip rect is in screen pixels, while the widget's own rect below is tested in canvas
      // units.
      if (ClipRect(g, clip) && !clip.Contains(screenPoint)) continue;
      Vector2 p = ScreenToCanvas(bit->canvas, screenPoint);
      if (!rt->worldRect().Contains(p)) continue;
      hits.push_back({g->gameObject(), g, bit->canvas, g->gameObject()->tag, depth});
    }
  }
  return hits;
}

bool UI::IsOverUI(Vector2 screenPoint) { return !RaycastAll(screenPoint).empty(); }

// ---------------------------------------------------------------------------------------------
// [SECTION] The finger: press, drag, click
// ---------------------------------------------------------------------------------------------

namespace {
struct PressState {
  bool down = false;
  Ref<GameObject> hit;         // the topmost widget at the press
  Ref<Component> press;        // the handler that took the press
  Ref<Component> drag;         // the handler that may take a drag
  PointerEventData data;
  bool clickCancelled = false;
};
PressState g_press;

// The nearest matching handler on the object or above it wins. Press and drag are looked up
// separately, so a widget inside a ScrollRect can take the press while the ScrollRect takes the
// drag.
template <class Pred>
Component* HandlerUp(GameObject* from, Pred pred) {
  for (Transform* t = from != nullptr ? &from->transform() : nullptr; t != nullptr; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h != nullptr && !c->IsRemoved() && c->isActiveAndEnabled() && pred(*h))
        return c.get();
  return nullptr;
}
PointerHandler* AsHandler(Component* c) { return dynamic_cast<PointerHandler*>(c); }
}  // namespace

GameObject* UI::pressedObject() { return g_press.hit.Get(); }

void UI::Reset() { g_press = PressState{}; }

void UI::PointerDown(Vector2 screen) {
  g_press = PressState{};
  g_press.down = true;
  g_press.data.position = g_press.data.pressPosition = screen;
  auto hits = RaycastAll(screen);
  // The press still counts as down, but with no handlers the following moves and the release reach
  // nobody.
  if (hits.empty()) return;
  GameObject* top = hits.front().gameObject;
  g_press.hit = top;
  g_press.press = HandlerUp(top, [](PointerHandler& h) { return h.WantsPress(); });
  g_press.drag = HandlerUp(top, [](PointerHandler& h) { return h.WantsDrag(); });
  g_press.data.pressed = g_press.press ? g_press.press->gameObject() : nullptr;
  if (auto* h = AsHandler(g_press.press.Get())) h->OnPointerDown(g_press.data);
}

void UI::PointerMove(Vector2 screen, Vector2 delta) {
  if (!g_press.down) return;
  g_press.data.delta = delta;
  g_press.data.position = screen;
  auto* dh = AsHandler(g_press.drag.Get());
  // Measured from the press point, not summed over moves: with a threshold of 10, going from
  // 100,100 to 106,108 just starts a drag. Once started it stays a drag, even if the finger
  // returns.
  if (!g_press.data.dragging && Vector2::Distance(screen, g_press.data.pressPosition) >= dragThreshold) {
    g_press.data.dragging = true;
    if (dh != nullptr) {
      // Only a drag that has a taker cancels the click; without one, a finger that wandered can
      // still click.
      g_press.clickCancelled = true;
      dh->OnBeginDrag(g_press.data);
    }
  }
  // The move that crosses the threshold sends both OnBeginDrag and OnDrag.
  if (g_press.data.dragging && dh != nullptr) dh->OnDrag(g_press.data);
}

void UI::PointerUp(Vector2 screen) {
  if (!g_press.down) return;
  g_press.data.position = screen;
  PressState st = g_press;
  // Cleared before the handlers run, so they find no press in progress and a press they start is
  // not wiped afterwards.
  g_press = PressState{};
  if (st.data.dragging)
    if (auto* dh = AsHandler(st.drag.Get())) dh->OnEndDrag(st.data);
  auto* ph = AsHandler(st.press.Get());
  if (ph == nullptr) return;
  // Sent even after a drag, so a handler that got OnPointerDown can end its pressed state.
  ph->OnPointerUp(st.data);
  if (st.clickCancelled) return;
  // Looks again after OnPointerUp, so changes made there count. The release may hit another child,
  // as long as the search upwards ends at the same handler.
  auto hits = RaycastAll(screen);
  if (hits.empty()) return;
  Component* again = HandlerUp(hits.front().gameObject, [](PointerHandler& h) { return h.WantsPress(); });
  // The second test keeps two null handlers from passing as a match.
  if (again == st.press.Get() && st.press) ph->OnPointerClick(st.data);
}

// Ends a press like PointerUp, with the same calls to the handlers but without a click.
void UI::PointerCancel() {
  if (!g_press.down) return;
  PressState st = g_press;
  g_press = PressState{};
  if (st.data.dragging)
    if (auto* dh = AsHandler(st.drag.Get())) dh->OnEndDrag(st.data);
  if (auto* ph = AsHandler(st.press.Get())) ph->OnPointerUp(st.data);
}

bool UI::Press(std::string_view path) {
  GameObject* go = GameObject::Find(path);
  if (go == nullptr) {
    LogError("UI press: no active object at " + std::string(path));
    return false;
  }
  // Goes straight to the first Clickable without a raycast, so a widget lying on top does not
  // matter. Parents are not searched, and the result is whatever Click returns.
  for (auto& c : go->components())
    if (auto* cl = dynamic_cast<Clickable*>(c.get()); cl != nullptr && !c->IsRemoved()) return cl->Click();
  LogError("UI press: nothing to press on " + std::string(path));
  return false;
}

}  // namespace gk
