/*
 * Pairs one wall-clock sample with a steady-clock sample and builds each running reading as the
 * first plus the steady time elapsed since the second. Now and UtcNow both start from Read and
 * convert only when the kind it reports differs from theirs. The methods share one ClockState
 * behind a mutex, and a frozen local time, once set, takes precedence over the running clock until
 * ResetForTests drops it.
 */
#include "platform/clock/TrustedClock.h"

#include <chrono>
#include <mutex>
#include <optional>

namespace gk {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;

struct ClockState {
  std::mutex mutex;
  int64_t startUtcTicks = 0;                         // wall time read at start-up
  std::chrono::steady_clock::time_point startSteady;  // the monotonic time at that moment
  std::optional<int64_t> fixedLocalTicks;             // tests: a frozen "now"
};

int64_t WallUtcTicks() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // One second past the Unix epoch gives 621355968010000000.
  return kUnixEpochTicks + std::chrono::floor<Ticks>(sinceEpoch).count();
}

// Callers hold the mutex, except State, whose new object no other thread can see yet.
void ReadWallTime(ClockState& s) {
  s.startUtcTicks = WallUtcTicks();
  s.startSteady = std::chrono::steady_clock::now();
}

ClockState& State() {
  static ClockState* state = [] {
    auto* s = new ClockState();  // never destroyed: the clock may be read during static teardown
    ReadWallTime(*s);
    return s;
  }();
  return *state;
}

// The current instant as UTC ticks, or the frozen local time in tests.
struct Reading {
  int64_t ticks;
  bool local;
};

// The result is a copy, so the callers' time-zone conversions run after the lock is released.
Reading Read() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.fixedLocalTicks) return {*s.fixedLocalTicks, true};
  const auto elapsed = std::chrono::floor<Ticks>(std::chrono::steady_clock::now() - s.startSteady);
  return {s.startUtcTicks + elapsed.count(), false};
}

}  // namespace

DateTime TrustedClock::Now() {
  const Reading r = Read();
  if (r.local) return {r.ticks, DateTimeKind::Local};
  return DateTime{r.ticks, DateTimeKind::Utc}.ToLocalTime();
}

DateTime TrustedClock::UtcNow() {
  const Reading r = Read();
  if (r.local) return DateTime{r.ticks, DateTimeKind::Local}.ToUniversalTime();
  return {r.ticks, DateTimeKind::Utc};
}

// Replaces only the sample pair; a frozen time stays in force.
void TrustedClock::Restart() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  ReadWallTime(s);
}

void TrustedClock::SetNowForTests(DateTime localNow) {
  const int64_t local = localNow.kind == DateTimeKind::Utc ? localNow.ToLocalTime().ticks : localNow.ticks;
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.fixedLocalTicks = local;
}

void TrustedClock::AdvanceForTests(TimeSpan by) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.fixedLocalTicks) {
    *s.fixedLocalTicks += by.ticks;
  } else {
    // Shifting the wall sample moves later readings by the same amount while elapsed time keeps
    // counting.
    s.startUtcTicks += by.ticks;
  }
}

void TrustedClock::ResetForTests() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.fixedLocalTicks.reset();
  ReadWallTime(s);
}

}  // namespace gk
