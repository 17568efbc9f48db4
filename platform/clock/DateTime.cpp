/*
 * Does date and time arithmetic on a signed count of ticks since 0001-01-01, with conversions to
 * calendar fields, time zones, a packed 64-bit form and text. Calendar fields become ticks through
 * DaysFromCivil and come back through CivilFromDays. Local and UTC times are converted through two
 * offset lookups, which prefer a process-wide fixed offset over the system zone. The Try functions
 * and the text readers report bad input as an empty optional, while FromParts and FromBinary log
 * an error and return a substitute.
 */
#include "platform/clock/DateTime.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/core/Log.h"

namespace gk {
namespace {

// The packed form keeps the kind in the top two bits and the ticks in the lower 62. With neither
// bit set the kind is Unspecified.
constexpr uint64_t kLocalMask = 0x8000'0000'0000'0000ULL;
constexpr uint64_t kUtcMask = 0x4000'0000'0000'0000ULL;
constexpr int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFLL;
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;
// Days from 0000-03-01 (the start of the shifted calendar below) to 0001-01-01.
constexpr int64_t kShiftedEraDays = 306;
// Largest millisecond count a TimeSpan can hold.
constexpr double kMaxMillis = 922'337'203'685'477.0;

std::atomic<bool> g_fixedOffsetSet{false};
std::atomic<int64_t> g_fixedOffsetTicks{0};

// Rounds toward minus infinity for a positive divisor, where plain division rounds toward zero.
// FloorDiv(-1, 7) is -1 and FloorMod(-1, 7) is 6, so counts before the origin still fall into the
// right day or era.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// Days since 0001-01-01 of a civil date (works for any year, leap rules of the Gregorian calendar
// extended backwards). The year is shifted to start in March so February's length comes last.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count as months of the year before.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // Day of the shifted year, with March as month 0. The term (153 * index + 2) / 5 gives the days
  // before a month: 0 for March, 31 for April, 61 for May.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 Gregorian years. For 0001-01-01 the shifted year is 0 and
  // doy is 306, so the result is 0.
  return era * 146097 + doe - kShiftedEraDays;
}

struct Civil {
  int64_t year;
  int month;
  int day;
};

// Inverse of DaysFromCivil. Day 0 gives z = 306, year of era 0 and month index 10, which comes
// back as 0001-01-01.
Civil CivilFromDays(int64_t days) {
  const int64_t z = days + kShiftedEraDays;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last term matters on the final day of an
  // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February go back to the civil year that follows the shifted one.
  return {yoe + era * 400 + (month <= 2), month, day};
}

int64_t ClampTicks(int64_t t) { return std::clamp(t, kMinDateTimeTicks, kMaxDateTimeTicks); }

// A double count of `unit` ticks, rounded to the millisecond the classic way (half away from zero).
int64_t DoubleToTicks(double value, int64_t unitTicks, const char* what) {
  // The integer division gives whole milliseconds per unit, so the limit below is checked in
  // milliseconds, before the conversion to an integer could overflow.
  double millis = value * static_cast<double>(unitTicks / kTicksPerMillisecond);
  if (!std::isfinite(millis) || std::fabs(millis) > kMaxMillis) {
    LogError(std::string("TimeSpan: ") + what + " value out of range; clamped");
    millis = std::isnan(millis) ? 0.0 : std::clamp(millis, -kMaxMillis, kMaxMillis);
  }
  // The cast below cuts toward zero, so half is added away from zero first: 0.0625 s is 62.5 ms
  // and becomes 63 ms, and -0.0625 s becomes -63 ms. A NaN, set to 0 above, still ends as 0.
  millis += value >= 0 ? 0.5 : -0.5;
  return static_cast<int64_t>(millis) * kTicksPerMillisecond;
}

// Offset of the system time zone at a UTC instant, through localtime_r's tm_gmtoff.
int64_t SystemOffsetTicks(int64_t utcTicks) {
  // The clamp matters because callers pass instants up to a day outside the supported years.
  // FloorDiv puts a fraction of a second before 1970 into the earlier second.
  const int64_t seconds = FloorDiv(ClampTicks(utcTicks) - kUnixEpochTicks, kTicksPerSecond);
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  // Without an answer from the system, local time is treated as UTC.
  if (localtime_r(&t, &tm) == nullptr) return 0;
  return static_cast<int64_t>(tm.tm_gmtoff) * kTicksPerSecond;
}

// Needs exactly `count` digits. On failure neither pos nor out changes.
bool ReadDigits(const std::string& s, size_t& pos, size_t count, int& out) {
  if (pos + count > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += count;
  out = v;
  return true;
}

bool Expect(const std::string& s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// [SECTION] TimeSpan

TimeSpan TimeSpan::FromDays(double d) { return {DoubleToTicks(d, kTicksPerDay, "FromDays")}; }
TimeSpan TimeSpan::FromHours(double h) { return {DoubleToTicks(h, kTicksPerHour, "FromHours")}; }
TimeSpan TimeSpan::FromMinutes(double m) { return {DoubleToTicks(m, kTicksPerMinute, "FromMinutes")}; }
TimeSpan TimeSpan::FromSeconds(double s) { return {DoubleToTicks(s, kTicksPerSecond, "FromSeconds")}; }

// C++ integer division truncates toward zero, which is exactly the parts' rule for negative spans.
int TimeSpan::Days() const { return static_cast<int>(ticks / kTicksPerDay); }
// The remainder keeps the sign of the span, so -90 minutes has Hours() -1 and Minutes() -30.
int TimeSpan::Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
// Both sides are converted before the division to keep the fraction: 36 hours is 1.5 days.
double TimeSpan::TotalDays() const { return static_cast<double>(ticks) / static_cast<double>(kTicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks) / static_cast<double>(kTicksPerHour); }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks) / static_cast<double>(kTicksPerMinute); }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond); }

// ---------------------------------------------------------------------------------------------------
// [SECTION] Calendar

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A bad month has 0 days, and the check also guards the table index.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::TryFromParts(int year, int month, int day, int hour, int minute, int second,
                                               DateTimeKind kind) {
  // The month is tested before DaysInMonth is asked about the day. Second 60 is refused, so leap
  // seconds have no representation.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  const int64_t ticks = DaysFromCivil(year, month, day) * kTicksPerDay + hour * kTicksPerHour +
                        minute * kTicksPerMinute + second * kTicksPerSecond;
  return DateTime{ticks, kind};
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  if (auto dt = TryFromParts(year, month, day, hour, minute, second, kind)) return *dt;
  char buf[96];
  std::snprintf(buf, sizeof buf, "DateTime: invalid parts %d-%d-%d %d:%d:%d; using 0001-01-01", year, month,
                day, hour, minute, second);
  LogError(buf);
  // The substitute keeps the requested kind.
  return DateTime{0, kind};
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(FloorDiv(ticks, kTicksPerDay)).year); }
int DateTime::Month() const { return CivilFromDays(FloorDiv(ticks, kTicksPerDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(ticks, kTicksPerDay)).day; }

int DateTime::DayOfYear() const {
  const int64_t days = FloorDiv(ticks, kTicksPerDay);
  // Counts from 1 January of the same year, which is day 1.
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1) + 1);
}

// Removes the whole days first, then counts hours in the rest; Minute and Second do the same with
// the next smaller units.
int DateTime::Hour() const { return static_cast<int>(FloorMod(ticks, kTicksPerDay) / kTicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(FloorMod(ticks, kTicksPerHour) / kTicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(FloorMod(ticks, kTicksPerMinute) / kTicksPerSecond); }

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>(FloorMod(FloorDiv(ticks, kTicksPerDay) + 1, 7)); }

DateTime DateTime::Date() const { return {FloorDiv(ticks, kTicksPerDay) * kTicksPerDay, kind}; }

// The amount is rounded to a whole millisecond before it is added, so AddSeconds(0.0004) adds
// nothing.
DateTime DateTime::AddSeconds(double s) const { return AddTicks(DoubleToTicks(s, kTicksPerSecond, "AddSeconds")); }
DateTime DateTime::AddMinutes(double m) const { return AddTicks(DoubleToTicks(m, kTicksPerMinute, "AddMinutes")); }
DateTime DateTime::AddHours(double h) const { return AddTicks(DoubleToTicks(h, kTicksPerHour, "AddHours")); }
DateTime DateTime::AddDays(double d) const { return AddTicks(DoubleToTicks(d, kTicksPerDay, "AddDays")); }

// ---------------------------------------------------------------------------------------------------
// [SECTION] Time zone

TimeSpan LocalUtcOffset(int64_t utcTicks) {
  if (g_fixedOffsetSet.load()) return {g_fixedOffsetTicks.load()};
  return {SystemOffsetTicks(utcTicks)};
}

// A local clock reading may name two instants or none, so the offset cannot be looked up directly.
// This tries the candidate offsets and keeps one that agrees with the zone at the resulting UTC
// instant.
TimeSpan LocalUtcOffsetForLocalTime(int64_t localTicks) {
  if (g_fixedOffsetSet.load()) return {g_fixedOffsetTicks.load()};
  // Offsets change at most once or twice a year and by less than a day, so the offsets in force a
  // day either side are the only candidates. One is right when it maps back onto itself.
  const int64_t before = SystemOffsetTicks(localTicks - kTicksPerDay);
  const int64_t after = SystemOffsetTicks(localTicks + kTicksPerDay);
  const bool beforeFits = SystemOffsetTicks(localTicks - before) == before;
  const bool afterFits = SystemOffsetTicks(localTicks - after) == after;
  // Away from a change both candidates are equal. If clocks go back from +2 to +1 at 03:00, then
  // 02:30 fits both, and +1 gives 01:30 UTC instead of 00:30. If they go forward from +1 to +2 at
  // 02:00, then 02:30 fits neither, and the earlier offset +1 gives 01:30 UTC, which is shown as
  // 03:30.
  if (beforeFits && afterFits) return {std::min(before, after)};  // occurs twice: the later instant
  if (afterFits) return {after};
  return {before};  // occurs once before the change, or falls in a gap
}

void SetLocalUtcOffsetForTests(std::optional<TimeSpan> fixedOffset) {
  // The value is stored before the flag, so a reader that sees the override newly switched on also
  // finds its offset.
  g_fixedOffsetTicks.store(fixedOffset ? fixedOffset->ticks : 0);
  g_fixedOffsetSet.store(fixedOffset.has_value());
}

// An Unspecified time is taken as local here, but as UTC in ToLocalTime, so either conversion
// shifts it. Results are clamped to the supported range.
DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  return {ClampTicks(ticks - LocalUtcOffsetForLocalTime(ticks).ticks), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  return {ClampTicks(ticks + LocalUtcOffset(ticks).ticks), DateTimeKind::Local};
}

// ---------------------------------------------------------------------------------------------------
// [SECTION] Binary form

int64_t DateTime::ToBinary() const {
  const int64_t own = ticks & kTicksMask;
  switch (kind) {
    case DateTimeKind::Local: {
      // A local time is stored as its UTC instant, so reading it in another zone gives that zone's
      // time for the same moment.
      int64_t utc = ticks - LocalUtcOffsetForLocalTime(ticks).ticks;
      // A local time just after 0001-01-01 in a zone east of UTC wraps to the top of the tick range.
      if (utc < 0) utc += kTicksCeiling;
      // Example of the wrap: 01:00 on 0001-01-01 at offset +2 is one hour below zero and is stored
      // as the ceiling minus one hour.
      return static_cast<int64_t>(static_cast<uint64_t>(utc & kTicksMask) | kLocalMask);
    }
    case DateTimeKind::Utc:
      return static_cast<int64_t>(static_cast<uint64_t>(own) | kUtcMask);
    case DateTimeKind::Unspecified:
      break;
  }
  return own;
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t binary) {
  const uint64_t bits = static_cast<uint64_t>(binary);
  int64_t t = binary & kTicksMask;
  // The local bit is tested first, so a value with both flag bits set is read as Local.
  if ((bits & kLocalMask) != 0) {
    // Stored values within a day of the ceiling stand for instants before 0001-01-01, far above
    // the largest valid tick count.
    if (t > kTicksCeiling - kTicksPerDay) t -= kTicksCeiling;  // undo the wrap of ToBinary
    t += LocalUtcOffset(ClampTicks(t)).ticks;
    // The offset here may be smaller than the one used when writing. One hour below zero at offset
    // 0 then becomes 23:00 on 0001-01-01.
    if (t < 0) t += kTicksPerDay;
    if (t < kMinDateTimeTicks || t > kMaxDateTimeTicks) return std::nullopt;
    return DateTime{t, DateTimeKind::Local};
  }
  if (t > kMaxDateTimeTicks) return std::nullopt;
  return DateTime{t, (bits & kUtcMask) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified};
}

DateTime DateTime::FromBinary(int64_t binary) {
  if (auto dt = TryFromBinary(binary)) return *dt;
  LogError("DateTime: binary value " + std::to_string(binary) + " is outside 0001-9999; clamped");
  const uint64_t bits = static_cast<uint64_t>(binary);
  const DateTimeKind kind = (bits & kLocalMask) != 0 ? DateTimeKind::Local
                            : (bits & kUtcMask) != 0 ? DateTimeKind::Utc
                                                     : DateTimeKind::Unspecified;
  // Only the local form can fall below the range (through its offset); the others only above it.
  const int64_t t = binary & kTicksMask;
  const bool low = kind == DateTimeKind::Local && t > kTicksCeiling / 2;
  return DateTime{low ? kMinDateTimeTicks : kMaxDateTimeTicks, kind};
}

// The text is a signed decimal. The local flag is the sign bit, so Local values come out negative.
std::string DateTime::ToBinaryText() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::FromBinaryText(const std::string& text) {
  int64_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars takes no spaces or '+' and reports overflow; every character must be used.
  const auto [end, ec] = std::from_chars(first, last, value);
  // A number followed by anything else, such as "12x", leaves end short of last and is refused.
  if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
  return TryFromBinary(value);
}

// ---------------------------------------------------------------------------------------------------
// [SECTION] Text

std::optional<DateTime> DateTime::Parse(const std::string& text, DateTimeKind kind) {
  // Reads yyyy-MM-dd, a space or 'T', HH:mm:ss, then an optional fraction and an optional 'Z'. The
  // helpers move pos along, and the text must be used up at the end.
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day)) {
    return std::nullopt;
  }
  if (pos >= text.size() || (text[pos] != ' ' && text[pos] != 'T')) return std::nullopt;
  ++pos;
  if (!ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
      !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second)) {
    return std::nullopt;
  }
  int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int64_t scale = kTicksPerSecond;
    const size_t start = pos;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
      // For ".25" the scale goes from a tenth to a hundredth of a second, adding 2,000,000 and
      // 500,000 ticks, which is 0.25 s.
      scale /= 10;  // digits past the seventh fall below one tick and are dropped
      fraction += (text[pos] - '0') * scale;
    }
    // A dot must be followed by at least one digit.
    if (pos == start) return std::nullopt;
  }
  const bool utc = pos < text.size() && text[pos] == 'Z';
  if (utc) ++pos;
  if (pos != text.size()) return std::nullopt;

  // A 'Z' outranks the caller's kind while the parts are read.
  auto dt = TryFromParts(year, month, day, hour, minute, second, utc ? DateTimeKind::Utc : kind);
  if (!dt) return std::nullopt;
  // The fraction is less than one second, so it cannot carry into the fields just checked.
  dt->ticks += fraction;
  // A caller asking for Local gets the 'Z' time converted; for other kinds it stays Utc.
  if (utc && kind == DateTimeKind::Local) return dt->ToLocalTime();
  return dt;
}

// Writes neither the fraction nor the kind, so parsing the text again gives the whole second in
// whatever kind the caller passes.
std::string DateTime::ToString() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                Second());
  return buf;
}

}  // namespace gk
