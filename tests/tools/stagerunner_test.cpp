// The stage runner: a stage played twice with the same seed, profile and plan ends the same way;
// a stage with no hero placed is lost; the first stage is won by the default plan; the plan's taps
// reach every open cell.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/grid/GridCell.h"
#include "battle/scene/UIGamePlayController.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "state/GameManager.h"
#include "state/scenes/MenuController.h"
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

TEST(StageRunner, APlanRowKeepsTheDefaultsOfItsMissingCells) {
  struct Case {
    std::vector<std::string> row;
    std::vector<int> families, kinds;
    int maxHeroes;
    bool upgrade, callEarly;
    float retryCells;
    bool inTurn;
  };
  const std::vector<int> all{0, 1, 2, 3, 4}, cheapest{-1, -1, -1, -1, -1};
  const Case cases[] = {
      {{"7", ""}, all, cheapest, 99, true, true, 0, false},
      {{"7", "0", "21", "12", "0", "0"}, {2, 1}, cheapest, 12, false, false, 0, false},
      {{"7", "", "221", "", "", "", "--0--", "5", "1"}, {2, 2, 1}, {-1, -1, 0, -1, -1}, 99, true, true, 5, true},
      // Short or bad kinds leave the rest to the cheapest; a negative retry gives cells up.
      {{"7", "", "", "", "", "", "3x", "-4"}, all, {3, -1, -1, -1, -1}, 99, true, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.row));
    const stagerunner::Plan p = stagerunner::PlanFromRow(c.row);
    EXPECT_EQ(p.families, c.families);
    EXPECT_EQ(p.kinds, c.kinds);
    EXPECT_EQ(p.maxHeroes, c.maxHeroes);
    EXPECT_EQ(p.upgrade, c.upgrade);
    EXPECT_EQ(p.callEarly, c.callEarly);
    EXPECT_EQ(p.retryCells, c.retryCells);
    EXPECT_EQ(p.inTurn, c.inTurn);
  }
  EXPECT_EQ(stagerunner::PlanFromRow({"42", "", "1", "", "", "", "", "", "", "2"}).storms, 2);
  EXPECT_EQ(stagerunner::PlanFromRow({"42", "", "1"}).storms, 0);
}

// Once a hero stands at the middle of the screen, a touch there opens its ring rather than showing
// the grid: the runner must still reach every free build cell, not give up on half of them.
TEST(StageRunner, WithCoinsEnoughEveryFreeBuildCellGetsAHero) {
  gk::SetLogToStderr(false);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gk-stagerunner-test-cells";
  std::filesystem::remove_all(dir);
  {
    gk::GameSession s(stagerunner::HeadlessSession(dir));
    ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 10));
    const int stage = 56;  // 42 build cells on both sides of the road, the middle ones among them
    ASSERT_TRUE(stagerunner::EnterStage(s, stage, 0, stagerunner::ProfileFor(stage / 12)));
    GameManager::totalCoinStage = 10000000;
    const int built = stagerunner::BuildEverywhere(s, stagerunner::Plan{}, stage);
    auto* ui = gk::FindObjectOfType<UIGamePlayController>();
    ASSERT_NE(ui, nullptr);
    int withHero = 0, free = 0;
    for (auto& ref : ui->listGridCell) {
      GridCell* c = ref.Get();
      if (c == nullptr) continue;
      if (c->heroCon) ++withHero;
      else if (c->idCell == 1 && c->gameObject()->activeInHierarchy()) ++free;
    }
    EXPECT_EQ(free, 0);
    EXPECT_EQ(built, withHero);
    EXPECT_GE(withHero, 40);
  }
  std::filesystem::remove_all(dir);
  gk::SetLogToStderr(true);
}

// The benchmark's field: every built hero goes as far as its unlocked forms go, the plan's kind first.
TEST(StageRunner, WithCoinsEnoughEveryBuiltHeroIsUpgradedToItsLastForm) {
  gk::SetLogToStderr(false);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gk-stagerunner-test-upgrades";
  std::filesystem::remove_all(dir);
  {
    gk::GameSession s(stagerunner::HeadlessSession(dir));
    ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 10));
    const int stage = 56;
    ASSERT_TRUE(stagerunner::EnterStage(s, stage, 0, stagerunner::ProfileFor(6)));
    GameManager::totalCoinStage = 10000000;
    stagerunner::Plan plan;
    plan.families = {2};
    plan.maxHeroes = 4;
    plan.kinds = {-1, -1, 0, -1, -1};  // fire witches
    ASSERT_EQ(stagerunner::BuildEverywhere(s, plan, stage), 4);
    EXPECT_EQ(stagerunner::UpgradeEverywhere(s, plan, stage), 8);  // two forms each
    auto* ui = gk::FindObjectOfType<UIGamePlayController>();
    ASSERT_NE(ui, nullptr);
    int witches = 0;
    for (auto& ref : ui->listGridCell) {
      GridCell* c = ref.Get();
      if (c == nullptr || !c->heroCon) continue;
      ++witches;
      EXPECT_EQ(c->heroCon->typeClass, 2);
      EXPECT_EQ(c->heroCon->typeInClass, 0);
      EXPECT_EQ(c->heroCon->level, 2);
    }
    EXPECT_EQ(witches, 4);
    EXPECT_EQ(stagerunner::UpgradeEverywhere(s, plan, stage), 0) << "nothing is left to upgrade";
  }
  std::filesystem::remove_all(dir);
  gk::SetLogToStderr(true);
}

TEST(StageRunner, AHeroAtTheScreenCentreLeavesTheOtherCellsBuildable) {
  // Stage 37's first cell lies under the screen's centre: the touch that shows the grid again must
  // not land on the hero built there, or every later cell would be given up.
  stagerunner::RunOptions o;
  o.stage = 37;
  o.seed = 7;
  o.plan.families = {1};
  o.plan.maxHeroes = 8;
  o.usePlanTable = false;
  o.maxGameSeconds = 60;
  gk::SetLogToStderr(false);
  const stagerunner::RunResult r = stagerunner::RunStage(o);
  gk::SetLogToStderr(true);
  EXPECT_EQ(r.heroesBuilt, 8) << r.Line();
}

// Stage 42 hides all but one build cell under fog: a plan that buys the storm, by taps on the map's
// button, gets the cells beside the road opened and builds on them.
TEST(StageRunner, APlanThatBuysTheStormBuildsWhereTheFogLifted) {
  auto run = [](int storms) {
    stagerunner::RunOptions o;
    o.stage = 42;
    o.usePlanTable = false;
    o.plan.storms = storms;
    o.maxGameSeconds = 90;
    gk::SetLogToStderr(false);
    stagerunner::RunResult r = stagerunner::RunStage(o);
    gk::SetLogToStderr(true);
    return r;
  };
  const stagerunner::RunResult without = run(0), with = run(1);
  EXPECT_EQ(without.storms, 0);
  EXPECT_EQ(with.storms, 1) << "the one storm of the plan, free as the first is";
  EXPECT_GT(with.heroesBuilt, without.heroesBuilt + 5) << without.Line() << "\n" << with.Line();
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
