#pragma once
// Date-time values as the save stores them: 100 ns ticks since 0001-01-01 00:00:00 (proleptic
// Gregorian) plus a kind.
// Binary form (ToBinary / FromBinary): bit 63 set = local time, stored as its UTC ticks in bits 0-61;
// bit 62 set = UTC; neither = unspecified. The save keeps the decimal text of that 64-bit value, so a
// present-day local stamp reads as a minus sign and 19 digits.
#include <cstdint>
#include <optional>
#include <string>

namespace gk {

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
constexpr int64_t kMinDateTimeTicks = 0;                     // 0001-01-01 00:00:00
constexpr int64_t kMaxDateTimeTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;      // 1970-01-01 00:00:00

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A signed duration in ticks. Parts follow the usual time-span rules: Days() is whole days toward
// zero, Hours() 0..23 (or 0..-23 for negatives), Minutes() and Seconds() likewise.
// From*() round to the nearest millisecond; a value that is not finite or out of range is logged and
// clamped.
struct TimeSpan {
  int64_t ticks = 0;

  // --- Making ---
  static TimeSpan FromDays(double d);     // days, rounded to the millisecond
  static TimeSpan FromHours(double h);    // hours, rounded to the millisecond
  static TimeSpan FromMinutes(double m);  // minutes, rounded to the millisecond
  static TimeSpan FromSeconds(double s);  // seconds, rounded to the millisecond

  // --- Parts (truncated toward zero, so -1.5 days is Days -1, Hours -12) ---
  int Days() const;            // whole days, truncated toward zero
  int Hours() const;           // -23..23
  int Minutes() const;         // -59..59
  int Seconds() const;         // -59..59
  double TotalDays() const;    // ticks / ticks per day
  double TotalHours() const;   // ticks / ticks per hour
  double TotalMinutes() const; // ticks / ticks per minute
  double TotalSeconds() const; // ticks / ticks per second

  friend auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
  TimeSpan operator-() const { return {-ticks}; }
  TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
  TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
};

struct DateTime {
  int64_t ticks = 0;  // in the value's own kind: local ticks for a local time
  DateTimeKind kind = DateTimeKind::Unspecified;

  // --- Making and calendar ---
  // Parts out of range (month 13, 30 February, year 0 ...) log an error and give ticks 0.
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            DateTimeKind kind = DateTimeKind::Unspecified);
  static std::optional<DateTime> TryFromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);
  static bool IsLeapYear(int year);            // proleptic Gregorian
  static int DaysInMonth(int year, int month);  // 28..31; 0 for a month outside 1..12

  // --- Parts ---
  int Year() const;
  int Month() const;      // 1..12
  int Day() const;        // 1..31
  int DayOfYear() const;  // 1..366
  int Hour() const;       // 0..23
  int Minute() const;     // 0..59
  int Second() const;     // 0..59
  int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
  DateTime Date() const;  // midnight of the same day, same kind

  // --- Kinds (an unspecified value counts as local for ToUniversalTime, as UTC for ToLocalTime) ---
  DateTime ToUniversalTime() const;  // local -> UTC through the device's offset at that instant
  DateTime ToLocalTime() const;      // UTC -> local

  // --- Binary form and its text (ticks outside 0001..9999: none from Try*, logged and clamped else) ---
  int64_t ToBinary() const;                                      // the packed 64-bit form
  static DateTime FromBinary(int64_t binary);                    // back to a value of its kind
  static std::optional<DateTime> TryFromBinary(int64_t binary);  // none when out of range
  std::string ToBinaryText() const;                              // decimal text of ToBinary()
  static std::optional<DateTime> FromBinaryText(const std::string& text);  // none when not an int64 or out of range

  // --- Web service texts ---
  // "yyyy-MM-dd HH:mm:ss" (also accepts a 'T' separator and a trailing 'Z' or fraction), as the web
  // service writes its dates; none when malformed. A trailing 'Z' makes the value UTC (converted to
  // local time when `kind` is Local).
  static std::optional<DateTime> Parse(const std::string& text, DateTimeKind kind = DateTimeKind::Unspecified);
  std::string ToString() const;  // "yyyy-MM-dd HH:mm:ss"

  // --- Arithmetic (Add* of a double round to the millisecond) ---
  DateTime AddTicks(int64_t t) const { return {ticks + t, kind}; }
  DateTime AddSeconds(double s) const;
  DateTime AddMinutes(double m) const;
  DateTime AddHours(double h) const;
  DateTime AddDays(double d) const;

  // Comparisons and differences use the ticks as they stand (like the value types the game expects).
  TimeSpan operator-(const DateTime& o) const { return {ticks - o.ticks}; }
  DateTime operator+(TimeSpan s) const { return {ticks + s.ticks, kind}; }
  DateTime operator-(TimeSpan s) const { return {ticks - s.ticks, kind}; }
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }
};

// --- The device's time zone ---
// The device's UTC offset for a UTC instant (from the system time zone; injectable in tests).
TimeSpan LocalUtcOffset(int64_t utcTicks);
// The offset that turns a local time into UTC. A local time that occurs twice (clocks set back) takes
// the later instant; one that never occurs (clocks set forward) the offset in force before the jump.
TimeSpan LocalUtcOffsetForLocalTime(int64_t localTicks);
void SetLocalUtcOffsetForTests(std::optional<TimeSpan> fixedOffset);  // none = use the system zone

}  // namespace gk
