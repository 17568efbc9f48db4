/*
 * Checks how added points raise the VIP level, how the level pop-up lives and closes, and which
 * analytics events are recorded. The tests work on process-wide state (engine, templates, game
 * records), so the fixture wipes it before and after every test and builds default records and a
 * parent object in between. Each test writes the starting record, makes a static GameManager call,
 * then reads the result back from the record, from the live pop-ups or from the analytics test
 * double.
 */
#include <gtest/gtest.h>

#include "economy/EconomyTemplates.h"
#include "economy/ReachVIP.h"
#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "platform/services/TestServices.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"
#include "state/scenes/TitleStartup.h"

using namespace gk;

namespace {

class VipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    // Clearing has to come before registering, and the reset before the default records, or the
    // wipe would take the fresh data with it.
    Templates::Clear();
    ResetGameState();
    EconomyTemplates::Register();
    TitleStartup::CreateDefaultRecords();
    parent = GameObject::Create("PointParent");
  }
  void TearDown() override {
    Engine::Reset();
    Templates::Clear();
    ResetGameState();
  }
  static std::vector<ReachVIP*> Popups() { return FindObjectsOfType<ReachVIP>(); }
  GameObject* parent = nullptr;
};

TEST_F(VipTest, PointsRaiseTheLevelThroughEveryThresholdWithOnePopUp) {
  struct Case {
    int startLevel, startPoints, add;
    int level, points;
    bool popup;
  };
  // From 0 points, 1000 more pass three thresholds at once and still give one pop-up, showing 3.
  // From 600, 100 more make 700, which is still level 2, so nothing pops up. At level 8 points go
  // on growing but the level stays.
  const Case cases[] = {
      {0, 0, 1000, 3, 1000, true},  {0, 0, 99, 0, 99, false},       {0, 99, 1, 1, 100, true},
      {2, 600, 100, 2, 700, false}, {7, 19999, 1, 8, 20000, true},  {8, 20000, 5000, 8, 25000, false},
      {0, 0, 20000, 8, 20000, true},
  };
  for (const auto& c : cases) {
    auto vip = DataController::GetInfoVip();
    vip->levelVIP = c.startLevel;
    vip->pointVIP = c.startPoints;
    GameManager::CalculatorVIP(c.add, &parent->transform());
    EXPECT_EQ(vip->levelVIP, c.level);
    EXPECT_EQ(vip->pointVIP, c.points);
    auto popups = Popups();
    // An assertion rather than an expectation, because popups[0] is read below.
    ASSERT_EQ(popups.size(), c.popup ? 1u : 0u) << c.add;
    if (c.popup) {
      EXPECT_EQ(popups[0]->textVIP->text, std::to_string(c.level));
      EXPECT_EQ(popups[0]->transform().parent(), &parent->transform());
      Destroy(popups[0]->gameObject());
      // The tick lets the destruction finish, so the next case counts only its own pop-up.
      Engine::Tick(0.016f);
    }
  }
}

TEST_F(VipTest, ThePopUpGrowsInEnablesCloseAfterTwoSecondsAndGoesAwayWhenClosed) {
  DataController::GetInfoVip()->pointVIP = 0;
  GameManager::CalculatorVIP(100, &parent->transform());
  ReachVIP* popup = Popups().at(0);
  // The Ref turns false once the object is gone, which the raw popup pointer could not tell.
  Ref<GameObject> go(popup->gameObject());
  Engine::StepFrames(1);
  EXPECT_LT(popup->board->localScale.y, 0.2f);
  EXPECT_FALSE(popup->buttonClose->interactable);
  Engine::StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(popup->board->localScale.y, 1.0f);
  // With the 0.3 seconds before, this makes about 2.1, just past the two-second wait.
  Engine::StepSeconds(1.8f);
  EXPECT_TRUE(popup->buttonClose->interactable);
  EXPECT_TRUE(popup->buttonClose->Click());
  Engine::StepSeconds(0.6f);
  EXPECT_FALSE(go);
}

TEST_F(VipTest, AnalyticsEventsCarryTheirParametersAndStopWhenUnavailable) {
  TestServiceSet t = Services::InstallTestDoubles();
  GameManager::isAvailableAnalytics = true;
  GameManager::LogLevelStart(5 + 1000 * 2);
  // Both expressions give 2: 13 % 12 + 1 and 13 / 12 + 1.
  GameManager::LogWin(13 % 12 + 1, 13 / 12 + 1, 0);
  GameManager::LogTutorialComplete(0);
  ASSERT_EQ(t.analytics->events.size(), 3u);
  EXPECT_EQ(t.analytics->events[0].parameters[0].intValue(), 2005);
  EXPECT_EQ(t.analytics->events[1].name, "win");
  std::vector<AnalyticsParameter> expect = {{"stage_id", 2}, {"map_id", 2}, {"mode_id", 0}};
  EXPECT_EQ(t.analytics->events[1].parameters, expect);
  EXPECT_EQ(t.analytics->events[2].name, "tutorial_complete");
  GameManager::isAvailableAnalytics = false;
  GameManager::LogLose(1, 1, 0);
  EXPECT_EQ(t.analytics->events.size(), 3u);
  // TearDown does not touch the services, so the desktop set is put back here.
  Services::UseDesktop();
}

}  // namespace
