#pragma once
// Engine-internal: exact 2D overlap tests on world shapes (circles and oriented boxes).
#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"

namespace gk {

// A collider's shape in world space.
struct WorldShape {
  ColliderShape type = ColliderShape::Circle;
  Vector2 center;
  float radius = 0;        // circle
  float hx = 0, hy = 0;    // box half extents
  float cs = 1, sn = 0;    // box orientation
};

namespace geom {

inline Vector2 ToLocal(const WorldShape& s, Vector2 p) {
  Vector2 d = p - s.center;
  return {s.cs * d.x + s.sn * d.y, -s.sn * d.x + s.cs * d.y};
}
inline Vector2 ToWorldDir(const WorldShape& s, Vector2 v) { return {s.cs * v.x - s.sn * v.y, s.sn * v.x + s.cs * v.y}; }
inline Vector2 ToLocalDir(const WorldShape& s, Vector2 v) { return {s.cs * v.x + s.sn * v.y, -s.sn * v.x + s.cs * v.y}; }

// Closest point of a box to p, in world space.
inline Vector2 ClosestOnBox(const WorldShape& s, Vector2 p) {
  if (s.cs == 1 && s.sn == 0)  // unturned (most boxes): the same values without the turns
    return {s.center.x + Mathf::Clamp(p.x - s.center.x, -s.hx, s.hx),
            s.center.y + Mathf::Clamp(p.y - s.center.y, -s.hy, s.hy)};
  Vector2 l = ToLocal(s, p);
  Vector2 c{Mathf::Clamp(l.x, -s.hx, s.hx), Mathf::Clamp(l.y, -s.hy, s.hy)};
  return s.center + ToWorldDir(s, c);
}

inline bool ContainsPoint(const WorldShape& s, Vector2 p) {
  if (s.type == ColliderShape::Circle) return (p - s.center).sqrMagnitude() <= s.radius * s.radius;
  if (s.cs == 1 && s.sn == 0) return std::fabs(p.x - s.center.x) <= s.hx && std::fabs(p.y - s.center.y) <= s.hy;
  Vector2 l = ToLocal(s, p);
  return std::fabs(l.x) <= s.hx && std::fabs(l.y) <= s.hy;
}

inline bool CircleOverlaps(const WorldShape& s, Vector2 c, float r) {
  if (s.type == ColliderShape::Circle) {
    float rr = s.radius + r;
    return (c - s.center).sqrMagnitude() <= rr * rr;
  }
  return (ClosestOnBox(s, c) - c).sqrMagnitude() <= r * r;
}

// Separating axes of two oriented boxes.
inline bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
  if (a.cs == 1 && a.sn == 0 && b.cs == 1 && b.sn == 0) {
    // Both unturned: the four axes are x and y twice, and the sums below reduce to these exactly.
    Vector2 d = b.center - a.center;
    return !(std::fabs(d.x) > a.hx + b.hx) && !(std::fabs(d.y) > a.hy + b.hy);
  }
  Vector2 axes[4] = {{a.cs, a.sn}, {-a.sn, a.cs}, {b.cs, b.sn}, {-b.sn, b.cs}};
  Vector2 d = b.center - a.center;
  for (Vector2 n : axes) {
    float ra = a.hx * std::fabs(Vector2::Dot(n, {a.cs, a.sn})) + a.hy * std::fabs(Vector2::Dot(n, {-a.sn, a.cs}));
    float rb = b.hx * std::fabs(Vector2::Dot(n, {b.cs, b.sn})) + b.hy * std::fabs(Vector2::Dot(n, {-b.sn, b.cs}));
    if (std::fabs(Vector2::Dot(n, d)) > ra + rb) return false;
  }
  return true;
}

inline bool ShapesOverlap(const WorldShape& s, const WorldShape& q) {
  if (q.type == ColliderShape::Circle) return CircleOverlaps(s, q.center, q.radius);
  if (s.type == ColliderShape::Circle) return CircleOverlaps(q, s.center, s.radius);
  return BoxesOverlap(s, q);
}

inline WorldShape MakeBox(Vector2 center, Vector2 size, float angleDeg) {
  WorldShape s;
  s.type = ColliderShape::Box;
  s.center = center;
  s.hx = std::fabs(size.x) * 0.5f;
  s.hy = std::fabs(size.y) * 0.5f;
  float a = angleDeg * Mathf::Deg2Rad;
  s.cs = std::cos(a);
  s.sn = std::sin(a);
  return s;
}

}  // namespace geom
}  // namespace gk
