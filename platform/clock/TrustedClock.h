#pragma once
// The trusted clock: local time that a change of the device clock does not move. The wall time is
// read once at start-up (the first reading) and then advanced by the monotonic clock. Thread-safe.
#include <functional>

#include "platform/clock/DateTime.h"

namespace gk {

class TrustedClock {
 public:
  static DateTime Now();     // local time, kind Local
  static DateTime UtcNow();  // the same instant, kind Utc
  static void Restart();     // re-read the wall time (start-up)

  // Tests: fix "now" to a given local time (it then stands still until advanced), or advance it (the
  // fixed time, else the running clock); Reset() returns to the real clock.
  static void SetNowForTests(DateTime localNow);  // a Utc value is converted to local first
  static void AdvanceForTests(TimeSpan by);
  static void ResetForTests();
};

}  // namespace gk
