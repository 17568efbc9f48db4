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
};

TEST_F(QuestsWindow, EveryPanelDrawsInAWindowInBothLanguagesWithItsTextsInTheirBoxes) {
  ASSERT_TRUE(gk::DisplayIsWindowed());
  std::filesystem::create_directories(ShotDir());
  for (const char* language : {"English", "Vietnamese"}) {
    SCOPED_TRACE(language);
    gk::GameSession s(Options());
    ASSERT_TRUE(AtTitle(s, language));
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
    const int least = 4;  // the chest dialog has the fewest
    Walk(s,
         {
             {"quest-system", "Canvas/Buttons/BtnMission", "Canvas/PointMid/systemQuest", 0.8f, least},
             {"quest-daily", "Canvas/PointMid/systemQuest/Frame/Board/BtnTab1", "Canvas/PointMid/systemQuest", 0.1f, least},
             {nullptr, "Canvas/PointMid/systemQuest/Frame/Board/BtnClose", "", 0.6f, 0},
             {"newbie", "Canvas/Buttons/BtnNewbieQuest", "Canvas/PointMid/systemNewbieQuest", 0.8f, least},
             {nullptr, "Canvas/PointMid/systemNewbieQuest/Frame/Board/BtnClose", "", 0.6f, 0},
             {"pub", "Canvas/Buttons/BtnPub", "Canvas/PointMid/systemPub", 0.1f, least},
             {"pub-chest", "Canvas/PointMid/systemPub/Frame/Board/Chests/Chest1",
              "Canvas/PointMid/systemPub/Frame/systemCollect", 0.1f, least},
         },
         ShotDir(), tag);
  }
}

}  // namespace
