#pragma once
// Value tweens: a value moves from where it is when the tween starts (after its delay) to an end
// value over a duration, shaped by an ease, stepped once per frame after the routines.
//
//   Tween t = DOMoveX(transform(), 5, 1.5f).SetEase(Ease::Linear).OnComplete([this] { Arrive(); });
//   DOAnchorPosY(rect, 145, 0.25f).SetEase(Ease::OutSine);            (platform/tween/UiTweens.h)
//   DORotate(light, {0, 0, -359}, 3, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
//   Tweens::To([&] { return hp; }, [&](float v) { hp = v; }, 0.0f, 0.3f)   any value by getter/setter
//   if (fill.IsActive()) fill.Complete();    jump to the end (callbacks run), then it is gone
//   t.Kill();                                stop where it is; no completion callback
//
// Time: scaled frame time by default (time scale 0 holds it); SetUpdate(true) runs it on real time.
// Loops: SetLoops(n, Restart | Yoyo | Incremental), n = -1 forever; the delay comes once.
// Speed: SetSpeedBased() reads the duration as units per second; the duration becomes
// distance / speed when the tween starts.
// Lifetime: a tween made by a shortcut dies, silently, with its target's object; SetLink(obj) adds
// more objects or components it must die with (e.g. the owner of the completion callback).
// An engine reset (Engine::Reset) after frames ran ends every tween silently, linked or not;
// Tweens::KillAll() does it at any time (test fixtures).
// Order: tweens step in creation order; a tween made during the tween step starts next frame.
// Completion: the end value is written, then OnStepComplete, then OnComplete, then OnKill.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace gk {

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
struct TweenCore;
}

// A handle to a tween; copies refer to the same tween. Calls on an empty or finished handle do
// nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // ---- settings (chainable) ----
  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseCurve curve);                      // a custom curve over 0..1
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 forever
  Tween& SetUpdate(bool ignoreTimeScale);               // true: real (unscaled) time
  Tween& SetSpeedBased(bool speedBased = true);         // duration argument = units per second
  Tween& SetRelative(bool relative = true);             // end = start + end argument
  Tween& SetAutoKill(bool autoKill);                    // false: stays, complete, until killed
  Tween& SetTimeScale(float scale);                     // this tween's own speed factor
  Tween& SetLink(const Object* owner);                  // dies (silently) when owner is destroyed
  Tween& SetTarget(const void* target);                 // what Tweens::Kill(target) finds

  // ---- callbacks (chainable; one each, a later call replaces) ----
  Tween& OnStart(std::function<void()> f);         // when it starts, after the delay
  Tween& OnUpdate(std::function<void()> f);        // after each step that wrote the value
  Tween& OnStepComplete(std::function<void()> f);  // at the end of every loop
  Tween& OnComplete(std::function<void()> f);      // once, at the end of the last loop
  Tween& OnKill(std::function<void()> f);          // when it goes away (completed or killed)

  // ---- control ----
  void Kill(bool complete = false);  // complete = jump to the end first (OnComplete runs)
  void Complete();                   // to the end of the last loop (infinite: of this loop), then killed
  void Pause();
  void Play();
  void Restart();                    // back to the start values, delay again

  // ---- state ----
  bool IsActive() const;       // not killed
  bool IsPlaying() const;      // active, not paused, not complete
  float Duration() const;      // of one loop (speed-based: known once started)
  explicit operator bool() const { return IsActive(); }
  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 private:
  std::shared_ptr<detail::TweenCore> core_;
};

class Tweens {
 public:
  static inline Ease defaultEase = Ease::OutQuad;  // for tweens that set none

  // Generic tweens of any value through a getter and a setter.
  static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  static Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
  static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
  static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
  // A float from `from` to `to`, handed to onValue each step (the value is the tween's own).
  static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
  // A call after a delay (scaled time unless ignoreTimeScale).
  static Tween DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale = false);

  // Tweens by target (the object a shortcut tween moves: a Transform*, Image*, ...).
  static int Kill(const void* target, bool complete = false);  // how many were killed
  static int Complete(const void* target);
  static bool IsTweening(const void* target);
  static int KillAll(bool complete = false);
  static int ActiveCount();

  // Builds a tween over a value kind of the caller's: setup runs when it starts (read the start
  // value there), apply(eased, loop) writes the value at eased progress within loop `loop`,
  // length (optional) is the distance covered for speed-based tweens.
  static Tween Custom(float duration, std::function<void(bool relative)> setup, std::function<void(float eased, int loop)> apply,
                      std::function<float()> length = {});

  static void Step(float scaledDelta, float unscaledDelta);  // the frame step (tests may call it)
};

}  // namespace gk
