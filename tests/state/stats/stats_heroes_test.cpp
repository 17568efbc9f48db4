// The hero stat sheet: rows, levels, worn items and their sub-stats, attribute bonuses, skills, and
// the arena opponent's records with their faults.
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "state/stats/SetDataHeroes.h"
#include "tests/state/state_test_support.h"

namespace {

using DC = DataController;
using statetest::StateTest;

// [SECTION] Builders

struct Row {
  // Fields default to zero so that a test names only what it needs. The default classmaterial of 5
  // switches attribute bonuses off, which keeps strength, agility and intelligence from changing
  // the other totals.
  int attack = 0, hp = 0, armor = 0, attackspeed = 0, range = 0, iattack = 0, ihp = 0, classmaterial = 5;
};

std::shared_ptr<HeroStat> MakeRow(int cls, int kind, int tier, int star, const Row& r) {
  // The counter gives each row its own id. Rows are looked up by class, kind, tier and star, so
  // those four have to match the hero's record.
  static int id = 0;
  return HeroStat::Create(id++, cls, kind, tier, star, r.attack, r.hp, r.armor, r.attackspeed, r.range, 7, 150, 3,
                          r.iattack, r.ihp, r.classmaterial);
}

std::shared_ptr<HeroInfo> MakeHero(int cls, int kind, int tier, int star, int level,
                                   std::vector<int> skills = {0, 0, 0}) {
  static int id = 0;
  return HeroInfo::Create(id++, cls, kind, tier, star, level, 0, 1, std::move(skills));
}

// An item definition with only the given main and sub-stat columns set.
struct Def {
  // These three form the key that ties a worn item to its definition. MakeDef and MakeItem both
  // copy them from the same Def, so the pair matches.
  int type = 0, model = 0, grade = 0;
  float strength = 0, agile = 0, intelligent = 0, hp = 0, attack = 0, armor = 0, range = 0, dodge = 0, crit = 0,
        critdamage = 0, attackspeed = 0;
  float strengthSub = 0, agileSub = 0, intelligentSub = 0, hpSub = 0, attackSub = 0, armorSub = 0, critSub = 0;
};

std::shared_ptr<ItemInfo> MakeDef(const Def& d) {
  static int id = 0;
  return ItemInfo::Create(id++, d.type, d.model, d.grade, 1, "itemPic", d.strength, d.agile, d.intelligent, d.hp,
                          d.attack, d.armor, d.range, d.dodge, d.crit, d.critdamage, d.attackspeed, d.strengthSub,
                          d.agileSub, d.intelligentSub, d.hpSub, d.attackSub, d.armorSub, d.critSub);
}

std::shared_ptr<ItemController> MakeItem(const Def& d, int wearerCls, int wearerKind, int colour = 0, int sub1 = 0,
                                         int sub2 = 0, int sub3 = 0, int awake = 0) {
  // The item carries only its key, colour, sub-stat kinds, awakening and wearer; the stat amounts
  // stay in the definition. A wearer of -1, -1 means that nobody wears it.
  static int id = 0;
  return ItemController::Create(id++, d.type, d.model, d.grade, colour, wearerCls, wearerKind, 0, "itemPic", sub1,
                                sub2, sub3, awake);
}

// Powers of two per column, so that the sum of a sheet tells which columns were added.
Def PowerDef(int type, int model) {
  Def d;
  d.type = type;
  d.model = model;
  // All the columns together add up to 262143, well below 2^24, so float sums of them stay exact
  // and can be compared with EXPECT_EQ.
  d.strength = 1, d.agile = 2, d.intelligent = 4, d.hp = 8, d.attack = 16, d.armor = 32, d.range = 64;
  d.crit = 128, d.critdamage = 256, d.attackspeed = 512, d.dodge = 1024;
  d.strengthSub = 2048, d.agileSub = 4096, d.intelligentSub = 8192, d.hpSub = 16384, d.attackSub = 32768;
  d.armorSub = 65536, d.critSub = 131072;
  return d;
}

// Sum of the totals of a sheet computed over a zero row without attribute bonus.
float SheetSum(const SetDataHeroes& s) {
  // This works as a fingerprint only over a zero row with bonuses off; otherwise strength would
  // also raise hit points and the powers of two would mix. Radius is left out because it merely
  // repeats range.
  return s.sumStr + s.sumAgi + s.sumIntell + s.sumHp + s.sumAtk + s.sumArmor + s.range + s.crit + s.critDamage +
         s.atkSpeed;
}

class HeroStats : public StateTest {
 protected:
  SetDataHeroes sheet;

  // Adds the hero's record and a stat row under the same class, kind, tier and star, so the lookup
  // succeeds. Tests for missing or wrong rows push to the lists directly.
  void AddHero(int cls, int kind, int tier, int star, int level, const Row& row, std::vector<int> skills = {0, 0, 0}) {
    DC::ListHeroInfo.push_back(MakeHero(cls, kind, tier, star, level, std::move(skills)));
    DC::ListHeroStat.push_back(MakeRow(cls, kind, tier, star, row));
  }
  // Each call adds a definition as well as an item. Two items with the same type and model but
  // different stats therefore need different grades, or their definitions would share one key.
  void Wear(const Def& d, int cls, int kind, int colour = 0, int sub1 = 0, int sub2 = 0, int sub3 = 0, int awake = 0) {
    DC::ListItemInfo.push_back(MakeDef(d));
    DC::ItemBags.push_back(MakeItem(d, cls, kind, colour, sub1, sub2, sub3, awake));
  }
};

// [SECTION] Sheets of the player's heroes

struct SheetCase {
  const char* name;
  int cls, kind, tier, level;
  Row row;
  std::vector<Def> items;  // worn by (cls, kind)
  // Here atkSpecial is the attack from row and level alone, while sumAtk also includes items and
  // the attribute bonus.
  float sumAtk, sumHp, sumArmor, atkSpecial, range, atkSpeed;
};

Def Cat(int type, int model) {
  Def d;
  d.type = type;
  d.model = model;
  return d;
}
// The pointer to member selects which column to set, and since the Def is passed and returned by
// value, calls can be nested to set several columns.
Def With(Def d, float Def::*field, float v) {
  d.*field = v;
  return d;
}
Def Grade(Def d, int grade) {
  d.grade = grade;
  return d;
}

const Row kExampleRow{40, 200, 5, 100, 140, 6, 20, 0};

// Growth starts after level 1, so the worked example has 40 + 4 x 6 = 64 attack before items.
// Attack and hit points lose their fraction only at the end, so 99 + 0.9 gives 99, while armour is
// left unrounded.
const SheetCase kSheets[] = {
    // 8 strength: 4 % hit points; H = 30 + (200 + 4 x 20) = 310; 310 + 12.4 -> 322; 15 + 8 attack on 64.
    {"worked example", 0, 0, 2, 5, kExampleRow,
     {With(With(Cat(0, 11), &Def::hp, 30), &Def::attack, 15), With(With(Cat(1, 0), &Def::strength, 8), &Def::armor, 2)},
     87, 322, 7, 64, 140, 100},
    {"level 1 has the row's attack", 0, 0, 2, 1, kExampleRow, {}, 40, 200, 5, 40, 140, 100},
    {"tier-1 archer ignores what its kind wears", 1, 2, 1, 3, Row{50, 300, 4, 90, 300, 5, 10, 1},
     {With(Cat(0, 2), &Def::attack, 50)}, 60, 320, 4, 60, 300, 90},
    {"tier-2 archer counts it", 1, 2, 2, 3, Row{50, 300, 4, 90, 300, 5, 10, 1},
     {With(Cat(0, 2), &Def::attack, 50)}, 110, 320, 4, 60, 300, 90},
    {"attack of 99.9 is 99", 0, 0, 2, 1, Row{99, 100, 0, 100, 100, 0, 0, 5},
     {With(Cat(0, 2), &Def::attack, 0.9f), With(Cat(0, 10), &Def::hp, 0.9f)}, 99, 100, 0, 99, 100, 100},
    // In single precision 0.1 + 0.9 is 1, so 99 + 1 reaches 100 (a wider sum would stay below it).
    {"single-precision item sum", 0, 0, 2, 1, Row{99, 100, 0, 100, 100, 0, 0, 5},
     {With(Cat(0, 2), &Def::attack, 0.1f), With(Cat(0, 3), &Def::attack, 0.9f)}, 100, 100, 0, 99, 100, 100},
    {"category 7 reads as category 2", 0, 0, 2, 1, Row{10, 100, 1, 100, 100, 0, 0, 5},
     {With(Cat(7, 17), &Def::attack, 5)}, 15, 100, 1, 10, 100, 100},
    {"model 23 adds no main stat", 0, 0, 2, 1, Row{10, 100, 1, 100, 100, 0, 0, 5},
     {With(Cat(0, 23), &Def::attack, 5)}, 10, 100, 1, 10, 100, 100},
    {"armour keeps its fraction", 3, 1, 2, 2, Row{10, 100, 3, 100, 100, 1, 10, 5},
     {With(Cat(0, 10), &Def::armor, 2.5f)}, 11, 110, 5.5f, 11, 100, 100},
};

TEST_F(HeroStats, SheetsOfThePlayersHeroes) {
  for (const auto& c : kSheets) {
    // The record lists are global and AddHero and Wear append to them, so without a reset an
    // earlier case's heroes and items would still be there.
    ResetGameState();
    AddHero(c.cls, c.kind, c.tier, 0, c.level, c.row);
    for (const auto& d : c.items) Wear(d, c.cls, c.kind);
    // An unworn item and one worn by another kind never count.
    Wear(Grade(With(Cat(0, 2), &Def::attack, 1000), 77), -1, -1);
    // An attack of 1000 makes any leak into the total obvious. The distinct grades 77 and 78 keep
    // these decoys from sharing a definition key with the case's own items.
    Wear(Grade(With(Cat(0, 2), &Def::attack, 1000), 78), c.cls, c.kind + 1);
    ASSERT_TRUE(sheet.SetDataInfo(c.cls, c.kind, c.tier)) << c.name;
    EXPECT_EQ(sheet.sumAtk, c.sumAtk) << c.name;
    EXPECT_EQ(sheet.sumHp, c.sumHp) << c.name;
    EXPECT_EQ(sheet.sumArmor, c.sumArmor) << c.name;
    EXPECT_EQ(sheet.atkSpecial, c.atkSpecial) << c.name;
    EXPECT_EQ(sheet.range, c.range) << c.name;
    EXPECT_EQ(sheet.radius, c.range / 100.0f) << c.name;
    EXPECT_EQ(sheet.atkSpeed, c.atkSpeed) << c.name;
    EXPECT_EQ(sheet.classMaterial, c.row.classmaterial) << c.name;
  }
}

// For class 5 the player's path ignores the tier passed in and uses tier 2, so even tier 7 works.
// The row is then chosen by the star in that record: star 4 at level 3 gives 70 + 2 x 10 = 90
// attack before the item adds 6.
TEST_F(HeroStats, NamedHeroAlwaysUsesItsTierTwoRecordAndRow) {
  AddHero(5, 3, 0, 1, 9, Row{1, 1, 1, 1, 1, 1, 1, 5});  // a stray tier-0 form must not be read
  AddHero(5, 3, 2, 4, 3, Row{70, 500, 8, 110, 250, 10, 50, 5});
  DC::ListHeroStat.push_back(MakeRow(5, 3, 2, 0, Row{1, 1, 1, 1, 1, 1, 1, 5}));  // the wrong star
  Wear(With(Cat(2, 17), &Def::attack, 6), 5, 3);
  for (int tier : {0, 1, 2, 7}) {
    ASSERT_TRUE(sheet.SetDataInfo(5, 3, tier)) << tier;
    EXPECT_EQ(sheet.atkSpecial, 90) << tier;
    EXPECT_EQ(sheet.sumAtk, 96) << "named heroes always count their items; tier " << tier;
    EXPECT_EQ(sheet.sumHp, 600) << tier;
    EXPECT_EQ(sheet.range, 250) << tier;
  }
}

// classmaterial -> attack gain, range, attack speed, hit points for 10 strength, 20 agility and 30
// intelligence on a row of attack 100, hit points 1000, range 200 and attack speed 100.
TEST_F(HeroStats, AttributeBonusByClassMaterial) {
  struct Case {
    int classmaterial;
    float sumAtk, range, atkSpeed, sumHp;
  };
  // Class material 0 adds strength to attack, 1 and 4 add agility, 2 and 3 intelligence. Each
  // point of intelligence adds 0.3, 0.5 or 1 to range, so 30 points give 9, 15 or 30. Strength
  // raises hit points by half a percent per point. Values outside 0 to 4 give no bonus at all.
  const Case cases[] = {
      {0, 110, 209, 106, 1050}, {1, 120, 215, 106, 1050}, {2, 130, 230, 106, 1050}, {3, 130, 230, 106, 1050},
      {4, 120, 209, 106, 1050}, {5, 100, 200, 100, 1000}, {-1, 100, 200, 100, 1000},
  };
  for (const auto& c : cases) {
    ResetGameState();
    AddHero(2, 0, 2, 0, 1, Row{100, 1000, 0, 100, 200, 0, 0, c.classmaterial});
    // Two items are needed because none of the item rules counts all three attributes: category 0
    // model 8 counts agility and intelligence, and category 2 model 2 counts strength.
    Wear(With(With(Cat(0, 8), &Def::agile, 20), &Def::intelligent, 30), 2, 0);
    Wear(With(Cat(2, 2), &Def::strength, 10), 2, 0);
    ASSERT_TRUE(sheet.SetDataInfo(2, 0, 2));
    EXPECT_EQ(sheet.sumAtk, c.sumAtk) << c.classmaterial;
    EXPECT_EQ(sheet.range, c.range) << c.classmaterial;
    EXPECT_EQ(sheet.atkSpeed, c.atkSpeed) << c.classmaterial;
    EXPECT_EQ(sheet.sumHp, c.sumHp) << c.classmaterial;
    EXPECT_EQ(sheet.sumStr, 10) << c.classmaterial;
    EXPECT_EQ(sheet.sumAgi, 20) << c.classmaterial;
    EXPECT_EQ(sheet.sumIntell, 30) << c.classmaterial;
  }
}

TEST_F(HeroStats, IntelligenceRangeIsRoundedBeforeItIsAdded) {
  // 0.3 of range plus 5 x 0.3 from intelligence: one rounding per operation gives 0x1.ccccccp+0; a
  // fused multiply-add would give 0x1.cccccep+0.
  AddHero(0, 1, 2, 0, 1, Row{10, 10, 0, 0, 0, 0, 0, 0});
  Wear(With(Cat(0, 1), &Def::range, 0.3f), 0, 1);
  Wear(With(Cat(0, 5), &Def::intelligent, 5), 0, 1);
  ASSERT_TRUE(sheet.SetDataInfo(0, 1, 2));
  // The hexadecimal text shows every bit of the float, so a difference in the last place is
  // visible in the failure message.
  EXPECT_EQ(statetest::HexFloat(sheet.range), "0x1.ccccccp+0");
}

// Each model of each category adds exactly the columns the item rule lists.
TEST_F(HeroStats, MainStatColumnsByCategoryAndModel) {
  // Indexed as rule[model][category], with the column names separated by spaces. Only main stats
  // are listed here; sub-stats follow colour and awakening.
  const char* const rule[23][3] = {
      {"attack armor", "strength armor", "strength critdamage"},
      {"attack range", "agile armor", "hp range"},
      {"attack", "intelligent hp", "strength"},
      {"attack", "strength armor", "agile attack"},
      {"attack range", "strength armor", "agile critdamage"},
      {"intelligent", "strength hp armor", "agile"},
      {"attack crit", "agile armor", "intelligent"},
      {"attack", "agile attackspeed", "hp"},
      {"agile intelligent", "intelligent hp", "strength"},
      {"attack critdamage", "intelligent hp", "agile"},
      {"hp armor", "intelligent armor crit", "intelligent"},
      {"hp attack critdamage", "", "agile attack attackspeed"},
      {"attack range", "", "agile attackspeed"},
      {"attack armor range", "", "agile attack"},
      {"attack", "", "agile critdamage"},
      {"attack", "", "agile critdamage"},
      {"agile attack", "", "intelligent critdamage"},
      {"agile attack attackspeed", "", "attack"},
      {"intelligent", "", "attack armor"},
      {"intelligent attackspeed", "", "hp"},
      {"intelligent hp attackspeed", "", "attack"},
      {"agile attack critdamage", "", "attack attackspeed"},
      {"attack critdamage", "", "agile attack armor"},
  };
  const Def power = PowerDef(0, 0);
  // Turns a rule into the sum of its columns' powers of two. For model 11 in category 0, "hp
  // attack critdamage" becomes 8 + 16 + 256 = 280. An unknown word fails the test, so a typing
  // slip in the table cannot pass unnoticed.
  auto mask = [&](const std::string& columns) {
    float m = 0;
    std::istringstream in(columns);
    std::string c;
    while (in >> c) {
      if (c == "strength") m += power.strength;
      else if (c == "agile") m += power.agile;
      else if (c == "intelligent") m += power.intelligent;
      else if (c == "hp") m += power.hp;
      else if (c == "attack") m += power.attack;
      else if (c == "armor") m += power.armor;
      else if (c == "range") m += power.range;
      else if (c == "crit") m += power.crit;
      else if (c == "critdamage") m += power.critdamage;
      else if (c == "attackspeed") m += power.attackspeed;
      else ADD_FAILURE() << "column " << c;
    }
    return m;
  };
  // The item is worn at colour 0, where no sub-stat counts, so only main columns can reach the
  // sum. The state is reset on each call to leave exactly one hero and one item.
  auto sumFor = [&](int type, int model) {
    ResetGameState();
    AddHero(0, 0, 2, 0, 1, Row{});
    Wear(PowerDef(type, model), 0, 0);
    EXPECT_TRUE(sheet.SetDataInfo(0, 0, 2));
    return SheetSum(sheet);
  };
  for (int model = 0; model < 23; ++model) {
    for (int type = 0; type < 3; ++type) {
      EXPECT_EQ(sumFor(type, model), mask(rule[model][type])) << "category " << type << " model " << model;
    }
    EXPECT_EQ(sumFor(4, model), mask(rule[model][2])) << "category 4 reads as 2, model " << model;
    EXPECT_EQ(sumFor(-1, model), mask(rule[model][2])) << "category -1 reads as 2, model " << model;
  }
  // Valid models are 0 to 22. Anything outside adds nothing in any category, and the sheet is
  // still computed.
  for (int model : {23, 24, 1000, -1, INT_MIN}) {
    for (int type = 0; type < 3; ++type) EXPECT_EQ(sumFor(type, model), 0) << type << " " << model;
  }
}

// Sub-stat kinds 3 (hp), 4 (attack) and 6 (crit) in slots 1, 2 and 3, by colour and awakening.
TEST_F(HeroStats, SubStatsByColourAndAwakening) {
  struct Case {
    int colour, awake, sub1, sub2, sub3;
    const char* applied;  // kinds counted
  };
  // Slot 1 counts from colour 1, slot 2 from colour 3, and slot 3 from colour 2 but only when the
  // item is awakened. Thus colour 2 with awakening 1 counts kinds 3 and 6, or 16384 + 131072 =
  // 147456. Colours above 3 act like 3, and kinds outside 0 to 6 add nothing.
  const Case cases[] = {
      {0, 1, 3, 4, 6, ""},          {-1, 1, 3, 4, 6, ""},       {1, 0, 3, 4, 6, "3"},
      {1, 1, 3, 4, 6, "3"},         {2, 0, 3, 4, 6, "3"},       {2, 1, 3, 4, 6, "3 6"},
      {3, 0, 3, 4, 6, "3 4"},       {3, 1, 3, 4, 6, "3 4 6"},   {5, 4, 3, 4, 6, "3 4 6"},
      {9, 0, 3, 4, 6, "3 4"},       {1, 0, 0, 4, 6, "0"},       {1, 0, 1, 4, 6, "1"},
      {1, 0, 2, 4, 6, "2"},         {1, 0, 4, 3, 6, "4"},       {1, 0, 5, 3, 6, "5"},
      {1, 0, 6, 3, 4, "6"},         {3, 1, 7, -1, 1000, ""},    {3, 1, INT_MIN, 2, INT_MAX, "2"},
  };
  const Def power = PowerDef(1, 12);  // no main stats
  // The index is the sub-stat kind stored in the item, so this order is part of the rule: kind 0
  // is strength and kind 6 is crit.
  const float sub[7] = {power.strengthSub, power.agileSub, power.intelligentSub, power.hpSub,
                        power.attackSub,   power.armorSub, power.critSub};
  for (const auto& c : cases) {
    ResetGameState();
    AddHero(4, 1, 2, 0, 1, Row{});
    Wear(power, 4, 1, c.colour, c.sub1, c.sub2, c.sub3, c.awake);
    ASSERT_TRUE(sheet.SetDataInfo(4, 1, 2));
    float expected = 0;
    std::istringstream in(c.applied);
    int k;
    while (in >> k) expected += sub[k];
    EXPECT_EQ(SheetSum(sheet), expected) << "colour " << c.colour << " awake " << c.awake << " kinds " << c.sub1
                                         << "," << c.sub2 << "," << c.sub3;
  }
}

// [SECTION] Skills

TEST_F(HeroStats, SkillValuesByLevel) {
  struct Case {
    std::vector<int> levels;
    std::array<float, 3> values;
    std::array<int, 3> copied;
  };
  // A skill's value is the row's column for its level, here 100 x slot + level, so slot 2 at level
  // 10 gives 210. Level 0 means unlearned and yields 0, although slot 1's level-0 column holds
  // 100. Negative levels read as 0, and missing entries do too.
  const Case cases[] = {
      {{0, 3, 10}, {0, 103, 210}, {0, 3, 10}},
      {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}},
      {{11, 99, -2}, {10, 110, 0}, {10, 10, 0}},  // above 10 reads as 10
      {{INT_MAX, INT_MIN, 4}, {10, 0, 204}, {10, 0, 4}},
      {{}, {0, 0, 0}, {0, 0, 0}},                 // a record without levels
      {{5}, {5, 0, 0}, {5, 0, 0}},
      {{2, 2, 2, 9}, {2, 102, 202}, {2, 2, 2}},   // extra entries are ignored
  };
  for (const auto& c : cases) {
    ResetGameState();
    AddHero(3, 2, 2, 0, 1, Row{}, c.levels);
    for (int slot = 0; slot < 3; ++slot) {
      const float b = 100.0f * static_cast<float>(slot);
      // The last eleven arguments are the values for levels 0 to 10, which is why a higher level
      // has to be capped before it selects a column.
      DC::ListHeroSkill.push_back(HeroSkill::Create(slot, 3, 2, slot, b + 0, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6,
                                                    b + 7, b + 8, b + 9, b + 10));
    }
    ASSERT_TRUE(sheet.SetDataInfo(3, 2, 2));
    EXPECT_EQ(sheet.statSkill, c.values) << ::testing::PrintToString(c.levels);
    EXPECT_EQ(sheet.levelSkill, c.copied) << ::testing::PrintToString(c.levels);
  }
}

TEST_F(HeroStats, EverySkillEntryIsRewrittenForTheNextHero) {
  AddHero(0, 0, 2, 0, 1, Row{}, {5, 5, 5});
  AddHero(0, 1, 2, 0, 1, Row{}, {11, 11, 11});
  // Kind 2 has learned skills in slots 0 and 2 but no skill rows. Since the same sheet held 1, 2,
  // 3 just before, the zeros show that each slot is rewritten even when its lookup fails.
  AddHero(0, 2, 2, 0, 1, Row{}, {2, 0, 3});  // learned skills without rows
  for (int kind = 0; kind < 2; ++kind) {
    for (int slot = 0; slot < 3; ++slot) {
      const float v = kind == 0 ? 500.0f : 1.0f + static_cast<float>(slot);
      DC::ListHeroSkill.push_back(HeroSkill::Create(0, 0, kind, slot, v, v, v, v, v, v, v, v, v, v, v));
    }
  }
  ASSERT_TRUE(sheet.SetDataInfo(0, 0, 2));
  EXPECT_EQ(sheet.statSkill, (std::array<float, 3>{500, 500, 500}));
  ASSERT_TRUE(sheet.SetDataInfo(0, 1, 2));
  EXPECT_EQ(sheet.statSkill, (std::array<float, 3>{1, 2, 3}));
  gk::LogCapture log;
  // A missing skill row does not fail the sheet: the call returns true, the value is 0 and a
  // warning names the slot.
  ASSERT_TRUE(sheet.SetDataInfo(0, 2, 2));
  EXPECT_EQ(sheet.statSkill, (std::array<float, 3>{0, 0, 0}));
  EXPECT_TRUE(log.Contains("no skill row 0"));
  EXPECT_TRUE(log.Contains("no skill row 2"));
  EXPECT_FALSE(log.Contains("no skill row 1")) << "an unlearned skill needs no row";
}

// [SECTION] Missing records of the player

TEST_F(HeroStats, MissingHeroOrRowLeavesAnEmptySheet) {
  // This hero fills attack, crit and skills so that there is something to clear. At level 4 its
  // attack is 30 + 3 x 2 = 36, with one more point to come from each point of agility, of which it
  // has none.
  AddHero(1, 0, 2, 0, 4, Row{30, 300, 5, 100, 200, 2, 20, 1}, {1, 1, 1});
  DC::ListHeroSkill.push_back(HeroSkill::Create(0, 1, 0, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9));
  Wear(With(Cat(0, 6), &Def::crit, 5), 1, 0);
  DC::ListHeroInfo.push_back(MakeHero(1, 1, 2, 3, 1));  // no row at star 3

  auto expectEmpty = [&](const char* what) {
    EXPECT_EQ(sheet.sumAtk, 0) << what;
    EXPECT_EQ(sheet.sumHp, 0) << what;
    EXPECT_EQ(sheet.sumArmor, 0) << what;
    EXPECT_EQ(sheet.range, 0) << what;
    EXPECT_EQ(sheet.radius, 0) << what;
    EXPECT_EQ(sheet.atkSpeed, 0) << what;
    EXPECT_EQ(sheet.atkSpecial, 0) << what;
    EXPECT_EQ(sheet.crit, 0) << what;
    EXPECT_EQ(sheet.statSkill, (std::array<float, 3>{})) << what;
    EXPECT_EQ(sheet.levelSkill, (std::array<int, 3>{})) << what;
  };
  ASSERT_TRUE(sheet.SetDataInfo(1, 0, 2));
  ASSERT_EQ(sheet.sumAtk, 36);
  {
    gk::LogCapture log;
    EXPECT_FALSE(sheet.SetDataInfo(1, 4, 2));
    EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "no hero record (1, 4, 2)"));
    expectEmpty("no hero");
  }
  // The full hero is loaded again because the failed call before left the sheet empty; without
  // this the second failure would prove nothing about clearing.
  ASSERT_TRUE(sheet.SetDataInfo(1, 0, 2));
  {
    gk::LogCapture log;
    EXPECT_FALSE(sheet.SetDataInfo(1, 1, 2));
    EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "no stat row"));
    expectEmpty("no row");
  }
}

TEST_F(HeroStats, ItemWithoutDefinitionIsSkipped) {
  AddHero(2, 3, 2, 0, 1, Row{10, 100, 0, 100, 100, 0, 0, 5});
  Wear(With(Cat(0, 2), &Def::attack, 4), 2, 3);
  // Grade 1 makes the key differ from the defined item of the same type and model, so the lookup
  // has to match the grade too.
  DC::ItemBags.push_back(MakeItem(Grade(With(Cat(0, 2), &Def::attack, 99), 1), 2, 3));  // definition never added
  DC::ItemBags.push_back(nullptr);
  // This valid item comes after the undefined one and the null entry. The total of 10 + 4 + 6 = 20
  // shows that the loop goes on past both.
  Wear(Grade(With(Cat(0, 2), &Def::attack, 6), 2), 2, 3);
  gk::LogCapture log;
  ASSERT_TRUE(sheet.SetDataInfo(2, 3, 2));
  EXPECT_EQ(sheet.sumAtk, 20);
  EXPECT_TRUE(log.Contains("names no item definition"));
}

// [SECTION] Arena opponent

class OpponentStats : public HeroStats {
 protected:
  // Only the opponent's heroes and items live in these lists. Stat rows, skill rows and item
  // definitions are shared tables in DataController, used for both sides.
  RecordList<HeroInfo> heroes;
  RecordList<ItemController> items;

  void AddRowAndSkills(int cls, int kind, int tier, int star, const Row& row) {
    DC::ListHeroStat.push_back(MakeRow(cls, kind, tier, star, row));
    for (int slot = 0; slot < 3; ++slot) {
      // Column values are 10 x (slot + 1) + level, so a value tells both its slot and its level:
      // slot 1 at level 2 gives 22.
      const float v = 10.0f * static_cast<float>(slot + 1);
      DC::ListHeroSkill.push_back(HeroSkill::Create(0, cls, kind, slot, 0, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6,
                                                    v + 7, v + 8, v + 9, v + 10));
    }
  }
  void OpponentWears(const Def& d, int cls, int kind, int colour = 0, int sub1 = 0) {
    DC::ListItemInfo.push_back(MakeDef(d));
    items.push_back(MakeItem(d, cls, kind, colour, sub1));
  }
};

TEST_F(OpponentStats, ReadsTheOpponentsListsNotThePlayers) {
  AddHero(0, 3, 2, 0, 1, Row{20, 200, 2, 100, 150, 3, 30, 0});  // the player's own form and row
  Wear(With(Cat(0, 2), &Def::attack, 500), 0, 3);                // the player's own item
  heroes.push_back(MakeHero(0, 3, 2, 0, 6, {2, 0, 1}));
  // If this level 99 record were used, attack before items would be 20 + 98 x 3 = 314 instead of
  // 20 + 5 x 3 = 35.
  heroes.push_back(MakeHero(0, 3, 2, 0, 99));  // a later duplicate: the first one counts
  for (int s = 0; s < 3; ++s) {
    DC::ListHeroSkill.push_back(HeroSkill::Create(0, 0, 3, s, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  }
  OpponentWears(With(With(Cat(1, 0), &Def::strength, 4), &Def::armor, 1), 0, 3);
  // SetDataInfoBot takes no lists of its own, so the opponent's items and heroes have to be handed
  // over before it is called.
  sheet.SetAllListBot(items, heroes);
  ASSERT_TRUE(sheet.SetDataInfoBot(0, 3, 2));
  EXPECT_EQ(sheet.atkSpecial, 35);
  EXPECT_EQ(sheet.sumAtk, 39);
  EXPECT_EQ(sheet.sumHp, 357);  // (200 + 150) x 1.02
  EXPECT_EQ(sheet.sumArmor, 3);
  EXPECT_EQ(sheet.statSkill, (std::array<float, 3>{2, 0, 1}));

  // The player's path still reads the player's lists.
  ASSERT_TRUE(sheet.SetDataInfo(0, 3, 2));
  // 20 from the level 1 row plus the player's own item of 500. Setting the opponent's lists must
  // not redirect SetDataInfo.
  EXPECT_EQ(sheet.sumAtk, 520);
}

TEST_F(OpponentStats, NamedHeroTierIsTakenAsGiven) {
  AddRowAndSkills(5, 0, 0, 0, Row{11, 110, 0, 100, 100, 0, 0, 5});
  AddRowAndSkills(5, 0, 2, 0, Row{22, 220, 0, 100, 100, 0, 0, 5});
  // Both tiers are present, so each result shows which one was read: 11 + 3 = 14 for tier 0 and 22
  // + 3 = 25 for tier 2. The player's path would use tier 2 for both.
  heroes = {MakeHero(5, 0, 0, 0, 1), MakeHero(5, 0, 2, 0, 1)};
  OpponentWears(With(Cat(0, 2), &Def::attack, 3), 5, 0);
  sheet.SetAllListBot(items, heroes);
  ASSERT_TRUE(sheet.SetDataInfoBot(5, 0, 0));
  EXPECT_EQ(sheet.sumAtk, 14) << "tier-0 record and row, items counted for family 5";
  ASSERT_TRUE(sheet.SetDataInfoBot(5, 0, 2));
  EXPECT_EQ(sheet.sumAtk, 25);
}

TEST_F(OpponentStats, KeepsTheRecordsAfterTheSnapshotIsReplaced) {
  AddRowAndSkills(1, 1, 2, 0, Row{40, 400, 0, 100, 100, 4, 0, 5});
  auto competitor = std::make_shared<GetDataEnemiesArenaServer>();
  competitor->userData.ListHeroInfo = {MakeHero(1, 1, 2, 0, 2)};
  DC::DataCompetitor = competitor;
  sheet.SetAllListBot(competitor->userData.ItemBags, competitor->userData.ListHeroInfo);
  // Raising the level after the handover changes the result: 40 + 2 x 4 = 48 instead of 44 at
  // level 2.
  competitor->userData.ListHeroInfo[0]->level = 3;  // the records are shared, not copied
  // Both owners of the snapshot are released, so the sheet has to keep its own hold on the records
  // rather than refer to the snapshot's lists.
  competitor.reset();
  DC::DataCompetitor.reset();
  ASSERT_TRUE(sheet.SetDataInfoBot(1, 1, 2));
  EXPECT_EQ(sheet.atkSpecial, 48);
}

// Broken opponent records: each case names what is wrong, whether the hero still computes, the
// attack it gets, and a fragment of the warning.
TEST_F(OpponentStats, BrokenRecordsAreSkippedWithAWarning) {
  struct Case {
    const char* name;
    std::function<void(RecordList<HeroInfo>&, RecordList<ItemController>&)> damage;
    bool computed;
    float sumAtk;
    const char* warning;
  };
  // The intact hero has 40 + 2 x 5 = 50 attack, plus 8 from the item and 2 from its sub-stat, so
  // 60 means the fault cost nothing. An invalid sub-stat kind loses just the 2 and gives 58. Only
  // a missing hero or stat row stops the computation.
  const Case cases[] = {
      {"hero missing", [](auto& h, auto&) { h.clear(); }, false, 0, "no hero record (2, 2, 2); skipped"},
      {"hero only at another tier", [](auto& h, auto&) { h[0]->tier = 1; }, false, 0, "no hero record"},
      {"no row at the hero's star", [](auto& h, auto&) { h[0]->star = 42; }, false, 0, "no stat row"},
      {"null entries", [](auto& h, auto& i) { h.insert(h.begin(), nullptr); i.insert(i.begin(), nullptr); }, true, 60,
       nullptr},
      {"item of an unknown model",
       [](auto&, auto& i) { i.push_back(ItemController::Create(90, 0, 999, 0, 5, 2, 2, 0, "x", 4, 4, 4, 9)); }, true,
       60, "names no item definition (0, 999, 0)"},
      {"item of a negative category",
       [](auto&, auto& i) { i.push_back(ItemController::Create(91, -7, 2, 0, 0, 2, 2, 0, "x", 0, 0, 0, 0)); }, true,
       60, "names no item definition (-7, 2, 0)"},
      {"sub-stat kinds out of range", [](auto&, auto& i) { i[0]->idSubStat = 77, i[0]->colour = 99; }, true, 58,
       nullptr},
      {"skill levels missing", [](auto& h, auto&) { h[0]->levelSkill.clear(); }, true, 60, "no level for skill 0"},
      {"skill levels far above 10", [](auto& h, auto&) { h[0]->levelSkill = {1000, -1000, 11}; }, true, 60,
       "read as 10"},
      {"level far above the cap", [](auto& h, auto&) { h[0]->level = INT_MAX; }, true,
       static_cast<float>(INT32_MAX), "outside the 32-bit range"},
      {"level far below zero", [](auto& h, auto&) { h[0]->level = INT_MIN; }, true, static_cast<float>(INT32_MIN),
       "outside the 32-bit range"},
  };
  for (const auto& c : cases) {
    ResetGameState();
    // ResetGameState clears the global state, but these two lists belong to the fixture and have
    // to be emptied separately.
    heroes.clear();
    items.clear();
    AddRowAndSkills(2, 2, 2, 1, Row{40, 300, 2, 100, 220, 5, 25, 5});
    heroes.push_back(MakeHero(2, 2, 2, 1, 3, {1, 2, 3}));
    // attack 8 main + sub-stat kind 4 (attack) 2 at colour 1
    OpponentWears(With(With(Cat(0, 2), &Def::attack, 8), &Def::attackSub, 2), 2, 2, 1, 4);
    // The damage is done before the handover so that inserted nulls, extra items and cleared lists
    // are all part of what the sheet receives.
    c.damage(heroes, items);
    sheet.SetAllListBot(items, heroes);
    gk::LogCapture log;
    EXPECT_EQ(sheet.SetDataInfoBot(2, 2, 2), c.computed) << c.name;
    EXPECT_EQ(sheet.sumAtk, c.sumAtk) << c.name;
    // A null warning marks faults that are passed over without a particular message being
    // required, such as null entries.
    if (c.warning != nullptr) {
      EXPECT_TRUE(log.Contains(gk::LogLevel::Warning, c.warning)) << c.name;
    }
    EXPECT_EQ(log.Count(gk::LogLevel::Error), 0) << c.name << ": outside input warns, it is not our fault";
    if (!c.computed) {
      EXPECT_EQ(sheet.sumHp, 0) << c.name;
      EXPECT_EQ(sheet.statSkill, (std::array<float, 3>{})) << c.name;
    }
  }
}

}  // namespace
