#pragma once
// Engine-internal: the broad phase behind colliders, bodies and queries. Game code never includes
// this; it uses Physics2D.h.
//
// Each layer keeps its live colliders in one flat list in creation order, with their shapes and
// boxes as last synchronised; range queries walk the lists of their mask's layers, and trigger
// pairs come from a sweep over every collider's box, each narrowed by an exact overlap test of the
// world shapes. A battle holds a few hundred colliders: walking a layer's list, which lies in
// cache and already answers in creation order, cost a fraction of a tree query and the sort of its
// answer. There is no b2World: its step (islands, solver, profiling timers for every body) cost
// more than all the rest of the fixed step while giving nothing the game uses, since bodies move
// by velocity only and never collide.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/Object.h"
#include "platform/physics/Geometry2D.h"
#include "platform/physics/Physics2D.h"

namespace gk {

// An axis-aligned box in world units (lower-left, upper-right).
struct WorldBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class PhysicsWorld {
 public:
  ~PhysicsWorld();
  static PhysicsWorld& Get();  // created on first use; installs its frame steps

  void Add(Collider2D* c);
  void Remove(Collider2D* c);
  void Forget(const Collider2D* c);  // a collider being destroyed
  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);

  void SyncOne(Collider2D* c);
  void SyncAll();
  void SyncForQuery();  // per the freshness rule of Physics2D.h
  void FixedStep(float dt);

  static WorldShape ShapeOf(const Collider2D& c);        // from the transform now
  static WorldShape ShapeOfSynced(const Collider2D& c);  // as the body was last placed
  bool LayersCollide(int a, int b) const { return (collide_[static_cast<size_t>(a & 31)] >> (b & 31)) & 1u; }
  void SetLayersCollide(int a, int b, bool on);
  void ResetLayerCollisions();

  // A live collider as queries see it: its world shape and box as last synchronised (the box a
  // little larger, so that no rounding loses an overlap the exact test finds).
  struct Entry {
    WorldBox box;
    WorldShape shape;
    uint64_t index;  // creation index
    Collider2D* c;
  };
  // f(entry) for every live collider whose box overlaps `box` and that keep(entry) accepts (layer
  // mask and trigger rules applied), layer by layer in the mask's order, each layer's in creation
  // order. keep is asked once per collider, in any order, and must only look; f must not change the
  // world. Returns whether that is creation order overall (at most one layer answered).
  template <class Keep, class F>
  bool ForEachCandidate(WorldBox box, int mask, Keep&& keep, F&& f) const;
  // The colliders whose box overlaps `box`, in ForEachCandidate's order.
  void Candidates(WorldBox box, int mask, std::vector<Collider2D*>& out) const;
  static WorldBox BoxOf(const WorldShape& s);
  // Whether two boxes overlap, edges touching counting; written so that a box with a NaN in it
  // never does. The walks of the queries ask this of every collider of a layer: the four
  // comparisons are made at once where the processor can.
  static bool BoxesMeet(const WorldBox& e, const WorldBox& b) {
#if defined(__SSE2__)
    static_assert(sizeof(WorldBox) == 4 * sizeof(float));
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const __m128 v = _mm_loadu_ps(&e.x0);
    const __m128 upTo = _mm_set_ps(kInf, kInf, b.y1, b.x1), from = _mm_set_ps(b.y0, b.x0, -kInf, -kInf);
    return _mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(v, upTo), _mm_cmpge_ps(v, from))) == 0xF;
#else
    return e.x0 <= b.x1 && e.x1 >= b.x0 && e.y0 <= b.y1 && e.y1 >= b.y0;
#endif
  }
  int liveCount() const { return static_cast<int>(live_.size()); }
  int touchingPairs() const { return static_cast<int>(touching_); }
  Physics2D::PickRank pickRank;

 private:
  PhysicsWorld();
  void Install();
  bool InFrame();
  void DispatchTriggers();
  static void SortKeys(std::vector<uint64_t>& v, std::vector<uint64_t>& spare, uint64_t keyMax);
  using ListenerList = std::vector<Collider2D::Listener>;
  void Deliver(const Ref<Collider2D>& self, const Ref<Collider2D>& other, int kind);
  void DeliverPair(Collider2D* a, Collider2D* b, int kind);  // to both sides, the older's first
  static bool WantsStays(const Collider2D* c);
  bool Died(uint64_t index, size_t since) const;  // in dead_ from place `since` on
  static void CollectListeners(const GameObject& go, ListenerList& out);
  static void CallListeners(const ListenerList& list, const Ref<Collider2D>& self, const Ref<Collider2D>& other, int kind);

  // Pairs hold plain pointers: thousands of handles made, moved and checked a step cost more than
  // the rest of the dispatch. A pointer is good while its collider lives; a destroyed collider's
  // index is in dead_ from then until no pair can hold it.
  struct Pair {
    uint64_t ka, kb;  // creation indexes, ka < kb
    Collider2D* a;
    Collider2D* b;
    bool entered = false;  // touching from this step on (in the last step's list: still touching)
  };
  std::vector<uint64_t> dead_;
  Entry* Find(const Collider2D* c);
  std::vector<Entry> layers_[32];  // live colliders by layer, in creation order
  // A layer's version moves on with every change of its list (a collider in or out, a box moved);
  // its grid is rebuilt at the first query that finds it older.
  uint64_t layerVersion_[32] = {};
  void Touched(int layer) { ++layerVersion_[layer & 31]; }
  // A uniform grid over a crowded layer's boxes: each cell lists the places of the boxes that
  // reach into it, ascending; boxes that are too large or not finite are always candidates.
  struct LayerGrid {
    uint64_t version = ~uint64_t{0};
    bool usable = false;
    float x0 = 0, y0 = 0, inv = 1;  // origin and cells per unit
    int nx = 0, ny = 0;
    std::vector<uint32_t> start;  // nx * ny + 1 offsets into items
    std::vector<uint32_t> items;
    std::vector<uint32_t> wide;
  };
  void BuildGrid(int layer) const;
  // The cells of a layer's grid a box reaches, inclusive; empty (x0 > x1) when the box lies off
  // the grid, where only the wide boxes can meet it.
  struct Window {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  };
  // The layer's grid and the window a query box covers, or nullptr where the walk of the whole list
  // is cheaper: few colliders, a box that is not finite, or a window listing more than half as
  // many places as the list holds.
  const LayerGrid* GridWindow(int layer, WorldBox box, Window& w) const;
  static size_t Listed(const LayerGrid& g, WorldBox box, Window& w);  // places listed in the window
  mutable LayerGrid grids_[32];
  // Two words per 64 places of a layer: looked at, and kept. All clear between queries.
  mutable std::vector<uint64_t> gridBits_;
  std::vector<Collider2D*> live_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Pair> prev_;                  // touching after the last step, by creation indexes
  std::vector<Pair> spare_;                 // buffers reused step after step
  // A step's pairs are found by rank, a live collider's place in creation order: a pair is one
  // word, rank of the older << width | rank of the younger, whose order is the pairs' order.
  std::vector<uint64_t> found_, sorting_;
  struct Span {  // a live collider, at its rank
    Collider2D* c;
    const GameObject* go;
    uint64_t index;
    bool trigger;
    WorldShape shape;
  };
  struct Extent {  // a span's box on the sweep axis (a) and the other (b), and what the sweep asks
    float a0, a1, b0, b1;
    uint32_t rank;
    uint32_t place;  // in its layer's run, which is in creation order
    uint16_t layer;
    bool trigger;
  };
  std::vector<Span> spans_;
  std::vector<Extent> extents_;
  std::vector<uint32_t> mergeOrder_, mergeSpare_;
  std::vector<Span> rankedSpare_;
  // Each layer's run as the last step left it: its colliders' creation indexes by place, and the
  // places in order along the axis.
  struct SweepOrder {
    int axis = -1;
    std::vector<uint64_t> indexes;
    std::vector<uint32_t> order;
  };
  SweepOrder sweep_[32];
  std::vector<uint64_t> sweepIndexes_;
  std::vector<uint32_t> sweepPlaces_;
  std::vector<uint8_t> sweepTaken_;
  std::vector<Extent> sweepSorted_;
  void SortRun(int layer, int axis, std::vector<Extent>& extents, size_t from, size_t to, const std::vector<Span>& spans);
  std::vector<uint32_t> enters_, exits_;  // places in this step's pairs and the last step's
  const std::vector<Pair>* pending_ = nullptr;  // the pairs a step is delivering, for a nested one
  uint64_t generation_ = 0;
  size_t touching_ = 0;
  int dispatchDepth_ = 0;
  std::vector<uint32_t> collide_;
  uint64_t epoch_ = 1;
  uint64_t syncedEpoch_ = 0;
  int64_t endFrame_ = 0;
  double endUnscaled_ = 0;
  bool installed_ = false;
};

template <class Keep, class F>
bool PhysicsWorld::ForEachCandidate(WorldBox b, int mask, Keep&& keep, F&& f) const {
  const bool triggersToo = Physics2D::queriesHitTriggers;
  const auto bits = static_cast<unsigned>(mask);
  int answered = 0;
  for (int layer = 0; layer < 32; ++layer) {
    if (((bits >> layer) & 1u) == 0) continue;
    const std::vector<Entry>& list = layers_[layer];
    if (list.empty()) continue;
    auto meets = [&](const Entry& e) { return BoxesMeet(e.box, b) && (triggersToo || !e.c->isTrigger) && keep(e); };
    bool any = false;
    Window w;
    if (const LayerGrid* g = GridWindow(layer, b, w)) {
      // A box listed in several cells is looked at once: the first time marks it looked at, and
      // kept when it meets. The kept marks, read in ascending order, are creation order.
      gridBits_.resize(2 * ((list.size() + 63) / 64), 0);
      uint64_t* words = gridBits_.data();
      size_t lo = gridBits_.size(), hi = 0;
      auto look = [&](uint32_t place) {
        const size_t at = 2 * (place >> 6);
        const uint64_t bit = uint64_t{1} << (place & 63);
        if ((words[at] & bit) != 0) return;
        words[at] |= bit;
        lo = std::min(lo, at);
        hi = std::max(hi, at + 2);
        if (meets(list[place])) words[at + 1] |= bit;
      };
      // Cells are stored row by row: a row's cells in the window are one run of places.
      for (int y = w.y0; y <= w.y1; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(g->nx);
        const uint32_t* from = g->items.data() + g->start[row + static_cast<size_t>(w.x0)];
        const uint32_t* to = g->items.data() + g->start[row + static_cast<size_t>(w.x1) + 1];
        for (; from != to; ++from) look(*from);
      }
      for (uint32_t place : g->wide) look(place);
      for (size_t at = lo; at < hi; at += 2) {
        for (uint64_t kept = words[at + 1]; kept != 0; kept &= kept - 1) {
          any = true;
          f(list[(at / 2) * 64 + static_cast<size_t>(__builtin_ctzll(kept))]);
        }
        words[at] = words[at + 1] = 0;
      }
    } else {
      for (const Entry& e : list)
        if (meets(e)) {
          any = true;
          f(e);
        }
    }
    answered += any ? 1 : 0;
  }
  return answered <= 1;
}

}  // namespace gk
