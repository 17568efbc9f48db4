/*
 * Turns each co_await into a stored wait and decides when a suspended routine goes on. An
 * await_transform overload records the wait and the current tick in the promise; StepRoutine later
 * tests the wait of the innermost routine and resumes it. Nested routines form a chain through
 * child and parent, and the parent owns the child's frame. Whoever holds the outermost handle must
 * destroy it, which DestroyRoutine does together with its children.
 */
#include "platform/core/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace gk {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) detail::DestroyRoutine(h_);
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) detail::DestroyRoutine(h_);
}

// Logs and swallows the exception. The coroutine then reaches final_suspend, so it counts as
// finished and an awaiting parent goes on as after a normal end.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("Routine ended by an exception: ") + e.what());
  } catch (...) {
    LogError("Routine ended by an unknown exception");
  }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  // Stored as an end time: 0.75 seconds awaited at time 10 is over in the first step with time at
  // or past 10.75.
  wait = detail::WaitScaled{Time::time + w.seconds};
  waitFrame = World::Get().tickSerial;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = detail::WaitRealtime{Time::unscaledTime + w.seconds};
  waitFrame = World::Get().tickSerial;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = detail::WaitFrame{Time::frameCount + 1};
  waitFrame = World::Get().tickSerial;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = detail::WaitPredicate{std::move(w.condition), false};
  waitFrame = World::Get().tickSerial;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
  wait = detail::WaitPredicate{std::move(w.condition), true};
  waitFrame = World::Get().tickSerial;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(RoutineHandle h) {
  wait = detail::WaitRoutine{h};
  waitFrame = World::Get().tickSerial;
  return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& childRoutine) {
  Handle self = Handle::from_promise(*this);
  // Release empties the passed Routine, so its destructor does not destroy the frame this promise
  // now owns.
  Handle c = childRoutine.Release();
  wait = std::monostate{};
  waitFrame = World::Get().tickSerial;
  if (c) {
    c.promise().parent = self;
    c.promise().waitFrame = World::Get().tickSerial;
    child = c;
    // The nested routine runs at once up to its first wait; if it ends there, so does the await.
    c.resume();
    if (c.promise().finished) {
      child = nullptr;
      detail::DestroyRoutine(c);
    }
  }
  return ChildAwaiter{self};
}

bool Routine::promise_type::ChildAwaiter::await_ready() const noexcept { return !self.promise().child; }

namespace detail {

namespace {
bool Ready(Routine::promise_type& p) {
  return std::visit(
      [&](auto& w) -> bool {
        using W = std::decay_t<decltype(w)>;
        // A wait begun in tick 12 is not tested before tick 13, so even a wait of 0 seconds lasts
        // until a later tick.
        if (World::Get().tickSerial <= p.waitFrame && !std::is_same_v<W, std::monostate>) return false;
        if constexpr (std::is_same_v<W, std::monostate>) {
          return true;
        } else if constexpr (std::is_same_v<W, WaitScaled>) {
          return Time::time >= w.until;
        } else if constexpr (std::is_same_v<W, WaitRealtime>) {
          return Time::unscaledTime >= w.until;
        } else if constexpr (std::is_same_v<W, WaitFrame>) {
          return true;  // the frame guard above is the whole condition
        } else if constexpr (std::is_same_v<W, WaitPredicate>) {
          bool v = w.condition ? w.condition() : true;
          return w.invert ? !v : v;
        } else {
          return !World::Get().IsRoutineRunning(w.handle.id);
        }
      },
      p.wait);
}
}  // namespace

bool StepRoutine(Routine::Handle h) {
  if (!h || h.promise().finished) return true;
  Routine::Handle inner = h;
  while (inner.promise().child) inner = inner.promise().child;
  if (!Ready(inner.promise())) return false;
  while (true) {
    // Cleared before resuming, because the routine stores its next wait while it runs.
    inner.promise().wait = std::monostate{};
    inner.resume();
    if (!inner.promise().finished) return false;
    // The outermost frame is left for the caller to destroy.
    if (inner == h) return true;
    // A nested routine ended: its parent goes on at once.
    Routine::Handle parent = inner.promise().parent;
    // Unlinked before the frame is destroyed, so that no later step follows a dead handle. If C
    // ends inside B inside A, B resumes in this same step, and A too if B ends.
    parent.promise().child = nullptr;
    inner.destroy();
    inner = parent;
  }
}

void DestroyRoutine(Routine::Handle h) {
  if (!h) return;
  if (Routine::Handle c = h.promise().child) {
    h.promise().child = nullptr;
    DestroyRoutine(c);
  }
  h.destroy();
}

}  // namespace detail
}  // namespace gk
