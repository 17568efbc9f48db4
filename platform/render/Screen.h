#pragma once
// The frame the game draws: 1280 x 720 pixels (16:9), whatever the window's size. A window of
// another shape shows the frame letter-boxed (bars at the sides or at top and bottom).
//
//   Screen::width / Screen::height          the frame, pixels
//   Letterbox(windowW, windowH)             where the frame lands in a window
//   WindowToScreen(box, x, y)               window pixel (top-left origin) -> screen point (bottom-left origin)
#include "platform/core/Math.h"

namespace gk {

struct Screen {
  static inline int width = 1280;   // pixels
  static inline int height = 720;
};

struct LetterboxRect {
  int x = 0, y = 0, w = 0, h = 0;  // window pixels, top-left origin
};

// The largest rect of the frame's aspect that fits the window, centred.
inline LetterboxRect Letterbox(int windowW, int windowH, int frameW = Screen::width, int frameH = Screen::height) {
  if (windowW <= 0 || windowH <= 0 || frameW <= 0 || frameH <= 0) return {0, 0, 0, 0};
  LetterboxRect r;
  // Integer cross-multiplication keeps the choice exact at the 16:9 boundary.
  if (static_cast<long long>(windowW) * frameH > static_cast<long long>(windowH) * frameW) {
    r.h = windowH;
    r.w = static_cast<int>(static_cast<long long>(windowH) * frameW / frameH);
  } else {
    r.w = windowW;
    r.h = static_cast<int>(static_cast<long long>(windowW) * frameH / frameW);
  }
  r.x = (windowW - r.w) / 2;
  r.y = (windowH - r.h) / 2;
  return r;
}

// A window point to a screen point of the frame; points on the bars clamp to the frame's edge.
inline Vector2 WindowToScreen(const LetterboxRect& box, float wx, float wy, int frameW = Screen::width, int frameH = Screen::height) {
  if (box.w <= 0 || box.h <= 0) return {0, 0};
  float fx = (wx - static_cast<float>(box.x)) * static_cast<float>(frameW) / static_cast<float>(box.w);
  float fy = (wy - static_cast<float>(box.y)) * static_cast<float>(frameH) / static_cast<float>(box.h);
  fx = Mathf::Clamp(fx, 0.0f, static_cast<float>(frameW));
  fy = Mathf::Clamp(fy, 0.0f, static_cast<float>(frameH));
  return {fx, static_cast<float>(frameH) - fy};
}

}  // namespace gk
