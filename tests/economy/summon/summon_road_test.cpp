// The summon road as a player takes it, on a real data folder: from the title through the hub into
// the summon screen, ten hero cards and one equipment card, back, and a restart that keeps it all.
#include <gtest/gtest.h>

#include <fstream>

#include "menu/hub/MainController.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "platform/services/TestServices.h"
#include "platform/testing/ScriptRunner.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/popups/Notification.h"
#include "tests/e2e/e2e_support.h"

using namespace gk;

namespace {

// Plays a summon script against a saved game and checks the costs, the gains and that a restart
// brings back the same state. A first session writes the starting values and saves them as it
// ends; a second loads them and runs the script. Progress turns the saved state into one string,
// so a single comparison covers it, and Souls gives the sum for the minimum gain. Clock, time
// offset and services are fixed for the whole run.
class SummonRoad : public GameRunTest {
 protected:
  void SetUp() override {
    GameRunTest::SetUp();
    services = Services::InstallTestDoubles();
    Localization::Clear();
    // A zero offset makes local time equal UTC, so the fixed evening hour below does not depend on
    // the machine's time zone.
    SetLocalUtcOffsetForTests(TimeSpan{});
    TrustedClock::SetNowForTests(DateTime::FromParts(2026, 5, 2, 18, 30, 0, DateTimeKind::Local));
  }
  // The clock, offset and services are shared by the whole process and would leak into later tests
  // if left replaced.
  void TearDown() override {
    TrustedClock::ResetForTests();
    SetLocalUtcOffsetForTests(std::nullopt);
    Services::UseDesktop();
    Localization::Clear();
    GameRunTest::TearDown();
  }
  // What a summon writes: souls and unlocks of every hero, dragon souls, the bag, stock and money.
  static std::string Progress() {
    std::string out;
    for (auto& h : DataController::ListHeroInfo) out += std::to_string(h->soul) + ":" + std::to_string(h->isUnlock) + ",";
    for (auto& d : DataController::ListDragonInfo) out += std::to_string(d->soul) + ",";
    for (auto& i : DataController::ItemBags)
      out += "[" + std::to_string(i->id) + " " + std::to_string(i->type) + " " + std::to_string(i->classInType) + " " +
             std::to_string(i->colour) + " " + i->nameImage + "]";
    for (int v : GameManager::toolGame) out += std::to_string(v) + ",";
    out += " keys " + std::to_string(GameManager::totalKeySummon) + " coins " + std::to_string(GameManager::totalCoin) +
           " next " + std::to_string(GameManager::countListItem);
    return out;
  }
  // Only tier 2 heroes and dragons are counted. A hero unlocked by a card adds nothing here.
  static int Souls() {
    int n = 0;
    for (auto& h : DataController::ListHeroInfo) n += h->tier == 2 ? h->soul : 0;
    for (auto& d : DataController::ListDragonInfo) n += d->soul;
    return n;
  }
  TestServiceSet services{};
};

TEST_F(SummonRoad, TenHeroCardsForNineKeysThenOneEquipmentCardAndARestartKeepsThemAll) {
  int soulsBefore = 0;
  size_t bagBefore = 0;
  {
    // The inner scope matters: the session's end writes these values to disk before the second
    // session reads them.
    GameSession s(Options());
    s.StepFrames(2);
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = "Mai";
    GameManager::totalKeySummon = 9;
    GameManager::totalCoin = 5000;
    soulsBefore = Souls();
    bagBefore = DataController::ItemBags.size();
  }  // quitting saves
  GameSession s(Options());
  std::ifstream script(std::filesystem::path(GK_SOURCE_DIR) / "tests/economy/summon/summon_road.play");
  ASSERT_TRUE(script.good());
  LogCapture log;
  ScriptResult r = RunScript(s, script);
  ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  EXPECT_EQ(GameManager::totalKeySummon, 0);
  // The nine keys pay for the hero cards and 1500 coins for the equipment card: 5000 - 1500 =
  // 3500.
  EXPECT_EQ(GameManager::totalCoin, 3500);
  EXPECT_GE(Souls(), soulsBefore + 9) << "nine souls at least (ten with five on an owned guaranteed hero)";
  // An equipment card can give something other than a bag item, so only the upper bound is fixed.
  EXPECT_LE(DataController::ItemBags.size(), bagBefore + 1);
  EXPECT_EQ(s.SceneName(), "Main");
  EXPECT_EQ(s.Find("Canvas/PointMid/summonHero"), nullptr);
  // Progress reads live global state, so the string must be taken before the restart reloads it.
  const std::string progress = Progress();

  s.Restart();
  s.StepFrames(2);
  EXPECT_EQ(Progress(), progress);
}

}  // namespace
