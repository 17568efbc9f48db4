// The endless lobby (countdown, turns, best wave, battle and raid) and the endless result.
#include <gtest/gtest.h>

#include "battle/results/ResultPaths.h"
#include "battle/results/SystemClearEndless.h"
#include "battle/results/SystemEndless.h"
#include "platform/clock/DateTime.h"
#include "platform/clock/TrustedClock.h"
#include "state/settings/HubView.h"
#include "tests/battle/results/results_support.h"

using battletest::EventCounter;
using resultstest::ResultsTest;

namespace {

// A hub that only counts its weekly checks.
class FakeHub : public gk::Component, public HubView {
 public:
  // Raised by CheckEndLess alone; the closing test reads it to see whether the lobby called its
  // hub.
  int checks = 0;
  void SetAvatar() override {}
  void SetTextNickName() override {}
  void CheckEndLess() override { ++checks; }
};

// Pins the clock and the saved period stamp to the same instant, so a test begins with no time
// elapsed and moves the clock from there.
class EndlessTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    start = gk::DateTime::FromParts(2026, 3, 2, 12, 0, 0);
    GameManager::saveTimeEndless = start.ToBinaryText();
    gk::TrustedClock::SetNowForTests(start);
    point = gk::GameObject::Create("PointHigh");
  }
  void TearDown() override {
    // The pinned time belongs to the clock, not to the fixture, so it would outlast the test
    // without this reset.
    gk::TrustedClock::ResetForTests();
    ResultsTest::TearDown();
  }
  // Hands over the parent transform and the hub before the first frame runs. Without a hub
  // argument the lobby gets null.
  SystemEndless* Lobby(HubView* hub = nullptr) {
    auto* lobby = Make<SystemEndless>(ResultPaths::kSystemEndless);
    if (lobby != nullptr) lobby->SetParam(&point->transform(), hub);
    gk::Engine::StepFrames(1);
    return lobby;
  }
  // The instant of both stamp and clock at set-up; tests add spans to it to age the period.
  gk::DateTime start;
  gk::GameObject* point = nullptr;
};

TEST_F(EndlessTest, TheCountdownShowsAtOnceAndRunsBelowZero) {
  // This is 30 seconds short of seven days. The lobby takes one second off at once, so it opens at
  // 29, not 30.
  gk::TrustedClock::SetNowForTests(start + gk::TimeSpan::FromSeconds(6 * 86400 + 23 * 3600 + 59 * 60 + 30));
  SystemEndless* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(Text(lobby->textTimeEvent), "000:00:29");
  // The extra half second keeps the check away from a tick: 29 ticks reach 0 here, and two more
  // below give -2. The minus sign then shows in the seconds field.
  gk::Engine::StepSeconds(29.5f);
  EXPECT_EQ(Text(lobby->textTimeEvent), "000:00:00");
  gk::Engine::StepSeconds(2);
  EXPECT_EQ(lobby->timeSession, -2);
  EXPECT_EQ(Text(lobby->textTimeEvent), "000:00:-02");
}

TEST_F(EndlessTest, AFreshPeriodShowsSevenDays) {
  // Hours are not split into days: 604799 = 167 * 3600 + 59 * 60 + 59.
  EXPECT_EQ(SystemEndless::FormatTime(604799), "167:59:59");
  EXPECT_EQ(SystemEndless::FormatTime(3661), "001:01:01");
}

// A stamp that cannot be read counts as a period starting now: the lobby writes the current time
// back and shows the full period less its first second.
TEST_F(EndlessTest, ABadStampIsRestampedToAFullPeriod) {
  for (const char* stamp : {"", "not a time"}) {
    SCOPED_TRACE(stamp);
    GameManager::saveTimeEndless = stamp;
    SystemEndless* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->timeSession, SystemEndless::kPeriodSeconds - 1);
    auto stamped = gk::DateTime::FromBinaryText(GameManager::saveTimeEndless);
    ASSERT_TRUE(stamped.has_value());
    EXPECT_EQ((gk::TrustedClock::Now() - *stamped).TotalSeconds(), 0);
    gk::Destroy(lobby->gameObject());
  }
}

TEST_F(EndlessTest, TheRaidButtonNeedsATurnAndABestOfTwo) {
  struct Case {
    int turns, best;
    bool shown;
  };
  // One turn condition or the other fails in the first and last case: a best of 1 is too low, and
  // a best of 9 does not help without turns. The middle case has the lowest best that passes.
  for (const Case& c : {Case{2, 1, false}, Case{2, 2, true}, Case{0, 9, false}}) {
    // Packs the case into one number for failure messages: 2 turns and a best of 2 give 202.
    SCOPED_TRACE(c.turns * 100 + c.best);
    GameManager::turnEndless = c.turns;
    GameManager::key_endless = c.best;
    SystemEndless* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(Shown(lobby->buttonRaid), c.shown);
    EXPECT_EQ(Text(lobby->textTurn), std::to_string(c.turns) + "/2");
    EXPECT_EQ(Text(lobby->textBest), std::to_string(c.best));
    gk::Destroy(lobby->gameObject());
  }
}

TEST_F(EndlessTest, TheRaidPaysTheBestKeepsItAndTheLastTurnHidesTheButton) {
  GameManager::turnEndless = 1;
  GameManager::key_endless = 25;
  // Rewards are checked as differences, so the totals the set-up leaves do not matter.
  const int gems = GameManager::totalGem, medals = GameManager::totalMedal;
  EventCounter daily("MissionDaily");
  SystemEndless* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  lobby->OnclickRaid();
  EXPECT_EQ(GameManager::turnEndless, 0);
  EXPECT_EQ(GameManager::totalGem - gems, 25);
  EXPECT_EQ(GameManager::totalMedal - medals, 25);
  EXPECT_EQ(GameManager::key_endless, 25);
  EXPECT_EQ(daily.count, 1);
  EXPECT_EQ(daily.last.data.ToString(), "8");
  EXPECT_FALSE(Shown(lobby->buttonRaid));
  EXPECT_EQ(Text(lobby->textTurn), "0/2");
  auto* result = gk::FindObjectOfType<SystemClearEndless>();
  ASSERT_NE(result, nullptr);
  // The result hangs under the transform given to SetParam, not under the lobby.
  EXPECT_EQ(result->transform().parent(), &point->transform());
  lobby->OnclickRaid();  // no turn: nothing
  EXPECT_EQ(GameManager::totalGem - gems, 25);
  EXPECT_EQ(daily.count, 1);
}

TEST_F(EndlessTest, BattleTakesATurnOrTellsThereIsNone) {
  GameManager::turnEndless = 0;
  SystemEndless* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  lobby->OnclickBattle();
  gk::Engine::StepFrames(1);
  EXPECT_EQ(GameManager::turnEndless, 0);
  EXPECT_NE(GameManager::Noti.Get(), nullptr);
  EXPECT_EQ(gk::SceneManager::GetActiveScene().name(), "Start");
  // Changed while the same lobby stays open, so the click has to read the current turn count and
  // not one kept from opening.
  GameManager::turnEndless = 2;
  lobby->OnclickBattle();
  gk::Engine::StepFrames(1);
  EXPECT_EQ(GameManager::turnEndless, 1);
  EXPECT_EQ(GameManager::indexLoading, 3);
  EXPECT_EQ(gk::SceneManager::GetActiveScene().name(), BattlePaths::kLoading);
}

TEST_F(EndlessTest, CloseRunsTheHubsWeeklyCheckOnlyOnceThePeriodIsOver) {
  // The false case must come first, because the clock moved for the true case is not moved back.
  for (bool over : {false, true}) {
    SCOPED_TRACE(over);
    auto* hub = gk::GameObject::Create("Hub")->AddComponent<FakeHub>();
    // Exactly seven days already counts as over.
    if (over) gk::TrustedClock::SetNowForTests(start + gk::TimeSpan::FromDays(7));
    SystemEndless* lobby = Lobby(hub);
    ASSERT_NE(lobby, nullptr);
    // Closing destroys the lobby, so the raw pointer must not be used afterwards; the reference
    // reads null instead.
    gk::Ref<SystemEndless> ref(lobby);
    lobby->OnclickClose();
    gk::Engine::StepFrames(1);
    EXPECT_EQ(hub->checks, over ? 1 : 0);
    EXPECT_EQ(ref.Get(), nullptr);
  }
}

TEST_F(EndlessTest, TheResultPaysByWavesAndKeepsTheBest) {
  struct Case {
    int wave, best;
    bool talents;
    int gems, medals, bestAfter;
  };
  // Talents add whole units: 25 waves pay 27, while 9 still pay 9. The best records waves, not
  // pay, so it becomes 25 and not 27, and 12 waves leave a best of 30 alone.
  const Case cases[] = {
      {25, 0, false, 25, 25, 25}, {25, 0, true, 27, 27, 25}, {9, 0, true, 9, 9, 9}, {12, 30, false, 12, 12, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wave * 100 + c.best + c.talents);
    // Repeats the base set-up per case, since talents unlocked for one case must not count in the
    // next.
    ResultsTest::SetUp();
    if (c.talents) {
      Unlock(0, 4);
      Unlock(0, 7);
    }
    GameManager::key_endless = c.best;
    const int gems = GameManager::totalGem, medals = GameManager::totalMedal;
    auto* clear = Make<SystemClearEndless>(BattlePaths::kSystemClearEndless);
    ASSERT_NE(clear, nullptr);
    // Pays and updates the best at once, so talents, the old best and the starting totals have to
    // be in place before it.
    clear->SetWave(c.wave);
    EXPECT_EQ(GameManager::totalGem - gems, c.gems);
    EXPECT_EQ(GameManager::totalMedal - medals, c.medals);
    EXPECT_EQ(GameManager::key_endless, c.bestAfter);
    EXPECT_EQ(Text(clear->textBonus[0]), "x" + std::to_string(c.gems));
    EXPECT_EQ(Text(clear->textBonus[1]), "x" + std::to_string(c.medals));
    EXPECT_EQ(Text(clear->textWave), std::to_string(c.wave));
  }
}

TEST_F(EndlessTest, TheBattleResultContinuesToTheHub) {
  auto* clear = Make<SystemClearEndless>(BattlePaths::kSystemClearEndless);
  ASSERT_NE(clear, nullptr);
  clear->SetWave(3);
  gk::Engine::StepFrames(1);
  clear->OnclickContinue();
  gk::Engine::StepFrames(1);
  // The same loading scene as for a battle, told apart by the index: 0 here, 3 there.
  EXPECT_EQ(GameManager::indexLoading, 0);
  EXPECT_EQ(gk::SceneManager::GetActiveScene().name(), BattlePaths::kLoading);
}

}  // namespace
