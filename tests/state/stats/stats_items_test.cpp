// Sub-stat draws of new and re-rolled equipment items.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>

#include "platform/core/Random.h"
#include "state/stats/SetDataItems.h"
#include "tests/state/state_test_support.h"

namespace {

using statetest::StateTest;

// The main stats are handed in as rising numbers, so a stat copied from the wrong place shows up
// as a wrong value: strength is 1, dodge 8, attackspeed 11. Only attack varies, which lets a test
// build two definitions that differ in one stat.
std::shared_ptr<ItemInfo> Definition(float attack) {
  return ItemInfo::Create(3, 0, 11, 2, 5, "itemPic6", 1, 2, 3, 4, attack, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                          18);
}

// The defaulted comparison lets one EXPECT_EQ check all three kinds together.
struct Kinds {
  int a, b, c;
  bool operator==(const Kinds&) const = default;
};
Kinds KindsOf(const SetDataItems& s) { return {s.idSubStat, s.idSubStat2, s.idSubStat3}; }

class ItemRolls : public StateTest {
 protected:
  SetDataItems roller;
};

TEST_F(ItemRolls, NewRollerHoldsTheSevenKindsAndNoDraw) {
  EXPECT_EQ(roller.SubFollowType, (std::array<int, 7>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(KindsOf(roller), (Kinds{0, 0, 0}));
  EXPECT_TRUE(roller.listFake.empty());
}

TEST_F(ItemRolls, NewItemAndReRollDrawTheSameKindsWhateverTheDefinition) {
  for (int colour = 0; colour <= 5; ++colour) {
    for (uint64_t seed : {1u, 7u, 12345u, 99999u}) {
      SetDataItems fresh, other, reroll;
      // The generator is put back to the same seed before each of the three draws. Equal kinds
      // then mean that the draws took the same random numbers in the same order, and that attack
      // 10 or 99 had no influence.
      gk::Random::InitState(seed);
      fresh.RandomStatItem(Definition(10), colour);
      gk::Random::InitState(seed);
      other.RandomStatItem(Definition(99), colour);
      gk::Random::InitState(seed);
      reroll.RefreshSubItem(colour);
      EXPECT_EQ(KindsOf(fresh), KindsOf(reroll)) << "colour " << colour << " seed " << seed;
      EXPECT_EQ(KindsOf(fresh), KindsOf(other)) << "colour " << colour << " seed " << seed;
      EXPECT_EQ(fresh.listFake, reroll.listFake);
      EXPECT_EQ(reroll.colour, colour);
    }
  }
}

TEST_F(ItemRolls, KindsByColour) {
  std::set<int> firstKinds;
  // The seeds are fixed, so the run is repeatable, and 400 of them are plenty for each of the
  // seven kinds to come first at least once.
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    gk::Random::InitState(seed);
    // colour 1: only the first kind is drawn; the others keep the previous roll.
    roller.idSubStat2 = 40;
    // 40 and 41 lie outside the kinds 0 to 6, so a draw that wrote to these fields could not go
    // unnoticed.
    roller.idSubStat3 = 41;
    roller.RandomStatItem(Definition(1), 1);
    ASSERT_GE(roller.idSubStat, 0);
    ASSERT_LE(roller.idSubStat, 6);
    firstKinds.insert(roller.idSubStat);
    EXPECT_EQ(roller.idSubStat2, 40);
    EXPECT_EQ(roller.idSubStat3, 41);
    EXPECT_TRUE(roller.listFake.empty());

    // colour 2: first and third kind, different; the second is not drawn.
    roller.RandomStatItem(Definition(1), 2);
    EXPECT_NE(roller.idSubStat, roller.idSubStat3) << seed;
    EXPECT_GE(roller.idSubStat3, 0);
    EXPECT_LE(roller.idSubStat3, 6);
    // Still the 40 set before the colour 1 roll, as neither roll has touched the second kind.
    EXPECT_EQ(roller.idSubStat2, 40);
    // Seven kinds less the first one leave six.
    EXPECT_EQ(roller.listFake.size(), 6u);
    EXPECT_EQ(std::count(roller.listFake.begin(), roller.listFake.end(), roller.idSubStat), 0);

    // colour 3 and up: three different kinds; the second leaves the pool, the third stays in it.
    for (int colour : {3, 4, 5}) {
      roller.RefreshSubItem(colour);
      // The set drops duplicates and sorts, so its size proves the kinds differ and its two ends
      // are the lowest and highest kind.
      const std::set<int> kinds{roller.idSubStat, roller.idSubStat2, roller.idSubStat3};
      EXPECT_EQ(kinds.size(), 3u) << "colour " << colour << " seed " << seed;
      EXPECT_GE(*kinds.begin(), 0);
      EXPECT_LE(*kinds.rbegin(), 6);
      EXPECT_EQ(roller.listFake.size(), 5u);
      EXPECT_EQ(std::count(roller.listFake.begin(), roller.listFake.end(), roller.idSubStat2), 0);
      EXPECT_EQ(std::count(roller.listFake.begin(), roller.listFake.end(), roller.idSubStat3), 1);
    }
  }
  EXPECT_EQ(firstKinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6})) << "every kind can be drawn";
}

TEST_F(ItemRolls, ColourZeroOrLessDrawsNothing) {
  gk::Random::InitState(3);
  // A colour 5 roll first leaves three different kinds and a filled pool, so the checks below can
  // tell kept kinds from zeroed ones and an emptied pool from an untouched one.
  roller.RandomStatItem(Definition(1), 5);
  const Kinds before = KindsOf(roller);
  for (int colour : {0, -1}) {
    roller.RandomStatItem(Definition(1), colour);
    EXPECT_EQ(KindsOf(roller), before) << colour;
    EXPECT_TRUE(roller.listFake.empty()) << colour;
    roller.RefreshSubItem(colour);
    EXPECT_EQ(KindsOf(roller), before) << colour;
  }
}

TEST_F(ItemRolls, MainStatsComeFromTheDefinition) {
  // 5.5 has an exact float form, so the attack can be compared with plain equality.
  const auto def = Definition(5.5f);
  roller.RandomStatItem(def, 3);
  EXPECT_EQ(roller.itemInfo, def);
  EXPECT_EQ(roller.colour, 3);
  EXPECT_EQ(roller.strength, 1);
  EXPECT_EQ(roller.attack, 5.5f);
  EXPECT_EQ(roller.dodge, 8);
  EXPECT_EQ(roller.attackspeed, 11);

  // A re-roll keeps the definition and its stats.
  roller.RefreshSubItem(1);
  EXPECT_EQ(roller.itemInfo, def);
  EXPECT_EQ(roller.attack, 5.5f);

  gk::LogCapture log;
  // Rolling without a definition clears the stats of the previous item: attack falls from 5.5 to 0
  // and strength from 1 to 0.
  roller.RandomStatItem(nullptr, 4);
  EXPECT_TRUE(log.Contains(gk::LogLevel::Warning, "without a definition"));
  EXPECT_EQ(roller.itemInfo, nullptr);
  EXPECT_EQ(roller.attack, 0);
  EXPECT_EQ(roller.strength, 0);
  const std::set<int> kinds{roller.idSubStat, roller.idSubStat2, roller.idSubStat3};
  EXPECT_EQ(kinds.size(), 3u) << "the draw does not need the definition";
}

}  // namespace
