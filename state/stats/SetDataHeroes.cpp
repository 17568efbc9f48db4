/*
 * Builds a hero's full stat sheet from the hero record, its stat row, worn items and skill levels.
 * The player's heroes and items come from DataController, an opponent's from the lists stored by
 * SetAllListBot, which must therefore run before SetDataInfoBot. Both entry points feed Compute,
 * which collects item bonuses first, derives attribute bonuses from them, and then adds base
 * values and level growth. When a hero record or stat row is missing, the sheet is zeroed and the
 * result is false.
 */
#include "state/stats/SetDataHeroes.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "state/DataController.h"
#include "state/records/HeroSkill.h"
#include "state/records/HeroStat.h"

namespace {

// Main-stat columns an item model adds, by category and model.
enum Column : unsigned {
  // The table ORs these bits together and SetStatItem tests them one at a time, so each column
  // needs a bit of its own.
  kStr = 1u << 0,
  kAgi = 1u << 1,
  kInt = 1u << 2,
  kHp = 1u << 3,
  kAtk = 1u << 4,
  kArm = 1u << 5,
  kRng = 1u << 6,
  kCrit = 1u << 7,
  kCdmg = 1u << 8,
  kAspd = 1u << 9,
};

// Must match the row length of the table below: a longer row does not compile, and a shorter one
// is silently filled with zeros, meaning no main stat.
constexpr int kModels = 23;

// clang-format off
constexpr unsigned kMainStats[3][kModels] = {
  {  // category 0
    kAtk | kArm,  kAtk | kRng,  kAtk,  kAtk,  kAtk | kRng,  kInt,  kAtk | kCrit,  kAtk,
    kAgi | kInt,  kAtk | kCdmg,  kHp | kArm,  kHp | kAtk | kCdmg,  kAtk | kRng,  kAtk | kArm | kRng,
    kAtk,  kAtk,  kAgi | kAtk,  kAgi | kAtk | kAspd,  kInt,  kInt | kAspd,  kInt | kHp | kAspd,
    kAgi | kAtk | kCdmg,  kAtk | kCdmg,
  },
  {  // category 1: models 11 and up have no main stat
    kStr | kArm,  kAgi | kArm,  kInt | kHp,  kStr | kArm,  kStr | kArm,  kStr | kHp | kArm,  kAgi | kArm,
    kAgi | kAspd,  kInt | kHp,  kInt | kHp,  kInt | kArm | kCrit,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  },
  {  // category 2 (and any category other than 0 and 1)
    kStr | kCdmg,  kHp | kRng,  kStr,  kAgi | kAtk,  kAgi | kCdmg,  kAgi,  kInt,  kHp,  kStr,  kAgi,  kInt,
    kAgi | kAtk | kAspd,  kAgi | kAspd,  kAgi | kAtk,  kAgi | kCdmg,  kAgi | kCdmg,  kInt | kCdmg,  kAtk,
    kAtk | kArm,  kHp,  kAtk,  kAtk | kAspd,  kAgi | kAtk | kArm,
  },
};
// clang-format on

constexpr int kMaxSkillLevel = 10;

float SkillValueAt(const HeroSkill& row, int level) {
  switch (level) {
    case 1: return row.statlevel1;
    case 2: return row.statlevel2;
    case 3: return row.statlevel3;
    case 4: return row.statlevel4;
    case 5: return row.statlevel5;
    case 6: return row.statlevel6;
    case 7: return row.statlevel7;
    case 8: return row.statlevel8;
    case 9: return row.statlevel9;
    case 10: return row.statlevel10;
    default: return 0.0f;
  }
}

std::string HeroName(int typeClass, int typeInClass, int tier) {
  return "(" + std::to_string(typeClass) + ", " + std::to_string(typeInClass) + ", " + std::to_string(tier) + ")";
}

// Warnings for the opponent's records (outside input), errors for the player's own.
void Report(bool opponent, const std::string& text) {
  if (opponent) gk::LogWarning("SetDataHeroes (opponent): " + text);
  else gk::LogError("SetDataHeroes: " + text);
}

}  // namespace

// Values outside the 32-bit range (reachable only with absurd outside input) saturate rather than
// overflow the conversion.
float SetDataHeroes::TruncateStat(float v) {
  // NaN fails every comparison, so it would slip past the range check below and reach an integer
  // conversion that is undefined for it.
  if (std::isnan(v)) {
    gk::LogWarning("Stat is not a number; read as 0");
    return 0.0f;
  }
  // Both limits are powers of two and exact as floats. The lower one itself still fits in 32 bits,
  // hence the strict comparison.
  if (v >= 2147483648.0f || v < -2147483648.0f) {
    gk::LogWarning("Stat " + std::to_string(v) + " is outside the 32-bit range; clamped");
    return static_cast<float>(v > 0 ? INT32_MAX : INT32_MIN);
  }
  // The fraction is dropped towards zero, so 12.9 becomes 12 and -3.7 becomes -3.
  return static_cast<float>(static_cast<int32_t>(v));
}

// [SECTION] Entry points

bool SetDataHeroes::SetDataInfo(int typeClass, int typeInClass, int tier) {
  // Named heroes exist only in their tier-2 form.
  const int useTier = typeClass == 5 ? 2 : tier;
  const auto hero = DataController::GetInfoHeroByType(typeClass, typeInClass, useTier);
  if (!hero) {
    ClearSheet();
    Report(false, "no hero record " + HeroName(typeClass, typeInClass, useTier));
    return false;
  }
  // Items count from tier 2 upwards. Class 5 is named separately because the caller's tier, which
  // may be lower, is what gets tested here.
  return Compute(hero.get(), typeClass, typeInClass, useTier, typeClass == 5 || tier >= 2, false);
}

void SetDataHeroes::SetAllListBot(const RecordList<ItemController>& items, const RecordList<HeroInfo>& heroes) {
  listItemBot = items;
  listHeroInfo = heroes;
}

bool SetDataHeroes::SetDataInfoBot(int typeClass, int typeInClass, int tier) {
  // This is the member search through the opponent's list, not the DataController function of the
  // same name. The tier is used as given, so a class 5 hero is found only under the tier its
  // record carries.
  const auto hero = GetInfoHeroByType(typeClass, typeInClass, tier);
  if (!hero) {
    ClearSheet();
    Report(true, "no hero record " + HeroName(typeClass, typeInClass, tier) + "; skipped");
    return false;
  }
  return Compute(hero.get(), typeClass, typeInClass, tier, typeClass == 5 || tier >= 2, true);
}

// [SECTION] The sheet

bool SetDataHeroes::Compute(const HeroInfo* hero, int typeClass, int typeInClass, int tier, bool applyItems,
                            bool opponent) {
  const auto row = DataController::GetStatHeroByType(typeClass, typeInClass, tier, hero->star);
  if (!row) {
    ClearSheet();
    Report(opponent, "no stat row for hero " + HeroName(typeClass, typeInClass, tier) + " at star " +
                         std::to_string(hero->star) + (opponent ? "; skipped" : ""));
    return false;
  }

  // The item and attribute steps below add onto these fields, so without the reset a second call
  // on the same component would count the bonuses twice.
  percentHp = 0;
  percentTimeAtk = 0;
  crit = 0;
  critDamage = 0;
  attack = 0;
  hp = 0;
  armor = 0;
  str = 0;
  agi = 0;
  intell = 0;
  rangeItem = 0;
  atkSpeed = 0;

  // Items have to come before the attribute bonus, because strength, agility and intelligence at
  // this point consist solely of what the items gave.
  if (applyItems) {
    if (opponent) CheckStatItemBot(typeClass, typeInClass);
    else CheckStatItem(typeClass, typeInClass);
  }

  // Attribute bonus: the class's main attribute adds attack one for one, strength adds hit points
  // in percent, agility attack speed, intelligence range.
  const int cls = row->classmaterial;
  // A class outside 0..4 gets no attribute bonus at all, though its items' direct bonuses still
  // count. For class 0 with 40 strength, 20 agility and 10 intelligence the block adds 40 attack,
  // 3 range and 6 attack speed, and sets the hit point bonus to 20 percent.
  if (cls >= 0 && cls <= 4) {
    float rangeFactor = 0.3f;
    if (cls == 0) {
      attack += str;
    } else if (cls == 1) {
      attack += agi;
      rangeFactor = 0.5f;
    } else if (cls == 2 || cls == 3) {
      attack += intell;
      rangeFactor = 1.0f;
    } else {
      attack += agi;
    }
    const float rangeBonus = intell * rangeFactor;
    rangeItem += rangeBonus;
    percentTimeAtk = agi * 0.3f;
    percentHp = str * 0.5f;
  }

  curHP = static_cast<float>(row->hp);
  curAtk = static_cast<float>(row->attack);
  curArmor = static_cast<float>(row->armor);
  range = rangeItem + static_cast<float>(row->range);
  // atkSpeed already holds the items' share, so agility and then the row's base value are added to
  // it rather than assigned.
  atkSpeed = atkSpeed + percentTimeAtk;
  atkSpeed = atkSpeed + static_cast<float>(row->attackspeed);
  iHP = static_cast<float>(row->ihp);
  iAtk = static_cast<float>(row->iattack);
  classMaterial = row->classmaterial;

  // Every skill entry is written, so nothing of a previous hero survives.
  for (int i = 0; i < 3; ++i) {
    // A record may list fewer than three skill levels; the size test prevents a read past its end.
    int level = i < static_cast<int>(hero->levelSkill.size()) ? hero->levelSkill[static_cast<size_t>(i)] : 0;
    if (i >= static_cast<int>(hero->levelSkill.size())) {
      gk::LogWarning("SetDataHeroes: hero " + HeroName(typeClass, typeInClass, tier) + " has no level for skill " +
                           std::to_string(i) + "; read as 0");
    }
    if (level > kMaxSkillLevel) {
      gk::LogWarning("SetDataHeroes: hero " + HeroName(typeClass, typeInClass, tier) + " skill " + std::to_string(i) +
                           " at level " + std::to_string(level) + "; read as 10");
      level = kMaxSkillLevel;
    }
    if (level < 0) level = 0;
    // The level is stored after clamping, so levelSkill holds 0 to 10 and agrees with the value
    // looked up below.
    levelSkill[static_cast<size_t>(i)] = level;
    float value = 0.0f;
    // Level 0 means no skill value, so no row is looked up and a missing one is not reported.
    if (level > 0) {
      if (const auto skill = DataController::GetSkillHeroByType(hero->typeClass, hero->typeInClass, i)) {
        value = SkillValueAt(*skill, level);
      } else {
        Report(opponent, "no skill row " + std::to_string(i) + " for hero " +
                             HeroName(hero->typeClass, hero->typeInClass, hero->tier) + "; value 0");
      }
    }
    statSkill[static_cast<size_t>(i)] = value;
  }

  // Growth by (level - 1) steps; the subtraction cannot overflow in 64 bits.
  const float g = static_cast<float>(static_cast<int64_t>(hero->level) - 1);
  const float atkGrowth = iAtk * g;
  // Holds base attack plus growth without items or attributes. With attack 100, 10 per level and
  // level 5 it is 140; a bonus of 25 then makes sumAtk 165.
  atkSpecial = curAtk + atkGrowth;
  sumAtk = TruncateStat(atkSpecial + attack);
  sumArmor = curArmor + armor;
  const float hpGrowth = iHP * g;
  const float h = hp + (curHP + hpGrowth);
  // The percentage covers item hit points and growth as well as the base. Base 1000, 50 per level
  // at level 3 and 100 from items give 1200; 20 percent adds 240, for a total of 1440.
  const float hpBonus = (h * percentHp) / 100.0f;
  sumHp = TruncateStat(h + hpBonus);
  sumStr = str;
  sumAgi = agi;
  sumIntell = intell;
  radius = range / 100.0f;
  return true;
}

// Zeroes the results and the working sums but leaves the opponent's item and hero lists alone, so
// the next opponent hero can still be computed after a failure.
void SetDataHeroes::ClearSheet() {
  sumAtk = sumArmor = sumHp = 0;
  sumStr = sumAgi = sumIntell = 0;
  radius = percentTimeAtk = range = atkSpeed = atkSpecial = 0;
  crit = critDamage = 0;
  levelSkill = {};
  statSkill = {};
  classMaterial = 0;
  attack = hp = armor = str = agi = intell = rangeItem = percentHp = 0;
  iHP = iAtk = curHP = curAtk = curArmor = 0;
}

// [SECTION] Worn items

void SetDataHeroes::CheckStatItem(int typeClass, int typeInClass) {
  ApplyWornItems(DataController::ItemBags, typeClass, typeInClass, false);
}

void SetDataHeroes::CheckStatItemBot(int typeClass, int typeInClass) {
  ApplyWornItems(listItemBot, typeClass, typeInClass, true);
}

void SetDataHeroes::ApplyWornItems(const RecordList<ItemController>& items, int typeClass, int typeInClass,
                                   bool opponent) {
  for (const auto& item : items) {
    // An item names its wearer by class and type in class, without a tier, so records differing
    // only in tier share the same items.
    if (!item || item->typeClassHero != typeClass || item->typeInClassHero != typeInClass) continue;
    const auto info = DataController::GetInfoItemByType(item->type, item->classInType, item->levelID);
    if (!info) {
      Report(opponent, "item " + std::to_string(item->id) + " names no item definition (" +
                           std::to_string(item->type) + ", " + std::to_string(item->classInType) + ", " +
                           std::to_string(item->levelID) + "); skipped");
      // An item without a definition costs only its own bonus; the remaining items are still
      // applied.
      continue;
    }
    SetStatItem(*item, *info);
  }
}

void SetDataHeroes::SetStatItem(const ItemController& item, const ItemInfo& info) {
  const int category = info.type == 0 || info.type == 1 ? info.type : 2;
  // A model outside the table gets no main stat instead of an out-of-range read, and its sub-stats
  // below still apply.
  const unsigned columns =
      info.classInType >= 0 && info.classInType < kModels ? kMainStats[category][info.classInType] : 0u;
  if (columns & kStr) str += info.strength;
  if (columns & kAgi) agi += info.agile;
  if (columns & kInt) intell += info.intelligent;
  if (columns & kHp) hp += info.hp;
  if (columns & kAtk) attack += info.attack;
  if (columns & kArm) armor += info.armor;
  if (columns & kRng) rangeItem += info.range;
  if (columns & kCrit) crit += info.crit;
  if (columns & kCdmg) critDamage += info.critdamage;
  if (columns & kAspd) atkSpeed += info.attackspeed;

  // Sub-stats by quality: the second from colour 3, the third once the item is awakened.
  if (item.colour <= 0) return;
  SubStatItem(item.idSubStat, info);
  if (item.colour >= 3) SubStatItem(item.idSubStat2, info);
  // The third sub-stat does not depend on the second: colour 2 with one awakening gives the first
  // and third, while colour 4 without awakening gives the first and second.
  if (item.colour >= 2 && item.levelAwake >= 1) SubStatItem(item.idSubStat3, info);
}

// These codes are not the Column bit positions: 6 is critical chance here, while bit 6 is range.
// An unknown code adds nothing, and a kind that fills two slots of one item is added twice.
void SetDataHeroes::SubStatItem(int kind, const ItemInfo& info) {
  switch (kind) {
    case 0: str += info.strengthSub; break;
    case 1: agi += info.agileSub; break;
    case 2: intell += info.intelligentSub; break;
    case 3: hp += info.hpSub; break;
    case 4: attack += info.attackSub; break;
    case 5: armor += info.armorSub; break;
    case 6: crit += info.critSub; break;
    default: break;
  }
}

std::shared_ptr<HeroInfo> SetDataHeroes::GetInfoHeroByType(int typeClass, int typeInClass, int tier) const {
  for (const auto& h : listHeroInfo) {
    // The first match wins, and null entries in the snapshot are skipped.
    if (h && h->typeClass == typeClass && h->typeInClass == typeInClass && h->tier == tier) return h;
  }
  return nullptr;
}
