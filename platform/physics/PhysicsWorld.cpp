#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace gk {

namespace {
uint64_t g_next_collider_index = 1;
}  // namespace

namespace {
constexpr unsigned kEventOf[3] = {TriggerListener::kEnter, TriggerListener::kStay, TriggerListener::kExit};
}  // namespace

void PhysicsWorld::Deliver(const Ref<Collider2D>& selfRef, const Ref<Collider2D>& otherRef, int kind) {
  Collider2D* self = selfRef.Get();
  Collider2D* other = otherRef.Get();
  if (self == nullptr || other == nullptr) return;
  GameObject* go = self->gameObject();
  auto& list = self->listeners_;
  if (self->listenersVersion_ != go->componentsVersion()) {
    if (dispatchDepth_ > 1) {
      // A step run from inside a handler may be rebuilding a list an outer delivery still walks.
      ListenerList own;
      CollectListeners(*go, own);
      CallListeners(own, selfRef, otherRef, kind);
      return;
    }
    CollectListeners(*go, list);
    self->listenersVersion_ = go->componentsVersion();
    self->listenerEvents_ = 0;
    for (const auto& l : list) self->listenerEvents_ |= l.events;
  }
  if ((self->listenerEvents_ & kEventOf[kind]) == 0) return;
  if (dispatchDepth_ > 1) {
    auto own = list;
    CallListeners(own, selfRef, otherRef, kind);
  } else {
    CallListeners(list, selfRef, otherRef, kind);
  }
}

void PhysicsWorld::DeliverPair(Collider2D* a, Collider2D* b, int kind) {
  const Ref<Collider2D> ra(a), rb(b);  // a handler may destroy either side
  Deliver(ra, rb, kind);
  Deliver(rb, ra, kind);
}

bool PhysicsWorld::Died(uint64_t index, size_t since) const {
  for (size_t i = since; i < dead_.size(); ++i)
    if (dead_[i] == index) return true;
  return false;
}

void PhysicsWorld::Forget(const Collider2D* c) {
  if (dispatchDepth_ == 0 && prev_.empty()) return;  // no pair can hold it
  dead_.push_back(c->creationIndex_);
  // A long pause (no step) with many colliders destroyed: the pairs that hold them could only
  // ever be dropped unheard, so they go now.
  if (dispatchDepth_ == 0 && dead_.size() > 512) {
    std::sort(dead_.begin(), dead_.end());
    auto dead = [&](uint64_t k) { return std::binary_search(dead_.begin(), dead_.end(), k); };
    prev_.erase(std::remove_if(prev_.begin(), prev_.end(), [&](const Pair& p) { return dead(p.ka) || dead(p.kb); }),
                prev_.end());
    dead_.clear();
  }
}

// Whether a stay can reach a listener of the collider's object; true where the cached list is not
// current (Deliver then decides).
bool PhysicsWorld::WantsStays(const Collider2D* c) {
  if (c->listenersVersion_ != c->gameObject()->componentsVersion()) return true;
  return (c->listenerEvents_ & TriggerListener::kStay) != 0;
}

void PhysicsWorld::CollectListeners(const GameObject& go, ListenerList& out) {
  // The cross-cast of a component that does not listen costs more than the handlers it finds:
  // each component type is asked once.
  static std::unordered_map<const std::type_info*, bool> listens;
  out.clear();
  for (auto& c : go.components()) {
    Component* comp = c.get();
    const std::type_info* type = &typeid(*comp);
    auto known = listens.find(type);
    if (known == listens.end()) known = listens.emplace(type, dynamic_cast<TriggerListener*>(comp) != nullptr).first;
    if (!known->second) continue;
    auto* l = dynamic_cast<TriggerListener*>(comp);
    out.push_back({Ref<Component>(comp), l, l->triggerEvents()});
  }
}

void PhysicsWorld::CallListeners(const ListenerList& list, const Ref<Collider2D>& selfRef, const Ref<Collider2D>& otherRef,
                                 int kind) {
  // By index: a handler may add components (the list is rebuilt at the next delivery, not now).
  const unsigned event = kEventOf[kind];
  for (size_t i = 0; i < list.size(); ++i) {
    if (!selfRef || !otherRef) return;
    if ((list[i].events & event) == 0) continue;
    Component* c = list[i].component.Get();
    if (c == nullptr || c->IsRemoved() || !c->isActiveAndEnabled()) continue;
    TriggerListener* l = list[i].listener;
    Collider2D* other = otherRef.Get();
    if (kind == 0) l->OnTriggerEnter2D(other);
    else if (kind == 1) l->OnTriggerStay2D(other);
    else l->OnTriggerExit2D(other);
  }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] The world and its frame steps
// ---------------------------------------------------------------------------------------------

namespace {
PhysicsWorld* g_world = nullptr;  // never destroyed: colliders of static objects may outlive any static here
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  if (g_world == nullptr) g_world = new PhysicsWorld();
  if (!g_world->installed_) g_world->Install();
  return *g_world;
}

PhysicsWorld::PhysicsWorld() : collide_(32, ~0u) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Install() {
  installed_ = true;
  endFrame_ = Time::frameCount;
  endUnscaled_ = Time::unscaledTime;
  Engine::AddSystem(SystemPhase::FixedStep, [this] { FixedStep(Time::fixedDeltaTime); });
  // A scene's table must not reach the next session's scenes.
  Engine::AddResetListener([this] { ResetLayerCollisions(); });
  auto advance = [this] { ++epoch_; };
  Engine::AddSystem(SystemPhase::AfterUpdate, advance, -1000);
  Engine::AddSystem(SystemPhase::AfterRoutines, advance, -1000);
  Engine::AddSystem(SystemPhase::Render, advance, -1000);
  Engine::AddSystem(SystemPhase::EndOfFrame, [this] {
    ++epoch_;
    endFrame_ = Time::frameCount + 1;  // the frame count the loop is about to publish
    endUnscaled_ = Time::unscaledTime;
  }, 1000);
}

bool PhysicsWorld::InFrame() {
  if (Time::frameCount < endFrame_) {  // the engine was reset
    endFrame_ = Time::frameCount;
    endUnscaled_ = Time::unscaledTime;
  }
  return !(Time::frameCount == endFrame_ && Time::unscaledTime == endUnscaled_);
}

void PhysicsWorld::SyncForQuery() {
  if (!InFrame()) {
    SyncAll();
    syncedEpoch_ = 0;  // the frame that follows syncs again at its first query
  } else if (Physics2D::autoSyncTransforms || syncedEpoch_ != epoch_) {
    SyncAll();
  }
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool on) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    LogError("Physics2D: layer collision of " + std::to_string(a) + " and " + std::to_string(b) + " is out of range");
    return;
  }
  auto set = [&](int x, int y) {
    if (on) collide_[static_cast<size_t>(x)] |= 1u << y;
    else collide_[static_cast<size_t>(x)] &= ~(1u << y);
  };
  set(a, b);
  set(b, a);
}

void PhysicsWorld::ResetLayerCollisions() { std::fill(collide_.begin(), collide_.end(), ~0u); }

// ---------------------------------------------------------------------------------------------
// [SECTION] Colliders and bodies
// ---------------------------------------------------------------------------------------------

WorldShape PhysicsWorld::ShapeOf(const Collider2D& c) {
  const Transform& t = c.gameObject()->transform();
  WorldShape s;
  s.type = c.shapeType();
  Vector3 scale = t.parent() == nullptr ? t.localScale : t.lossyScale();
  float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  bool plainOffset = c.offset.x == 0 && c.offset.y == 0;
  s.center = plainOffset ? t.position().xy() : t.TransformPoint(Vector3(c.offset)).xy();
  if (s.type == ColliderShape::Circle) {
    s.radius = std::max(0.0f, static_cast<const CircleCollider2D&>(c).radius) * std::max(sx, sy);
  } else {
    Vector2 size = static_cast<const BoxCollider2D&>(c).size;
    s.hx = std::max(0.0f, size.x) * sx * 0.5f;
    s.hy = std::max(0.0f, size.y) * sy * 0.5f;
    float a = t.rotationZ() * Mathf::Deg2Rad;
    s.cs = std::cos(a);
    s.sn = std::sin(a);
  }
  return s;
}

WorldShape PhysicsWorld::ShapeOfSynced(const Collider2D& c) {
  const auto& y = c.synced_;
  WorldShape s;
  s.type = c.shapeType();
  s.center = y.center;
  s.radius = y.radius;
  s.hx = y.hx;
  s.hy = y.hy;
  s.cs = y.cs;
  s.sn = y.sn;
  return s;
}

WorldBox PhysicsWorld::BoxOf(const WorldShape& s) {
  float ex = s.radius, ey = s.radius;
  if (s.type == ColliderShape::Box) {
    ex = std::fabs(s.cs) * s.hx + std::fabs(s.sn) * s.hy;
    ey = std::fabs(s.sn) * s.hx + std::fabs(s.cs) * s.hy;
  }
  return {s.center.x - ex, s.center.y - ey, s.center.x + ex, s.center.y + ey};
}

namespace {
// A shape's box with a little slack: the exact test decides, and a box must not lose an overlap by
// rounding.
WorldBox SlackBox(const WorldShape& s) {
  constexpr float kSlack = 0.01f;
  const WorldBox b = PhysicsWorld::BoxOf(s);
  return {b.x0 - kSlack, b.y0 - kSlack, b.x1 + kSlack, b.y1 + kSlack};
}
}  // namespace

void PhysicsWorld::SyncOne(Collider2D* c) {
  auto& y = c->synced_;
  const GameObject* go = c->gameObject();
  const Transform& t = go->transform();
  float a = 0, b = 0;
  if (c->shapeType() == ColliderShape::Circle) a = static_cast<const CircleCollider2D*>(c)->radius;
  else {
    a = static_cast<const BoxCollider2D*>(c)->size.x;
    b = static_cast<const BoxCollider2D*>(c)->size.y;
  }
  const int layer = go->layer & 31;
  // Most colliders did not move since the last sync; most of the rest sit on root objects that
  // only moved, and without an offset their box moves by the difference.
  bool movedOnly = false;
  if (c->listed_ && y.depth > 0 && c->listedLayer_ == layer && y.layer == go->layer && y.localA == a &&
      y.localB == b && y.offsetX == c->offset.x && y.offsetY == c->offset.y) {
    const Transform* link = &t;
    int same = 0;  // links equal in all but the object's own position
    bool here = true;  // the object's own position too
    for (; same < y.depth && link != nullptr; ++same, link = link->parent()) {
      const auto& k = y.chain[same];
      if (k.rotDeg != link->localEulerAngles.z || k.scaleX != link->localScale.x || k.scaleY != link->localScale.y) break;
      if (k.x != link->localPosition.x || k.y != link->localPosition.y) {
        if (same > 0) break;
        here = false;
      }
    }
    if (same == y.depth && link == nullptr) {
      if (here) return;
      movedOnly = y.depth == 1 && c->offset.x == 0 && c->offset.y == 0;
    }
  }
  WorldShape s;
  if (movedOnly) {
    s = ShapeOfSynced(*c);
    s.center = t.localPosition.xy();
  } else {
    s = ShapeOf(*c);
    if (go->layer != layer)
      LogWarning("Collider on " + go->name + ": layer " + std::to_string(go->layer) + " is outside 0..31; it counts as layer " +
                 std::to_string(layer));
  }
  const WorldBox box = SlackBox(s);
  Entry* e = c->listed_ && c->listedLayer_ == layer ? Find(c) : nullptr;
  if (e == nullptr) {
    if (Entry* was = c->listed_ ? Find(c) : nullptr) {
      auto& old = layers_[c->listedLayer_];
      old.erase(old.begin() + (was - old.data()));
      Touched(c->listedLayer_);
    }
    auto& list = layers_[layer];
    auto at = std::lower_bound(list.begin(), list.end(), c->creationIndex_,
                               [](const Entry& x, uint64_t index) { return x.index < index; });
    list.insert(at, Entry{box, s, c->creationIndex_, c});
    c->listed_ = true;
    c->listedLayer_ = layer;
  } else {
    e->box = box;
    e->shape = s;
  }
  Touched(layer);
  y.center = s.center;
  y.radius = s.radius;
  y.hx = s.hx;
  y.hy = s.hy;
  y.cs = s.cs;
  y.sn = s.sn;
  y.layer = go->layer;
  y.localA = a;
  y.localB = b;
  y.offsetX = c->offset.x;
  y.offsetY = c->offset.y;
  y.depth = 0;
  int depth = 0;
  for (const Transform* link = &t; link != nullptr; link = link->parent(), ++depth) {
    if (depth == Collider2D::Synced::kChain) return;  // too deep: rebuilt at every sync
    y.chain[depth] = {link->localPosition.x, link->localPosition.y, link->localEulerAngles.z, link->localScale.x,
                      link->localScale.y};
  }
  y.depth = depth;
}

void PhysicsWorld::SyncAll() {
  // On a large field colliders and their objects are far apart in memory: each collider is asked
  // for eight ahead, and its object's transform four ahead.
  const size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + 8 < n) __builtin_prefetch(live_[i + 8]);
    if (i + 4 < n) __builtin_prefetch(&live_[i + 4]->gameObject()->transform());
    SyncOne(live_[i]);
  }
  syncedEpoch_ = epoch_;
}

PhysicsWorld::Entry* PhysicsWorld::Find(const Collider2D* c) {
  auto& list = layers_[c->listedLayer_];
  auto at = std::lower_bound(list.begin(), list.end(), c->creationIndex_,
                             [](const Entry& x, uint64_t index) { return x.index < index; });
  return at != list.end() && at->c == c ? &*at : nullptr;
}

void PhysicsWorld::Add(Collider2D* c) {
  if (c->listed_) return;
  c->slot_ = live_.size();
  live_.push_back(c);
  SyncOne(c);
}

void PhysicsWorld::Remove(Collider2D* c) {
  if (!c->listed_) return;
  auto& list = layers_[c->listedLayer_];
  if (Entry* e = Find(c)) list.erase(list.begin() + (e - list.data()));
  Touched(c->listedLayer_);
  c->listed_ = false;
  size_t i = c->slot_;
  if (i < live_.size() && live_[i] == c) {
    live_[i] = live_.back();
    live_[i]->slot_ = i;
    live_.pop_back();
  }
}

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
  if (std::find(bodies_.begin(), bodies_.end(), rb) == bodies_.end()) bodies_.push_back(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), rb), bodies_.end());
}

// ---------------------------------------------------------------------------------------------
// [SECTION] The grids of crowded layers
// ---------------------------------------------------------------------------------------------

namespace {
constexpr size_t kGridFrom = 48;      // colliders on a layer before it gets a grid
constexpr int kGridMaxSide = 128;     // cells on a side at most
constexpr int kWideCells = 16;        // a box reaching into more cells is always a candidate
bool FiniteBox(const WorldBox& b) {
  return std::isfinite(b.x0) && std::isfinite(b.x1) && std::isfinite(b.y0) && std::isfinite(b.y1);
}
}  // namespace

void PhysicsWorld::BuildGrid(int layer) const {
  LayerGrid& g = grids_[layer];
  const std::vector<Entry>& list = layers_[layer];
  g.version = layerVersion_[layer];
  g.usable = false;
  if (list.size() < kGridFrom) return;
  // The cell: about the boxes' size, and no finer than the field shared out one box a cell.
  float lo[2] = {0, 0}, hi[2] = {0, 0}, sum = 0;
  size_t finite = 0;
  for (const Entry& e : list) {
    if (!FiniteBox(e.box)) continue;
    if (finite == 0) {
      lo[0] = e.box.x0, lo[1] = e.box.y0, hi[0] = e.box.x1, hi[1] = e.box.y1;
    }
    lo[0] = std::min(lo[0], e.box.x0);
    lo[1] = std::min(lo[1], e.box.y0);
    hi[0] = std::max(hi[0], e.box.x1);
    hi[1] = std::max(hi[1], e.box.y1);
    sum += (e.box.x1 - e.box.x0) + (e.box.y1 - e.box.y0);
    ++finite;
  }
  if (finite < kGridFrom) return;
  const float w = std::max(hi[0] - lo[0], 1e-3f), h = std::max(hi[1] - lo[1], 1e-3f);
  float cell = std::max(sum / (2.0f * static_cast<float>(finite)), std::sqrt(w * h / static_cast<float>(finite)));
  cell = std::max({cell, w / kGridMaxSide, h / kGridMaxSide, 1e-3f});
  g.inv = 1.0f / cell;
  g.x0 = lo[0];
  g.y0 = lo[1];
  g.nx = std::clamp(static_cast<int>(w * g.inv) + 1, 1, kGridMaxSide + 1);
  g.ny = std::clamp(static_cast<int>(h * g.inv) + 1, 1, kGridMaxSide + 1);
  const size_t cells = static_cast<size_t>(g.nx) * static_cast<size_t>(g.ny);
  g.start.assign(cells + 1, 0);
  g.wide.clear();
  auto range = [&](const WorldBox& b, int& cx0, int& cy0, int& cx1, int& cy1) {
    cx0 = std::clamp(static_cast<int>((b.x0 - g.x0) * g.inv), 0, g.nx - 1);
    cx1 = std::clamp(static_cast<int>((b.x1 - g.x0) * g.inv), 0, g.nx - 1);
    cy0 = std::clamp(static_cast<int>((b.y0 - g.y0) * g.inv), 0, g.ny - 1);
    cy1 = std::clamp(static_cast<int>((b.y1 - g.y0) * g.inv), 0, g.ny - 1);
    return (cx1 - cx0 + 1) * (cy1 - cy0 + 1) <= kWideCells;
  };
  // Counted, then filled in list order: each cell's places ascend.
  int cx0, cy0, cx1, cy1;
  for (const Entry& e : list) {
    if (!FiniteBox(e.box) || !range(e.box, cx0, cy0, cx1, cy1)) continue;
    for (int y = cy0; y <= cy1; ++y)
      for (int x = cx0; x <= cx1; ++x) ++g.start[static_cast<size_t>(y * g.nx + x) + 1];
  }
  for (size_t i = 1; i <= cells; ++i) g.start[i] += g.start[i - 1];
  g.items.resize(g.start[cells]);
  std::vector<uint32_t> fill(g.start.begin(), g.start.end() - 1);
  for (uint32_t place = 0; place < list.size(); ++place) {
    const WorldBox& b = list[place].box;
    if (!FiniteBox(b) || !range(b, cx0, cy0, cx1, cy1)) {
      g.wide.push_back(place);
      continue;
    }
    for (int y = cy0; y <= cy1; ++y)
      for (int x = cx0; x <= cx1; ++x) g.items[fill[static_cast<size_t>(y * g.nx + x)]++] = place;
  }
  g.usable = true;
}

size_t PhysicsWorld::Listed(const LayerGrid& g, WorldBox b, Window& w) {
  w = Window{};
  size_t listed = g.wide.size();
  const float gx1 = g.x0 + static_cast<float>(g.nx) / g.inv, gy1 = g.y0 + static_cast<float>(g.ny) / g.inv;
  if (b.x1 >= g.x0 && b.x0 <= gx1 && b.y1 >= g.y0 && b.y0 <= gy1) {
    // Clamped as floats first: a huge box must not overflow the conversion.
    auto cellOf = [&](float v, float origin, int n) {
      return static_cast<int>(std::clamp((v - origin) * g.inv, 0.0f, static_cast<float>(n - 1)));
    };
    w.x0 = cellOf(b.x0, g.x0, g.nx);
    w.x1 = cellOf(b.x1, g.x0, g.nx);
    w.y0 = cellOf(b.y0, g.y0, g.ny);
    w.y1 = cellOf(b.y1, g.y0, g.ny);
    for (int y = w.y0; y <= w.y1; ++y) {
      const size_t row = static_cast<size_t>(y) * static_cast<size_t>(g.nx);
      listed += g.start[row + static_cast<size_t>(w.x1) + 1] - g.start[row + static_cast<size_t>(w.x0)];
    }
  }
  return listed;
}

const PhysicsWorld::LayerGrid* PhysicsWorld::GridWindow(int layer, WorldBox b, Window& w) const {
  const std::vector<Entry>& list = layers_[layer];
  if (list.size() < kGridFrom || !FiniteBox(b)) return nullptr;
  // A listed place costs about what two steps of the walk do. A grid built before the last moves
  // still tells which is cheaper: the walk is taken without building a new one.
  LayerGrid& g = grids_[layer];
  if (g.usable && g.version != layerVersion_[layer] && Listed(g, b, w) * 2 > list.size()) return nullptr;
  if (g.version != layerVersion_[layer]) BuildGrid(layer);
  if (!g.usable) return nullptr;
  return Listed(g, b, w) * 2 > list.size() ? nullptr : &g;
}

void PhysicsWorld::Candidates(WorldBox area, int mask, std::vector<Collider2D*>& out) const {
  ForEachCandidate(area, mask, [](const Entry&) { return true; }, [&](const Entry& e) { out.push_back(e.c); });
}

// ---------------------------------------------------------------------------------------------
// [SECTION] The fixed step: bodies move, then triggers
// ---------------------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
  ++epoch_;
  if (dt <= 0) return;
  for (Rigidbody2D* rb : bodies_) {
    if (rb->bodyType == RigidbodyType2D::Static) continue;
    if (rb->drag > 0) rb->velocity = rb->velocity * (1.0f / (1.0f + dt * rb->drag));
    if (rb->angularDrag > 0) rb->angularVelocity *= 1.0f / (1.0f + dt * rb->angularDrag);
    Transform& t = rb->transform();
    if (rb->velocity.x != 0 || rb->velocity.y != 0) {
      Vector3 p = t.position();
      t.SetPosition({p.x + rb->velocity.x * dt, p.y + rb->velocity.y * dt, p.z});
    }
    if (!rb->freezeRotation && rb->angularVelocity != 0) t.SetRotationZ(t.rotationZ() + rb->angularVelocity * dt);
  }
  SyncAll();
  DispatchTriggers();
}

// A crowded field has thousands of pairs a step, and a comparison sort of them cost as much as the
// rest of the dispatch: the keys are unique, and a radix sort puts them in the comparison sort's
// order.
void PhysicsWorld::SortKeys(std::vector<uint64_t>& v, std::vector<uint64_t>& spare, uint64_t keyMax) {
  if (v.size() < 64) {
    std::sort(v.begin(), v.end());
    return;
  }
  constexpr int kDigit = 11;
  constexpr size_t kBuckets = size_t{1} << kDigit;
  spare.resize(v.size());
  std::array<uint32_t, kBuckets> count;
  for (int shift = 0; shift < 64 && (keyMax >> shift) != 0; shift += kDigit) {
    std::fill(count.begin(), count.end(), 0u);
    for (uint64_t k : v) ++count[(k >> shift) & (kBuckets - 1)];
    uint32_t sum = 0;
    for (uint32_t& c : count) {
      uint32_t n = c;
      c = sum;
      sum += n;
    }
    for (uint64_t k : v) spare[count[(k >> shift) & (kBuckets - 1)]++] = k;
    v.swap(spare);
  }
}

// A layer's run, in creation order, put in order along the sweep axis. The colliders move little
// from one step to the next: the run starts from the last step's order (those that left dropped,
// those that came at the end) and an insertion sort moves only what changed places. Boxes that
// start at the same place may stand either way round; the sweep finds the same pairs.
void PhysicsWorld::SortRun(int layer, int axis, std::vector<Extent>& extents, size_t from, size_t to,
                           const std::vector<Span>& spans) {
  SweepOrder& last = sweep_[layer];
  const size_t n = to - from;
  std::vector<uint64_t>& indexes = sweepIndexes_;  // this run's creation indexes, by place
  indexes.resize(n);
  for (size_t k = 0; k < n; ++k) indexes[k] = spans[extents[from + k].rank].index;
  auto run = extents.begin() + static_cast<std::ptrdiff_t>(from);
  auto byStart = [](const Extent& x, const Extent& y) { return x.a0 < y.a0; };
  if (last.axis != axis) {
    std::sort(run, run + static_cast<std::ptrdiff_t>(n), byStart);
  } else {
    // The last run's places in this one (both ascend by creation index), then the last order.
    std::vector<uint32_t>& now = sweepPlaces_;
    now.assign(last.indexes.size(), ~0u);
    std::vector<uint8_t>& taken = sweepTaken_;
    taken.assign(n, 0);
    for (size_t i = 0, k = 0; i < last.indexes.size() && k < n;) {
      if (last.indexes[i] == indexes[k]) {
        now[i++] = static_cast<uint32_t>(k);
        taken[k++] = 1;
      } else if (last.indexes[i] < indexes[k]) {
        ++i;
      } else {
        ++k;
      }
    }
    std::vector<Extent>& sorted = sweepSorted_;
    sorted.clear();
    for (uint32_t place : last.order)
      if (now[place] != ~0u) sorted.push_back(run[now[place]]);
    const size_t stayed = sorted.size();
    for (size_t k = 1; k < stayed; ++k) {
      const Extent x = sorted[k];
      size_t m = k;
      for (; m > 0 && sorted[m - 1].a0 > x.a0; --m) sorted[m] = sorted[m - 1];
      sorted[m] = x;
    }
    // The newcomers (shots appear all over the field) sorted apart, then merged in.
    for (size_t k = 0; k < n; ++k)
      if (taken[k] == 0) sorted.push_back(run[static_cast<std::ptrdiff_t>(k)]);
    const auto mid = sorted.begin() + static_cast<std::ptrdiff_t>(stayed);
    std::sort(mid, sorted.end(), byStart);
    std::merge(sorted.begin(), mid, mid, sorted.end(), run, byStart);
  }
  last.axis = axis;
  last.indexes.swap(indexes);
  last.order.resize(n);
  for (size_t k = 0; k < n; ++k) last.order[k] = run[static_cast<std::ptrdiff_t>(k)].place;
}

void PhysicsWorld::DispatchTriggers() {
  struct Depth {
    int& d;
    explicit Depth(int& x) : d(x) { ++d; }
    ~Depth() { --d; }
  } depth(dispatchDepth_);

  // Every pair has a trigger in it. The colliders' boxes, as last synchronised, are swept along
  // the axis they spread most on: each pair whose boxes meet is looked at once, where asking the
  // tree around every trigger met each pair of triggers twice. The buffers are the world's, reused
  // step after step; a step run from inside a handler takes fresh ones.
  std::vector<uint64_t> cur = std::move(found_);
  std::vector<Span> spans = std::move(spans_);
  std::vector<Extent> extents = std::move(extents_);
  std::vector<uint32_t> enters = std::move(enters_), exits = std::move(exits_);
  cur.clear();
  spans.clear();
  extents.clear();
  enters.clear();
  exits.clear();
  bool anyTrigger = false;
  float lo[2] = {0, 0}, hi[2] = {0, 0};
  // Each layer's extents are one run of the list; whether it holds a trigger.
  size_t runBegin[33];
  bool runTrigger[32] = {};
  for (int layer = 0; layer < 32; ++layer) {
    runBegin[layer] = extents.size();
    for (const Entry& e : layers_[layer]) {
      const WorldBox& b = e.box;
      if (!(std::isfinite(b.x0) && std::isfinite(b.x1) && std::isfinite(b.y0) && std::isfinite(b.y1))) continue;
      const Vector2 at = e.shape.center;
      if (spans.empty()) {
        lo[0] = hi[0] = at.x;
        lo[1] = hi[1] = at.y;
      }
      lo[0] = std::min(lo[0], at.x);
      hi[0] = std::max(hi[0], at.x);
      lo[1] = std::min(lo[1], at.y);
      hi[1] = std::max(hi[1], at.y);
      const bool trigger = e.c->isTrigger;
      anyTrigger = anyTrigger || trigger;
      runTrigger[layer] = runTrigger[layer] || trigger;
      spans.push_back({e.c, e.c->gameObject(), e.index, trigger, e.shape});
      extents.push_back({b.x0, b.x1, b.y0, b.y1, 0, static_cast<uint32_t>(extents.size() - runBegin[layer]),
                         static_cast<uint16_t>(layer), trigger});
    }
  }
  runBegin[32] = extents.size();
  // Ranks: each layer's run is in creation order, so the runs merged pairwise give the order of
  // them all.
  {
    std::vector<uint32_t>& order = mergeOrder_;
    std::vector<uint32_t>& merged = mergeSpare_;
    order.resize(spans.size());
    merged.resize(spans.size());
    for (uint32_t r = 0; r < order.size(); ++r) order[r] = r;
    size_t bounds[33];
    int runs = 0;
    for (int layer = 0; layer < 32; ++layer)
      if (runBegin[layer] != runBegin[layer + 1]) bounds[runs++] = runBegin[layer];
    bounds[runs] = spans.size();
    auto byIndex = [&](uint32_t x, uint32_t y) { return spans[x].index < spans[y].index; };
    while (runs > 1) {
      int kept = 0;
      for (int r = 0; r < runs; r += 2) {
        const size_t from = bounds[r], mid = bounds[std::min(r + 1, runs)], to = bounds[std::min(r + 2, runs)];
        std::merge(order.begin() + static_cast<std::ptrdiff_t>(from), order.begin() + static_cast<std::ptrdiff_t>(mid),
                   order.begin() + static_cast<std::ptrdiff_t>(mid), order.begin() + static_cast<std::ptrdiff_t>(to),
                   merged.begin() + static_cast<std::ptrdiff_t>(from), byIndex);
        bounds[kept++] = from;
      }
      bounds[kept] = spans.size();
      runs = kept;
      order.swap(merged);
    }
    std::vector<Span>& ranked = rankedSpare_;
    ranked.clear();
    for (uint32_t r = 0; r < order.size(); ++r) {
      ranked.push_back(spans[order[r]]);
      extents[order[r]].rank = r;
    }
    spans.swap(ranked);
  }
  int width = 1;
  while ((size_t{1} << width) < spans.size()) ++width;
  if (anyTrigger) {
    const int axis = hi[1] - lo[1] > hi[0] - lo[0] ? 1 : 0;
    if (axis == 1)  // sweep along y: swap the axes of every extent
      for (Extent& p : extents) {
        std::swap(p.a0, p.b0);
        std::swap(p.a1, p.b1);
      }
    // Each layer's run sorted along the sweep axis; then only the pairs of layers that meet are
    // swept, so the many colliders of a layer that does not meet itself (the enemies) are never
    // looked at against each other.
    // Two layers' runs are swept together when both hold colliders, they meet, and one holds a trigger.
    auto swept2 = [&](int la, int lb) {
      return runBegin[la] != runBegin[la + 1] && runBegin[lb] != runBegin[lb + 1] &&
             ((collide_[static_cast<size_t>(la)] >> lb) & 1u) != 0 && (runTrigger[la] || runTrigger[lb]);
    };
    bool swept[32] = {};
    for (int la = 0; la < 32; ++la)
      for (int lb = la; lb < 32; ++lb)
        if (swept2(la, lb)) swept[la] = swept[lb] = true;
    for (int layer = 0; layer < 32; ++layer)
      if (swept[layer]) SortRun(layer, axis, extents, runBegin[layer], runBegin[layer + 1], spans);
    // p starts no later than q along the axis, and q starts before p ends.
    auto consider = [&](const Extent& p, const Extent& q) {
      if (q.b0 > p.b1 || q.b1 < p.b0) return;
      if (!p.trigger && !q.trigger) return;
      const uint32_t rx = std::min(p.rank, q.rank), rz = std::max(p.rank, q.rank);
      const Span& x = spans[rx];
      const Span& z = spans[rz];
      if (x.go == z.go) return;
      // The exact test asks from the trigger's side (of two, the older's), as it always has.
      if (!geom::ShapesOverlap(x.trigger ? x.shape : z.shape, x.trigger ? z.shape : x.shape)) return;
      cur.push_back(uint64_t{rx} << width | rz);
    };
    for (int la = 0; la < 32; ++la) {
      const size_t a0 = runBegin[la], a1 = runBegin[la + 1];
      if (a0 == a1) continue;
      for (int lb = la; lb < 32; ++lb) {
        if (!swept2(la, lb)) continue;
        const size_t b0 = runBegin[lb], b1 = runBegin[lb + 1];
        if (la == lb) {
          for (size_t i = a0; i < a1; ++i)
            for (size_t k = i + 1; k < a1 && extents[k].a0 <= extents[i].a1; ++k) consider(extents[i], extents[k]);
          continue;
        }
        // Two runs merged by their starts: each extent, as it comes, meets the other run's
        // extents that start before it ends.
        size_t i = a0, j = b0;
        while (i < a1 && j < b1) {
          if (extents[i].a0 <= extents[j].a0) {
            for (size_t k = j; k < b1 && extents[k].a0 <= extents[i].a1; ++k) consider(extents[i], extents[k]);
            ++i;
          } else {
            for (size_t k = i; k < a1 && extents[k].a0 <= extents[j].a1; ++k) consider(extents[j], extents[k]);
            ++j;
          }
        }
      }
    }
  }
  std::vector<uint64_t> spareKeys = std::move(sorting_);
  SortKeys(cur, spareKeys, spans.empty() ? 0 : (uint64_t{spans.size()} << width) - 1);
  sorting_ = std::move(spareKeys);

  // The pairs of the last step, merged with this step's: a new one enters, a pair not found again
  // exits. Every collider of this step's pairs lives now; one destroyed from here on is in dead_
  // from place `merged` on.
  const size_t merged = dead_.size();
  std::vector<Pair> old;
  if (pending_ != nullptr) old = *pending_;
  else old = std::move(prev_);
  std::vector<Pair> next = std::move(spare_);
  next.clear();
  next.reserve(cur.size());
  auto before = [](uint64_t a0, uint64_t b0, uint64_t a1, uint64_t b1) { return a0 != a1 ? a0 < a1 : b0 < b1; };
  const uint64_t low = (uint64_t{1} << width) - 1;
  size_t i = 0, j = 0;
  while (i < cur.size() || j < old.size()) {
    const Span* x = nullptr;
    const Span* z = nullptr;
    if (i < cur.size()) {
      x = &spans[cur[i] >> width];
      z = &spans[cur[i] & low];
    }
    if (j >= old.size() || (x != nullptr && before(x->index, z->index, old[j].ka, old[j].kb))) {
      enters.push_back(static_cast<uint32_t>(next.size()));
      next.push_back({x->index, z->index, x->c, z->c, true});
      ++i;
    } else if (x == nullptr || before(old[j].ka, old[j].kb, x->index, z->index)) {
      exits.push_back(static_cast<uint32_t>(j));
      old[j++].entered = false;
    } else {
      next.push_back({x->index, z->index, x->c, z->c, false});
      old[j++].entered = true;  // still touching: not an exit
      ++i;
    }
  }
  found_ = std::move(cur);
  spans_ = std::move(spans);
  extents_ = std::move(extents);
  touching_ = next.size();

  // Handlers may query and may even step the world again: the deliveries below walk this step's
  // own lists, and a nested step starts from them.
  const std::vector<Pair>* outer = pending_;
  const uint64_t generation = ++generation_;
  pending_ = &next;
  // A destroyed collider is neither heard nor told of its pairs.
  auto lives = [&](const Pair& p, size_t since) {
    return dead_.size() == since || !(Died(p.ka, since) || Died(p.kb, since));
  };
  for (uint32_t k : enters)
    if (lives(next[k], merged)) DeliverPair(next[k].a, next[k].b, 0);
  // Most touching pairs of a crowded field are enemies pressed together, which nobody hears stay.
  for (const Pair& p : next)
    if (!p.entered && lives(p, merged) && (WantsStays(p.a) || WantsStays(p.b))) DeliverPair(p.a, p.b, 1);
  for (uint32_t k : exits)
    if (lives(old[k], 0)) DeliverPair(old[k].a, old[k].b, 2);
  enters_ = std::move(enters);
  exits_ = std::move(exits);
  pending_ = outer;
  // Deaths before the merge concern only the pairs it dropped.
  if (dispatchDepth_ == 1) dead_.erase(dead_.begin(), dead_.begin() + static_cast<std::ptrdiff_t>(merged));
  if (generation_ == generation) {
    // No step ran from a handler: this step's pairs are the state.
    spare_ = std::move(old);
    prev_ = std::move(next);
  }  // else the step run from a handler already left the newer state
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Components
// ---------------------------------------------------------------------------------------------

Collider2D::Collider2D() : creationIndex_(g_next_collider_index++) {}
Collider2D::Collider2D(const Collider2D& from)
    : Component(from), isTrigger(from.isTrigger), offset(from.offset), creationIndex_(g_next_collider_index++) {}

Collider2D::~Collider2D() {
  if (listed_) PhysicsWorld::Get().Remove(this);
  if (g_world != nullptr) g_world->Forget(this);
}

void Collider2D::OnEnable() { PhysicsWorld::Get().Add(this); }
void Collider2D::OnDisable() { PhysicsWorld::Get().Remove(this); }

bool Collider2D::IsLive() const { return listed_ && !IsRemoved() && isActiveAndEnabled(); }

Rect Collider2D::bounds() const {
  WorldShape s = listed_ ? PhysicsWorld::ShapeOfSynced(*this) : PhysicsWorld::ShapeOf(*this);
  if (s.type == ColliderShape::Circle) return {s.center.x - s.radius, s.center.y - s.radius, 2 * s.radius, 2 * s.radius};
  float ex = std::fabs(s.cs) * s.hx + std::fabs(s.sn) * s.hy;
  float ey = std::fabs(s.sn) * s.hx + std::fabs(s.cs) * s.hy;
  return {s.center.x - ex, s.center.y - ey, 2 * ex, 2 * ey};
}


void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddBody(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Get().RemoveBody(this); }

float Rigidbody2D::EffectiveMass() const {
  if (!(mass > 0) || !std::isfinite(mass)) {
    LogWarning("Rigidbody2D on " + gameObject()->name + ": mass " + std::to_string(mass) + " is not above 0; 1 is used");
    return 1.0f;
  }
  return mass;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (bodyType != RigidbodyType2D::Dynamic) return;
  float m = EffectiveMass();
  float k = mode == ForceMode2D::Force ? Time::fixedDeltaTime / m : 1.0f / m;
  velocity += force * k;
}

Vector2 Rigidbody2D::position() const { return transform().position().xy(); }

}  // namespace gk
