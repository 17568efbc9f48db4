#pragma once
// The rules the hero screens share: the star display, the level-up and awakening prices and their
// tests, the skill upgrade rule, and the number texts. Every lookup into a rule table is checked:
// a saved value outside its table (a level of 15, a star of 11) fails the test, never reads past it.
#include <cstdint>
#include <string>
#include <vector>

#include "state/records/HeroInfo.h"
#include "state/records/HeroStat.h"

class HeroRules {
 public:
  static constexpr int kMaxLevel = 14;
  static constexpr int kMaxStar = 10;
  static constexpr int kMaxSkillLevel = 10;
  static constexpr int kGemUnlockPrice = 300;
  static constexpr float kUnlockSoulsSoldier = 5;
  static constexpr float kUnlockSoulsHero = 8;
  static constexpr int kLevelRequiredSkill[3] = {1, 5, 6};

  // Five star places: 1..5 yellow, 6..10 (count - 5) blue. {yellow, blue}.
  struct Stars {
    int yellow = 0;
    int blue = 0;
  };
  static Stars StarDisplay(int star);

  // Level-up price at level L (1..13): the class material of the stat row, the level-up material
  // id m and the three amounts. valid is false outside the tables.
  struct LevelPrice {
    bool valid = false;
    int classMaterial = 0;
    int classAmount = 0;
    int materialId = 0;
    int materialAmount = 0;
    int coins = 0;
  };
  static LevelPrice LevelUpPrice(int level, const HeroStat& stat);
  static bool CanPay(const LevelPrice& p);  // every amount on hand
  static bool Pay(const LevelPrice& p);     // CanPay, then subtract all three; nothing on a failure

  // Souls for the next star from s (0..9), or the unlock price of a hero not owned.
  static const std::vector<float>& SoulRow(int typeClass);
  static bool SoulCost(const HeroInfo& hero, float& cost);  // false: no next star (s outside 0..9)
  // Souls test of the red points: the hero's own souls only.
  static bool SoulsReady(const HeroInfo& hero);
  // Pays `cost` with the hero's souls first, then soul stones. False (nothing paid) when short.
  static bool PaySouls(HeroInfo& hero, float cost);
  static int64_t WholeSouls(float cost);  // a table's soul price as a whole count (0 for NaN or below)

  // The red-point level tests: tier 2, unlocked, level at most `maxLevel`, price on hand.
  static bool LevelReady(const HeroInfo& hero, int maxLevel);
  // Awakening test: star at most `maxStar` and the souls test.
  static bool AwakeReady(const HeroInfo& hero, int maxStar);

  // Skill k (0..2) at level L: may it be offered (L + r < 11), and its price (-1 outside the table).
  static bool SkillOffered(int k, int level);
  static int SkillPrice(int k, int level);

  // "25", "2.5", "1234.9": the shortest decimal form of the float, no trailing zeros.
  static std::string Number(float v);
  static std::string Identity(const HeroInfo& hero);  // "class_kind_tier"
  static std::string IconPath(int typeClass, int typeInClass, int tier);

  // v[i] into out when i is inside v; false (out untouched) otherwise.
  template <class T>
  static bool At(const std::vector<T>& v, int i, T& out) {
    if (i < 0 || i >= static_cast<int>(v.size())) return false;
    out = v[i];
    return true;
  }
};
