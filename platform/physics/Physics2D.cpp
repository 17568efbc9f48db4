/*
 * Answers overlap, point and cast queries against the live colliders. A query rejects numbers it
 * can't use, brings the shared PhysicsWorld up to date, takes the colliders near a bounding box
 * from its broad phase, then runs an exact shape test on those candidates. The sync has to come
 * before the candidates are read, since the exact tests use the synchronised shapes. Overlaps come
 * out in creation order, casts by distance, and OverlapPointAll by pick rank; the single-result
 * forms take the front of the matching list. Layer collisions and the pick rank live in the world,
 * so a change here is seen by later callers.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/physics/PhysicsWorld.h"

namespace gk {

namespace {

using namespace geom;

// ---------------------------------------------------------------------------------------------
// [SECTION] Sweeps on world shapes
// ---------------------------------------------------------------------------------------------

// Ray p + t d (|d| = 1), t in [0, maxT], against a circle; the entry t.
bool RayCircle(Vector2 p, Vector2 d, float maxT, Vector2 c, float r, float& t) {
  // Solves t*t + 2*b*t + cc = 0 for the distance along d, which holds only while d has length 1.
  // With p (0,0), d (1,0), c (5,0) and r 1: b is -5, cc is 24, disc is 1, so t is 4.
  Vector2 m = p - c;
  float b = Vector2::Dot(m, d);
  float cc = m.sqrMagnitude() - r * r;
  // Outside the circle and heading away from it: both roots would be negative, and the clamp to 0
  // below would turn them into a false hit.
  if (cc > 0 && b > 0) return false;
  float disc = b * b - cc;
  if (disc < 0) return false;
  // The smaller root is the entry. From inside the circle it is negative, so the entry becomes 0.
  t = std::max(0.0f, -b - std::sqrt(disc));
  return t <= maxT;
}

// Ray against an axis-aligned box centred at the origin (slab method); the entry t.
bool RayAabb(Vector2 p, Vector2 d, float maxT, float hx, float hy, float& t) {
  // Keeps the stretch of the ray that lies inside every slab seen so far. Since tmin starts at 0,
  // a ray that begins inside the box enters at 0.
  float tmin = 0, tmax = maxT;
  const float pd[2][3] = {{p.x, d.x, hx}, {p.y, d.y, hy}};
  for (const auto& ax : pd) {
    // Parallel to this slab, the ray is within it for its whole length or not at all, and dividing
    // by its near-zero direction would give useless limits.
    if (std::fabs(ax[1]) < 1e-12f) {
      if (std::fabs(ax[0]) > ax[2]) return false;
      continue;
    }
    float inv = 1.0f / ax[1];
    float t1 = (-ax[2] - ax[0]) * inv, t2 = (ax[2] - ax[0]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  t = tmin;
  return true;
}

// Ray (box-local) against a box of half extents hx, hy grown by radius r (a rounded box).
bool RayRoundedBox(Vector2 p, Vector2 d, float maxT, float hx, float hy, float r, float& t) {
  // The rounded box is the union of two boxes, each grown along one axis, and a circle at each
  // corner; the earliest entry into any of them is the entry into the whole. Passing best as the
  // limit lets a later test win only by being no farther than the hit already found.
  bool hit = false;
  float best = maxT;
  float tt;
  if (RayAabb(p, d, best, hx + r, hy, tt) && tt <= best) { best = tt; hit = true; }
  if (RayAabb(p, d, best, hx, hy + r, tt) && tt <= best) { best = tt; hit = true; }
  const Vector2 corners[4] = {{hx, hy}, {-hx, hy}, {hx, -hy}, {-hx, -hy}};
  for (Vector2 c : corners)
    if (RayCircle(p, d, best, c, r, tt) && tt <= best) { best = tt; hit = true; }
  t = best;
  return hit;
}

// t is the distance moved, centroid the centre of the moving shape at contact, and normal points
// from the struck shape towards the moving one. When they overlap at the start, normal is simply
// the reverse of the movement.
struct Sweep {
  bool hit = false;
  float t = 0;
  Vector2 point, normal, centroid;
};

// A ray (radius 0) or a circle moving from p along unit d for up to maxT, against shape s.
Sweep SweepCircle(const WorldShape& s, Vector2 p, float r, Vector2 d, float maxT) {
  Sweep out;
  // Already touching at the start: distance 0, and the point is p itself when it lies inside s,
  // else the point of s nearest to p.
  if (CircleOverlaps(s, p, r)) {
    out.hit = true;
    if (ContainsPoint(s, p)) out.point = p;
    else if (s.type == ColliderShape::Box) out.point = ClosestOnBox(s, p);
    else out.point = s.center + (p - s.center).normalized() * s.radius;
    out.normal = -d;
    out.centroid = p;
    return out;
  }
  float t;
  if (s.type == ColliderShape::Circle) {
    if (!RayCircle(p, d, maxT, s.center, s.radius + r, t)) return out;
    out.centroid = p + d * t;
    out.normal = (out.centroid - s.center).normalized();
    out.point = s.center + out.normal * s.radius;
  } else {
    // Turning into the box's frame makes it axis-aligned. A rotation keeps lengths, so the t found
    // there serves unchanged in world space.
    Vector2 lp = ToLocal(s, p), ld = ToLocalDir(s, d);
    bool ok = r > 0 ? RayRoundedBox(lp, ld, maxT, s.hx, s.hy, r, t) : RayAabb(lp, ld, maxT, s.hx, s.hy, t);
    if (!ok) return out;
    out.centroid = p + d * t;
    out.point = ClosestOnBox(s, out.centroid);
    Vector2 n = out.centroid - out.point;
    // With a radius, the vector from the contact to the centre gives the normal. For a ray the two
    // points coincide, and normalizing that difference would give no usable direction.
    if (n.sqrMagnitude() < 1e-12f) {
      // A ray meets the face: the normal is the face's.
      Vector2 lc = ToLocal(s, out.point);
      // Chooses the face whose plane is nearest to the contact. With hx 2, hy 1 and lc (2, 0.5),
      // the gaps are 0 and 0.5, so the normal is (1, 0). Equal gaps, as at a corner, go to the y
      // face.
      Vector2 ln = std::fabs(std::fabs(lc.x) - s.hx) < std::fabs(std::fabs(lc.y) - s.hy) ? Vector2{lc.x >= 0 ? 1.0f : -1.0f, 0}
                                                                                         : Vector2{0, lc.y >= 0 ? 1.0f : -1.0f};
      n = ToWorldDir(s, ln);
    }
    out.normal = n.normalized();
  }
  out.hit = true;
  out.t = t;
  return out;
}

// A box moving from its place along unit d for up to maxT, against shape s.
Sweep SweepBox(const WorldShape& s, const WorldShape& box, Vector2 d, float maxT) {
  Sweep out;
  if (ShapesOverlap(s, box)) {
    out.hit = true;
    out.point = box.center;
    out.normal = -d;
    out.centroid = box.center;
    return out;
  }
  if (s.type == ColliderShape::Circle) {
    // The circle moving the other way against the box.
    Sweep rev = SweepCircle(box, s.center, s.radius, -d, maxT);
    if (!rev.hit) return out;
    out.hit = true;
    // Only relative movement matters, so the distance carries over, but the result must be turned
    // back: the box is the one that moves, the normal must point out of the circle, and the
    // contact lies on the circle where it really stands.
    out.t = rev.t;
    out.centroid = box.center + d * rev.t;
    out.normal = -rev.normal;
    out.point = s.center + out.normal * s.radius;
    return out;
  }
  b2PolygonShape pa, pb;
  // The minimum half extent keeps a box of zero width or height a proper polygon for Box2D.
  pa.SetAsBox(std::max(s.hx, 1e-4f), std::max(s.hy, 1e-4f));
  pb.SetAsBox(std::max(box.hx, 1e-4f), std::max(box.hy, 1e-4f));
  // SetAsBox gives each polygon Box2D's default skin radius, so it is cleared after those calls
  // and before the proxies read it. The proxies also point at the vertices of pa and pb, which
  // must outlive the cast.
  pa.m_radius = pb.m_radius = 0;
  b2ShapeCastInput in;
  in.proxyA.Set(&pa, 0);
  in.proxyB.Set(&pb, 0);
  in.transformA.Set(b2Vec2(s.center.x, s.center.y), std::atan2(s.sn, s.cs));
  in.transformB.Set(b2Vec2(box.center.x, box.center.y), std::atan2(box.sn, box.cs));
  in.translationB.Set(d.x * maxT, d.y * maxT);
  b2ShapeCastOutput o;
  if (!b2ShapeCast(&o, &in)) return out;
  out.hit = true;
  // lambda is the fraction of the translation covered: 0.25 of a maxT of 8 is a distance of 2.
  out.t = o.lambda * maxT;
  out.point = {o.point.x, o.point.y};
  out.normal = Vector2{o.normal.x, o.normal.y}.normalized();
  out.centroid = box.center + d * out.t;
  return out;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Candidates from the broad phase
// ---------------------------------------------------------------------------------------------

WorldBox BoxAround(float x0, float y0, float x1, float y1) {
  return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

// The box test is only a coarse filter, so callers must still test each collider's shape.
void Candidates(float x0, float y0, float x1, float y1, int mask, std::vector<Collider2D*>& out) {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.SyncForQuery();
  w.Candidates(BoxAround(x0, y0, x1, y1), mask, out);
}

void SortByCreation(std::vector<Collider2D*>& v) {
  std::sort(v.begin(), v.end(), [](const Collider2D* a, const Collider2D* b) { return a->creationIndex() < b->creationIndex(); });
}

// The colliders in the box whose synchronised shape passes `overlaps`, in creation order.
template <class Test>
void Overlapping(float x0, float y0, float x1, float y1, int mask, std::vector<Collider2D*>& out, Test&& overlaps) {
  // The first callback filters on the exact shape and the second collects. The walk reports
  // whether it already ran in creation order, which saves the sort; callers that take the front
  // element rely on that order.
  PhysicsWorld& w = PhysicsWorld::Get();
  w.SyncForQuery();
  const bool ordered = w.ForEachCandidate(
      BoxAround(x0, y0, x1, y1), mask, [&](const PhysicsWorld::Entry& e) { return overlaps(e.shape); },
      [&](const PhysicsWorld::Entry& e) { out.push_back(e.c); });
  if (!ordered) SortByCreation(out);
}

// Equal distances, common when several shapes overlap the start at 0, fall back to creation order
// so the result is repeatable.
void SortHits(std::vector<RaycastHit2D>& v) {
  std::sort(v.begin(), v.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->creationIndex() < b.collider->creationIndex();
  });
}

bool BadNumber(float v) { return !std::isfinite(v); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Overlaps
// ---------------------------------------------------------------------------------------------

int Physics2D::OverlapCircleNonAlloc(Vector2 p, float radius, std::vector<Collider2D*>& results, int mask) {
  // Cleared before the check, so bad input leaves an empty list and not the results of an earlier
  // call.
  results.clear();
  if (BadNumber(p.x) || BadNumber(p.y) || BadNumber(radius)) {
    LogError("Physics2D::OverlapCircle: bad point or radius");
    return 0;
  }
  // A negative radius counts as its size; left negative, it would not match the world box built
  // from it.
  radius = std::fabs(radius);
  Overlapping(p.x - radius, p.y - radius, p.x + radius, p.y + radius, mask, results,
              [&](const WorldShape& s) { return CircleOverlaps(s, p, radius); });
  return static_cast<int>(results.size());
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 p, float radius, int mask) {
  std::vector<Collider2D*> out;
  OverlapCircleNonAlloc(p, radius, out, mask);
  return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 p, float radius, int mask) {
  // The front is the oldest collider that overlaps, not the one nearest to p.
  auto all = OverlapCircleAll(p, radius, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 p, Vector2 size, float angle, int mask) {
  std::vector<Collider2D*> out;
  if (BadNumber(p.x) || BadNumber(p.y) || BadNumber(size.x) || BadNumber(size.y) || BadNumber(angle)) {
    LogError("Physics2D::OverlapBox: bad point, size or angle");
    return out;
  }
  WorldShape box = MakeBox(p, size, angle);
  // Half extents of the upright box that encloses the turned one. Size (2, 4) at 90 degrees has hx
  // 1 and hy 2, which gives ex 2 and ey 1.
  float ex = std::fabs(box.cs) * box.hx + std::fabs(box.sn) * box.hy;
  float ey = std::fabs(box.sn) * box.hx + std::fabs(box.cs) * box.hy;
  Overlapping(p.x - ex, p.y - ey, p.x + ex, p.y + ey, mask, out, [&](const WorldShape& s) { return ShapesOverlap(s, box); });
  return out;
}

Collider2D* Physics2D::OverlapBox(Vector2 p, Vector2 size, float angle, int mask) {
  auto all = OverlapBoxAll(p, size, angle, mask);
  return all.empty() ? nullptr : all.front();
}

Collider2D* Physics2D::OverlapPoint(Vector2 p, int mask) {
  std::vector<Collider2D*> out;
  if (BadNumber(p.x) || BadNumber(p.y)) return nullptr;
  // A box of no size is enough for the broad phase here. The answer is the oldest collider at the
  // point; PickTopmost is the call that respects drawing order.
  Overlapping(p.x, p.y, p.x, p.y, mask, out, [&](const WorldShape& s) { return ContainsPoint(s, p); });
  return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p, int mask) {
  std::vector<Collider2D*> out;
  if (BadNumber(p.x) || BadNumber(p.y)) return out;
  Overlapping(p.x, p.y, p.x, p.y, mask, out, [&](const WorldShape& s) { return ContainsPoint(s, p); });
  const PickRank& rank = PhysicsWorld::Get().pickRank;
  std::vector<std::pair<int, Collider2D*>> keyed;
  keyed.reserve(out.size());
  // Ranks are worked out once per collider, before sorting, so the comparison doesn't repeat the
  // component lookup. An empty pickRank means SpriteRank.
  for (Collider2D* c : out) keyed.emplace_back(rank ? rank(*c) : Physics2D::SpriteRank(*c), c);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    // Highest rank first, and among equals the newest first, the reverse of the other overlap
    // queries.
    return a.first != b.first ? a.first > b.first : a.second->creationIndex() > b.second->creationIndex();
  });
  for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
  return out;
}

GameObject* Physics2D::PickTopmost(Vector2 p, int mask) {
  auto all = OverlapPointAll(p, mask);
  return all.empty() ? nullptr : all.front()->gameObject();
}

bool Collider2D::OverlapPoint(Vector2 world) const { return ContainsPoint(PhysicsWorld::ShapeOf(*this), world); }

// ---------------------------------------------------------------------------------------------
// [SECTION] Casts
// ---------------------------------------------------------------------------------------------

namespace {
// Changes dir and distance in place: dir becomes a unit vector, as the sweeps require, and a
// negative distance becomes 0. An infinite distance is accepted, so only NaN is refused for it.
bool CastArgs(const char* what, Vector2 o, Vector2& dir, float& distance) {
  if (BadNumber(o.x) || BadNumber(o.y) || BadNumber(dir.x) || BadNumber(dir.y) || std::isnan(distance)) {
    LogError(std::string("Physics2D::") + what + ": bad origin, direction or distance");
    return false;
  }
  distance = std::min(std::max(distance, 0.0f), Physics2D::kInfinity);
  // A zero direction only finds what the shape overlaps where it stands.
  dir = dir.normalized();
  if (dir.sqrMagnitude() == 0) distance = 0;
  return true;
}

// Sweeps a circle (radius 0: a ray) and lists every hit by distance.
std::vector<RaycastHit2D> CastCircle(Vector2 o, float r, Vector2 dir, float distance, int mask) {
  std::vector<RaycastHit2D> hits;
  std::vector<Collider2D*> cand;
  // Long rays: clip the box to a large but finite range so the broad phase stays well-behaved.
  float reach = std::min(distance, 1e6f);
  // The shapes are swept over reach too, so nothing beyond 1e6 units is hit, even with an infinite
  // distance.
  Vector2 e = o + dir * reach;
  Candidates(std::min(o.x, e.x) - r, std::min(o.y, e.y) - r, std::max(o.x, e.x) + r, std::max(o.y, e.y) + r, mask, cand);
  for (Collider2D* c : cand) {
    Sweep s = SweepCircle(PhysicsWorld::ShapeOfSynced(*c), o, r, dir, reach);
    if (!s.hit) continue;
    RaycastHit2D h;
    h.collider = c;
    h.point = s.point;
    h.normal = s.normal;
    h.centroid = s.centroid;
    h.distance = s.t;
    // A share of the capped reach, not of the distance asked for: a hit at 4 of 10 gives 0.4,
    // while a hit at 50 on an infinite ray gives 0.00005. The test avoids 0 / 0 when the cast has
    // no length.
    h.fraction = reach > 0 ? s.t / reach : 0;
    hits.push_back(h);
  }
  SortHits(hits);
  return hits;
}
}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 o, Vector2 dir, float distance, int mask) {
  if (!CastArgs("Raycast", o, dir, distance)) return {};
  return CastCircle(o, 0, dir, distance, mask);
}

RaycastHit2D Physics2D::Raycast(Vector2 o, Vector2 dir, float distance, int mask) {
  auto all = RaycastAll(o, dir, distance, mask);
  // A miss gives a default RaycastHit2D, so callers must check its collider before using the rest.
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 a, Vector2 b, int mask) {
  Vector2 d = b - a;
  // The length is taken before RaycastAll normalizes the direction: from (0,0) to (3,4) is a
  // distance of 5 along (0.6, 0.8). Equal ends become a test of that single point.
  return RaycastAll(a, d, d.magnitude(), mask);
}

RaycastHit2D Physics2D::Linecast(Vector2 a, Vector2 b, int mask) {
  auto all = LinecastAll(a, b, mask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 o, float radius, Vector2 dir, float distance, int mask) {
  if (!CastArgs("CircleCast", o, dir, distance) || BadNumber(radius)) return {};
  return CastCircle(o, std::fabs(radius), dir, distance, mask);
}

RaycastHit2D Physics2D::CircleCast(Vector2 o, float radius, Vector2 dir, float distance, int mask) {
  auto all = CircleCastAll(o, radius, dir, distance, mask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 o, Vector2 size, float angle, Vector2 dir, float distance, int mask) {
  std::vector<RaycastHit2D> hits;
  if (!CastArgs("BoxCast", o, dir, distance) || BadNumber(size.x) || BadNumber(size.y) || BadNumber(angle)) return hits;
  WorldShape box = MakeBox(o, size, angle);
  float reach = std::min(distance, 1e6f);
  // The box keeps its angle while it moves, so one pair of enclosing extents covers the whole
  // path.
  float ex = std::fabs(box.cs) * box.hx + std::fabs(box.sn) * box.hy;
  float ey = std::fabs(box.sn) * box.hx + std::fabs(box.cs) * box.hy;
  Vector2 e = o + dir * reach;
  std::vector<Collider2D*> cand;
  Candidates(std::min(o.x, e.x) - ex, std::min(o.y, e.y) - ey, std::max(o.x, e.x) + ex, std::max(o.y, e.y) + ey, mask, cand);
  for (Collider2D* c : cand) {
    Sweep s = SweepBox(PhysicsWorld::ShapeOfSynced(*c), box, dir, reach);
    if (!s.hit) continue;
    RaycastHit2D h;
    h.collider = c;
    h.point = s.point;
    h.normal = s.normal;
    h.centroid = s.centroid;
    h.distance = s.t;
    h.fraction = reach > 0 ? s.t / reach : 0;
    hits.push_back(h);
  }
  SortHits(hits);
  return hits;
}

RaycastHit2D Physics2D::BoxCast(Vector2 o, Vector2 size, float angle, Vector2 dir, float distance, int mask) {
  auto all = BoxCastAll(o, size, angle, dir, distance, mask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Settings and state
// ---------------------------------------------------------------------------------------------

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().SetLayersCollide(a, b, !ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  // Layers outside 0..31 read as not ignored, without asking the world.
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return !PhysicsWorld::Get().LayersCollide(a, b);
}
void Physics2D::ResetLayerCollisions() { PhysicsWorld::Get().ResetLayerCollisions(); }
void Physics2D::SyncTransforms() { PhysicsWorld::Get().SyncAll(); }
// Passing an empty function brings SpriteRank back. The rank stays in the world until it is set
// again.
void Physics2D::SetPickRank(PickRank rank) { PhysicsWorld::Get().pickRank = std::move(rank); }

int Physics2D::SpriteRank(const Collider2D& c) {
  const SpriteRenderer* sr = c.gameObject()->GetComponent<SpriteRenderer>();
  // Colliders with no visible sprite rank below every sprite, since the lowest value the formula
  // below can give is still above the int minimum.
  if (sr == nullptr || !sr->isActiveAndEnabled()) return std::numeric_limits<int>::min();
  int layer = SortingLayers::IndexOf(sr->sortingLayerName);
  int order = std::clamp(sr->sortingOrder, -32768, 32767);
  // The sorting layer outweighs any order: layer 1 with order -32768 gives 32768, just above layer
  // 0 with order 32767. Layer 2 with order 5 gives 131077. Both clamps are needed to keep the
  // layers apart and the sum within an int.
  return std::clamp(layer, -16384, 16383) * 65536 + order;
}
int Physics2D::ColliderCount() { return PhysicsWorld::Get().liveCount(); }
int Physics2D::TouchingPairs() { return PhysicsWorld::Get().touchingPairs(); }
void Physics2D::Simulate(float seconds) { PhysicsWorld::Get().FixedStep(seconds); }

}  // namespace gk
