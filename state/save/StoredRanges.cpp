/*
 * Brings the running state in the GameManager statics and DataController lists back into its
 * allowed ranges after a load. Apply adds up three passes: counters and index arrays, record
 * lists, and day numbers with time stamps. Each pass makes its own Fixer, which clamps, pads, logs
 * under the caller's source text and counts the changes it made. Hero records are matched against
 * a fixed table of 62 forms, and a form's position in that table is also its hero id when the list
 * is rebuilt.
 */
#include "state/save/StoredRanges.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "state/DataController.h"
#include "state/calendar/CalendarDays.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"

namespace {

constexpr int kMax = CurrencyManager::kMax;

// Brings values into range and counts and logs what it changed.
struct Fixer {
  // Not owned: the caller's text must outlive the Fixer, which holds because each Fixer is a local
  // of the function that received the text.
  std::string_view source;
  int changed = 0;

  // Each call adds exactly one to the count, so a repair should call it once even when it touches
  // several values.
  void Error(const std::string& what) {
    gk::LogError(std::string(source) + ": " + what);
    ++changed;
  }

  // With limits 1..14 a level of 0 becomes 1 and a level of 99 becomes 14. Equal limits are
  // allowed and pin the value to one number; lo above hi is not, as std::clamp requires an ordered
  // pair.
  void Int(int& v, int lo, int hi, const std::string& what) {
    if (v >= lo && v <= hi) return;
    const int to = std::clamp(v, lo, hi);
    Error(what + " " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi) +
          "; set to " + std::to_string(to));
    v = to;
  }

  // One line for an array, however many of its slots were out of range.
  void Array(std::vector<int>& a, int lo, int hi, const std::string& what) {
    // Counts the slots for the log text only; three bad slots still raise the change count by one.
    int bad = 0;
    for (int& v : a) {
      if (v >= lo && v <= hi) continue;
      v = std::clamp(v, lo, hi);
      ++bad;
    }
    if (bad > 0)
      Error(what + ": " + std::to_string(bad) + " values outside " + std::to_string(lo) + ".." + std::to_string(hi) +
            " clamped");
  }

  // Only lengthens: an array that is already longer keeps its extra values. The new slots hold 0,
  // so a caller that also checks a range pads first and then clamps.
  void Pad(std::vector<int>& a, size_t length, const std::string& what) {
    if (a.size() >= length) return;
    Error(what + " holds " + std::to_string(a.size()) + " values, fewer than " + std::to_string(length) +
          "; padded with 0");
    a.resize(length, 0);
  }
};

struct FormKey {
  int typeClass, typeInClass, tier;
  bool operator==(const FormKey&) const = default;
};

// The 62 forms in their fixed order: five families of five kinds (kind 0 in tiers 0..2, the others
// in 1..2), then the seven named heroes at tier 2.
const std::vector<FormKey>& Forms() {
  // Built once, on first use. A family gives 3 + 4 x 2 = 11 forms, so five families fill positions
  // 0..54 and the seven others 55..61. For example {0,0,2} is at 2, {0,1,1} at 3, {1,0,0} at 11
  // and {5,0,2} at 55. Reordering the loops would change the id that a rebuilt list gives to a
  // hero.
  static const std::vector<FormKey> forms = [] {
    std::vector<FormKey> out;
    for (int c = 0; c < 5; ++c)
      for (int k = 0; k < 5; ++k)
        for (int tier = k == 0 ? 0 : 1; tier <= 2; ++tier) out.push_back({c, k, tier});
    for (int k = 0; k < 7; ++k) out.push_back({5, k, 2});
    return out;
  }();
  return forms;
}

std::string HeroName(const HeroInfo& h) {
  return std::to_string(h.typeClass) + "_" + std::to_string(h.typeInClass) + "_" + std::to_string(h.tier);
}

void ClampHero(Fixer& f, HeroInfo& h) {
  const std::string name = "hero " + HeroName(h);
  f.Int(h.star, 0, StoredRanges::kHeroMaxStar, name + " star");
  f.Int(h.level, 1, StoredRanges::kHeroMaxLevel, name + " level");
  f.Int(h.soul, 0, kMax, name + " soul");
  f.Int(h.isUnlock, 0, 1, name + " isUnlock");
  // The padding comes before the range check so that three skill slots exist, each within 0..10,
  // whatever length was stored.
  f.Pad(h.levelSkill, 3, name + " levelSkill");
  f.Array(h.levelSkill, 0, StoredRanges::kHeroMaxSkillLevel, name + " levelSkill");
}

// Dragons by type: a record of no type, or a second of a type, is dropped; a list that lacks a type
// gets its default record (an empty list is left to the start-up's defaults).
void RepairDragons(Fixer& f, RecordList<DragonInfo>& list) {
  RecordList<DragonInfo> kept;
  std::vector<bool> seen(StoredRanges::kDragonTypes, false);
  for (auto& d : list) {
    if (d == nullptr) {
      f.Error("ListDragonInfo holds an empty record; dropped");
      continue;
    }
    // The range tests stand before the lookup in `seen`; they stop the evaluation, so a negative
    // or too large type never indexes the vector. Of two records of one type the earlier one is
    // kept.
    if (d->type < 0 || d->type >= StoredRanges::kDragonTypes || seen[static_cast<size_t>(d->type)]) {
      f.Error("dragon record of type " + std::to_string(d->type) + " is no dragon or a second one; dropped");
      continue;
    }
    seen[static_cast<size_t>(d->type)] = true;
    kept.push_back(d);
  }
  // This also covers a list whose records were all dropped above: it ends up empty, just like one
  // that was stored empty.
  if (!kept.empty())
    for (int t = 0; t < StoredRanges::kDragonTypes; ++t)
      if (!seen[static_cast<size_t>(t)]) {
        f.Error("no record of dragon " + std::to_string(t) + "; a new one is added");
        // Added records go to the end, so the list need not be in type order: stored types 0, 2, 3
        // come out as 0, 2, 3, 1, 4.
        kept.push_back(DragonInfo::Create(t, t, 0, 0, 0, 0, 0));
      }
  list = std::move(kept);
  for (auto& d : list) {
    const std::string name = "dragon " + std::to_string(d->type);
    // Both limits are the type, which forces the id to equal it: dragon 2 with a stored id of 7
    // gets id 2.
    f.Int(d->id, d->type, d->type, name + " id");
    f.Int(d->star, 0, StoredRanges::kDragonMaxStar, name + " star");
    f.Int(d->level, 0, StoredRanges::kDragonMaxLevel, name + " level");
    f.Int(d->soul, 0, kMax, name + " soul");
    f.Int(d->exp, 0, kMax, name + " exp");
    f.Int(d->isUnlock, 0, 1, name + " isUnlock");
  }
}

void ClampItem(Fixer& f, ItemController& item) {
  const std::string name = "item " + std::to_string(item.id);
  f.Int(item.colour, 0, StoredRanges::kItemColours - 1, name + " colour");
  f.Int(item.levelAwake, 0, kMax, name + " levelAwake");
  // A wearer that is no hero: the item goes back to the bag.
  const bool worn = item.typeClassHero != -1 || item.typeInClassHero != -1;
  const bool wearer = item.typeClassHero >= 0 && item.typeClassHero <= 5 && item.typeInClassHero >= 0 &&
                      item.typeInClassHero <= 6;
  // One field other than -1 is enough to count as worn. A half-set pair such as 3 and -1 is
  // therefore worn but has no valid wearer, and both fields are reset together.
  if (worn && !wearer) {
    f.Error(name + " is worn by " + std::to_string(item.typeClassHero) + "_" + std::to_string(item.typeInClassHero) +
            ", no hero; back in the bag");
    item.typeClassHero = -1;
    item.typeInClassHero = -1;
  }
}

template <class T, class F>
void EachRecord(RecordList<T>& list, F clamp) {
  // The null pointers must go before the loop, which dereferences each one. Their removal adds
  // nothing to the change count.
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  for (auto& r : list) clamp(*r);
}

// A day number within kStampDays before today up to today; 0 means never stamped.
bool SaneDay(float day, int today) {
  // Rejects NaN and the infinities before any comparison. With today at 739000 the accepted days
  // are 0 and 731680..739000, since kStampDays is 7320. Day numbers of this size are whole numbers
  // that a float holds exactly, so the limits are not blurred by rounding.
  if (!std::isfinite(day)) return false;
  if (day == 0) return true;
  return day <= static_cast<float>(today) && day >= static_cast<float>(today - StoredRanges::kStampDays);
}

}  // namespace


// A linear search through the table. (0,0,0) is a form but (0,1,0) is not, because only kind 0 has
// a tier 0; in class 5 only tier 2 exists.
bool StoredRanges::IsHeroForm(int typeClass, int typeInClass, int tier) {
  return std::ranges::find(Forms(), FormKey{typeClass, typeInClass, tier}) != Forms().end();
}

// True for 11 of the 62 forms: kind 0 of classes 0..2 in all three tiers, 0_4_1, and 5_0_2. It
// does not check that the form exists, so pass a real one. RepairHeroForms uses it for the records
// it creates.
bool StoredRanges::DefaultHeroUnlocked(int typeClass, int typeInClass, int tier) {
  if (typeClass <= 2 && typeInClass == 0) return true;
  if (typeClass == 0 && typeInClass == 4 && tier == 1) return true;
  return typeClass == 5 && typeInClass == 0;
}

int StoredRanges::RepairHeroForms(RecordList<HeroInfo>& list, std::string_view source) {
  Fixer f{source};
  const auto& forms = Forms();
  // One slot for each form, at the form's position in the table. The first record to reach a slot
  // keeps it, so of two records of 0_1_1 the earlier one in the list survives, even if the later
  // one has the higher level.
  std::vector<std::shared_ptr<HeroInfo>> byForm(forms.size());
  for (const auto& h : list) {
    if (h == nullptr) {
      f.Error("ListHeroInfo holds an empty record; dropped");
      continue;
    }
    const auto it = std::ranges::find(forms, FormKey{h->typeClass, h->typeInClass, h->tier});
    if (it == forms.end()) {
      f.Error("hero record " + std::to_string(h->id) + " (" + HeroName(*h) + ") matches no hero form; dropped");
      continue;
    }
    auto& slot = byForm[static_cast<size_t>(it - forms.begin())];
    if (slot != nullptr) {
      f.Error("hero record " + std::to_string(h->id) + " (" + HeroName(*h) + ") repeats its form; dropped");
      continue;
    }
    slot = h;
  }
  const bool missing = std::ranges::find(byForm, nullptr) != byForm.end();
  // A complete list leaves here with its stored order and ids; ids are renumbered only when the
  // list is rebuilt below.
  if (f.changed == 0 && !missing) return 0;  // every form once: the list stays as stored
  // An empty list is filled without an error line, because having no heroes yet is not damage.
  if (!list.empty() && missing)
    gk::LogError(std::string(source) + ": ListHeroInfo lacks hero forms; they are added as new heroes");
  RecordList<HeroInfo> repaired;
  for (size_t i = 0; i < forms.size(); ++i) {
    const FormKey& k = forms[i];
    std::shared_ptr<HeroInfo> h = byForm[i];
    if (h == nullptr)
      h = HeroInfo::Create(0, k.typeClass, k.typeInClass, k.tier, 0, 1, 0,
                           DefaultHeroUnlocked(k.typeClass, k.typeInClass, k.tier) ? 1 : 0, {1, 0, 0});
    // A kept record is the same shared object as before, so anyone else holding a pointer to it
    // sees the new id too.
    h->id = static_cast<int>(i);
    repaired.push_back(std::move(h));
  }
  list = std::move(repaired);
  // Missing forms count as one change together: two dropped records and five absent forms return
  // 3.
  return f.changed + (missing ? 1 : 0);
}

int StoredRanges::ClampCounters(std::string_view source) {
  using GM = GameManager;
  Fixer f{source};
  // Each row pairs a field's address with the name used in the log, so a further plain counter
  // needs only a row here. A counter of -5 becomes 0.
  for (auto [field, name] : std::initializer_list<std::pair<int*, const char*>>{
           {&GM::totalCoin, "totalCoin"},
           {&GM::totalGem, "totalGem"},
           {&GM::totalKeySummon, "totalKeySummon"},
           {&GM::totalMedal, "totalMedal"},
           {&GM::totalBookSkills, "totalBookSkills"},
           {&GM::totalSoulStone, "totalSoulStone"},
           {&GM::totalTicketLuckyWheel, "totalTicketLuckyWheel"},
           {&GM::totalPointTalent, "totalPointTalent"},
           {&GM::totalTicketRaid, "totalTicketRaid"},
           {&GM::totalEnergy, "totalEnergy"},
           {&GM::totalStoneCraft, "totalStoneCraft"},
           {&GM::totalCoinPVP, "totalCoinPVP"},
           {&GM::countListItem, "countListItem"},
           {&GM::turnEndless, "turnEndless"},
           {&GM::limitBuyEnergy, "limitBuyEnergy"},
           {&GM::turnWatchLuckyWheel, "turnWatchLuckyWheel"},
           {&GM::key_endless, "key_endless"},
           {&GM::tutorial, "tutorial"},
       })
    f.Int(*field, 0, kMax, name);
  // The upper limit is the count itself, so 84 is accepted as well as the indexes 0..83.
  f.Int(GM::key_stage, 0, kStageCount, "key_stage");
  f.Int(GM::key_language, -1, 1, "key_language");
  f.Int(GM::idDragonBattle, 0, kDragonTypes - 1, "idDragonBattle");
  f.Int(GM::idSessionEndless, 0, 2, "idSessionEndless");
  f.Int(GM::idMissionDaily, 0, 9, "idMissionDaily");
  f.Int(GM::countDailyReward, 0, 1, "countDailyReward");
  f.Int(GM::avatar, 0, 1 << 20, "avatar");
  // Only the values are checked here; the arrays keep the length they were loaded with.
  for (auto [field, name] : std::initializer_list<std::pair<std::vector<int>*, const char*>>{
           {&GM::materialClass, "materialClass"},
           {&GM::materialLevelUp, "materialLevelUp"},
           {&GM::materialItemUpgrade, "materialItemUpgrade"},
           {&GM::pieceEquipment, "pieceEquipment"},
           {&GM::toolGame, "toolGame"},
           {&GM::key_freeSummon, "key_freeSummon"},
           {&GM::key_OpenHard, "key_OpenHard"},
           {&GM::giftCollect, "giftCollect"},
           {&GM::bonusDailyMission, "bonusDailyMission"},
       })
    f.Array(*field, 0, kMax, name);
  f.Array(GM::key_star, 0, 3, "key_star");
  f.Array(GM::key_starHard, 0, 3, "key_starHard");
  f.Array(GM::bonusDailyRewards, 0, 2, "bonusDailyRewards");
  f.Array(GM::bonusValueGift, 0, 3, "bonusValueGift");
  // The range starts at -1 because that marks an empty slot in a team; anything lower also becomes
  // -1.
  for (auto* team : {&GM::idHeroesBattleArena1, &GM::idHeroesBattleArena2, &GM::idHeroesBattleArena3})
    f.Array(*team, -1, 31, "an arena team");
  return f.changed;
}

int StoredRanges::ClampRecords(std::string_view source) {
  using DC = DataController;
  Fixer f{source};
  // An empty list is a new player's: the start-up gives it its defaults.
  if (!DC::ListHeroInfo.empty()) f.changed += RepairHeroForms(DC::ListHeroInfo, source);
  // No null test is needed: RepairHeroForms has already dropped empty records, and an empty list
  // never enters the loop.
  for (auto& h : DC::ListHeroInfo) ClampHero(f, *h);
  RepairDragons(f, DC::ListDragonInfo);
  EachRecord(DC::ItemBags, [&](ItemController& r) { ClampItem(f, r); });
  EachRecord(DC::ListTalentInfo, [&](TalentInfo& r) { f.Int(r.isUnlock, 0, 1, "talent " + std::to_string(r.id) + " isUnlock"); });
  // These twelve lists share the MissionMain record, so one pair of limits serves them all; a new
  // mission list has to be added here to be checked.
  for (auto* list : {&DC::ListMissionSystem, &DC::ListNewbieMission, &DC::ListDailyMission, &DC::ListMissionDaily,
                     &DC::ListDailyBattle, &DC::ListPubMissionFestival, &DC::ListSummonMissionFestival,
                     &DC::ListShopMissionFestival, &DC::ListPubMissionEvent, &DC::ListSpendGemMissionEvent,
                     &DC::ListCollectMaterialMissionEvent, &DC::ListArenaMissionEvent})
    EachRecord(*list, [&](MissionMain& m) {
      const std::string name = "mission " + std::to_string(m.idMission);
      f.Int(m.progress, 0, kMax, name + " progress");
      f.Int(m.starMission, 0, kMax, name + " starMission");
    });
  EachRecord(DC::ListRewardStar, [&](RewardStar& r) {
    const std::string name = "star chests of map " + std::to_string(r.id);
    // Each of the three arrays gets at least three slots before its values are limited to 0 or 1.
    for (auto* flags : {&r.bonusEasy, &r.bonusHard, &r.bonusHell}) {
      f.Pad(*flags, 3, name);
      f.Array(*flags, 0, 1, name);
    }
  });
  EachRecord(DC::ListRewardInfo, [&](RewardInfo& r) {
    f.Int(r.collectNormal, 0, 1, "battle-pass reward " + std::to_string(r.id));
    f.Int(r.collectPremium, 0, 1, "battle-pass reward " + std::to_string(r.id));
  });
  EachRecord(DC::ListBattlePassInfo, [&](BattlePassInfo& r) {
    // The limit follows the table and includes its size: a table of 30 entries would allow levels
    // 0..30, so a level may lie one past the last index.
    f.Int(r.levelBattle, 0, static_cast<int>(GameManager::expLevelBattlePass.size()), "battle-pass level");
    f.Int(r.expBattlePass, 0, kMax, "battle-pass experience");
  });
  EachRecord(DC::ListVipInfo, [&](VipInfo& r) {
    f.Int(r.levelVIP, 0, kVipLevels, "levelVIP");
    f.Int(r.pointVIP, 0, kMax, "pointVIP");
    // Only the length is repaired, to one slot for each of the 8 levels; the stored values stay as
    // they are.
    f.Pad(r.rewardInstantVIP, kVipLevels, "rewardInstantVIP");
  });
  for (auto* list : {&DC::ListItemRefresh, &DC::ListItemRefreshMedal, &DC::ListItemRefreshPVP})
    EachRecord(*list, [&](ItemsRefresh& r) {
      f.Int(r.soldOut, 0, 1, "shop slot " + std::to_string(r.id) + " soldOut");
      f.Int(r.valuePrice, 0, kMax, "shop slot " + std::to_string(r.id) + " price");
    });
  return f.changed;
}

int StoredRanges::CheckDays(std::string_view source) {
  using GM = GameManager;
  Fixer f{source};
  // One reading of the clock serves the whole pass, so the day numbers and the stamps are judged
  // against the same moment even around midnight.
  const gk::DateTime now = gk::TrustedClock::Now();
  const int today = CalendarDays::DayNumber(now);
  // Restamped to today: the gap the damaged value claims is never paid.
  for (auto [day, name] : std::initializer_list<std::pair<float*, const char*>>{
           {&GM::saveDayMonthlyPackage, "saveDayMonthlyPackage"}, {&GM::saveDayValueGift, "saveDayValueGift"}}) {
    if (SaneDay(*day, today)) continue;
    f.Error(std::string(name) + " " + std::to_string(*day) + " is not a day up to today; restamped to today (" +
            std::to_string(today) + ")");
    *day = static_cast<float>(today);
  }
  // 366 is allowed because a leap year has that many days, and 0 because it is the unset value
  // that FixTime also tests for.
  if (GM::saveDay < 0 || GM::saveDay > 366) {
    f.Error("saveDay " + std::to_string(GM::saveDay) + " is not a day of the year; restamped to today");
    GM::saveDay = now.DayOfYear();
  }
  f.Int(GM::saveDayFestival, 0, kMax, "saveDayFestival");
  f.Int(GM::saveTimeMonthlyPackage, 0, kMax, "saveTimeMonthlyPackage");
  // The upper limit is the last index of the rewards. The size is cast to int before 1 is
  // subtracted, so an empty array gives the range -1..-1 instead of wrapping round to a huge
  // unsigned number.
  f.Int(GM::dayCollectDailyReward, -1, static_cast<int>(GM::bonusDailyRewards.size()) - 1, "dayCollectDailyReward");
  // Time stamps: unreadable, in the future or older than the sane range start now.
  const gk::DateTime earliest = now.AddDays(-kStampDays);
  // A stamp up to one day ahead of now still passes; only later ones are restamped.
  const gk::DateTime latest = now.AddDays(1);
  for (auto [stamp, name] : std::initializer_list<std::pair<std::string*, const char*>>{
           {&GM::saveTimeRefresh, "saveTimeRefresh"},
           {&GM::saveTimeCooldownEnergy, "saveTimeCooldownEnergy"},
           {&GM::saveTimeBattlePass, "saveTimeBattlePass"},
           {&GM::saveTimeEndless, "saveTimeEndless"},
           {&GM::saveTimeStarterPack, "saveTimeStarterPack"},
           {&GM::saveTimeWeaponPack, "saveTimeWeaponPack"},
           {&GM::saveTimeEventMonthly, "saveTimeEventMonthly"},
       }) {
    if (stamp->empty()) continue;  // the stamp repair fills these
    const auto t = gk::DateTime::FromBinaryText(*stamp);
    // `t` is tested first because an unreadable text gives no time to compare; it then falls
    // through to the restamp.
    if (t && *t >= earliest && *t <= latest) continue;
    f.Error(std::string(name) + " '" + *stamp + "' is not a time up to now; restamped to now");
    *stamp = now.ToBinaryText();
  }
  return f.changed;
}

// No pass changes a value that another one reads, so the three counts simply add up. The result is
// 0 when nothing had to be changed.
int StoredRanges::Apply(std::string_view source) {
  return ClampCounters(source) + ClampRecords(source) + CheckDays(source);
}
