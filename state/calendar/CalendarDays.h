#pragma once
// Whole calendar days between two dates, as a wall calendar counts them: 31 December to 1 January
// is one day, in a leap year too, and across any number of years. Every day gap of the economy
// (the monthly gem package, the value gift) counts through here, never through a day-of-year sum.
//
//   int n = CalendarDays::Between(lastPayment, TrustedClock::Now());   // 0 the same date
//   CalendarDays::MonthlyPackageDate();          // date of the monthly package's last payment
#include <cstdint>
#include <optional>

#include "platform/clock/DateTime.h"

class CalendarDays {
 public:
  // Days from the date of `from` to the date of `to` (the times of day do not count); negative
  // when `to` is the earlier date.
  static int Between(const gk::DateTime& from, const gk::DateTime& to);
  // Days since 0001-01-01 of a proleptic Gregorian date (the count Between subtracts).
  static int64_t Ordinal(int year, int month, int day);

  // The older day number of the save: day of year + 365 x year. It gives the same number to
  // 31 December of a leap year and the next 1 January, so it is only written for older readers and
  // read back (as the later of the two dates) when no exact date is kept.
  static int DayNumber(const gk::DateTime& t) { return t.DayOfYear() + 365 * t.Year(); }
  static gk::DateTime FromDayNumber(int dayNumber);

  // The monthly gem package's last payment (or taking) day. Set writes both the exact date (in the
  // store key kMonthlyPackageDateKey, beside the day number it belongs to) and
  // GameManager::saveDayMonthlyPackage; neither is committed until the frame ends, so a caller
  // saves the game in the same frame. Get gives the exact date when the key still belongs to the
  // saved day number, else the date of the day number.
  static constexpr const char* kMonthlyPackageDateKey = "saveDateMonthlyPackage";
  static void SetMonthlyPackageDate(const gk::DateTime& day);
  static gk::DateTime MonthlyPackageDate();

  // The value gift's last daily step, kept the same way (key kValueGiftDateKey beside
  // GameManager::saveDayValueGift). A day number of 0 (never stepped) reads as 0001-01-01.
  static constexpr const char* kValueGiftDateKey = "saveDateValueGift";
  static void SetValueGiftDate(const gk::DateTime& day);
  static gk::DateTime ValueGiftDate();

 private:
  static void SetStamp(float& dayNumber, const char* key, const gk::DateTime& day);
  static gk::DateTime Stamp(float dayNumber, const char* key);
};
