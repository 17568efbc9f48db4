/*
 * Turns hero records and the GameManager tables into prices, yes-or-no tests and display strings.
 * A price is worked out first, tested second and paid last: LevelUpPrice fills the LevelPrice that
 * CanPay and Pay take, while SoulCost yields the float that SoulsReady and PaySouls round up
 * through WholeSouls. Only Pay and PaySouls change balances.
 */
#include "menu/heroes/HeroRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"

// Star 7 gives {0, 2}, two blue places; 0 or 11 gives no stars at all.
HeroRules::Stars HeroRules::StarDisplay(int star) {
  if (star >= 1 && star <= 5) return {star, 0};
  if (star >= 6 && star <= kMaxStar) return {0, star - 5};
  return {};
}

HeroRules::LevelPrice HeroRules::LevelUpPrice(int level, const HeroStat& stat) {
  LevelPrice p;
  p.classMaterial = stat.classmaterial;
  if (level < 1 || level >= kMaxLevel) return p;
  if (!At(GameManager::numberMaterialClass, level, p.classAmount)) return p;
  if (!At(GameManager::idMaterialFollowLevel, level, p.materialId)) return p;
  // This table is indexed by the material id found one line earlier, not by the level, so the two
  // lookups must stay in this order. At also rejects a negative id here, which is why only the
  // upper bound is tested below.
  if (!At(GameManager::numberMaterialLevelUp, p.materialId, p.materialAmount)) return p;
  if (!At(GameManager::priceCoinUpgrade, level, p.coins)) return p;
  if (p.classMaterial < 0 || p.classMaterial >= static_cast<int>(GameManager::materialClass.size())) return p;
  if (p.materialId >= static_cast<int>(GameManager::materialLevelUp.size())) return p;
  p.valid = true;
  return p;
}

bool HeroRules::CanPay(const LevelPrice& p) {
  // The valid test must come first, because the indices below are used without a bounds check.
  if (!p.valid) return false;
  return GameManager::materialClass[p.classMaterial] >= p.classAmount &&
         GameManager::materialLevelUp[p.materialId] >= p.materialAmount && GameManager::totalCoin >= p.coins;
}

bool HeroRules::Pay(const LevelPrice& p) {
  // Testing all three amounts before the first Spend keeps the payment all or nothing.
  if (!CanPay(p)) return false;
  CurrencyManager::Spend(GameManager::materialClass[p.classMaterial], p.classAmount);
  CurrencyManager::Spend(GameManager::materialLevelUp[p.materialId], p.materialAmount);
  CurrencyManager::Spend(GameManager::totalCoin, p.coins);
  return true;
}

const std::vector<float>& HeroRules::SoulRow(int typeClass) {
  return typeClass == 5 ? GameManager::maxSoulHero : GameManager::maxSoulSoldier;
}

bool HeroRules::SoulCost(const HeroInfo& hero, float& cost) {
  if (hero.isUnlock == 0) {
    cost = hero.typeClass == 5 ? kUnlockSoulsHero : kUnlockSoulsSoldier;
    return true;
  }
  return At(SoulRow(hero.typeClass), hero.star, cost);
}

bool HeroRules::SoulsReady(const HeroInfo& hero) {
  float cost = 0;
  if (!SoulCost(hero, cost)) return false;
  return hero.soul >= WholeSouls(cost);
}

int64_t HeroRules::WholeSouls(float cost) {
  if (!(cost > 0)) return 0;  // NaN and negatives cost nothing
  // Capping before the cast matters, since converting a float too large for int64_t is undefined.
  // Fractions round up, so 2.5 costs 3.
  if (cost >= static_cast<float>(CurrencyManager::kMax)) return CurrencyManager::kMax;
  return static_cast<int64_t>(std::ceil(cost));
}

bool HeroRules::PaySouls(HeroInfo& hero, float cost) {
  // In integers: a float holds 2^31 - 1 souls as 2^31, and its difference would not fit an int.
  const int64_t need = WholeSouls(cost);
  // A negative saved count is treated as zero. With 30 souls, 10 stones and a cost of 35, the hero
  // drops to 0 souls and 5 stones are spent.
  const int64_t souls = std::max(hero.soul, 0);
  if (souls + std::max(GameManager::totalSoulStone, 0) < need) return false;
  if (souls < need) {
    CurrencyManager::Spend(GameManager::totalSoulStone, need - souls);
    hero.soul = 0;
  } else {
    hero.soul = CurrencyManager::Clamp(souls - need);
  }
  return true;
}

bool HeroRules::LevelReady(const HeroInfo& hero, int maxLevel) {
  if (hero.tier != 2 || hero.isUnlock != 1 || hero.level > maxLevel) return false;
  auto stat = DataController::GetStatHeroByType(hero.typeClass, hero.typeInClass, hero.tier, hero.star);
  return stat != nullptr && CanPay(LevelUpPrice(hero.level, *stat));
}

bool HeroRules::AwakeReady(const HeroInfo& hero, int maxStar) { return hero.star <= maxStar && SoulsReady(hero); }

bool HeroRules::SkillOffered(int k, int level) {
  // The limit falls as the skill's required level rises: skill 0 is offered at levels 0 to 9,
  // skill 1 at 0 to 5, skill 2 at 0 to 4.
  return k >= 0 && k < 3 && level >= 0 && level < 11 - kLevelRequiredSkill[k];
}

int HeroRules::SkillPrice(int k, int level) {
  if (k < 0 || k >= static_cast<int>(GameManager::DataCostUpgradeSkill.size())) return -1;
  int price = -1;
  return At(GameManager::DataCostUpgradeSkill[k], level, price) ? price : -1;
}

std::string HeroRules::Number(float v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  std::string s(buf, end);
  return s == "-0" ? "0" : s;
}

std::string HeroRules::Identity(const HeroInfo& hero) {
  return std::to_string(hero.typeClass) + "_" + std::to_string(hero.typeInClass) + "_" + std::to_string(hero.tier);
}

std::string HeroRules::IconPath(int typeClass, int typeInClass, int tier) {
  if (typeClass == 5) return "IconSoldier/ImageHero" + std::to_string(typeInClass);
  // This one kind uses its tier 1 picture whatever the tier passed in.
  if (typeClass == 4 && typeInClass == 2) return "IconSoldier/Image4_2_1";
  return "IconSoldier/Image" + std::to_string(typeClass) + "_" + std::to_string(typeInClass) + "_" + std::to_string(tier);
}
