/*
 * Turns the transform shortcuts into custom tweens through a few private builders. Each builder
 * supplies three callbacks: one reads the start and works out the end when the tween starts, one
 * writes the transform for an eased progress, and one reports the distance covered. The callbacks
 * share a small heap state, so the distance and the written values mean something only after the
 * start callback has run. Jumps and paths take their positions from JumpAt and PathCurve, which
 * know nothing of tweens.
 */
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Log.h"

namespace gk {

namespace {

// A Transform tween: reads its start with `get` when it starts, writes with `set`.
Tween Vec3Tween(Transform& t, float duration, std::function<Vector3(Transform&)> get, std::function<void(Transform&, Vector3)> set,
                Vector3 endArg, std::function<Vector3(Vector3 start, Vector3 endArg, bool relative)> resolve = {}) {
  struct State {
    Vector3 start, end;
  };
  // Captured by value in all three callbacks, so they keep one state alive and see the same start
  // and end after this function returns.
  auto st = std::make_shared<State>();
  Transform* tp = &t;
  Tween tw = Tweens::Custom(
      duration,
      [st, tp, get, endArg, resolve](bool relative) {
        st->start = get(*tp);
        // A `resolve` function takes over the whole choice of end, including what relative means;
        // without one, relative adds the argument to the start.
        st->end = resolve ? resolve(st->start, endArg, relative) : (relative ? st->start + endArg : endArg);
      },
      [st, tp, set](float e, int loop) {
        // Each loop number shifts the motion by one full distance: from 0 to 10, loop 2 at e = 0.5
        // writes 0 + 20 + 5 = 25.
        Vector3 d = st->end - st->start;
        set(*tp, st->start + d * static_cast<float>(loop) + d * e);
      },
      [st] { return (st->end - st->start).magnitude(); });
  tw.SetTarget(tp).SetLink(t.gameObject());
  return tw;
}

// One axis (0 x, 1 y, 2 z) of a vector the transform holds.
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Like Vec3Tween, but start, end and distance are those of a single axis.
Tween AxisTween(Transform& t, float duration, int axis, float value, std::function<Vector3(Transform&)> get,
                std::function<void(Transform&, Vector3)> set) {
  struct State {
    float start = 0, end = 0;
  };
  auto st = std::make_shared<State>();
  Transform* tp = &t;
  Tween tw = Tweens::Custom(
      duration,
      [st, tp, get, axis, value](bool relative) {
        Vector3 v = get(*tp);
        st->start = Axis(v, axis);
        st->end = relative ? st->start + value : value;
      },
      [st, tp, get, set, axis](float e, int loop) {
        // Reads the vector afresh on each write and replaces one axis, so a DOMoveX and a DOMoveY
        // can run together. A vector remembered from the start would undo the other tween's
        // motion.
        Vector3 v = get(*tp);
        float d = st->end - st->start;
        Axis(v, axis) = st->start + d * static_cast<float>(loop) + d * e;
        set(*tp, v);
      },
      [st] { return std::fabs(st->end - st->start); });
  tw.SetTarget(tp).SetLink(t.gameObject());
  return tw;
}

// These pairs give accessor methods and plain fields the same shape, so that one builder serves
// world position, local position and scale.
Vector3 WorldPos(Transform& t) { return t.position(); }
void SetWorldPos(Transform& t, Vector3 v) { t.SetPosition(v); }
Vector3 LocalPos(Transform& t) { return t.localPosition; }
void SetLocalPos(Transform& t, Vector3 v) { t.localPosition = v; }
Vector3 LocalScale(Transform& t) { return t.localScale; }
void SetLocalScale(Transform& t, Vector3 v) { t.localScale = v; }

// Brings an angle difference into (-180, 180]: 350 becomes -10, -270 becomes 90, and a half turn
// either way becomes 180. std::fmod keeps the sign of its input, hence a correction on both sides.
float WrapDelta(float d) {
  d = std::fmod(d, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

Tween RotateTween(Transform& t, Vector3 endEuler, float duration, RotateMode mode, bool world) {
  auto get = [world](Transform& tr) { return world ? tr.eulerAngles() : tr.localEulerAngles; };
  auto set = [world](Transform& tr, Vector3 e) {
    if (world) tr.SetEulerAngles(e);
    else tr.localEulerAngles = e;
  };
  auto resolve = [mode](Vector3 start, Vector3 arg, bool relative) {
    // Both add modes sum Euler angles axis by axis, just as a relative tween does; `world` alone
    // decides which angles are read and written.
    if (relative || mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) return start + arg;
    if (mode == RotateMode::FastBeyond360) return arg;
    // The end is the start plus the short difference, so it may lie outside 0 to 360: from 350 to
    // 10 the difference -340 wraps to 20 and the end is 370. Storing 10 instead would turn the
    // long way back.
    return Vector3{start.x + WrapDelta(arg.x - start.x), start.y + WrapDelta(arg.y - start.y), start.z + WrapDelta(arg.z - start.z)};
  };
  return Vec3Tween(t, duration, get, set, endEuler, resolve);
}

// The distance reported for a jump is the straight line from start to end, without the height of
// the arcs.
Tween JumpTween(Transform& t, Vector3 end, float power, int numJumps, float duration, bool world) {
  if (numJumps < 1) {
    LogWarning("DOJump: " + std::to_string(numJumps) + " jumps; one is made");
    numJumps = 1;
  }
  struct State {
    Vector3 start, end;
  };
  auto st = std::make_shared<State>();
  Transform* tp = &t;
  Tween tw = Tweens::Custom(
      duration,
      [st, tp, end, world](bool relative) {
        st->start = world ? tp->position() : tp->localPosition;
        st->end = relative ? st->start + end : end;
      },
      [st, tp, power, numJumps, world](float e, int) {
        // The loop number is ignored here, so each loop repeats the same arcs from the same start.
        Vector3 p = JumpAt(st->start, st->end, power, numJumps, e);
        if (world) tp->SetPosition(p);
        else tp->localPosition = p;
      },
      [st] { return (st->end - st->start).magnitude(); });
  tw.SetTarget(tp).SetLink(t.gameObject());
  return tw;
}

Tween PathTween(Transform& t, std::vector<Vector3> points, float duration, PathType type, int resolution, bool world) {
  if (points.empty()) LogWarning("DOPath: no points; the tween stands still");
  if (resolution < 1) resolution = 1;
  // An outer shared slot around an empty pointer: the curve needs the start position, which is
  // read only when the tween starts, and the other callbacks must then see the curve put there.
  auto curve = std::make_shared<std::unique_ptr<PathCurve>>();
  Transform* tp = &t;
  Tween tw = Tweens::Custom(
      duration,
      [curve, tp, points, type, resolution, world](bool relative) {
        Vector3 start = world ? tp->position() : tp->localPosition;
        // Works on a copy, so the captured points stay as given and a second run of this callback
        // would not add the start twice.
        std::vector<Vector3> pts = points;
        if (relative)
          for (auto& p : pts) p = p + start;
        *curve = std::make_unique<PathCurve>(start, pts, type, resolution);
      },
      [curve, tp, world](float e, int) {
        // Until the start callback has built the curve there is nothing to follow, and the
        // distance is reported as 0.
        if (!*curve) return;
        Vector3 p = (*curve)->At(e);
        if (world) tp->SetPosition(p);
        else tp->localPosition = p;
      },
      [curve] { return *curve ? (*curve)->length() : 0.0f; });
  tw.SetTarget(tp).SetLink(t.gameObject());
  return tw;
}

}  // namespace

Tween DOMove(Transform& t, Vector3 end, float d) { return Vec3Tween(t, d, WorldPos, SetWorldPos, end); }
Tween DOMoveX(Transform& t, float x, float d) { return AxisTween(t, d, 0, x, WorldPos, SetWorldPos); }
Tween DOMoveY(Transform& t, float y, float d) { return AxisTween(t, d, 1, y, WorldPos, SetWorldPos); }
Tween DOMoveZ(Transform& t, float z, float d) { return AxisTween(t, d, 2, z, WorldPos, SetWorldPos); }
Tween DOLocalMove(Transform& t, Vector3 end, float d) { return Vec3Tween(t, d, LocalPos, SetLocalPos, end); }
Tween DOLocalMoveX(Transform& t, float x, float d) { return AxisTween(t, d, 0, x, LocalPos, SetLocalPos); }
Tween DOLocalMoveY(Transform& t, float y, float d) { return AxisTween(t, d, 1, y, LocalPos, SetLocalPos); }
Tween DOLocalMoveZ(Transform& t, float z, float d) { return AxisTween(t, d, 2, z, LocalPos, SetLocalPos); }
Tween DOScale(Transform& t, Vector3 end, float d) { return Vec3Tween(t, d, LocalScale, SetLocalScale, end); }
Tween DOScale(Transform& t, float end, float d) { return Vec3Tween(t, d, LocalScale, SetLocalScale, {end, end, end}); }
Tween DOScaleX(Transform& t, float x, float d) { return AxisTween(t, d, 0, x, LocalScale, SetLocalScale); }
Tween DOScaleY(Transform& t, float y, float d) { return AxisTween(t, d, 1, y, LocalScale, SetLocalScale); }
Tween DOScaleZ(Transform& t, float z, float d) { return AxisTween(t, d, 2, z, LocalScale, SetLocalScale); }
Tween DORotate(Transform& t, Vector3 e, float d, RotateMode mode) { return RotateTween(t, e, d, mode, true); }
Tween DOLocalRotate(Transform& t, Vector3 e, float d, RotateMode mode) { return RotateTween(t, e, d, mode, false); }
Tween DOJump(Transform& t, Vector3 end, float power, int n, float d) { return JumpTween(t, end, power, n, d, true); }
Tween DOLocalJump(Transform& t, Vector3 end, float power, int n, float d) { return JumpTween(t, end, power, n, d, false); }
Tween DOPath(Transform& t, std::vector<Vector3> pts, float d, PathType type, PathMode, int resolution) {
  return PathTween(t, std::move(pts), d, type, resolution, true);
}
Tween DOLocalPath(Transform& t, std::vector<Vector3> pts, float d, PathType type, PathMode, int resolution) {
  return PathTween(t, std::move(pts), d, type, resolution, false);
}
// Finds the tweens by the transform's address, which the builders above set as their target.
int DOKill(Transform& t, bool complete) { return Tweens::Kill(&t, complete); }
int DOComplete(Transform& t) { return Tweens::Complete(&t); }

// ---------------------------------------------------------------------------------------------
// [SECTION] Curves
// ---------------------------------------------------------------------------------------------

Vector3 JumpAt(Vector3 start, Vector3 end, float power, int numJumps, float e) {
  Vector3 line = start + (end - start) * e;
  if (numJumps < 1) numJumps = 1;
  float phase = e * static_cast<float>(numJumps);
  float f = phase - std::floor(phase);
  // Matters when an overshooting ease pushes e above 1: the position then runs on along the
  // straight line instead of beginning another arc.
  if (e >= 1) f = 0;
  // 4 * f * (1 - f) is 0 at both ends of an arc and 1 in its middle. With power 2 and 2 jumps, e =
  // 0.25 gives phase 0.5 and a lift of 2.
  line.y += power * 4 * f * (1 - f);
  return line;
}

// Measures the curve once, as chords between samples. cumulative_ gets a leading 0 and then
// `resolution_` entries per segment, so two points at resolution 10 give 21 entries; At relies on
// this layout to turn an index back into a segment.
PathCurve::PathCurve(Vector3 start, const std::vector<Vector3>& points, PathType type, int resolution)
    : type_(type), resolution_(std::max(resolution, 1)) {
  pts_.push_back(start);
  for (const Vector3& p : points) pts_.push_back(p);
  cumulative_.push_back(0);
  size_t segs = pts_.size() - 1;
  Vector3 prev = pts_[0];
  for (size_t i = 0; i < segs; ++i)
    for (int k = 1; k <= resolution_; ++k) {
      // k starts at 1 because a segment's first sample is the last one of the segment before.
      Vector3 p = Segment(i, static_cast<float>(k) / static_cast<float>(resolution_));
      length_ += (p - prev).magnitude();
      cumulative_.push_back(length_);
      prev = p;
    }
}

Vector3 PathCurve::Segment(size_t i, float u) const {
  const Vector3& p1 = pts_[i];
  const Vector3& p2 = pts_[i + 1];
  if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
  // The ends mirror their neighbour, so the curve leaves and enters them straight.
  Vector3 p0 = i > 0 ? pts_[i - 1] : p1 * 2 - p2;
  Vector3 p3 = i + 2 < pts_.size() ? pts_[i + 2] : p2 * 2 - p1;
  float u2 = u * u, u3 = u2 * u;
  // The uniform Catmull-Rom polynomial: u = 0 gives p1 and u = 1 gives p2, so neighbouring
  // segments meet at the shared point.
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

Vector3 PathCurve::At(float e) const {
  // A path without points holds only its start.
  if (pts_.size() < 2) return pts_.front();
  if (e <= 0) return pts_.front();
  // Progress outside 0 to 1 stops at the ends, so an overshooting ease does not leave the path. A
  // path of zero length stays at its start until e reaches 1.
  if (e >= 1 || length_ <= 0) return e >= 1 ? pts_.back() : pts_.front();
  float target = e * length_;
  // The target is above 0 and the first entry is 0, so the first larger entry has an index of at
  // least 1 and k - 1 below is valid.
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), target);
  size_t k = static_cast<size_t>(it - cumulative_.begin());  // first sample past target (>= 1)
  // Rounding may leave no entry larger than the target.
  if (k >= cumulative_.size()) return pts_.back();
  float a = cumulative_[k - 1], b = cumulative_[k];
  float frac = b > a ? (target - a) / (b - a) : 0;
  size_t sample = k - 1;  // samples counted from 0 at the start
  size_t seg = sample / static_cast<size_t>(resolution_);
  // With resolution 10, sample 13 and frac 0.5, the segment is 1 and u = (3 + 0.5) / 10 = 0.35.
  // Between samples u grows evenly, so the speed is as constant as the sampling is fine.
  float u = (static_cast<float>(sample % static_cast<size_t>(resolution_)) + frac) / static_cast<float>(resolution_);
  return Segment(seg, u);
}

}  // namespace gk
