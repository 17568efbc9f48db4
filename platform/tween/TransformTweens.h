#pragma once
// Tween shortcuts on transforms. Each tween's target is the Transform (Tweens::Kill(&t) finds
// it) and it dies with the transform's object. Positions in world units, angles in degrees.
//
//   DOMove(t, {1, 2, 0}, 0.5f)              world position; DOMoveX / DOMoveY / DOMoveZ touch one axis
//   DOLocalMove(t, p, d)                    local position; DOLocalMoveX / Y / Z
//   DOMove(t, p, 4).SetSpeedBased()         at 4 units per second
//   DOScale(t, 1, 0.5f) / DOScale(t, {1, 1, 1}, d) / DOScaleX / DOScaleY   local scale
//   DORotate(t, {0, 0, -359}, 3, RotateMode::FastBeyond360)   world z rotation (x, y carried)
//   DOLocalRotate(t, e, d, mode)            local euler angles
//   DOJump(t, end, 1, 1, 0.5f)              jumps of height `power` above the straight line to end
//   DOPath(t, {a, b, c}, 0.5f, PathType::CatmullRom, PathMode::TopDown2D, 10)
//   DOKill(t) / DOComplete(t)               every tween of this transform
//
// Rotate modes: Fast turns the short way (at most 180 degrees); FastBeyond360 goes from the start
// angle to the end angle as given (0 to -359 is nearly a whole turn); WorldAxisAdd / LocalAxisAdd
// add the value to the start angle.
// Paths start at the transform's position when the tween starts and pass through every point;
// Catmull-Rom paths are curves through them, Linear paths straight segments. The motion keeps a
// constant speed along the path (measured with `resolution` samples per segment).
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace gk {

enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };
enum class PathType { Linear, CatmullRom };
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };  // orientation only; carried

Tween DOMove(Transform& t, Vector3 end, float duration);
Tween DOMoveX(Transform& t, float x, float duration);
Tween DOMoveY(Transform& t, float y, float duration);
Tween DOMoveZ(Transform& t, float z, float duration);
Tween DOLocalMove(Transform& t, Vector3 end, float duration);
Tween DOLocalMoveX(Transform& t, float x, float duration);
Tween DOLocalMoveY(Transform& t, float y, float duration);
Tween DOLocalMoveZ(Transform& t, float z, float duration);
Tween DOScale(Transform& t, Vector3 end, float duration);
Tween DOScale(Transform& t, float end, float duration);  // every axis to end
Tween DOScaleX(Transform& t, float x, float duration);
Tween DOScaleY(Transform& t, float y, float duration);
Tween DOScaleZ(Transform& t, float z, float duration);
Tween DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);
Tween DOPath(Transform& t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
             PathMode mode = PathMode::Full3D, int resolution = 10);
Tween DOLocalPath(Transform& t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
                  PathMode mode = PathMode::Full3D, int resolution = 10);
int DOKill(Transform& t, bool complete = false);
int DOComplete(Transform& t);

// The curve a path tween follows, for tests and drawing: the position at eased progress e (0..1)
// of a path from `start` through `points`.
class PathCurve {
 public:
  PathCurve(Vector3 start, const std::vector<Vector3>& points, PathType type, int resolution);
  Vector3 At(float e) const;  // constant speed along the curve
  float length() const { return length_; }

 private:
  Vector3 Segment(size_t i, float u) const;  // point u (0..1) of segment i
  std::vector<Vector3> pts_;
  PathType type_;
  int resolution_;
  std::vector<float> cumulative_;  // arc length at each sample
  float length_ = 0;
};

// A jump's position at eased progress e: straight from start to end, plus `numJumps` arcs of
// height `power` (each a parabola that is back on the line at its end).
Vector3 JumpAt(Vector3 start, Vector3 end, float power, int numJumps, float e);

}  // namespace gk
