#pragma once
// Colliders on objects, and the trigger callbacks game components receive.
//
//   auto* c = go->AddComponent<CircleCollider2D>(); c->radius = 0.3f; c->isTrigger = true;
//   auto* b = go->AddComponent<BoxCollider2D>();    b->size = {1, 1}; b->offset = {0, 0.2f};
//   b->SetEnabled(false)                 off: invisible to queries and triggers at once
//   go->SetActive(false)                 the same for every collider of the object
//   go->layer = 9                        the new layer counts from the next sync (Physics2D.h)
//
// Sizes are local: the world shape is scaled by the object's |lossy scale| (a circle by the larger
// axis) and turned by its z rotation; offset is a local point. Mirroring (scale x -1) flips the
// offset and leaves the shape as it is. Shapes and offsets may be changed at any time.
//
// Triggers: two colliders of different objects touch as triggers when at least one is a trigger
// and their layers collide (Physics2D::IgnoreLayerCollision). No rigid body is needed on either.
// Pairs are exact shape overlaps, found each fixed step after the bodies moved.
// Each fixed step, after bodies moved, every component of both objects that implements
// TriggerListener hears OnTriggerEnter2D on the first step of touching, OnTriggerStay2D on every
// later step, and OnTriggerExit2D on the first step apart, or after the other collider was switched
// off or its object deactivated. Only enabled components on active objects hear them. A collider
// that was destroyed sends no exit (the survivor's handler never sees a dead pointer). Pairs are
// delivered in creation order of their colliders: enters, then stays, then exits; within a pair,
// the object of the older collider first. A listener that leaves a callback empty may say so in
// triggerEvents(): it is then not called for it, and a pair where no listener on either side wants
// stays costs nothing while it touches.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace gk {

class Collider2D;
class Rigidbody2D;

// Implement on a Component to hear the triggers of the colliders of its object.
class TriggerListener {
 public:
  static constexpr unsigned kEnter = 1, kStay = 2, kExit = 4, kAll = kEnter | kStay | kExit;
  virtual ~TriggerListener() = default;
  // The callbacks this listener is called for. Asked when the listener list of its object is built
  // (after its components change), so the answer must not change while it lives.
  virtual unsigned triggerEvents() const { return kAll; }
  virtual void OnTriggerEnter2D(Collider2D* other) {}
  virtual void OnTriggerStay2D(Collider2D* other) {}
  virtual void OnTriggerExit2D(Collider2D* other) {}
};

enum class ColliderShape { Circle, Box };

class Collider2D : public Component {
 public:
  ~Collider2D() override;
  bool isTrigger = false;
  Vector2 offset;  // local units

  virtual ColliderShape shapeType() const = 0;
  uint64_t creationIndex() const { return creationIndex_; }  // the order queries report in
  Rect bounds() const;                                       // world AABB (as last synchronised)
  bool OverlapPoint(Vector2 world) const;                    // exact, at the current transform
  bool IsLive() const;  // enabled, on an active object, not removed: seen by queries

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider2D();
  // Its values as a new collider: the next creation index, in no list (the pool copies colliders).
  Collider2D(const Collider2D& from);

 private:
  friend class PhysicsWorld;
  bool listed_ = false;  // in the world's list of its layer while live
  int listedLayer_ = 0;
  uint64_t creationIndex_;
  // The shape as last synchronised, and what it was built from: the collider's own values and
  // the local placement of each transform from its object up to the root. The world shape is a
  // function of these alone, so a sync that finds them all as they were leaves the collider be.
  struct Synced {
    Vector2 center;
    float radius = 0, hx = 0, hy = 0;  // world radius, or world half extents
    float cs = 1, sn = 0;
    struct Link {
      float x = 0, y = 0, rotDeg = 0, scaleX = 1, scaleY = 1;
    };
    static constexpr int kChain = 3;  // deeper objects are rebuilt at every sync
    Link chain[kChain];
    int depth = 0;  // links recorded; 0 when none are (never synced, or too deep)
    int layer = 0;  // the object's layer as set, before it is read as 0..31
    float localA = -1, localB = -1, offsetX = 0, offsetY = 0;
  } synced_;
  size_t slot_ = 0;  // index in the world's live list
  // The trigger listeners of the object, in component order, as of `listenersVersion_` (the
  // object's components version): most pairs on a crowded field have no listener on one side, and
  // asking every component of both objects on every step cost more than the handlers themselves.
  struct Listener {
    Ref<Component> component;
    TriggerListener* listener;
    unsigned events;  // its triggerEvents()
  };
  std::vector<Listener> listeners_;
  unsigned listenerEvents_ = 0;  // what any of them hears
  uint64_t listenersVersion_ = ~uint64_t{0};
};

class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;  // local units
  ColliderShape shapeType() const override { return ColliderShape::Circle; }
};

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size{1, 1};  // local width, height
  ColliderShape shapeType() const override { return ColliderShape::Box; }
};

}  // namespace gk
