#pragma once
// The ranges of what the store and a cloud snapshot may hand the game. The load keeps every stored
// form exactly; the game's read paths (the save's start-up load, an applied cloud download) then
// bring the running state into these ranges, so that no screen or battle indexes a table with a
// damaged number, no counter starts out of 0..2^31-1 and no day stamp pays for a gap it made up.
// Every value changed is logged as an error naming where it came from, the value and the fix.
//
//   SaveGameController::LoadGame();
//   StoredRanges::Apply("LoadGame");
#include <string>
#include <string_view>

#include "platform/clock/DateTime.h"
#include "state/records/HeroInfo.h"
#include "state/records/RecordList.h"

class StoredRanges {
 public:
  StoredRanges() = delete;

  // [SECTION] Ranges of record fields
  static constexpr int kHeroMaxStar = 10;
  static constexpr int kHeroMaxLevel = 14;
  static constexpr int kHeroMaxSkillLevel = 10;
  static constexpr int kDragonTypes = 5;
  static constexpr int kDragonMaxStar = 4;
  static constexpr int kDragonMaxLevel = 100;  // the top of the five-star cap
  static constexpr int kItemColours = 6;
  static constexpr int kVipLevels = 8;
  static constexpr int kStageCount = 84;
  // A day stamp older than this many days, or later than today, is damaged.
  static constexpr int kStampDays = 20 * 366;

  // All of the below, in this order. Returns how many values were changed.
  static int Apply(std::string_view source);

  // The counters and indexes of GameManager (currencies, materials, pieces, stars, selections).
  static int ClampCounters(std::string_view source);
  // Every record of the player's lists; hero forms as RepairHeroForms.
  static int ClampRecords(std::string_view source);
  // The day numbers and time stamps, against the trusted clock; a bad one becomes today.
  static int CheckDays(std::string_view source);

  // Hero records to the 62 forms: a record of no form, or a second record of a form, is dropped
  // (logged); when anything was dropped or a form is missing, the list is rebuilt in form order with
  // each id at its position, every missing form a new default record. An empty list gets all 62.
  static int RepairHeroForms(RecordList<HeroInfo>& list, std::string_view source);
  static bool IsHeroForm(int typeClass, int typeInClass, int tier);
  static bool DefaultHeroUnlocked(int typeClass, int typeInClass, int tier);

  // The day number of the daily and package stamps: day of year + 365 x year.
};
