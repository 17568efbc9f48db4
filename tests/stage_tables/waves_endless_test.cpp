// The three endless wave sets and their shared level curve against the designed mix: shapes, the
// curve, each kind's first and last wave and count, goblins, repeated blocks and the borrowed waves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "stage_tables/DataGamePlay.h"
#include "tests/stage_tables/waves_outline.h"

namespace {

// Tests the endless tables by wave index: a period picks one of three sets of rows, any number
// other than 0 and 1 giving the last set, while a single level curve serves all three. Kinds are
// checked by their first wave, last wave and total, and other tests then pin down goblin waves,
// repeated blocks and hand-written rows. The list of kinds is shared by two tests and leaves out
// the enemies that set 2 borrows from set 1, which are checked on their own.
const IntTable2& Set(int period) {
  switch (period) {
    case 0: return DataGamePlay::DataMonsterEndless0;
    case 1: return DataGamePlay::DataMonsterEndless1;
    default: return DataGamePlay::DataMonsterEndless2;
  }
}

const IntTable1& Curve() { return DataGamePlay::DataLevelMonsterEndless; }

int Count(const IntTable1& row, int id) { return static_cast<int>(std::count(row.begin(), row.end(), id)); }

TEST(EndlessWaves, SetsHoldTwelveEnemiesPerRow) {
  const size_t rows[3] = {117, 120, 120};
  for (int p = 0; p < 3; ++p) {
    ASSERT_EQ(Set(p).size(), rows[p]) << "set " << p;
    for (size_t w = 0; w < rows[p]; ++w) {
      ASSERT_EQ(Set(p)[w].size(), 12u) << "set " << p << " wave " << w;
      for (int id : Set(p)[w]) {
        EXPECT_GE(id, 10);
        EXPECT_LE(id, 61);
        // The endless spawner skips these; no row may hold them.
        EXPECT_TRUE(id != 13 && id != 30 && id != 41 && id != 42);
      }
    }
  }
  // One entry per wave: enough for the 117 rows of set 0, one short of the 120 rows of sets 1 and
  // 2.
  ASSERT_EQ(Curve().size(), 119u);
}

TEST(EndlessWaves, LevelCurveIsExactAndStepsAsDesigned) {
  EXPECT_EQ(Curve(), IntTable1(EndlessLevels().begin(), EndlessLevels().end()));
  struct Segment {
    int from, to, minStep, maxStep;
  };
  // A segment starts from a known level, so its first step is the one into from + 1. The step from
  // 48 to 49 lies in no segment because the level drops there, from 382 to 371. Counting back from
  // 2900 at wave 118, nine steps of 100 give 2000 at wave 109 and nineteen of 50 give 1050 at wave
  // 90.
  const Segment segments[] = {{0, 30, 3, 9},    {30, 48, 8, 22},    {49, 67, 7, 16},
                              {67, 88, 20, 20}, {88, 90, 25, 25},   {90, 109, 50, 50},
                              {109, 118, 100, 100}};
  for (const Segment& seg : segments) {
    for (int w = seg.from + 1; w <= seg.to; ++w) {
      const int step = Curve()[w] - Curve()[w - 1];
      EXPECT_GE(step, seg.minStep) << "wave " << w;
      EXPECT_LE(step, seg.maxStep) << "wave " << w;
    }
  }
  EXPECT_EQ(Curve()[48], 382);
  EXPECT_EQ(Curve()[49], 371);
  EXPECT_EQ(Curve().front(), 10);
  EXPECT_EQ(Curve().back(), 2900);
}

// Waves count from 0, and count adds up enemies, not the waves that hold them.
struct Mix {
  int set, id, first, last, count;
};

// The counts fill the sets: those of set 0 add up to 1404 = 117 * 12. Those of set 2 reach 1381 of
// 1440, and the missing 59 are the borrowed enemies. A change to one row therefore moves two
// counts here.
const std::vector<Mix>& Mixes() {
  static const std::vector<Mix> mixes = {
      {0, 31, 0, 116, 537},   {0, 32, 1, 115, 450},   {0, 33, 5, 116, 158},   {0, 35, 14, 116, 230},
      {0, 36, 60, 116, 23},   {0, 10, 13, 87, 6},     {1, 20, 0, 114, 59},    {1, 25, 0, 113, 88},
      {1, 16, 1, 114, 78},    {1, 19, 1, 114, 63},    {1, 24, 1, 114, 92},    {1, 44, 2, 118, 70},
      {1, 21, 10, 112, 62},   {1, 45, 10, 119, 273},  {1, 46, 15, 119, 225},  {1, 49, 25, 119, 186},
      {1, 48, 26, 118, 123},  {1, 51, 54, 119, 72},   {1, 52, 64, 119, 40},   {1, 15, 71, 107, 3},
      {1, 10, 14, 89, 6},     {2, 56, 0, 119, 330},   {2, 57, 1, 119, 405},   {2, 58, 10, 119, 291},
      {2, 59, 21, 119, 73},   {2, 60, 31, 119, 146},  {2, 61, 60, 119, 130},  {2, 10, 14, 89, 6},
  };
  return mixes;
}

TEST(EndlessWaves, EachKindComesAndGoesAsDesigned) {
  for (const Mix& m : Mixes()) {
    SCOPED_TRACE("set " + std::to_string(m.set) + " id " + std::to_string(m.id));
    const IntTable2& set = Set(m.set);
    // Starts at -1 because 0 is a real wave index; a kind that is absent keeps -1 and fails.
    int first = -1, last = -1, count = 0;
    for (int w = 0; w < static_cast<int>(set.size()); ++w) {
      const int n = Count(set[w], m.id);
      if (n > 0) {
        if (first < 0) first = w;
        last = w;
      }
      count += n;
    }
    EXPECT_EQ(first, m.first);
    EXPECT_EQ(last, m.last);
    EXPECT_EQ(count, m.count);
  }
}

TEST(EndlessWaves, SetsHoldNoOtherKinds) {
  const std::set<int> townFog = {16, 19, 20, 21, 24, 25, 44, 48, 49};
  for (int p = 0; p < 3; ++p) {
    std::set<int> want;
    for (const Mix& m : Mixes())
      if (m.set == p) want.insert(m.id);
    if (p == 2) want.insert(townFog.begin(), townFog.end());
    std::set<int> got;
    for (const auto& row : Set(p)) got.insert(row.begin(), row.end());
    EXPECT_EQ(got, want) << "set " << p;
  }
}

TEST(EndlessWaves, TreasureGoblinOnceInItsWavesOnly) {
  const std::vector<int> waves[3] = {{13, 28, 42, 57, 72, 87}, {14, 29, 44, 59, 74, 89}, {14, 29, 44, 59, 74, 89}};
  for (int p = 0; p < 3; ++p)
    for (int w = 0; w < static_cast<int>(Set(p).size()); ++w) {
      const bool goblinWave = std::count(waves[p].begin(), waves[p].end(), w) > 0;
      EXPECT_EQ(Count(Set(p)[w], 10), goblinWave ? 1 : 0) << "set " << p << " wave " << w;
    }
}

TEST(EndlessWaves, LaterWavesRepeatEarlierBlocks) {
  struct Block {
    int set, start, source, rows;
  };
  // Rows start to start + rows - 1 must equal those from source on: the first block says that
  // waves 29 to 31 repeat waves 0 to 2, in the same order of ids.
  const Block blocks[] = {{0, 29, 0, 3},   {0, 33, 4, 7},   {0, 73, 43, 16}, {0, 102, 88, 14},
                          {1, 105, 90, 15}, {2, 70, 65, 4}, {2, 105, 90, 7}, {2, 114, 99, 6}};
  for (const Block& b : blocks)
    for (int k = 0; k < b.rows; ++k)
      EXPECT_EQ(Set(b.set)[b.start + k], Set(b.set)[b.source + k])
          << "set " << b.set << " wave " << b.start + k;
  for (int w = 40; w <= 44; ++w) EXPECT_EQ(Set(2)[w], Set(1)[w]) << "wave " << w;
}

TEST(EndlessWaves, SailorsBorrowTownAndFogWavesOnlyAt40To44) {
  const std::set<int> townFog = {16, 19, 20, 21, 24, 25, 44, 48, 49};
  int borrowed = 0, wavesWithCutPurse = 0;
  std::set<int> kinds;
  for (int w = 0; w < 120; ++w) {
    for (int id : Set(2)[w]) {
      if (!townFog.count(id)) continue;
      EXPECT_TRUE(w >= 40 && w <= 44) << "wave " << w;
      ++borrowed;
      kinds.insert(id);
    }
    wavesWithCutPurse += Count(Set(2)[w], 16) > 0;
  }
  // Five waves of twelve make 60 enemies, and the goblin of wave 44 takes one of those places.
  EXPECT_EQ(borrowed, 59);
  EXPECT_EQ(kinds, townFog);
  EXPECT_EQ(wavesWithCutPurse, 3);
  for (int w = 40; w <= 44; ++w)
    for (int id : Set(2)[w]) EXPECT_TRUE(townFog.count(id) || id == 10) << "wave " << w;
}

TEST(EndlessWaves, TownLeadsThenFogDemonsAloneInSetOne) {
  const std::set<int> town = {15, 16, 19, 20, 21, 24, 25};
  for (int w = 0; w <= 9; ++w) {
    int n = 0;
    // A comparison adds 0 or 1, so n counts town enemies; above 6 of 12 means a true majority.
    for (int id : Set(1)[w]) n += town.count(id) > 0;
    EXPECT_GT(n, 6) << "wave " << w;
  }
  const std::set<int> fogDemons = {45, 46, 48};
  // No exception for the goblin is needed, as its waves 29 and 44 lie outside this range.
  for (int w = 30; w <= 39; ++w)
    for (int id : Set(1)[w]) EXPECT_TRUE(fogDemons.count(id)) << "wave " << w << " id " << id;
  int cutPurseWaves = 0;
  for (const auto& row : Set(1)) cutPurseWaves += Count(row, 16) > 0;
  EXPECT_EQ(cutPurseWaves, 37);
}

TEST(EndlessWaves, RowsGivenByHandAreExact) {
  for (const EndlessRow& r : FixedEndlessRows()) {
    SCOPED_TRACE("set " + std::to_string(r.set) + " wave " + std::to_string(r.wave));
    EXPECT_EQ(Set(r.set)[r.wave], IntTable1(r.ids.begin(), r.ids.end()));
    // A negative level marks a row past the end of the curve, such as wave 119 of sets 1 and 2.
    if (r.level < 0) {
      EXPECT_GE(r.wave, static_cast<int>(Curve().size()));
    } else {
      EXPECT_EQ(Curve()[r.wave], r.level);
    }
  }
}

}  // namespace
