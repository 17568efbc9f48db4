/*
 * Checks the arithmetic of dates, UTC offsets and time spans against fixed tick counts, where one
 * second is 10,000,000 ticks and tick 0 is the start of year 1. Values are built from parts or
 * text, sent through a conversion, and compared with known numbers or with what they started as.
 * Conversions between local and UTC read a process-wide offset, so tests that depend on it pin it
 * through a scoped guard which undoes the change at the end of its block. Bad input is met in two
 * ways: the Try, Parse and text functions return an empty optional, while the others return a
 * fallback value and log an error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/clock/DateTime.h"
#include "platform/core/Log.h"

namespace gk {
namespace {

constexpr int64_t kH = kTicksPerHour;

// Fixes the device offset for one test and restores the system zone afterwards.
class FixedOffset {
 public:
  explicit FixedOffset(TimeSpan offset) { SetLocalUtcOffsetForTests(offset); }
  // Clears the override instead of bringing back an earlier one, so two of these must not overlap:
  // the end of the inner one would leave the outer without its offset.
  ~FixedOffset() { SetLocalUtcOffsetForTests(std::nullopt); }
};

// Runs the test under a POSIX TZ rule; the previous TZ comes back afterwards.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    // Copies the old value into a string first, because the setenv below may invalidate the
    // pointer getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    // Makes the C library read TZ again; changing the variable alone need not affect its local
    // time conversions.
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      // An unset TZ and an empty one mean different things to the C library, so a variable that
      // was not there is removed, not set to empty.
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Stays empty when TZ was not set at the start.
  std::optional<std::string> old_;
};

// --- Calendar ---------------------------------------------------------------------------------------

struct KnownDate {
  int y, mo, d, h, mi, s;
  // Counted from 0001-01-01 00:00:00, so the first row of the table is 0.
  int64_t ticks;
  // Runs from 0 for Sunday to 6 for Saturday.
  int dayOfWeek;
  // Starts at 1. March 1 of 1900 and February 29 of 2024 are both day 60, which shows the missing
  // leap day of 1900.
  int dayOfYear;
};

TEST(DateTime, KnownDatesMatchTheirTicksAndCalendarParts) {
  const KnownDate cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 1, 1},
      {1970, 1, 1, 0, 0, 0, 621355968000000000, 4, 1},
      {1900, 3, 1, 0, 0, 0, 599317056000000000, 4, 60},  // 1900 is not a leap year
      {2000, 1, 1, 0, 0, 0, 630822816000000000, 6, 1},
      {2024, 2, 29, 23, 59, 59, 638448479990000000, 4, 60},
      {2026, 12, 27, 12, 0, 0, 639339696000000000, 0, 361},
      {9999, 12, 31, 23, 59, 59, 3155378975990000000, 5, 365},
  };
  // Each row is checked both ways: the parts must give the ticks, and the ticks must give back
  // every part.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" + std::to_string(c.d));
    const DateTime dt = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, DateTimeKind::Utc);
    EXPECT_EQ(dt.ticks, c.ticks);
    EXPECT_EQ(dt.kind, DateTimeKind::Utc);
    EXPECT_EQ(dt.Year(), c.y);
    EXPECT_EQ(dt.Month(), c.mo);
    EXPECT_EQ(dt.Day(), c.d);
    EXPECT_EQ(dt.Hour(), c.h);
    EXPECT_EQ(dt.Minute(), c.mi);
    EXPECT_EQ(dt.Second(), c.s);
    EXPECT_EQ(dt.DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(dt.DayOfYear(), c.dayOfYear);
  }
}

TEST(DateTime, LastDayOfYearFollowsTheLeapRules) {
  const struct {
    int year;
    int dayOfYear;
  } cases[] = {{2000, 366}, {1900, 365}, {2024, 366}, {2026, 365}, {2100, 365}, {1600, 366}, {4, 366}, {1, 365}};
  // The years cover each leap rule: 2024 and 4 divide by 4, 1900 and 2100 by 100 but not by 400,
  // 2000 and 1600 by 400, and 2026 and 1 by none of these.
  for (const auto& c : cases) {
    EXPECT_EQ(DateTime::FromParts(c.year, 12, 31, 23, 59, 59).DayOfYear(), c.dayOfYear) << c.year;
    EXPECT_EQ(DateTime::IsLeapYear(c.year), c.dayOfYear == 366) << c.year;
  }
}

TEST(DateTime, EveryDayOfFourHundredYearsRoundTripsThroughItsParts) {
  // A whole Gregorian cycle, so every leap-rule branch of the day arithmetic is crossed.
  DateTime dt = DateTime::FromParts(2000, 1, 1);
  // 2000-01-01 was a Saturday.
  int expectedDayOfWeek = 6;
  // 400 years of 365 days plus 97 leap days make 146,097. The walk adds plain ticks, so the
  // calendar code is checked against a count that does not depend on it.
  for (int i = 0; i < 146097; ++i, dt = dt.AddTicks(kTicksPerDay)) {
    // Uses the form that can refuse, so a date wrongly taken for invalid shows up as such and not
    // as a fallback value. The assertions stop at the first bad day instead of reporting
    // thousands.
    const auto back = DateTime::TryFromParts(dt.Year(), dt.Month(), dt.Day());
    ASSERT_TRUE(back.has_value()) << dt.ToString();
    ASSERT_EQ(back->ticks, dt.ticks) << dt.ToString();
    ASSERT_EQ(dt.DayOfWeek(), expectedDayOfWeek) << dt.ToString();
    expectedDayOfWeek = (expectedDayOfWeek + 1) % 7;
  }
  EXPECT_EQ(dt.ToString(), "2400-01-01 00:00:00");
}

TEST(DateTime, InvalidPartsAreRefusedAndLogged) {
  // Each row has exactly one field out of range, so a missing check on any of them shows. 2026 and
  // 1900 both refuse February 29.
  const int cases[][6] = {
      {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2026, 0, 1, 0, 0, 0},  {2026, 13, 1, 0, 0, 0},
      {2026, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2026, 4, 31, 0, 0, 0}, {2026, 1, 0, 0, 0, 0},
      {2026, 1, 1, 24, 0, 0}, {2026, 1, 1, 0, 60, 0}, {2026, 1, 1, 0, 0, 60}, {2026, 1, 1, -1, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(DateTime::TryFromParts(c[0], c[1], c[2], c[3], c[4], c[5]).has_value())
        << c[0] << "-" << c[1] << "-" << c[2] << " " << c[3] << ":" << c[4] << ":" << c[5];
  }
  // Starts after the Try calls, so the message found below comes from FromParts.
  LogCapture log;
  // FromParts cannot report failure in its result: it falls back to tick 0, keeps the requested
  // kind and logs the parts without padding.
  const DateTime dt = DateTime::FromParts(2026, 2, 30, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(dt.ticks, 0);
  EXPECT_EQ(dt.kind, DateTimeKind::Local);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "2026-2-30"));
}

TEST(DateTime, DateKeepsKindAndDropsTimeOfDay) {
  // The extra 1234 ticks lie below one second, so clearing just hours, minutes and seconds would
  // not give midnight.
  const DateTime dt = DateTime::FromParts(2026, 12, 27, 19, 45, 12, DateTimeKind::Local).AddTicks(1234);
  const DateTime midnight = dt.Date();
  EXPECT_EQ(midnight.ticks, DateTime::FromParts(2026, 12, 27).ticks);
  EXPECT_EQ(midnight.kind, DateTimeKind::Local);
}

TEST(DateTime, AddingCrossesMonthAndYearEnds) {
  EXPECT_EQ(DateTime::FromParts(2024, 2, 28).AddDays(1).ToString(), "2024-02-29 00:00:00");
  EXPECT_EQ(DateTime::FromParts(2023, 2, 28).AddDays(1).ToString(), "2023-03-01 00:00:00");
  EXPECT_EQ(DateTime::FromParts(2023, 12, 31, 23, 30).AddMinutes(45).ToString(), "2024-01-01 00:15:00");
  EXPECT_EQ(DateTime::FromParts(2024, 1, 1).AddHours(-1).ToString(), "2023-12-31 23:00:00");
  // 1.5 s is 15,000,000 ticks; the fraction must not be cut to a whole second.
  EXPECT_EQ(DateTime::FromParts(2024, 1, 1).AddSeconds(1.5).ticks - DateTime::FromParts(2024, 1, 1).ticks,
            15'000'000);
  EXPECT_EQ(DateTime::FromParts(2024, 1, 1, 0, 0, 0, DateTimeKind::Local).AddDays(3).kind, DateTimeKind::Local);
}

// --- Time zone and binary form -------------------------------------------------------------------------

TEST(DateTime, BinaryRoundTripKeepsValueAndKindForEachOffset) {
  // Includes an offset with a half hour and the far ends at +14 h and -12 h, so code that assumes
  // whole hours or small shifts fails.
  const int64_t offsets[] = {7 * kH, -5 * kH, 0, 5 * kH + 30 * kTicksPerMinute, 14 * kH, -12 * kH};
  const DateTime values[] = {
      DateTime::FromParts(2026, 12, 27, 19, 0, 0).AddTicks(1),
      DateTime::FromParts(1, 1, 1),
      DateTime::FromParts(1, 1, 1, 3, 0, 0),  // west of this a local time wraps below zero
      DateTime::FromParts(2000, 2, 29, 23, 59, 59),
      DateTime::FromParts(9999, 12, 31, 0, 0, 0),
  };
  for (const int64_t offset : offsets) {
    // Lives for one pass of the loop, so each offset is cleared before the next is set.
    FixedOffset fixed({offset});
    for (const DateTime& v : values) {
      for (const DateTimeKind kind : {DateTimeKind::Local, DateTimeKind::Utc, DateTimeKind::Unspecified}) {
        SCOPED_TRACE("offset " + std::to_string(offset / kTicksPerMinute) + " min, " + v.ToString() + ", kind " +
                     std::to_string(static_cast<int>(kind)));
        const DateTime in{v.ticks, kind};
        // A local value is stored as its UTC ticks, which can fall below zero: 03:00 on the first
        // day at +7 h is four hours before tick 0. Reading has to undo that wrap and still give
        // 03:00.
        const DateTime out = DateTime::FromBinary(in.ToBinary());
        EXPECT_EQ(out.ticks, in.ticks);
        EXPECT_EQ(out.kind, in.kind);
        // The decimal text must carry exactly what the number carries, including the kind.
        const auto fromText = DateTime::FromBinaryText(in.ToBinaryText());
        ASSERT_TRUE(fromText.has_value());
        EXPECT_EQ(fromText->ticks, in.ticks);
        EXPECT_EQ(fromText->kind, in.kind);
      }
    }
  }
}

TEST(DateTime, LocalStampHoldsUtcTicksWithTheTopBitSet) {
  // 2026-12-27 12:00:00 UTC, written as local time at +7 h and at -5 h, is the same stamp.
  const int64_t utcTicks = 639339696000000000;
  // Done in unsigned arithmetic, because bit 63 is the sign bit of the signed type.
  const int64_t expected = static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | (1ULL << 63));
  {
    // The inner blocks end each offset before the next begins. Both wall times name the same
    // instant: 19:00 minus 7 h and 07:00 plus 5 h are 12:00 UTC.
    FixedOffset fixed({7 * kH});
    EXPECT_EQ(DateTime::FromParts(2026, 12, 27, 19, 0, 0, DateTimeKind::Local).ToBinary(), expected);
  }
  {
    FixedOffset fixed({-5 * kH});
    EXPECT_EQ(DateTime::FromParts(2026, 12, 27, 7, 0, 0, DateTimeKind::Local).ToBinary(), expected);
  }
  // Setting the top bit equals subtracting 2^63. That number does not fit a signed 64-bit value,
  // so it is taken off as 2^63 - 1 and then 1.
  EXPECT_EQ(expected, utcTicks - static_cast<int64_t>(9'223'372'036'854'775'807LL) - 1);
  // UTC is marked by bit 62, which adds 4611686018427387904 to the ticks. An unspecified value
  // sets neither bit and is stored as its bare ticks.
  EXPECT_EQ((DateTime{utcTicks, DateTimeKind::Utc}.ToBinary()), 5251025714427387904);
  EXPECT_EQ((DateTime{utcTicks, DateTimeKind::Unspecified}.ToBinary()), utcTicks);
}

TEST(DateTime, PresentDayLocalStampTextIsMinusAndNineteenDigits) {
  FixedOffset fixed({7 * kH});
  const std::string text = DateTime::FromParts(2026, 12, 27, 19, 0, 0, DateTimeKind::Local).ToBinaryText();
  // 639339696000000000 minus 2^63, the sum from the test above.
  EXPECT_EQ(text, "-8584032340854775808");
  ASSERT_EQ(text.size(), 20u);
  EXPECT_EQ(text[0], '-');
  EXPECT_EQ(text.find_first_not_of("0123456789", 1), std::string::npos);
}

TEST(DateTime, LocalStampReadOnAnotherOffsetGivesTheSameInstant) {
  std::string stamp;
  {
    FixedOffset fixed({7 * kH});
    stamp = DateTime::FromParts(2026, 12, 27, 19, 0, 0, DateTimeKind::Local).ToBinaryText();
  }
  // Declared only after the block above has closed, since the end of the first guard clears
  // whatever offset is set.
  FixedOffset fixed({-5 * kH});
  const auto back = DateTime::FromBinaryText(stamp);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->kind, DateTimeKind::Local);
  // The stamp holds 12:00 UTC, and five hours west of that the wall clock shows 07:00.
  EXPECT_EQ(back->ToString(), "2026-12-27 07:00:00");
}

TEST(DateTime, MalformedBinaryTextsAreRefused) {
  // Nothing but an optional minus and ASCII digits is accepted: no spaces, plus sign, hex,
  // exponent or digits of other scripts. Two of the numbers lie one past either end of the signed
  // 64-bit range.
  const char* cases[] = {
      "",      " ",       "-",          "--1",         "+5",   " -8584032340854775808", "-8584032340854775808 ",
      "12a",   "1.5",     "0x10",       "1e5",         "١٢",   "9223372036854775808",   "-9223372036854775809",
      "99999999999999999999999",  "-8584032340854775808\n",
      // well-formed numbers whose ticks fall past 9999-12-31:
      "9223372036854775807", "4611686018427387903",
  };
  for (const char* text : cases) EXPECT_FALSE(DateTime::FromBinaryText(text).has_value()) << '"' << text << '"';
  EXPECT_TRUE(DateTime::FromBinaryText("0").has_value());
  // A minus before zero is well formed and reads as zero.
  EXPECT_TRUE(DateTime::FromBinaryText("-0").has_value());
}

TEST(DateTime, OutOfRangeBinaryIsClampedAndLogged) {
  LogCapture log;
  // The top two bits are clear, so the kind is unspecified, and the 62 bits of ticks are all ones,
  // far past the year 9999. The same number as text is refused in the test above; given as an
  // integer it is clamped to the last valid tick.
  const DateTime dt = DateTime::FromBinary(0x3FFF'FFFF'FFFF'FFFFLL);
  EXPECT_EQ(dt.ticks, kMaxDateTimeTicks);
  EXPECT_EQ(dt.kind, DateTimeKind::Unspecified);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(DateTime, KindConversionsUseTheDeviceOffset) {
  FixedOffset fixed({7 * kH});
  const DateTime local = DateTime::FromParts(2026, 12, 27, 19, 0, 0, DateTimeKind::Local);
  const DateTime utc = local.ToUniversalTime();
  EXPECT_EQ(utc.kind, DateTimeKind::Utc);
  EXPECT_EQ(utc.ToString(), "2026-12-27 12:00:00");
  EXPECT_EQ(utc.ToLocalTime().ticks, local.ticks);
  EXPECT_EQ(utc.ToLocalTime().kind, DateTimeKind::Local);
  // Converting to the kind a value already has must change nothing; applying the offset again
  // would shift it by seven hours.
  EXPECT_EQ(utc.ToUniversalTime().ticks, utc.ticks);
  EXPECT_EQ(local.ToLocalTime().ticks, local.ticks);
  // An unspecified value counts as local on the way to UTC, as UTC on the way to local.
  const DateTime unspecified = DateTime::FromParts(2026, 12, 27, 19, 0, 0);
  EXPECT_EQ(unspecified.ToUniversalTime().ticks, utc.ticks);
  // 19:00 read as UTC plus 7 h is 26:00, which is 02:00 on the next day.
  EXPECT_EQ(unspecified.ToLocalTime().ToString(), "2026-12-28 02:00:00");
}

TEST(DateTime, SystemZoneOffsetsFollowDaylightSaving) {
  // US Eastern time by its POSIX rule, so the test needs no zone database.
  ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
  // Only turns parts into ticks. Despite its name it also supplies the local wall times passed to
  // LocalUtcOffsetForLocalTime.
  const auto utc = [](int y, int mo, int d, int h, int mi) { return DateTime::FromParts(y, mo, d, h, mi).ticks; };
  // The same zone is five hours behind in January and four in July, so the offset has to be looked
  // up for the given instant, not once for the device.
  EXPECT_EQ(LocalUtcOffset(utc(2026, 1, 15, 12, 0)).ticks, -5 * kH);
  EXPECT_EQ(LocalUtcOffset(utc(2026, 7, 15, 12, 0)).ticks, -4 * kH);
  // 2026-11-01 01:30 happens twice: the later (standard-time) instant is taken.
  EXPECT_EQ(LocalUtcOffsetForLocalTime(utc(2026, 11, 1, 1, 30)).ticks, -5 * kH);
  // 2026-03-08 02:30 never happens: the offset in force before the jump is taken.
  EXPECT_EQ(LocalUtcOffsetForLocalTime(utc(2026, 3, 8, 2, 30)).ticks, -5 * kH);
  // One hour after the reading that does not exist, summer time is already in force.
  EXPECT_EQ(LocalUtcOffsetForLocalTime(utc(2026, 3, 8, 3, 30)).ticks, -4 * kH);
  EXPECT_EQ(LocalUtcOffsetForLocalTime(utc(2026, 7, 15, 12, 0)).ticks, -4 * kH);

  // A summer stamp read back in winter still names its own summer instant.
  const DateTime summer = DateTime::FromParts(2026, 7, 15, 12, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(DateTime::FromBinary(summer.ToBinary()).ticks, summer.ticks);
  // Noon at four hours behind UTC is 16:00; using the winter offset would give 17:00.
  EXPECT_EQ(summer.ToUniversalTime().ToString(), "2026-07-15 16:00:00");
}

TEST(DateTime, FixedOffsetOverridesTheSystemZoneUntilCleared) {
  ScopedTimeZone zone("UTC-7");  // POSIX sign: seven hours east of UTC
  EXPECT_EQ(LocalUtcOffset(0).ticks, 7 * kH);
  {
    FixedOffset fixed({-3 * kH});
    // The override wins over TZ for any instant until the guard's block ends.
    EXPECT_EQ(LocalUtcOffset(639339696000000000).ticks, -3 * kH);
  }
  // Back to the zone from TZ, which shows that clearing the override returns to the system rules
  // and not to a zero offset.
  EXPECT_EQ(LocalUtcOffset(639339696000000000).ticks, 7 * kH);
}

// --- Web service texts ------------------------------------------------------------------------------

TEST(DateTime, ParsesTheWebServiceForms) {
  const int64_t base = DateTime::FromParts(2026, 12, 27, 12, 34, 56).ticks;
  // The fraction counts in ticks, so .5 adds 5,000,000. Digits after the seventh are cut, not
  // rounded: .123456789 gives 1,234,567, where rounding would give 1,234,568.
  const struct {
    const char* text;
    int64_t ticks;
    DateTimeKind kind;
  } cases[] = {
      {"2026-12-27 12:34:56", base, DateTimeKind::Unspecified},
      {"2026-12-27T12:34:56", base, DateTimeKind::Unspecified},
      {"2026-12-27T12:34:56Z", base, DateTimeKind::Utc},
      {"2026-12-27 12:34:56.5", base + 5'000'000, DateTimeKind::Unspecified},
      {"2026-12-27T12:34:56.1234567Z", base + 1'234'567, DateTimeKind::Utc},
      {"2026-12-27T12:34:56.123456789", base + 1'234'567, DateTimeKind::Unspecified},
  };
  for (const auto& c : cases) {
    const auto dt = DateTime::Parse(c.text);
    ASSERT_TRUE(dt.has_value()) << c.text;
    EXPECT_EQ(dt->ticks, c.ticks) << c.text;
    EXPECT_EQ(dt->kind, c.kind) << c.text;
  }
  // The second argument names the kind for a text that carries no zone mark of its own.
  EXPECT_EQ(DateTime::Parse("2026-12-27 12:34:56", DateTimeKind::Utc)->kind, DateTimeKind::Utc);
  FixedOffset fixed({7 * kH});
  // Here the text says UTC while a local value is asked for, so the time is converted, 12:34
  // becoming 19:34, and not merely relabelled.
  const auto local = DateTime::Parse("2026-12-27T12:34:56Z", DateTimeKind::Local);
  ASSERT_TRUE(local.has_value());
  EXPECT_EQ(local->kind, DateTimeKind::Local);
  EXPECT_EQ(local->ToString(), "2026-12-27 19:34:56");
}

TEST(DateTime, MalformedWebServiceTextsAreRefused) {
  // The form is strict: full date and time, fixed digit counts, nothing before or after. Z is the
  // one zone mark accepted, so a numeric offset is refused. The last rows have the right shape but
  // name impossible dates or times.
  const char* cases[] = {
      "",
      "2026-12-27",
      "2026-12-27 12:34",
      "2026-12-27 12:34:5",
      "26-12-27 12:34:56",
      "2026/12/27 12:34:56",
      "2026-12-27_12:34:56",
      " 2026-12-27 12:34:56",
      "2026-12-27 12:34:56 ",
      "2026-12-27 12:34:56.",
      "2026-12-27 12:34:56ZZ",
      "2026-12-27 12:34:56+07:00",
      "2026-13-27 12:34:56",
      "2026-02-30 12:34:56",
      "2026-12-27 24:00:00",
      "2026-12-27 12:60:00",
      "0000-01-01 00:00:00",
  };
  for (const char* text : cases) EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
}

TEST(DateTime, ToStringPadsEveryField) {
  EXPECT_EQ(DateTime::FromParts(7, 3, 4, 5, 6, 7).ToString(), "0007-03-04 05:06:07");
  // Printed text is itself valid input for Parse and comes back to the same ticks.
  EXPECT_EQ(DateTime::Parse(DateTime::FromParts(2026, 12, 27, 9, 8, 7).ToString())->ticks,
            DateTime::FromParts(2026, 12, 27, 9, 8, 7).ticks);
}

// --- TimeSpan ---------------------------------------------------------------------------------------

TEST(TimeSpan, PartsTruncateTowardZero) {
  // Every part carries the sign of the span, so -1.5 days is -1 day and -12 hours, not -2 days and
  // +12. In the row of -23.999 hours, the missing 0.001 h is 3.6 s, which leaves -23:59:56.4 and
  // cuts to -56 seconds.
  const struct {
    TimeSpan span;
    int days, hours, minutes, seconds;
  } cases[] = {
      {TimeSpan::FromDays(1.5), 1, 12, 0, 0},
      {TimeSpan::FromDays(-1.5), -1, -12, 0, 0},
      {{-(kTicksPerDay + 2 * kH + 3 * kTicksPerMinute + 4 * kTicksPerSecond + 5)}, -1, -2, -3, -4},
      {{kTicksPerDay + 2 * kH + 3 * kTicksPerMinute + 4 * kTicksPerSecond + 9'999'999}, 1, 2, 3, 4},
      {TimeSpan::FromSeconds(59.9994), 0, 0, 0, 59},
      {TimeSpan::FromSeconds(-0.5), 0, 0, 0, 0},
      {TimeSpan::FromHours(-23.999), 0, -23, -59, -56},
      {TimeSpan::FromDays(400), 400, 0, 0, 0},
      {{}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.span.ticks) + " ticks");
    EXPECT_EQ(c.span.Days(), c.days);
    EXPECT_EQ(c.span.Hours(), c.hours);
    EXPECT_EQ(c.span.Minutes(), c.minutes);
    EXPECT_EQ(c.span.Seconds(), c.seconds);
  }
}

TEST(TimeSpan, TotalsAreExactForWholeUnits) {
  const TimeSpan half = TimeSpan::FromMinutes(30);
  // Doubles are compared exactly here, because each expected total is a value that binary floating
  // point holds without error.
  EXPECT_EQ(half.TotalSeconds(), 1800.0);
  EXPECT_EQ(half.TotalMinutes(), 30.0);
  EXPECT_EQ(half.TotalHours(), 0.5);
  EXPECT_EQ(TimeSpan::FromDays(-1.5).TotalDays(), -1.5);
  EXPECT_EQ(TimeSpan::FromDays(-1.5).TotalHours(), -36.0);
  // The cool-down count of whole seconds from the parts, as the game computes it.
  const TimeSpan span = DateTime::FromParts(2026, 12, 28, 0, 10, 0) - DateTime::FromParts(2026, 12, 27, 23, 50, 0);
  // From 23:50 to 00:10 is 20 minutes, so Seconds() alone is 0 and the whole count needs all four
  // parts: 20 * 60 = 1200.
  EXPECT_EQ(span.Days() * 86400 + span.Hours() * 3600 + span.Minutes() * 60 + span.Seconds(), 1200);
}

TEST(TimeSpan, FromRoundsToTheMillisecondHalfAwayFromZero) {
  EXPECT_EQ(TimeSpan::FromSeconds(0.0004).ticks, 0);
  // Half a millisecond goes up to a full one, and its negative goes down to minus one; 0.4 ms in
  // the line above is lost.
  EXPECT_EQ(TimeSpan::FromSeconds(0.0005).ticks, kTicksPerMillisecond);
  EXPECT_EQ(TimeSpan::FromSeconds(-0.0005).ticks, -kTicksPerMillisecond);
  EXPECT_EQ(TimeSpan::FromSeconds(0.1).ticks, 1'000'000);
  // A third of a minute is not exact as a double, but rounding to the millisecond lands on exactly
  // 20 s.
  EXPECT_EQ(TimeSpan::FromMinutes(1.0 / 3.0).ticks, 200'000'000);
}

TEST(TimeSpan, NonFiniteOrHugeValuesAreClampedAndLogged) {
  LogCapture log;
  // Not a number has no direction to clamp to and becomes zero; the huge values below keep their
  // sign.
  EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()).ticks, 0);
  EXPECT_GT(TimeSpan::FromDays(1e300).ticks, 0);
  EXPECT_LT(TimeSpan::FromDays(-std::numeric_limits<double>::infinity()).ticks, 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  // Both values end at the same upper limit. This stands after the count because the two calls go
  // past the range again.
  EXPECT_EQ(TimeSpan::FromDays(1e300).ticks, TimeSpan::FromDays(1e301).ticks);
}

}  // namespace
}  // namespace gk
