#pragma once
// 2D physics queries, over flat lists of colliders by layer and Box2D's shape cast. Points, sizes and
// distances in world units, angles in degrees.
// Each query finds colliders whose object is active, that are enabled, and whose object's layer is
// in `mask` (default: every layer but "Ignore Raycast"); triggers count.
//
// Order: the "All" overlaps (circle, box, point) list colliders in creation order (oldest collider
// first); the single forms return the first of that list. Casts (ray, line, circle, box) list hits
// by distance, ties in creation order; the single forms return the nearest. OverlapPointAll is the
// exception: topmost first (see SetPickRank).
//
// Freshness: queries see colliders where their objects' transforms, shapes and layers were when
// the broad phase was last brought up to date. Outside the frame loop (set-up code, tests) that
// happens before every query, so every change counts at once. Inside the frame loop it happens
// at the first query of each phase (fixed step, Update, timed calls and routines, tweens and
// LateUpdate, drawing, end of frame) and that phase's later queries reuse it: a move or a layer
// change made in the middle of Update is seen from the next phase. SyncTransforms() brings it up
// to date at once; autoSyncTransforms does so before every query (slower). Switching a collider
// or its object on or off counts at once everywhere.
//
//   Physics2D::OverlapCircleAll(pos, 2.2f, LayerMask::GetMask("Tree"))    every collider in the circle
//   Physics2D::OverlapCircle(pos, 1, mask)                               the first, or nullptr
//   Physics2D::OverlapBoxAll(pos, {1, 1}, 0, mask) / OverlapBox(...)     an oriented box
//   Physics2D::OverlapPoint(p, mask) / OverlapPointAll(p, mask)          colliders containing p
//   Physics2D::CircleCastAll(pos, r, dir, 0, mask)                       distance 0: all overlaps
//   Physics2D::Raycast(pos, {0, -1}, 0.2f, mask)                         nearest hit (test with if (hit))
//   Physics2D::Linecast(a, b, mask) / LinecastAll(a, b, mask)            segment a..b
//   Physics2D::BoxCastAll(pos, {1, 1}, 0, {1, 0}, 4.5f, mask)            box swept along a direction
// A query or a cast starting inside a collider hits it at distance 0, normal -direction.
// Results are plain pointers, good for this frame (destruction waits for its end); a list kept for
// later frames holds Ref<Collider2D> instead.
// Bad numbers (NaN, infinite points or sizes) log an error and find nothing.
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"

namespace gk {

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;     // where the shape was first touched (the origin when starting inside)
  Vector2 normal;    // surface normal at the point
  Vector2 centroid;  // where the swept shape's centre is at the hit (the point, for rays)
  float distance = 0;  // along the direction
  float fraction = 0;  // distance / cast length (0 for a zero-length cast)
  explicit operator bool() const { return collider != nullptr; }
  GameObject* gameObject() const { return collider != nullptr ? collider->gameObject() : nullptr; }
  Transform* transform() const { return collider != nullptr ? &collider->transform() : nullptr; }
};

class Physics2D {
 public:
  static constexpr float kInfinity = 1e30f;

  // ---- overlaps ----
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int mask = LayerMask::kDefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vector2 point, float radius, int mask = LayerMask::kDefaultRaycastLayers);
  static int OverlapCircleNonAlloc(Vector2 point, float radius, std::vector<Collider2D*>& results, int mask = LayerMask::kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle, int mask = LayerMask::kDefaultRaycastLayers);
  static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int mask = LayerMask::kDefaultRaycastLayers);
  static Collider2D* OverlapPoint(Vector2 point, int mask = LayerMask::kDefaultRaycastLayers);
  // Topmost first: higher pick rank first, then the most recently created collider first.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int mask = LayerMask::kDefaultRaycastLayers);

  // ---- casts ----
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity, int mask = LayerMask::kDefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity, int mask = LayerMask::kDefaultRaycastLayers);
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, int mask = LayerMask::kDefaultRaycastLayers);
  static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, int mask = LayerMask::kDefaultRaycastLayers);
  static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = kInfinity, int mask = LayerMask::kDefaultRaycastLayers);
  static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance = kInfinity, int mask = LayerMask::kDefaultRaycastLayers);
  static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance = kInfinity, int mask = LayerMask::kDefaultRaycastLayers);
  static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance = kInfinity, int mask = LayerMask::kDefaultRaycastLayers);

  // ---- layers ----
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);  // triggers only
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static void ResetLayerCollisions();  // every layer pair collides

  // ---- settings ----
  static inline bool autoSyncTransforms = false;  // bring bodies to transforms before every query
  static inline bool queriesHitTriggers = true;
  static void SyncTransforms();
  // Topmost picking: a larger rank is nearer the viewer; on ties the most recently created
  // collider wins. The default rank is SpriteRank; SetPickRank({}) goes back to it.
  using PickRank = std::function<int(const Collider2D&)>;
  static void SetPickRank(PickRank rank);
  // The sprite on the collider's object: its sorting layer, then its sorting order; colliders
  // without an enabled sprite rank below every sprite.
  static int SpriteRank(const Collider2D& c);
  // The object of the topmost collider at a world point (the input layer's picking seam).
  static GameObject* PickTopmost(Vector2 point, int mask = LayerMask::kDefaultRaycastLayers);

  // ---- state (tests, tools) ----
  static int ColliderCount();    // live colliders
  static int TouchingPairs();    // trigger pairs touching after the last fixed step
  static void Simulate(float seconds);  // one fixed step of `seconds` now (tests)
};

}  // namespace gk
