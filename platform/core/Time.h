#pragma once
// Frame time. The frame loop writes these before each frame; game code reads them and sets
// timeScale (0 holds every timer, routine and tween that runs in scaled time).
#include <cstdint>

namespace gk {

struct Time {
  static inline float timeScale = 1.0f;          // settable: 0 pause, 1 normal, 2.5 fast
  static inline float deltaTime = 0.0f;          // scaled seconds of this frame
  static inline float unscaledDeltaTime = 0.0f;  // real seconds of this frame
  static inline double time = 0.0;               // scaled seconds since start
  static inline double unscaledTime = 0.0;       // real seconds since start
  static inline float fixedDeltaTime = 0.02f;    // physics step, seconds
  static inline float maximumDeltaTime = 1.0f / 3.0f;  // a longer real frame counts as this
  static inline int64_t frameCount = 0;          // frames completed
  static void Reset();
};

struct Application {
  static inline int targetFrameRate = -1;  // recorded; the windowed loop paces to it
  static inline bool isHeadless = true;
  static void Quit();                      // the loop ends after this frame (quit is delivered)
  static bool QuitRequested();
  static void ClearQuitRequest();
  static const char* version();            // "0.1.0"
};

}  // namespace gk
