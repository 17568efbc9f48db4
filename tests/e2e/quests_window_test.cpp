// The quest board, the newbie quests and the tavern drawn in a window (needs a display; scripts/test
// starts a virtual one), in English and in Vietnamese: each panel opened from the hub as a player
// does, every text on it inside its box, and a picture of each written (kept in GK_QUEST_SHOTS when
// that names a folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "window_support.h"
#include "menu/hub/MainController.h"
#include "platform/clock/TrustedClock.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/scenes/MenuController.h"
#include "state/scenes/TitleStartup.h"

namespace {

class QuestsWindow : public WindowRunTest {
 protected:
  std::filesystem::path ShotDir() const { return WindowRunTest::ShotDir("GK_QUEST_SHOTS"); }
  static void ExpectTextsFit(gk::GameObject* panel, const std::string& where) {
    WindowRunTest::ExpectTextsFit(panel, where, 4);  // the chest dialog has the fewest
  }
};

TEST_F(QuestsWindow, EveryPanelDrawsInAWindowInBothLanguagesWithItsTextsInTheirBoxes) {
  ASSERT_TRUE(gk::DisplayIsWindowed());
  std::filesystem::create_directories(ShotDir());
  for (const char* language : {"English", "Vietnamese"}) {
    SCOPED_TRACE(language);
    gk::GameSession s(Options());
    ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
    gk::Localization::SetCurrentLanguage(language);
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = "Mai";
    GameManager::saveDay = gk::TrustedClock::Now().DayOfYear();  // today's reset done
    HubCalendar::SetSaveYear(gk::TrustedClock::Now().Year());
    TitleStartup::AppendSystemMissions();
    // Rows in every state: below, at and past their targets, taken.
    DataController::GetMissionSystemByID(2)->progress = 2500;
    DataController::GetMissionSystemByID(9)->starMission = 4;
    DataController::GetMissionDailyById(0)->progress = 1;
    DataController::GetMissionDailyById(3)->starMission = 1;
    DataController::GetMissionNewbieById(0)->progress = 1000;
    DataController::GetMissionNewbieById(3)->progress = 12;
    DataController::GetMissionPubById(0)->starMission = 4;
    GameManager::bonusDailyMission = {1, 0, 0, 0};
    ASSERT_TRUE(s.Tap("Canvas/BtnStart"));
    ASSERT_TRUE(s.StepUntil([&] { return s.Find("Canvas/Buttons/BtnMission") != nullptr; }, 5));
    s.StepFrames(2);
    const std::string tag = std::string(language) + "-";
    struct Step {
      const char* name;
      const char* tap;     // pressed before the picture
      const char* panel;   // the panel whose texts are checked
      float wait;
    };
    const Step steps[] = {
        {"quest-system", "Canvas/Buttons/BtnMission", "Canvas/PointMid/systemQuest", 0.8f},
        {"quest-daily", "Canvas/PointMid/systemQuest/Frame/Board/BtnTab1", "Canvas/PointMid/systemQuest", 0.1f},
        {nullptr, "Canvas/PointMid/systemQuest/Frame/Board/BtnClose", nullptr, 0.6f},
        {"newbie", "Canvas/Buttons/BtnNewbieQuest", "Canvas/PointMid/systemNewbieQuest", 0.8f},
        {nullptr, "Canvas/PointMid/systemNewbieQuest/Frame/Board/BtnClose", nullptr, 0.6f},
        {"pub", "Canvas/Buttons/BtnPub", "Canvas/PointMid/systemPub", 0.1f},
        {"pub-chest", "Canvas/PointMid/systemPub/Frame/Board/Chests/Chest1", "Canvas/PointMid/systemPub/Frame/systemCollect", 0.1f},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.tap);
      ASSERT_TRUE(s.Tap(step.tap));
      s.StepSeconds(step.wait);
      if (step.name == nullptr) continue;
      gk::GameObject* panel = s.Find(step.panel);
      ASSERT_NE(panel, nullptr);
      ExpectTextsFit(panel, tag + step.name);
      const std::filesystem::path shot = ShotDir() / (tag + step.name + ".png");
      ASSERT_TRUE(s.Screenshot(shot));
      EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    }
  }
}

}  // namespace
