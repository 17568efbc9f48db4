// The campaign wave tables against their designed outline: shapes, totals, the enemies of every
// stage and chapter, bosses and cues, goblins and jokers, the level curve and the stage panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "stage_tables/DataGamePlay.h"
#include "tests/stage_tables/waves_outline.h"

namespace {

// Holds the campaign's enemy rows and levels to the outline header and to counts written here.
// Both tables are indexed by stage, 0 to 83, and then by wave: one gives a row of enemy ids, the
// other a level entry of one number. One-enemy rows are mostly judged apart from mixed rows, and
// ids 10 and 11, the goblin and the joker, are set aside where a stage's regular kinds matter. A
// stage number divided by 12 gives its chapter. The tests pass nothing to one another and can run
// in any order.
const IntTable3& Waves() { return DataGamePlay::DataMonster; }
const IntTable3& Levels() { return DataGamePlay::DataLevelMonster; }

// The one-enemy list wins over the list of special lengths, and the stage's usual length is the
// fallback for waves that neither list names.
int RowLength(const StageOutline& o, int wave) {
  for (auto [w, id] : o.oneEnemy)
    if (w == wave) return 1;
  for (auto [w, len] : o.lengths)
    if (w == wave) return len;
  return o.length;
}

// Skips one-enemy rows, so a boss that comes alone is not among the result. Goblins and jokers
// stay in, and callers drop them where needed.
std::set<int> MultiIds(int stage) {
  std::set<int> ids;
  for (const auto& row : Waves()[stage])
    if (row.size() > 1) ids.insert(row.begin(), row.end());
  return ids;
}

// Unlike MultiIds this keeps one-enemy rows, so a panel id counts as sent even when its enemy
// comes alone.
std::set<int> AllIds(int stage) {
  std::set<int> ids;
  for (const auto& row : Waves()[stage]) ids.insert(row.begin(), row.end());
  return ids;
}

// Occurrences of an id over a range of stages.
int CountOf(int id, int firstStage, int lastStage) {
  // Counts enemies, not rows: an id standing twice in a row adds two. The last stage is included.
  int n = 0;
  for (int s = firstStage; s <= lastStage; ++s)
    for (const auto& row : Waves()[s]) n += static_cast<int>(std::count(row.begin(), row.end(), id));
  return n;
}

// Hit points of each kind at level 1 and per level, as the enemy stat calculator grows them.
const std::map<int, std::pair<float, float>>& HitPoints() {
  static const std::map<int, std::pair<float, float>> hp = [] {
    // The position is the enemy id, so an entry put in or left out shifts the later ones to the
    // wrong kind. The first number is the hit points at level 1, the second the gain per level: id
    // 8 has 2000 + 9 * 160 = 3440 at level 10.
    const float table[97][2] = {
        {80, 65}, {80, 65}, {65, 65}, {250, 85}, {100, 65}, {220, 75}, {120, 70},
        {150, 75}, {2000, 160}, {100, 70}, {250, 95}, {1000, 1000}, {3500, 190},
        {4000, 280}, {100, 70}, {100, 70}, {150, 70}, {100, 70}, {100, 70},
        {120, 75}, {180, 80}, {180, 85}, {80, 65}, {2000, 220}, {250, 95},
        {250, 105}, {550, 120}, {650, 140}, {650, 120}, {650, 120}, {6000, 380},
        {120, 70}, {120, 70}, {250, 80}, {6000, 250}, {300, 85}, {250, 85},
        {120, 70}, {250, 90}, {80, 65}, {80, 65}, {15000, 1000}, {28000, 800},
        {500, 70}, {150, 70}, {150, 85}, {180, 85}, {8000, 300}, {250, 95},
        {120, 70}, {10000, 300}, {200, 100}, {350, 110}, {15000, 700}, {40000, 1200},
        {120, 65}, {150, 75}, {160, 90}, {150, 90}, {300, 130}, {200, 105},
        {250, 105}, {20000, 500}, {120000, 1600}, {150, 50}, {80, 50}, {10000, 350},
        {350, 110}, {300, 100}, {250, 85}, {250, 85}, {250, 85}, {250, 85},
        {420, 180}, {380, 140}, {400, 150}, {500, 250}, {50000, 1050}, {180000, 2500},
        {1000, 200}, {350, 85}, {450, 95}, {300, 70}, {400, 80}, {15, 2.1},
        {20, 2.4}, {10, 1.8}, {26, 3.6}, {250, 50}, {50000, 1200}, {300, 60},
        {450, 160}, {400, 130}, {150, 135}, {220, 145}, {70000, 1500}, {70000, 1500},
    };
    std::map<int, std::pair<float, float>> m;
    for (int i = 0; i < 97; ++i) m[i] = {table[i][0], table[i][1]};
    return m;
  }();
  return hp;
}

TEST(CampaignWaves, EveryStageHasTheOutlinedShape) {
  const auto& outlines = StageOutlines();
  ASSERT_EQ(Waves().size(), 84u);
  ASSERT_EQ(Levels().size(), 84u);
  ASSERT_EQ(outlines.size(), 84u);
  for (int s = 0; s < 84; ++s) {
    SCOPED_TRACE("stage " + std::to_string(s));
    const StageOutline& o = outlines[s];
    ASSERT_EQ(static_cast<int>(Waves()[s].size()), o.waveRows);
    ASSERT_EQ(static_cast<int>(Levels()[s].size()), o.levelEntries);
    for (int w = 0; w < o.waveRows; ++w) EXPECT_EQ(static_cast<int>(Waves()[s][w].size()), RowLength(o, w)) << "wave " << w;
    for (const auto& entry : Levels()[s]) EXPECT_EQ(entry.size(), 1u);
    // Equality works both ways: a kind the outline does not name fails, and so does a named kind
    // that is missing from the mixed rows.
    EXPECT_EQ(MultiIds(s), std::set<int>(o.ids.begin(), o.ids.end()));
    for (auto [w, id] : o.oneEnemy) {
      ASSERT_EQ(Waves()[s][w].size(), 1u) << "wave " << w;
      EXPECT_EQ(Waves()[s][w][0], id) << "wave " << w;
    }
    // The loop above looks just at the waves the outline names; an unnamed one-enemy row shows up
    // as a higher count here.
    int ones = 0;
    for (const auto& row : Waves()[s]) ones += row.size() == 1;
    EXPECT_EQ(ones, static_cast<int>(o.oneEnemy.size()));
  }
}

TEST(CampaignWaves, TotalsMatchTheDesign) {
  int rows = 0, levels = 0, ids = 0, rowsOf12 = 0, oneEnemy = 0, monoRows = 0;
  std::set<IntTable1> distinct;
  size_t fewestWaves = 99, mostWaves = 0, shortest = 99, longest = 0;
  for (int s = 0; s < 84; ++s) {
    fewestWaves = std::min(fewestWaves, Waves()[s].size());
    mostWaves = std::max(mostWaves, Waves()[s].size());
    levels += static_cast<int>(Levels()[s].size());
    for (const auto& row : Waves()[s]) {
      ++rows;
      ids += static_cast<int>(row.size());
      rowsOf12 += row.size() == 12;
      oneEnemy += row.size() == 1;
      // A row of one would trivially repeat its first id, so it is left out here and counted in
      // oneEnemy.
      monoRows += row.size() > 1 && std::all_of(row.begin(), row.end(), [&](int id) { return id == row[0]; });
      shortest = std::min(shortest, row.size());
      longest = std::max(longest, row.size());
      distinct.insert(row);
      for (int id : row) {
        EXPECT_GE(id, 0);
        EXPECT_LE(id, 96);
      }
    }
  }
  EXPECT_EQ(rows, 1160);
  EXPECT_EQ(levels, 1165);
  EXPECT_EQ(ids, 14191);
  EXPECT_EQ(rowsOf12, 953);
  EXPECT_EQ(oneEnemy, 18);
  EXPECT_EQ(monoRows, 58);
  EXPECT_EQ(distinct.size(), 935u);
  EXPECT_EQ(fewestWaves, 3u);
  EXPECT_EQ(mostWaves, 21u);
  EXPECT_EQ(shortest, 1u);
  EXPECT_EQ(longest, 24u);
}

TEST(CampaignWaves, WholeStagesGivenByHandAreExact) {
  for (const auto& [stage, rows] : FixedStages()) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    ASSERT_EQ(Waves()[stage].size(), rows.size());
    for (size_t w = 0; w < rows.size(); ++w)
      EXPECT_EQ(Waves()[stage][w], IntTable1(rows[w].begin(), rows[w].end())) << "wave " << w;
  }
}

TEST(CampaignWaves, StageEnemiesBelongToTheirChapter) {
  // Per chapter: the kinds its rows with several enemies may hold (goblin and joker everywhere).
  const std::vector<std::set<int>> chapter = {
      {0, 1, 2, 3, 4, 5, 6, 7, 9, 13},
      {9, 14, 15, 16, 18, 19, 20, 21, 22, 24, 26, 27, 28, 29},
      {31, 32, 33, 35, 36, 37, 38, 39, 40, 41},
      {15, 16, 19, 20, 21, 24, 25, 44, 45, 46, 48, 49, 50, 51, 52},
      {16, 56, 57, 58, 59, 60, 61},
      {37, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 78, 79},
      {80, 81, 82, 84, 85, 86, 87, 88, 90, 91, 92, 93, 94, 95}};
  for (int s = 0; s < 84; ++s) {
    // One-enemy rows are not looked at, which is why cue 30 may close stage 23 without standing in
    // the list of chapter 1. The lists are a limit, not a demand: a listed kind that is absent
    // does not fail.
    for (int id : MultiIds(s)) {
      if (id == 10 || id == 11) continue;
      EXPECT_TRUE(chapter[s / 12].count(id)) << "stage " << s << " sends " << id;
    }
  }
}

TEST(CampaignWaves, RareEnemiesComeOnlyWhereDesigned) {
  struct Case {
    int id, firstStage, lastStage, count;
  };
  // A range narrower than 0 to 83 leaves the other stages open: 16 is counted in chapter 4 alone,
  // as chapters 1 and 3 may hold it too.
  const Case cases[] = {
      {13, 0, 83, 1},   // the worm, once
      {41, 0, 83, 1},   // the water dragon, once
      {50, 36, 47, 1},  // the red shadow demon, once in its chapter
      {16, 48, 59, 1},  // one cut-purse among the sailors
      {79, 60, 71, 3},  // shells, three times
      {78, 0, 83, 2},   // the naga king: alone at the start of stage 71 and once inside it
  };
  for (const Case& c : cases) EXPECT_EQ(CountOf(c.id, c.firstStage, c.lastStage), c.count) << "id " << c.id;
  EXPECT_EQ(Waves()[11].back()[0], 13);
  EXPECT_EQ(std::count(Waves()[32][4].begin(), Waves()[32][4].end(), 41), 1);
  EXPECT_EQ(std::count(Waves()[71][10].begin(), Waves()[71][10].end(), 78), 1);
}

TEST(CampaignWaves, CueWavesWakeTheSceneBossesAtTheirLevels) {
  struct Case {
    int stage, cue, level;
  };
  const Case cases[] = {{23, 30, 72}, {35, 42, 108}, {56, 62, 156}, {59, 63, 180}};
  for (const Case& c : cases) {
    ASSERT_GE(Levels()[c.stage].size(), 18u);
    EXPECT_EQ(Waves()[c.stage][17], IntTable1{c.cue});
    EXPECT_EQ(Waves()[c.stage].size(), 18u) << "the cue closes its stage";
    // Row and level share the index, so cue 30 fights at 72, the value the scene boss lookup must
    // return as well.
    EXPECT_EQ(Levels()[c.stage][17][0], c.level);
    // A cue id stands nowhere else.
    int seen = 0;
    // The count takes in the row checked above, so 1 means that no other row holds the cue.
    for (int s = 0; s < 84; ++s)
      for (const auto& row : Waves()[s]) seen += static_cast<int>(std::count(row.begin(), row.end(), c.cue));
    EXPECT_EQ(seen, 1) << "cue " << c.cue;
  }
}

TEST(CampaignWaves, TreasureGoblinsAndJokers) {
  int goblinStages = 0, goblins = 0, goblinsFirst = 0, jokerStages = 0, jokerLongStages = 0;
  std::map<int, int> goblinsByWave;
  for (int s = 0; s < 84; ++s) {
    int g = 0, j = 0;
    for (size_t w = 0; w < Waves()[s].size(); ++w) {
      const auto& row = Waves()[s][w];
      const int n = static_cast<int>(std::count(row.begin(), row.end(), 10));
      g += n;
      goblinsByWave[static_cast<int>(w)] += n;
      goblinsFirst += row[0] == 10;
      j += static_cast<int>(std::count(row.begin(), row.end(), 11));
    }
    if (g > 0) {
      ++goblinStages;
      EXPECT_LE(g, 4) << "stage " << s;
    }
    if (j > 0) {
      ++jokerStages;
      jokerLongStages += Waves()[s].size() >= 15;
      EXPECT_LE(j, 2) << "stage " << s;
    }
    goblins += g;
  }
  EXPECT_EQ(goblinStages, 73);
  EXPECT_EQ(goblins, 137);
  EXPECT_EQ(goblinsFirst, 75);
  EXPECT_EQ(jokerStages, 25);
  // Doubling avoids a fraction: of 25 joker stages at least 13 must be long, as 2 * 13 = 26 passes
  // and 24 does not.
  EXPECT_GT(2 * jokerLongStages, jokerStages) << "jokers come mostly in the long stages";
  // Compares by goblin count, since map pairs would otherwise be ordered by wave index first. On a
  // tie the earlier wave is taken.
  const auto mostOften = std::max_element(goblinsByWave.begin(), goblinsByWave.end(),
                                          [](auto a, auto b) { return a.second < b.second; });
  EXPECT_TRUE(mostOften->first == 3 || mostOften->first == 4) << "wave " << mostOften->first;
}

TEST(CampaignWaves, UniformRowLengthsOfWholeStages) {
  const std::pair<int, size_t> cases[] = {{78, 24}, {81, 24}, {82, 24}, {72, 7}, {66, 10}};
  for (auto [stage, length] : cases)
    for (const auto& row : Waves()[stage]) EXPECT_EQ(row.size(), length) << "stage " << stage;
}

TEST(CampaignWaves, RowPatternsAndLengthsByStage) {
  int triplets = 0;
  std::set<int> longRows;  // stages with rows of 13 to 15
  for (int s = 0; s < 84; ++s) {
    for (const auto& row : Waves()[s]) {
      if (row.size() >= 13 && row.size() <= 15) longRows.insert(s);
      // Fewer than six ids do not show the pattern twice, and testing the size first makes sure
      // row[1] exists. Rows that start with two equal ids are skipped because a row of a single
      // kind would otherwise pass as the pattern.
      if (row.size() < 6 || row[0] == row[1]) continue;
      bool triplet = true;
      // Slots 0, 3, 6 and so on hold the lead, the others the fill: {5, 2, 2, 5, 2, 2} passes and
      // {5, 2, 5, 2, 5, 2} fails at slot 2. The length need not divide by three.
      for (size_t i = 0; i < row.size(); ++i) triplet &= row[i] == (i % 3 == 0 ? row[0] : row[1]);
      triplets += triplet;
    }
  }
  EXPECT_GE(triplets, 50) << "rows of the lead-fill-fill pattern";
  EXPECT_EQ(longRows, (std::set<int>{7, 8, 9, 10, 11, 22, 40, 46, 52, 55}));
  // Wave rows and level entries differ in four stages only.
  std::set<int> uneven;
  for (int s = 0; s < 84; ++s)
    if (Waves()[s].size() != Levels()[s].size()) uneven.insert(s);
  EXPECT_EQ(uneven, (std::set<int>{0, 1, 6, 71}));
  // From chapter 1 on, each group of three stages opens with its shortest.
  for (int s = 12; s < 84; s += 3)
    EXPECT_LT(Waves()[s].size(), std::min(Waves()[s + 1].size(), Waves()[s + 2].size())) << "stage " << s;
}

TEST(CampaignWaves, OneEnemyWavesCloseTheirStageButFour) {
  std::set<int> early;
  // The inner bound w + 1 < size leaves out the last row and, unlike size - 1, does not wrap
  // around for a stage without rows.
  for (int s = 0; s < 84; ++s)
    for (size_t w = 0; w + 1 < Waves()[s].size(); ++w)
      if (Waves()[s][w].size() == 1) early.insert(s);
  EXPECT_EQ(early, (std::set<int>{68, 71, 74, 77}));
}

TEST(CampaignWaves, LevelsAreExactlyTheDesignedCurves) {
  for (int s = 0; s < 84; ++s) {
    std::vector<int> got;
    for (const auto& entry : Levels()[s]) got.push_back(entry[0]);
    EXPECT_EQ(got, StageLevels()[s]) << "stage " << s;
  }
}

TEST(CampaignWaves, LevelsNeverFallAndRiseWithTheChapter) {
  struct Chapter {
    int firstLow, firstHigh, lastLow, lastHigh, maxStep;
  };
  const Chapter chapters[7] = {{0, 2, 5, 50, 7},     {1, 3, 38, 72, 8},    {1, 3, 60, 108, 12},
                               {3, 4, 80, 122, 16},  {4, 6, 92, 180, 20},  {4, 6, 115, 260, 25},
                               {4, 6, 95, 260, 25}};
  for (int s = 0; s < 84; ++s) {
    SCOPED_TRACE("stage " + std::to_string(s));
    const auto& lv = Levels()[s];
    const Chapter& c = chapters[s / 12];
    for (size_t w = 1; w < lv.size(); ++w) {
      const int step = lv[w][0] - lv[w - 1][0];
      // The one plateau of the campaign: the third wave of stage 1 keeps the level of the second.
      if (s == 1 && w == 2) {
        EXPECT_EQ(step, 0);
      } else {
        EXPECT_GT(step, 0) << "wave " << w;
      }
      EXPECT_LE(step, c.maxStep) << "wave " << w;
    }
    EXPECT_GE(lv.front()[0], c.firstLow);
    EXPECT_LE(lv.front()[0], c.firstHigh);
    if (s < 12 && s != 1) EXPECT_EQ(lv.front()[0], 0);
    // Takes the last wave that has both a row and a level, not the last entry. Stage 0 has three
    // rows and five entries, so index 2 is read, which is level 5, the chapter's lower limit.
    const int last = lv[std::min(Waves()[s].size(), lv.size()) - 1][0];
    EXPECT_GE(last, c.lastLow);
    EXPECT_LE(last, c.lastHigh);
    for (const auto& entry : lv) {
      EXPECT_GE(entry[0], 0);
      EXPECT_LE(entry[0], 260);
    }
  }
  // The long chapter-5 stages end at 115, 160 and 260, short to long.
  for (int s = 60; s < 72; ++s) {
    const auto& lv = Levels()[s];
    const int last = lv[std::min(Waves()[s].size(), lv.size()) - 1][0];
    EXPECT_EQ(last, (s % 3 == 0) ? 115 : (s % 3 == 1) ? 160 : 260) << "stage " << s;
  }
}

TEST(CampaignWaves, OneEnemyWavesRiseAboveTheWaveBefore) {
  for (int s = 0; s < 84; ++s) {
    // Starts at 1 because the first wave has no level before it; a one-enemy wave that opens a
    // stage is passed over.
    for (size_t w = 1; w < Waves()[s].size(); ++w) {
      if (Waves()[s][w].size() != 1) continue;
      const int rise = Levels()[s][w][0] - Levels()[s][w - 1][0];
      EXPECT_GE(rise, 2) << "stage " << s << " wave " << w;
      EXPECT_LE(rise, 25) << "stage " << s << " wave " << w;
    }
  }
}

TEST(CampaignWaves, StagePanelsListTheDesignedEnemies) {
  const IntTable2& panel = DataGamePlay::DataMonsterStage;
  ASSERT_EQ(panel.size(), 84u);
  std::map<size_t, int> byLength;
  std::map<int, std::set<int>> unsent;  // stage -> panel ids that no wave row holds
  for (int s = 0; s < 84; ++s) {
    const auto& want = StageOutlines()[s].panel;
    EXPECT_EQ(panel[s], IntTable1(want.begin(), want.end())) << "stage " << s;
    ++byLength[panel[s].size()];
    const std::set<int> sent = AllIds(s);
    // A stage gets a key in unsent just when an id is missing, so stages in agreement leave no
    // empty sets to upset the comparison below.
    for (int id : panel[s])
      if (!sent.count(id)) unsent[s].insert(id);
  }
  EXPECT_EQ(byLength, (std::map<size_t, int>{{1, 4}, {2, 3}, {3, 7}, {4, 10}, {5, 60}}));
  std::map<int, std::set<int>> want = {{13, {17}}, {18, {17}}, {38, {48}}, {50, {59}},
                                       {72, {90}}, {73, {90}}, {74, {90}}, {75, {86}},
                                       {78, {92}}, {81, {93}}, {82, {88}}};
  // Adds seven stages to the eleven listed above, which gives the 18 counted at the end.
  for (int s = 63; s <= 71; ++s)
    if (s != 67 && s != 68) want[s] = {79};
  EXPECT_EQ(unsent, want);
  EXPECT_EQ(unsent.size(), 18u);
}

// The design rules the generator follows: within a stage the waves harden. The later half of a
// stage's mixed waves brings more hit points than the earlier half, wave levels included, and the
// toughest regular kind of a stage of three kinds or more stays out of its opening wave.
TEST(CampaignWaves, WavesHardenWithinEveryStage) {
  const auto& hp = HitPoints();
  // Hit points at level 10, so growth weighs in as well as the start: id 3 gives 250 + 9 * 85 =
  // 1015, id 0 gives 80 + 9 * 65 = 665.
  auto toughness = [&](int id) { return hp.at(id).first + 9 * hp.at(id).second; };
  for (int s = 0; s < 84; ++s) {
    SCOPED_TRACE("stage " + std::to_string(s));
    std::vector<double> total;
    std::vector<const IntTable1*> mixed;
    // A wave needs both a row and a level to be weighed, so the last row of stage 71, which has no
    // level, stays out.
    for (size_t w = 0; w < Waves()[s].size() && w < Levels()[s].size(); ++w) {
      const auto& row = Waves()[s][w];
      if (row.size() == 1) continue;
      const int level = Levels()[s][w][0];
      double t = 0;
      // Level 1 gives the base value and level 0 one step less: the ten enemies of id 0 that open
      // stage 0 make 10 * (80 - 65) = 150.
      for (int id : row) t += hp.at(id).first + hp.at(id).second * (level - 1);
      total.push_back(t);
      mixed.push_back(&row);
    }
    // With an odd count the middle wave falls into the later half. Stage 0 totals 150, 480 and
    // 2360, so half is 1 and the averages are 150 and 1420. Since half is a divisor, a stage needs
    // at least two mixed waves.
    const size_t half = total.size() / 2;
    double early = 0, late = 0;
    for (size_t i = 0; i < total.size(); ++i) (i < half ? early : late) += total[i];
    EXPECT_GT(late / static_cast<double>(total.size() - half), early / static_cast<double>(half));

    std::set<int> kinds = MultiIds(s);
    // Left in, the joker with 1000 + 9 * 1000 = 10000 would outrank regular kinds.
    kinds.erase(10);
    kinds.erase(11);
    if (kinds.size() < 3) continue;
    const int toughest = *std::max_element(kinds.begin(), kinds.end(),
                                           [&](int a, int b) { return toughness(a) < toughness(b); });
    // The front of mixed is the first row with several enemies, which is not wave 0 when a lone
    // boss opens the stage. On equal toughness the lower id is the one tested.
    EXPECT_EQ(std::count(mixed.front()->begin(), mixed.front()->end(), toughest), 0) << "id " << toughest;
  }
}

}  // namespace
