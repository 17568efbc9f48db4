// Enemy stats by enemy id, wave level and difficulty.
#include <climits>
#include <cstdint>

#include "state/stats/SetDataEnemies.h"
#include "tests/state/state_test_support.h"

namespace {

using statetest::StateTest;

class EnemyStats : public StateTest {
 protected:
  SetDataEnemies enemy;
};

TEST_F(EnemyStats, StatsByEnemyLevelAndDifficulty) {
  struct Case {
    int id, level, mode;
    float sumAtk, sumHp, iHP, curArmor;
  };
  // Level 1 is the base, so hit points are (base + (level - 1) x growth) x factor. Enemy 0 at
  // level 5 on hard gets 200 + 4 x 162.5 = 850. Fractions are cut off, not rounded, and hit points
  // may go negative: 80 - 2 x 65 = -50.
  const Case cases[] = {
      {0, 1, 0, 55, 80, 65, 4},        // "SkeletonSword" at the first level
      {0, 0, 0, 55, 15, 65, 4},        // wave level 0: one growth step fewer
      {0, -1, 0, 55, -50, 65, 4},
      {0, 5, 1, 121, 850, 162.5f, 8},  // hard: attack x 2.2, hit points x 2.5 (base and growth)
      {8, 10, 2, 440, 13760, 640, 40}, // hell: x 4
      {8, 10, 0, 110, 3440, 160, 10},
      {10, 7, 1, 0, 625 + 237.5f * 6, 237.5f, 8},  // no attack, in every mode
      {84, 10, 0, 210, 33, 2.1f, 9},   // 15 + 9 x 2.1 = 33.9
      {84, 10, 1, 462, 84, 5.25f, 18}, // 37.5 + 9 x 5.25 = 84.75
      {86, 4, 2, 880, 61, 7.2f, 36},   // 40 + 3 x 7.2 = 61.6
      {63, 3, 0, 600, 123200, 1600, 40},
      {96, 1, 2, 400000, 280000, 6000, 160},
  };
  for (const auto& c : cases) {
    // The difficulty is a global that SetDataInfo reads, so it must be set before the call.
    GameManager::key_modeStage = c.mode;
    ASSERT_TRUE(enemy.SetDataInfo(c.id, c.level)) << c.id;
    EXPECT_EQ(enemy.sumAtk, c.sumAtk) << c.id << " level " << c.level << " mode " << c.mode;
    EXPECT_EQ(enemy.sumHp, c.sumHp) << c.id << " level " << c.level << " mode " << c.mode;
    // Scaled growth such as 1.8 x 4 may differ in its last bits, so this check allows a tiny
    // tolerance; the whole-number totals are compared exactly.
    EXPECT_FLOAT_EQ(enemy.iHP, c.iHP) << c.id << " level " << c.level << " mode " << c.mode;
    EXPECT_EQ(enemy.curArmor, c.curArmor) << c.id << " level " << c.level << " mode " << c.mode;
    EXPECT_EQ(enemy.sumArmor, 1) << c.id;
  }
}

TEST_F(EnemyStats, HardAttackFactorIsTheSinglePrecisionNearestTo2Point2) {
  GameManager::key_modeStage = 1;
  ASSERT_TRUE(enemy.SetDataInfo(0, 1));
  EXPECT_EQ(enemy.curAtk, 55.0f * 2.2f);
  // 2.2 has no exact binary form, so the exact comparison pins the float nearest to it. Hard uses
  // a different factor for each stat: 2.2 for attack, 2.5 for hit points and 2 for armour.
  EXPECT_EQ(enemy.dataMode[1], 2.2f);
  EXPECT_EQ(enemy.dataModeHp, (std::array<float, 3>{1, 2.5f, 4}));
  EXPECT_EQ(enemy.dataModeArmor, (std::array<float, 3>{1, 2, 4}));
}

TEST_F(EnemyStats, EveryEnemyFightsWithArmourOneInEveryMode) {
  for (int mode = 0; mode < 3; ++mode) {
    GameManager::key_modeStage = mode;
    for (int id = 0; id < 97; ++id) {
      for (int level : {0, 1, 30}) {
        ASSERT_TRUE(enemy.SetDataInfo(id, level));
        EXPECT_EQ(enemy.sumArmor, 1) << id << " mode " << mode;
        // A value that survives the trip through int32_t is a whole number. The cast is valid
        // because these levels keep every total far inside the 32-bit range.
        EXPECT_EQ(enemy.sumAtk, static_cast<float>(static_cast<int32_t>(enemy.sumAtk))) << id;
        EXPECT_EQ(enemy.sumHp, static_cast<float>(static_cast<int32_t>(enemy.sumHp))) << id;
      }
    }
  }
}

TEST_F(EnemyStats, IdOutsideTheRosterGivesZeroStats) {
  for (int id : {-1, 97, 1000, INT_MIN, INT_MAX}) {
    // Enemy 8 is loaded first so that leftovers would show. An unknown id clears attack, hit
    // points and growth, but armour stays at 1 even then.
    ASSERT_TRUE(enemy.SetDataInfo(8, 5));
    gk::LogCapture log;
    EXPECT_FALSE(enemy.SetDataInfo(id, 5)) << id;
    EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "is not in the roster")) << id;
    EXPECT_EQ(enemy.sumAtk, 0) << id;
    EXPECT_EQ(enemy.sumHp, 0) << id;
    EXPECT_EQ(enemy.iHP, 0) << id;
    EXPECT_EQ(enemy.sumArmor, 1) << id;
  }
}

TEST_F(EnemyStats, DifficultyOutsideTheFactorsReadsAsNormal) {
  for (int mode : {3, -1, INT_MAX}) {
    GameManager::key_modeStage = mode;
    gk::LogCapture log;
    // A bad difficulty is milder than a bad id: the call succeeds with factor 1 and a warning,
    // giving 80 + 65 = 145 hit points at level 2.
    ASSERT_TRUE(enemy.SetDataInfo(0, 2));
    EXPECT_TRUE(log.Contains(gk::LogLevel::Warning, "read as normal")) << mode;
    EXPECT_EQ(enemy.sumAtk, 55) << mode;
    EXPECT_EQ(enemy.sumHp, 145) << mode;
  }
}

TEST_F(EnemyStats, ExtremeLevelsSaturateInsteadOfOverflowing) {
  GameManager::key_modeStage = 2;
  gk::LogCapture log;
  // On hell this is 280000 + (INT_MAX - 1) x 6000, about 1.3e13. The lower extreme also matters
  // because level - 1 would itself overflow a 32-bit int at INT_MIN.
  ASSERT_TRUE(enemy.SetDataInfo(96, INT_MAX));
  EXPECT_EQ(enemy.sumHp, static_cast<float>(INT32_MAX));
  ASSERT_TRUE(enemy.SetDataInfo(96, INT_MIN));
  EXPECT_EQ(enemy.sumHp, static_cast<float>(INT32_MIN));
  EXPECT_TRUE(log.Contains(gk::LogLevel::Warning, "outside the 32-bit range"));
}

}  // namespace
