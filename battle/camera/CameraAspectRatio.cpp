/*
 * Chooses the camera's orthographic size once, on Awake, from the screen ratio rounded to one
 * decimal. Rounding lets screens of nearly the same shape share one setting, and a ratio that is
 * not listed gets a default size. For the stage selection, the matching row may also set the
 * vertical limits of the smooth camera.
 */
#include "battle/camera/CameraAspectRatio.h"

#include <cfenv>
#include <cmath>

#include "battle/camera/CameraMove.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace {

bool Is(float r, float v) { return std::fabs(r - v) < 0.001f; }

}  // namespace

float CameraAspectRatio::RoundedRatio(float width, float height) {
  // A ratio of 0 matches no listed value, so the default size applies.
  if (height <= 0) return 0;
  // Ties go to the even tenth, as the default rounding mode does.
  double tenths = std::nearbyint(static_cast<double>(width) / static_cast<double>(height) * 10.0);
  return static_cast<float>(tenths / 10.0);
}

void CameraAspectRatio::Awake() {
  if (type == 0) {
    SetAspectRatioGamePlay();
  } else {
    SetAspectRatioSelectMap();
  }
}

void CameraAspectRatio::SetAspectRatioGamePlay() {
  gk::Camera* cam = Camera ? Camera.Get() : GetComponent<gk::Camera>();
  if (cam == nullptr) return;
  float r = RoundedRatio(static_cast<float>(gk::Screen::width), static_cast<float>(gk::Screen::height));
  // A 1024 x 768 screen gives 1.3 and the size 3.2; 1136 x 640 gives 1.8 and 3.18.
  cam->orthographicSize = (Is(r, 1.2f) || Is(r, 1.3f) || Is(r, 1.5f)) ? 3.2f : 3.18f;
}

void CameraAspectRatio::SetAspectRatioSelectMap() {
  gk::Camera* cam = Camera ? Camera.Get() : GetComponent<gk::Camera>();
  float r = RoundedRatio(static_cast<float>(gk::Screen::width), static_cast<float>(gk::Screen::height));
  struct Row {
    float ratio, size;
    bool clamp;
    gk::Vector2 clampY;
  };
  static const Row kRows[] = {
      {1.2f, 7.1f, false, {}},          {1.3f, 6.6f, true, {1.5f, 8.5f}},   {1.5f, 5.9f, true, {0.86f, 9.2f}},
      {2.0f, 4.45f, true, {-0.5f, 10.5f}}, {2.1f, 4.25f, true, {-0.5f, 10.5f}}, {2.2f, 4.1f, true, {-0.7f, 10.8f}},
      {2.3f, 3.85f, true, {-0.8f, 11}},
  };
  // Kept for unlisted ratios such as 1.8, which also leave ClampY untouched.
  float size = 5.0f;
  for (const Row& row : kRows) {
    if (!Is(r, row.ratio)) continue;
    size = row.size;
    if (row.clamp)
      if (CameraSmoothMove* smooth = cameraSmoothMove.Get()) smooth->ClampY = row.clampY;
    break;
  }
  if (cam != nullptr) cam->orthographicSize = size;
}
