#include "state/calendar/CalendarDays.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "state/GameManager.h"

int64_t CalendarDays::Ordinal(int year, int month, int day) {
  // Days before the year, then before the month, then the day itself.
  const int64_t y = year - 1;
  int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int m = 1; m < month; ++m) days += gk::DateTime::DaysInMonth(year, m);
  return days + day - 1;
}

int CalendarDays::Between(const gk::DateTime& from, const gk::DateTime& to) {
  return static_cast<int>(Ordinal(to.Year(), to.Month(), to.Day()) - Ordinal(from.Year(), from.Month(), from.Day()));
}

gk::DateTime CalendarDays::FromDayNumber(int dayNumber) {
  // doy 1..365 of year y, or 366 of a leap year y, which reads as 1 January of y + 1 (the later).
  int year = (dayNumber - 1) / 365;
  int doy = dayNumber - 365 * year;
  if (year < 1 || year > 9998) {
    gk::LogError("Calendar: day number " + std::to_string(dayNumber) + " is outside the calendar; read as 0001-01-01");
    return gk::DateTime::FromParts(1, 1, 1);
  }
  return gk::DateTime::FromParts(year, 1, 1).AddDays(doy - 1);
}

namespace {
// "<day number>|<date binary text>": the exact date and the day number it was written with.
std::string StampText(int dayNumber, const gk::DateTime& day) { return std::to_string(dayNumber) + "|" + day.Date().ToBinaryText(); }
}  // namespace

void CalendarDays::SetStamp(float& dayNumber, const char* key, const gk::DateTime& day) {
  const int number = DayNumber(day);
  dayNumber = static_cast<float>(number);
  gk::Prefs().SetString(key, StampText(number, day));
}

gk::DateTime CalendarDays::Stamp(float saved, const char* key) {
  // A damaged stamp is restamped at load; here it only must not be cast out of range.
  const int number = std::isfinite(saved) && std::fabs(saved) < 2e9f ? static_cast<int>(saved) : 0;
  const std::string text = gk::Prefs().GetString(key, "");
  const size_t bar = text.find('|');
  // A key written for another day number (a cloud save restored since, an older build) is stale.
  if (bar != std::string::npos && text.substr(0, bar) == std::to_string(number)) {
    if (auto date = gk::DateTime::FromBinaryText(text.substr(bar + 1))) return *date;
    gk::LogError(std::string("Calendar: ") + key + " '" + text + "' holds no date; the day number counts");
  }
  return FromDayNumber(number);
}

void CalendarDays::SetMonthlyPackageDate(const gk::DateTime& day) {
  SetStamp(GameManager::saveDayMonthlyPackage, kMonthlyPackageDateKey, day);
}

gk::DateTime CalendarDays::MonthlyPackageDate() { return Stamp(GameManager::saveDayMonthlyPackage, kMonthlyPackageDateKey); }

void CalendarDays::SetValueGiftDate(const gk::DateTime& day) { SetStamp(GameManager::saveDayValueGift, kValueGiftDateKey, day); }

gk::DateTime CalendarDays::ValueGiftDate() { return Stamp(GameManager::saveDayValueGift, kValueGiftDateKey); }
