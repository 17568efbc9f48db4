// The checked wave lookups: stage 0's first battle, the next-wave icon, the period's set and map,
// and "no such wave" wherever a table ends.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "stage_tables/DataGamePlay.h"
#include "stage_tables/WaveLookups.h"

namespace {

// Runs the checked lookups on real stages and periods and just past their ends. A wave is playable
// when both its enemy row and its level exist, so the shorter table sets the limit in the campaign
// and in endless runs alike. Where there is no such wave or stage the answer is an empty optional,
// a null pointer or a count of zero. An unknown endless period is different: it falls back to the
// last set and logs a warning. Tests that expect messages capture the log case by case.
TEST(WaveLookups, StageZeroPlaysThreeWavesAtLevelsZeroOneFive) {
  EXPECT_EQ(WaveLookups::CampaignWaveRows(0), 3);
  EXPECT_EQ(WaveLookups::CampaignLevelEntries(0), 5);
  EXPECT_EQ(WaveLookups::CampaignPlayableWaves(0), 3);
  // IntTable1(10, 0) with round brackets is ten enemies of id 0; with braces it would be a row of
  // the two ids 10 and 0.
  const struct {
    int wave;
    IntTable1 enemies;
    int level;
  } cases[] = {{0, IntTable1(10, 0), 0}, {1, IntTable1(6, 0), 1}, {2, IntTable1(4, 3), 5}};
  for (const auto& c : cases) {
    const auto wave = WaveLookups::CampaignWave(0, c.wave);
    ASSERT_TRUE(wave.has_value()) << "wave " << c.wave;
    EXPECT_EQ(*wave->enemies, c.enemies);
    EXPECT_EQ(wave->level, c.level);
  }
  // Level entries 3 and 4 have no wave row: not a wave.
  EXPECT_FALSE(WaveLookups::CampaignWave(0, 3).has_value());
  EXPECT_FALSE(WaveLookups::CampaignWave(0, 4).has_value());
}

TEST(WaveLookups, PlayableWavesAreBoundedByBothTables) {
  // Either table can be the shorter one: stage 0 has three rows for five levels, stage 71 has 21
  // rows for 20 levels. The loop tests both sides of the limit, the last playable wave and the one
  // after it.
  const std::pair<int, int> cases[] = {{0, 3}, {1, 5}, {6, 8}, {71, 20}, {23, 18}, {83, 16}};
  for (auto [stage, waves] : cases) {
    EXPECT_EQ(WaveLookups::CampaignPlayableWaves(stage), waves) << "stage " << stage;
    EXPECT_TRUE(WaveLookups::CampaignWave(stage, waves - 1).has_value()) << "stage " << stage;
    EXPECT_FALSE(WaveLookups::CampaignWave(stage, waves).has_value()) << "stage " << stage;
  }
  // Stage 71's wave row 20 exists but has no level: never played.
  EXPECT_EQ(DataGamePlay::DataMonster[71].size(), 21u);
  EXPECT_FALSE(WaveLookups::CampaignWave(71, 20).has_value());
  for (int stage : {-1, 84, 1000}) {
    EXPECT_EQ(WaveLookups::CampaignPlayableWaves(stage), 0);
    EXPECT_FALSE(WaveLookups::CampaignWave(stage, 0).has_value());
    EXPECT_EQ(WaveLookups::StagePanelEnemies(stage), nullptr);
  }
  EXPECT_FALSE(WaveLookups::CampaignWave(5, -1).has_value());
}

TEST(WaveLookups, WavesToPlayCapsAStageTableThatAsksTooMuch) {
  struct Case {
    int stage, requested, played;
    bool logged;
  };
  // A request within the tables is kept without a message. One above them is cut to the limit and
  // logged, 21 to 20 in stage 71. A request for 0 waves plays the stage's full 11, and an unknown
  // stage plays none, both with an error.
  const Case cases[] = {{0, 3, 3, false}, {71, 20, 20, false}, {71, 21, 20, true},
                        {6, 11, 8, true}, {5, 4, 4, false},   {5, 0, 11, true},
                        {84, 10, 0, true}};
  for (const Case& c : cases) {
    // A fresh capture per case keeps the errors of earlier cases out of the count.
    gk::LogCapture log;
    EXPECT_EQ(WaveLookups::CampaignWavesToPlay(c.stage, c.requested), c.played)
        << "stage " << c.stage << " asks " << c.requested;
    EXPECT_EQ(log.Count(gk::LogLevel::Error), c.logged ? 1 : 0) << "stage " << c.stage;
  }
}

TEST(WaveLookups, NextWaveIconFollowsTheFirstTellingId) {
  // Expected icons are 3 for a goblin, 4 for a joker, 2 for a boss or cue, 1 for a rogue or
  // cut-purse and 0 for the rest. Among goblin, joker and cue the first in the row decides, but a
  // rogue gives way to a goblin behind it: {2, 10} shows 3, not 1.
  const struct {
    const char* what;
    IntTable1 row;
    int icon;
  } cases[] = {
      {"stage 5 wave 4: the goblin comes first", {10, 0, 0, 9, 1, 0, 9, 2, 6, 9, 0, 2}, 3},
      {"stage 1: rogues", {2, 0, 2, 0, 2, 0}, 1},
      {"stage 5's king alone", {8}, 0},
      {"stage 47's arc demon", {54}, 2},
      {"joker before goblin", {0, 11, 10}, 4},
      {"goblin before joker", {0, 10, 11}, 3},
      {"cue before goblin", {30, 10}, 2},
      {"rogue, then a goblin", {2, 10}, 3},
      {"cut-purse", {20, 16}, 1},
      {"naga king", {78}, 2},
      {"plain", {31, 32, 33}, 0},
      {"empty", {}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(WaveLookups::NextWaveIcon(c.row), c.icon) << c.what;
}

TEST(WaveLookups, CampaignNextWaveIconOnlyBeforeAWaveThatIsPlayed) {
  // The arguments are stage, current wave and waves in the run; the icon belongs to the row after
  // the current one.
  EXPECT_EQ(WaveLookups::CampaignNextWaveIcon(5, 3, 11), 3);  // row 4 opens with a goblin
  EXPECT_EQ(WaveLookups::CampaignNextWaveIcon(5, 9, 11), 0);  // the king's row
  EXPECT_FALSE(WaveLookups::CampaignNextWaveIcon(5, 10, 11).has_value());
  // A run of fewer waves than the tables hold has no icon after its own last wave.
  EXPECT_FALSE(WaveLookups::CampaignNextWaveIcon(5, 5, 6).has_value());
  // Nor does asking for more waves than the tables hold reach past them.
  EXPECT_FALSE(WaveLookups::CampaignNextWaveIcon(71, 19, 21).has_value());
  // The run asks for five waves but stage 0 can play three, so wave 2 is already the last.
  EXPECT_FALSE(WaveLookups::CampaignNextWaveIcon(0, 2, 5).has_value());
  EXPECT_EQ(WaveLookups::CampaignNextWaveIcon(47, 11, 13), 2);
  for (int w = 0; w < 4; ++w) EXPECT_EQ(WaveLookups::CampaignNextWaveIcon(1, w, 5), 1) << "wave " << w;
}

TEST(WaveLookups, PeriodSelectsSetAndMap) {
  const struct {
    int period, map;
    const IntTable2* set;
    bool warned;
  } cases[] = {{0, 27, &DataGamePlay::DataMonsterEndless0, false},
               {1, 42, &DataGamePlay::DataMonsterEndless1, false},
               {2, 54, &DataGamePlay::DataMonsterEndless2, false},
               {3, 54, &DataGamePlay::DataMonsterEndless2, true},
               {-1, 54, &DataGamePlay::DataMonsterEndless2, true}};
  for (const auto& c : cases) {
    gk::LogCapture log;
    EXPECT_EQ(WaveLookups::EndlessMapStage(c.period), c.map) << "period " << c.period;
    // Compares addresses, so the lookup must hand out the table itself and not an equal copy.
    EXPECT_EQ(&WaveLookups::EndlessWaveSet(c.period), c.set) << "period " << c.period;
    // For an unknown period the two calls above must leave one warning between them, not one each.
    EXPECT_EQ(log.Count(gk::LogLevel::Warning), c.warned ? 1 : 0) << "period " << c.period;
  }
}

TEST(WaveLookups, EndlessRunEndsWhereSetOrCurveEnds) {
  // Set 0 ends with its own 117 rows, at level 2700; the other sets have 120 rows and stop where
  // the curve ends, after 119 levels. Period 7 behaves as period 2.
  const struct {
    int period, playable, lastLevel;
  } cases[] = {{0, 117, 2700}, {1, 119, 2900}, {2, 119, 2900}, {7, 119, 2900}};
  for (const auto& c : cases) {
    SCOPED_TRACE("period " + std::to_string(c.period));
    EXPECT_EQ(WaveLookups::EndlessPlayableWaves(c.period), c.playable);
    const auto last = WaveLookups::EndlessWave(c.period, c.playable - 1);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->level, c.lastLevel);
    EXPECT_EQ(last->enemies->size(), 12u);
    EXPECT_FALSE(WaveLookups::EndlessWave(c.period, c.playable).has_value());
    EXPECT_FALSE(WaveLookups::EndlessWave(c.period, 1000).has_value());
    EXPECT_FALSE(WaveLookups::EndlessWave(c.period, -1).has_value());
    // The last playable wave announces no next one; the one before it does.
    EXPECT_FALSE(WaveLookups::EndlessNextWaveIcon(c.period, c.playable - 1).has_value());
    // Checks that there is an answer, not which icon it is: a plain row still gives 0, which
    // differs from no next wave.
    EXPECT_TRUE(WaveLookups::EndlessNextWaveIcon(c.period, c.playable - 2).has_value());
  }
  // Sets 1 and 2 hold a row 119 that no level reaches.
  EXPECT_EQ(DataGamePlay::DataMonsterEndless1.size(), 120u);
  EXPECT_FALSE(WaveLookups::EndlessWave(1, 119).has_value());
}

TEST(WaveLookups, EndlessWavesOpenAndAnnounceAsDesigned) {
  const auto first = WaveLookups::EndlessWave(0, 0);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first->enemies, IntTable1(12, 31));
  EXPECT_EQ(first->level, 10);
  EXPECT_EQ(WaveLookups::EndlessNextWaveIcon(0, 12), 3);  // wave 13 ends with a goblin
  EXPECT_EQ(WaveLookups::EndlessNextWaveIcon(1, 0), 1);   // wave 1: a cut-purse, no goblin
  EXPECT_EQ(WaveLookups::EndlessNextWaveIcon(2, 13), 3);  // wave 14 opens with a goblin
  // The same wave index gives the same level in every period.
  for (int w : {0, 48, 49, 116})
    EXPECT_EQ(WaveLookups::EndlessWave(0, w)->level, WaveLookups::EndlessWave(2, w)->level);
  // The level falls by 11 here, so code that walks the curve must not assume that it rises.
  EXPECT_EQ(WaveLookups::EndlessWave(1, 48)->level, 382);
  EXPECT_EQ(WaveLookups::EndlessWave(1, 49)->level, 371);
}

TEST(WaveLookups, SceneBossesFightAtTheirCueWaveLevels) {
  const std::pair<int, int> cases[] = {{30, 72}, {42, 108}, {62, 156}, {63, 180}};
  for (auto [boss, level] : cases) EXPECT_EQ(WaveLookups::SceneBossLevel(boss), level) << "boss " << boss;
  // Id 8 is a boss but not one of the four cues, so it has no scene level.
  EXPECT_FALSE(WaveLookups::SceneBossLevel(8).has_value());
}

TEST(WaveLookups, StagePanelShowsItsList) {
  const IntTable1* panel = WaveLookups::StagePanelEnemies(72);
  ASSERT_NE(panel, nullptr);
  // The extra brackets keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(*panel, (IntTable1{80, 81, 90}));
  for (int stage : {0, 1, 4, 48}) EXPECT_EQ(WaveLookups::StagePanelEnemies(stage)->size(), 1u) << stage;
}

}  // namespace
