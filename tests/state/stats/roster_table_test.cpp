// The enemy roster: 97 kinds by enemy id, names and base stats.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "state/GameManager.h"
#include "state/stats/SetDataEnemies.h"
#include "tests/state/state_test_support.h"

namespace {

using GM = GameManager;

// The tables are parallel: one enemy is described by the same index in all six, so a missing or
// extra entry in one would shift its later values onto the wrong enemies. The other tests here
// index by id up to 96 and rely on this length.
TEST(Roster, EveryTableHasOneEntryPerEnemyId) {
  EXPECT_EQ(GM::nameMonster.size(), 97u);
  EXPECT_EQ(GM::HpEnemies.size(), 97u);
  EXPECT_EQ(GM::iHpEnemies.size(), 97u);
  EXPECT_EQ(GM::AttackEnemies.size(), 97u);
  EXPECT_EQ(GM::ArmorEnemies.size(), 97u);
  EXPECT_EQ(GM::stageUnlock.size(), 97u);
}

TEST(Roster, EntriesById) {
  struct Entry {
    int id;
    const char* name;
    float hp, ihp, attack, armor;
    int stageUnlock;
  };
  const Entry entries[] = {
      {0, "SkeletonSword", 80, 65, 55, 4, 0},       {2, "SkeletonRogue", 65, 65, 55, 4, 1},
      {8, "SkeletonKing", 2000, 160, 110, 10, 5},   {10, "TreasureGlobin", 250, 95, 0, 4, 5},
      {11, "Joker", 1000, 1000, 0, 4, 7},           {25, "GangA", 250, 105, 95, 9, 36},
      {30, "MachineBoss", 6000, 380, 380, 16, 23},  {41, "WaterDragon", 15000, 1000, 350, 9, 32},
      {42, "TreeFinalBoss", 28000, 800, 450, 14, 35}, {43, "TreeVines", 500, 70, 150, 5, 35},
      {44, "BlueMage", 150, 70, 85, 7, 14},         {49, "FogCreater", 120, 70, 95, 5, 39},
      {55, "Slime", 120, 65, 10, 5, 44},            {63, "Ocopus", 120000, 1600, 600, 40, 59},
      {64, "RepairSailor", 150, 50, 0, 6, 59},      {65, "Bucket", 80, 50, 0, 6, 49},
      {75, "Turtle", 400, 150, 230, 25, 64},        {77, "NagaPrince", 50000, 1050, 100000, 40, 68},
      {78, "NagaKing", 180000, 2500, 1500, 50, 71}, {79, "Shell", 1000, 200, 100000, 10, 63},
      {84, "GuardManArmor", 15, 2.1f, 210, 9, 74},  {85, "CenturionArmor", 20, 2.4f, 240, 9, 75},
      {86, "GuardFeteArmor", 10, 1.8f, 220, 9, 75}, {87, "OfficerArmor", 26, 3.6f, 220, 10, 75},
      {93, "ShadowWolf", 150, 135, 280, 2, 78},     {94, "BloodWolf", 220, 145, 900, 2, 78},
      {95, "WolfMarquis", 70000, 1500, 100000, 20, 83}, {96, "Marquis", 70000, 1500, 100000, 40, 83},
  };
  for (const auto& e : entries) {
    // The id doubles as the index into each table. The comparisons below are exact even for
    // fractional growth such as 2.1f, so the tables have to hold the same single-precision values
    // as these literals.
    const auto i = static_cast<size_t>(e.id);
    EXPECT_EQ(GM::nameMonster[i], e.name) << e.id;
    EXPECT_EQ(GM::HpEnemies[i], e.hp) << e.id;
    EXPECT_EQ(GM::iHpEnemies[i], e.ihp) << e.id;
    EXPECT_EQ(GM::AttackEnemies[i], e.attack) << e.id;
    EXPECT_EQ(GM::ArmorEnemies[i], e.armor) << e.id;
    EXPECT_EQ(GM::stageUnlock[i], e.stageUnlock) << e.id;
  }
}

TEST(Roster, LibraryUnlockStagesInIdOrder) {
  // The position in this list is the enemy id, and the stages do not rise steadily with it: index
  // 25 holds 36, between 14 and 13. Sorting the list would break the link to the ids.
  const std::vector<int> expected{
      0,  2,  1,  2,  3,  6,  4,  4,  5,  5,  5,  7,  8,  11, 12, 12, 12, 13, 13, 15, 13, 18, 13, 14, 14,
      36, 13, 18, 17, 20, 23, 24, 24, 25, 26, 27, 28, 30, 30, 31, 33, 32, 35, 35, 14, 37, 38, 38, 39, 39,
      41, 42, 43, 44, 47, 44, 48, 49, 50, 50, 52, 54, 56, 59, 59, 49, 50, 60, 61, 62, 62, 62, 62, 62, 63,
      64, 66, 68, 71, 63, 72, 72, 72, 73, 74, 75, 75, 75, 75, 75, 75, 76, 77, 78, 78, 83, 83};
  EXPECT_EQ(GM::stageUnlock, expected);
}

TEST(Roster, NamesAreDistinctAndFormAssetPaths) {
  // A set drops repeated strings, so it reaches 97 entries only when no two ids share a name.
  const std::set<std::string> names(GM::nameMonster.begin(), GM::nameMonster.end());
  EXPECT_EQ(names.size(), 97u);
  for (const auto& n : GM::nameMonster) {
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n.find_first_of(" /\"_"), std::string::npos) << n;
  }
}

TEST(Roster, OnlyTheFourHarmlessKindsHaveNoAttack) {
  std::vector<int> noAttack;
  // The size of the attack table bounds the index into the other three as well, which is valid
  // only while all the tables are equally long.
  for (size_t i = 0; i < GM::AttackEnemies.size(); ++i) {
    if (GM::AttackEnemies[i] == 0) noAttack.push_back(static_cast<int>(i));
    EXPECT_GT(GM::HpEnemies[i], 0) << i;
    EXPECT_GT(GM::iHpEnemies[i], 0) << i;
    EXPECT_GT(GM::ArmorEnemies[i], 0) << i;
  }
  // Ids are collected in ascending order, so the vector comparison fixes both which kinds have
  // zero attack and that no other kind does.
  EXPECT_EQ(noAttack, (std::vector<int>{10, 11, 64, 65}));
}

TEST(Roster, FirstEnemyAtTheFirstLevel) {
  // This test has no fixture to prepare the state, so it resets it itself. The expected figures
  // are the unscaled table values: level 1 adds no growth, giving 80 + 0 x 65 hit points.
  ResetGameState();
  SetDataEnemies enemy;
  ASSERT_TRUE(enemy.SetDataInfo(0, 1));
  EXPECT_EQ(enemy.sumHp, 80);
  EXPECT_EQ(enemy.sumAtk, 55);
}

}  // namespace
