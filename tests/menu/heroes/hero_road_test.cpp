// The hero road as a player walks it, headless, from seeded progress: title, hub, hero list, the
// warrior's detail, level-up, star-up, equip, skill upgrade, close; then a restart keeps it all.
#include <gtest/gtest.h>

#include <fstream>

#include "menu/heroes/InfoHero.h"
#include "menu/hub/MainController.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "platform/services/TestServices.h"
#include "platform/testing/GameSession.h"
#include "platform/testing/ScriptRunner.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "tests/menu/menu_run_support.h"

using namespace gk;

namespace {

// Walks one hero through every upgrade and checks the result three times: in the globals after the
// play script, in the globals after a restart, and on the detail screen. A first session only
// seeds progress and saves it by ending, the second loads that save and runs the script, and the
// restart loads what the script's changes left behind. The seed holds exactly the price of each
// step, so the zeros at the end show that nothing was charged twice or skipped.
class HeroRoad : public MenuRunTest {
 protected:
  HeroRoad() : MenuRunTest(DateTime::FromParts(2026, 6, 1, 10, 0, 0, DateTimeKind::Local)) {}
  static std::shared_ptr<HeroInfo> Warrior() { return DataController::GetInfoHeroByType(0, 0, 2); }
};

TEST_F(HeroRoad, LevelStarItemAndSkillOfTheWarriorAreKeptAfterARestart) {
  {
    GameSession s(Options());
    // Seeding waits for the first frames, so that it lands on top of whatever start-up put into
    // the globals.
    s.StepFrames(2);
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = "Mai";
    auto w = Warrior();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->isUnlock, 1);
    // The material index comes from the star 0 stat row, the row of the hero's star before the
    // star-up.
    const int c = DataController::GetStatHeroByType(0, 0, 2, 0)->classmaterial;
    for (int& m : GameManager::materialClass) m = 0;
    for (int& m : GameManager::materialLevelUp) m = 0;
    GameManager::materialClass[c] = 1;
    GameManager::materialLevelUp[0] = 1;
    GameManager::totalCoin = 1500;  // 500 for the level, 1000 for the skill
    GameManager::totalBookSkills = 1;
    GameManager::totalSoulStone = 0;
    // All souls are cleared before the warrior gets his 8; the other way round would wipe them
    // too. The star-up uses all 8, taking him from star 0 to 1.
    for (auto& h : DataController::ListHeroInfo) h->soul = 0;
    w->soul = 8;
    auto info = DataController::GetInfoItemByType(0, 0, 0);
    ASSERT_NE(info, nullptr);
    DataController::ItemBags.clear();
    DataController::ItemBags.push_back(ItemController::Create(7, 0, 0, 0, 0, -1, -1, 0, info->nameImage, 0, 0, 0, 0));
  }  // quitting saves

  // The same options as the seeding session, which has ended by now, so this one starts from its
  // save.
  GameSession s(Options());
  std::ifstream script(std::filesystem::path(GK_SOURCE_DIR) / "tests/menu/heroes/hero_road.play");
  ASSERT_TRUE(script.good());
  // Capturing starts before the script, so an error logged at any step of it is counted.
  LogCapture log;
  ScriptResult r = RunScript(s, script);
  ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  auto w = Warrior();
  EXPECT_EQ(w->level, 2);
  EXPECT_EQ(w->star, 1);
  EXPECT_EQ(w->soul, 0);
  EXPECT_EQ(w->levelSkill, (std::vector<int>{2, 0, 0}));
  EXPECT_EQ(GameManager::totalCoin, 0);
  EXPECT_EQ(GameManager::totalBookSkills, 0);
  // Equipping keeps the item in the bag and writes the hero's class and in-class numbers on it, so
  // the size stays 1.
  ASSERT_EQ(DataController::ItemBags.size(), 1u);
  EXPECT_EQ(DataController::ItemBags[0]->typeClassHero, 0);
  EXPECT_EQ(DataController::ItemBags[0]->typeInClassHero, 0);
  GameObject* canvas = s.Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(s.Find("Canvas/PointMid/systemHero"), nullptr);
  // Nothing is left to do for anyone: the refreshed hub dot is off.
  EXPECT_FALSE(canvas->GetComponent<MainController>()->pointRedHero->activeSelf());

  s.Restart();
  s.StepFrames(2);
  ASSERT_TRUE(s.Tap("Canvas/BtnStart"));
  ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == "Main"; }, 5));
  s.StepFrames(2);
  // Looked up again, as the pointer from before the restart may no longer be the record in the
  // list.
  w = Warrior();
  EXPECT_EQ(w->level, 2);
  EXPECT_EQ(w->star, 1);
  EXPECT_EQ(w->levelSkill, (std::vector<int>{2, 0, 0}));
  ASSERT_EQ(DataController::ItemBags.size(), 1u);
  EXPECT_EQ(DataController::ItemBags[0]->typeClassHero, 0);
  EXPECT_EQ(GameManager::totalCoin, 0);

  // The detail shows what was saved.
  ASSERT_TRUE(s.Tap("Canvas/PointBtnLowerLeft/BtnHero"));
  // Gives the list time to finish sliding in before a card is tapped.
  s.StepSeconds(0.6f);
  // The card's name carries class, in-class number and tier, the same 0, 0, 2 that Warrior() looks
  // up.
  ASSERT_TRUE(s.Tap("Canvas/PointMid/systemHero/Board/Panel0/Card0_0_2"));
  s.StepFrames(1);
  GameObject* detail = s.Find("Canvas/PointHigh/infoHero");
  ASSERT_NE(detail, nullptr);
  auto* info = detail->GetComponent<InfoHero>();
  EXPECT_EQ(info->textLevel->text, Localization::Get("UIText/Attribute_Level") + "2");
  // One star earned: the first icon is yellow and the second still empty.
  EXPECT_EQ(info->stars[0]->sprite->path, "UI/starYellow");
  EXPECT_EQ(info->stars[1]->sprite->path, "UI/starEmpty");
  EXPECT_EQ(info->bgItemEquipped[0]->transform().childCount(), 1);
  EXPECT_NE(info->textNameSkill[0]->text.find(Localization::Get("UIText/Attribute_Level") + "2"), std::string::npos);
}

}  // namespace
