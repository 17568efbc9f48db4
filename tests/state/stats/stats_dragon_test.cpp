// Dragon stats by type, star and level, for the player's dragons and an arena opponent's.
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>

#include "state/stats/SetDataDragon.h"
#include "tests/state/state_test_support.h"

namespace {

using DC = DataController;
using statetest::StateTest;

// Fixture with a small stat table of its own, so the expected numbers do not depend on the game's
// data. Rows exist only for type 0 at stars 0 and 1, type 3 at star 2 and type 4 at star 4; any
// other pair counts as a missing row.
class DragonStats : public StateTest {
 protected:
  SetDataDragon dragon;

  void SetUp() override {
    // The base setup runs first, and the stat rows are put in place on top of the state it leaves.
    StateTest::SetUp();
    DC::ListDragonStat = {
        DragonStat::Create(0, 0, 0, 51, 630, 100, 300, 4, 41),
        DragonStat::Create(1, 0, 1, 66, 819, 105, 300, 6, 53),
        DragonStat::Create(2, 3, 2, 80, 900, 120, 350, 7, 55),
        DragonStat::Create(3, 4, 4, 150, 2000, 140, 425, 12, 150),
    };
  }
};

TEST_F(DragonStats, StatsByTypeStarAndLevel) {
  struct Case {
    int type, star, level;
    float sumAtk, sumHp, range, radius, atkSpeed;
  };
  // Unlike enemies, dragons count growth from level 0: attack is base + level x growth, so type 3
  // at level 10 has 80 + 10 x 7 = 150. A negative level subtracts, as in 150 - 2 x 12 = 126.
  // Radius is range / 100.
  const Case cases[] = {
      {0, 0, 0, 51, 630, 300, 3, 100},      // level 0: the row itself
      {0, 0, 3, 63, 753, 300, 3, 100},      // three growth steps
      {0, 1, 1, 72, 872, 300, 3, 105},
      {3, 2, 10, 150, 1450, 350, 3.5f, 120},
      {4, 4, 25, 450, 5750, 425, 4.25f, 140},
      {4, 4, -2, 126, 1700, 425, 4.25f, 140},
  };
  for (const auto& c : cases) {
    const auto record = DragonInfo::Create(c.type, c.type, c.star, 0, c.level, 0, 1);
    ASSERT_TRUE(dragon.SetDataInfo(c.type, record)) << c.type << "/" << c.star << "/" << c.level;
    EXPECT_EQ(dragon.star, c.star);
    EXPECT_EQ(dragon.sumAtk, c.sumAtk) << c.type << "/" << c.star << "/" << c.level;
    EXPECT_EQ(dragon.sumHp, c.sumHp) << c.type << "/" << c.star << "/" << c.level;
    EXPECT_EQ(dragon.range, c.range);
    EXPECT_EQ(dragon.radius, c.radius);
    EXPECT_EQ(dragon.atkSpeed, c.atkSpeed);
  }
}

TEST_F(DragonStats, CaveShowsThePlayersOwnDragon) {
  // The list holds types 0 and 3 only, so type 3 sits at index 1 and has to be found by its
  // record, not by list position. Type 0 at star 1 and level 2 gives 66 + 2 x 6 = 78.
  DC::ListDragonInfo = {DragonInfo::Create(0, 0, 1, 0, 2, 0, 1), DragonInfo::Create(3, 3, 2, 0, 10, 0, 1)};
  ASSERT_TRUE(dragon.SetDataInfoUI(3));
  EXPECT_EQ(dragon.sumAtk, 150);
  EXPECT_EQ(dragon.sumHp, 1450);
  EXPECT_EQ(dragon.atkSpeed, 120);
  ASSERT_TRUE(dragon.SetDataInfoUI(0));
  EXPECT_EQ(dragon.sumAtk, 78);
}

TEST_F(DragonStats, MissingRecordOrRowGivesZeroStats) {
  DC::ListDragonInfo = {DragonInfo::Create(0, 0, 0, 0, 0, 0, 1)};
  struct Case {
    const char* name;
    std::function<bool(SetDataDragon&)> call;
    const char* warning;
  };
  const Case cases[] = {
      {"null record", [](SetDataDragon& d) { return d.SetDataInfo(0, std::shared_ptr<DragonInfo>{}); },
       "no dragon record"},
      {"star without a row",
       [](SetDataDragon& d) { return d.SetDataInfo(0, *DragonInfo::Create(0, 0, 9, 0, 3, 0, 1)); },
       "no stat row for dragon type 0 at star 9"},
      {"type without a row",
       [](SetDataDragon& d) { return d.SetDataInfo(7, *DragonInfo::Create(7, 7, 0, 0, 0, 0, 1)); },
       "no stat row for dragon type 7"},
      {"cave type the player lacks", [](SetDataDragon& d) { return d.SetDataInfoUI(2); }, "no dragon record"},
  };
  for (const auto& c : cases) {
    // A valid dragon is loaded before each failing call, leaving 162 attack and 2150 hit points.
    // The zeros checked below therefore show that a failure clears the old stats and does not just
    // leave them untouched.
    ASSERT_TRUE(dragon.SetDataInfo(4, *DragonInfo::Create(4, 4, 4, 0, 1, 0, 1)));
    gk::LogCapture log;
    EXPECT_FALSE(c.call(dragon)) << c.name;
    EXPECT_TRUE(log.Contains(gk::LogLevel::Warning, c.warning)) << c.name;
    EXPECT_EQ(dragon.sumAtk, 0) << c.name;
    EXPECT_EQ(dragon.sumHp, 0) << c.name;
    EXPECT_EQ(dragon.radius, 0) << c.name;
    EXPECT_EQ(dragon.atkSpeed, 0) << c.name;
  }
}

TEST_F(DragonStats, OpponentsBattleDragonFromItsSnapshot) {
  UserArenaData opponent;
  opponent.idDragonBattle = 3;
  // The null entry has to be passed over, and the first record of type 3 wins: level 4 gives 80 +
  // 4 x 7 = 108 attack. The later type 3 record at level 50 would give 430.
  opponent.ListDragonInfo = {nullptr, DragonInfo::Create(1, 0, 0, 0, 99, 0, 1), DragonInfo::Create(3, 3, 2, 0, 4, 0, 1),
                             DragonInfo::Create(9, 3, 2, 0, 50, 0, 1)};
  ASSERT_TRUE(dragon.SetDataInfoBot(opponent));
  EXPECT_EQ(dragon.star, 2);
  EXPECT_EQ(dragon.sumAtk, 108);
  EXPECT_EQ(dragon.sumHp, 1120);
  EXPECT_EQ(dragon.radius, 3.5f);

  struct Case {
    const char* name;
    int type;
    RecordList<DragonInfo> list;
    const char* warning;
  };
  // The warnings separate two failures: the snapshot has no record of the chosen type, or a record
  // exists but no stat row fits its type and star. Type 4 has a row, yet fails because the
  // snapshot lacks it.
  const Case broken[] = {
      {"type not in the snapshot", 4, {DragonInfo::Create(0, 0, 0, 0, 0, 0, 1)}, "no dragon of type 4"},
      {"type outside 0..4", 77, {DragonInfo::Create(0, 77, 0, 0, 0, 0, 1)}, "no stat row for dragon type 77"},
      {"star without a row", 0, {DragonInfo::Create(0, 0, -3, 0, 0, 0, 1)}, "no stat row"},
      {"no dragons at all", 0, {}, "no dragon of type 0"},
      {"only null entries", 0, {nullptr, nullptr}, "no dragon of type 0"},
  };
  for (const auto& c : broken) {
    opponent.idDragonBattle = c.type;
    opponent.ListDragonInfo = c.list;
    gk::LogCapture log;
    EXPECT_FALSE(dragon.SetDataInfoBot(opponent)) << c.name;
    EXPECT_TRUE(log.Contains(gk::LogLevel::Warning, c.warning)) << c.name;
    // An opponent's snapshot is outside input, so bad content is reported as a warning and must
    // not raise an error.
    EXPECT_EQ(log.Count(gk::LogLevel::Error), 0) << c.name;
    EXPECT_EQ(dragon.sumAtk, 0) << c.name;
    EXPECT_EQ(dragon.sumHp, 0) << c.name;
  }
}

TEST_F(DragonStats, ExtremeLevelSaturates) {
  gk::LogCapture log;
  // 150 + INT_MAX x 12 is about 2.6e10, far above what 32 bits hold. The result has to stop at the
  // limit, and the call still succeeds with a warning.
  ASSERT_TRUE(dragon.SetDataInfo(4, *DragonInfo::Create(4, 4, 4, 0, INT_MAX, 0, 1)));
  EXPECT_EQ(dragon.sumAtk, static_cast<float>(INT32_MAX));
  EXPECT_EQ(dragon.sumHp, static_cast<float>(INT32_MAX));
  EXPECT_TRUE(log.Contains(gk::LogLevel::Warning, "outside the 32-bit range"));
}

}  // namespace
