#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the frame loop once per frame after the
// timed calls (see Engine.h for the frame order). They stop when their component's object is
// deactivated or destroyed, or on StopCoroutine / StopAllCoroutines.
//
//   Routine Blink() {
//     co_await WaitForSeconds{0.75f};        // scaled game time (held while Time::timeScale is 0)
//     co_await WaitForSecondsRealtime{0.25f};// unscaled time
//     co_await NextFrame{};                  // resume on the next frame
//     co_await WaitUntil{[&] { return ready; }};
//     co_await OtherRoutine();               // run a nested routine to its end
//   }
//   RoutineHandle h = StartCoroutine(Blink());  // runs at once up to its first wait
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

namespace gk {

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

class Routine;

// Identifies a started routine; empty (id 0) when nothing was started.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
struct WaitScaled { double until; };
struct WaitRealtime { double until; };
struct WaitFrame { int64_t frame; };
struct WaitPredicate { std::function<bool()> condition; bool invert; };
struct WaitRoutine { RoutineHandle handle; };
using Wait = std::variant<std::monostate, WaitScaled, WaitRealtime, WaitFrame, WaitPredicate, WaitRoutine>;
}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    detail::Wait wait;
    Handle child;            // nested routine being awaited (owned)
    Handle parent;           // set on a nested routine
    bool finished = false;
    int64_t waitFrame = 0;   // frame in which the current wait began; never resumes in that frame

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { finished = true; return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(WaitWhile w);
    std::suspend_always await_transform(RoutineHandle h);
    struct ChildAwaiter {
      Handle self;
      bool await_ready() const noexcept;
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    ChildAwaiter await_transform(Routine&& child);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() { Handle h = h_; h_ = nullptr; return h; }
  bool valid() const { return static_cast<bool>(h_); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

namespace detail {
// Resumes the innermost running routine of a chain when its wait is over; true when the whole
// chain has finished. Used by the scheduler and by nested routines.
bool StepRoutine(Routine::Handle h);
void DestroyRoutine(Routine::Handle h);  // destroys the chain (children first)
}  // namespace detail

}  // namespace gk
