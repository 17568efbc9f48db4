// The campaign's balance, played headless through the real game with the progress a player has by
// each chapter (tools/stagerunner/profiles.csv) and the stage plans (tools/stagerunner/plans.csv):
// every stage is won by the default plan or its own plan; every stage is lost when the player places
// no hero; every tenth stage's hard mode is won; the last stage of a chapter is lost with the
// progress of two chapters earlier. Each case is its own test, so that ctest plays them side by side.
// Where a case fails, the balance data changes, not this check.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tools/stagerunner/StageRunner.h"

namespace {

constexpr int kStages = 84;
constexpr int kStagesPerChapter = 12;

stagerunner::RunResult Play(int stage, int mode, int chapter, bool empty, bool planTable) {
  stagerunner::RunOptions o;
  o.stage = stage;
  o.mode = mode;
  o.chapter = chapter;
  o.plan.placeNothing = empty;
  o.usePlanTable = planTable;
  // Well past the longest battle of the campaign played with early calls: a battle still running
  // then is a fault, and the bound keeps such a case inside the test time limit.
  o.maxGameSeconds = 1200;
  gk::SetLogToStderr(false);  // the game's own log would bury the runner's line
  stagerunner::RunResult r = stagerunner::RunStage(o);
  gk::SetLogToStderr(true);
  std::printf("%s\n", r.Line().c_str());  // in the test's log, passed or not, for the balance work
  return r;
}

bool HasOwnPlan(int stage, int mode) { return stagerunner::StagePlans().count({stage, mode}) != 0; }

// Won by the stage's own plan where it has one, else by the default plan; a stage whose own plan
// falls short may still be won by the default one.
void ExpectWon(int stage, int mode) {
  const int chapter = stage / kStagesPerChapter;
  const stagerunner::RunResult first = Play(stage, mode, chapter, false, true);
  if (first.won) return;
  std::string lines = first.Line();
  if (HasOwnPlan(stage, mode)) {
    const stagerunner::RunResult fallback = Play(stage, mode, chapter, false, false);
    if (fallback.won) return;
    lines = "own plan:     " + lines + "\ndefault plan: " + fallback.Line();
  }
  ADD_FAILURE() << "not won with the profile of chapter " << chapter << "\n" << lines;
}

// Ran to its result and lost: a battle still running at the runner's limit is a fault, not a loss.
void ExpectLost(const stagerunner::RunResult& r, const std::string& how) {
  EXPECT_TRUE(r.finished && !r.won) << "not lost " << how << "\n" << r.Line();
}

std::vector<int> Every(int from, int to, int step) {
  std::vector<int> out;
  for (int s = from; s <= to; s += step) out.push_back(s);
  return out;
}

std::string StageName(const testing::TestParamInfo<int>& info) {
  const std::string n = std::to_string(info.param);
  return "Stage" + std::string(n.size() < 2 ? "0" : "") + n;
}

class BalanceNormalWon : public testing::TestWithParam<int> {};
class BalanceNormalLostWithNoHero : public testing::TestWithParam<int> {};
class BalanceHardWon : public testing::TestWithParam<int> {};
class BalanceLastStageLostTwoChaptersEarlier : public testing::TestWithParam<int> {};

TEST_P(BalanceNormalWon, ByItsPlanWithItsChaptersProfile) { ExpectWon(GetParam(), 0); }

TEST_P(BalanceNormalLostWithNoHero, WhenTheWavesRunPastTheGiftsAlone) {
  const int stage = GetParam();
  ExpectLost(Play(stage, 0, stage / kStagesPerChapter, true, false), "with no hero placed");
}

TEST_P(BalanceHardWon, ByItsPlanWithItsChaptersProfile) { ExpectWon(GetParam(), 1); }

TEST_P(BalanceLastStageLostTwoChaptersEarlier, ByItsPlan) {
  const int stage = GetParam();
  const int earlier = stage / kStagesPerChapter - 2;
  ExpectLost(Play(stage, 0, earlier, false, true), "with the profile of chapter " + std::to_string(earlier));
}

INSTANTIATE_TEST_SUITE_P(Campaign, BalanceNormalWon, testing::ValuesIn(Every(0, kStages - 1, 1)), StageName);
INSTANTIATE_TEST_SUITE_P(Campaign, BalanceNormalLostWithNoHero, testing::ValuesIn(Every(0, kStages - 1, 1)), StageName);
INSTANTIATE_TEST_SUITE_P(Campaign, BalanceHardWon, testing::ValuesIn(Every(0, kStages - 1, 10)), StageName);
// Chapters 2 to 6: the first two chapters have no profile two chapters earlier.
INSTANTIATE_TEST_SUITE_P(Campaign, BalanceLastStageLostTwoChaptersEarlier,
                         testing::ValuesIn(Every(2 * kStagesPerChapter + kStagesPerChapter - 1, kStages - 1,
                                                 kStagesPerChapter)),
                         StageName);

}  // namespace
