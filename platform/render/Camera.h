#pragma once
// The orthographic world camera. It looks down -z at its object's x, y; orthographicSize is half the
// view height in world units and the width follows the frame's 16:9 aspect.
//
//   Camera::main()                         the first enabled camera tagged "MainCamera" (or any enabled one)
//   cam->orthographicSize = 5;             half the view height, world units
//   cam->ScreenToWorldPoint({x, y, z})     screen pixels -> world point at depth z (the result's z is
//                                          the camera's z + z, as a camera looking down +z would give)
//   cam->WorldToScreenPoint(p)             world -> screen pixels (z: depth in front of the camera)
//   cam->backgroundColor                   what the frame is cleared to
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace gk {

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;  // world units, half the view height
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  int depth = 0;                  // lower draws first when several cameras are enabled

  static Camera* main();
  float aspect() const;           // width / height of the frame
  Vector2 viewSize() const;       // world units
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  float PixelsPerUnit() const;    // screen pixels per world unit

  void Awake() override;
};

}  // namespace gk
