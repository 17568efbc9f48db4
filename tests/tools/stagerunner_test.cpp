// The stage runner: a stage played twice with the same seed, profile and plan ends the same way;
// a stage with no hero placed is lost; the first stage is won by the default plan.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tools/stagerunner/StageRunner.h"

namespace {

stagerunner::RunResult Play(int stage, bool empty = false, uint64_t seed = 7) {
  stagerunner::RunOptions o;
  o.stage = stage;
  o.seed = seed;
  o.plan.placeNothing = empty;
  o.usePlanTable = !empty;
  o.maxGameSeconds = 1200;
  gk::SetLogToStderr(false);
  stagerunner::RunResult r = stagerunner::RunStage(o);
  gk::SetLogToStderr(true);
  return r;
}

TEST(StageRunner, TheSameSeedProfileAndPlanReplayTheSameResult) {
  // Both runs in one process: the second finds the memory the first left behind (stage 14's plan
  // upgrades heroes, whose replaced objects' addresses come back for later heroes).
  for (int stage : {0, 5, 13, 14}) {
    SCOPED_TRACE(stage);
    const stagerunner::RunResult a = Play(stage), b = Play(stage);
    ASSERT_TRUE(a.finished) << a.Line();
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.stars, b.stars);
    EXPECT_EQ(a.coins, b.coins);
    EXPECT_EQ(a.hearts, b.hearts);
    EXPECT_EQ(a.waves, b.waves);
    EXPECT_EQ(a.heroesBuilt, b.heroesBuilt);
    EXPECT_EQ(a.gameSeconds, b.gameSeconds);
  }
}

TEST(StageRunner, TheFirstStageIsWonByTheDefaultPlanAndLostWithNoHero) {
  const stagerunner::RunResult played = Play(0);
  EXPECT_TRUE(played.won) << played.Line();
  EXPECT_GE(played.stars, 1);
  EXPECT_GT(played.heroesBuilt, 0);
  const stagerunner::RunResult empty = Play(0, true);
  EXPECT_TRUE(empty.finished) << empty.Line();
  EXPECT_FALSE(empty.won) << empty.Line();
  EXPECT_EQ(empty.heroesBuilt, 0);
}

TEST(StageRunner, ARunResumesWhenATapMeantForACellOpensThePauseBoard) {
  // On stage 6 a tap meant for a build cell lands on the pause button.
  const stagerunner::RunResult r = Play(6);
  EXPECT_TRUE(r.finished) << r.Line();
  EXPECT_GT(r.heroesBuilt, 0);
}

TEST(StageRunner, ProfilesRiseByChapterAndCoverTheFirst) {
  const auto& profiles = stagerunner::Profiles();
  ASSERT_FALSE(profiles.empty());
  EXPECT_EQ(profiles.front().chapter, 0);
  for (size_t i = 1; i < profiles.size(); ++i) {
    EXPECT_GT(profiles[i].chapter, profiles[i - 1].chapter);
    EXPECT_GE(profiles[i].level, profiles[i - 1].level);
    EXPECT_GE(profiles[i].star, profiles[i - 1].star);
  }
  EXPECT_EQ(stagerunner::ProfileFor(99).chapter, profiles.back().chapter);
  // Within what the hero screens allow: level 1..14, star 0..10, a learnt skill 1..10.
  for (const stagerunner::Profile& p : profiles) {
    SCOPED_TRACE(p.chapter);
    EXPECT_GE(p.level, 1);
    EXPECT_LE(p.level, 14);
    EXPECT_GE(p.star, 0);
    EXPECT_LE(p.star, 10);
    EXPECT_GE(p.skill, 1);
    EXPECT_LE(p.skill, 10);
  }
}

}  // namespace
