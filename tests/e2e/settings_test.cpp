// The settings board from the title, headless, on a real data folder: the switches persist across
// a restart, the language switch reaches the title's texts, and the community board pays once.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "economy/SystemCommunity.h"
#include "platform/core/Engine.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "platform/services/TestServices.h"
#include "platform/testing/GameSession.h"
#include "platform/ui/Graphic.h"
#include "state/sound/AudioController.h"
#include "state/GameManager.h"
#include "state/settings/SystemSetting.h"
#include "e2e_support.h"

using namespace gk;

namespace {

// Each test drives the settings board by tapping scene paths in a GameSession, then checks the
// outcome twice: in GameManager's static values and in the objects the scene shows. Restart in the
// middle of a test separates what was saved from what was only in memory. The fixture puts test
// doubles behind the services before a session exists and clears the localization on both sides,
// so a language chosen in one test cannot reach the next.
class SettingsFlow : public GameRunTest {
 protected:
  void SetUp() override {
    GameRunTest::SetUp();
    // The returned set is kept because the community test counts opened links through it.
    services = Services::InstallTestDoubles();
    Localization::Clear();
  }
  void TearDown() override {
    Services::UseDesktop();
    Localization::Clear();
    GameRunTest::TearDown();
  }
  // Ends in a slash so a child's path can be appended directly, as in kBoard + "BtnMusic/Off".
  static constexpr const char* kBoard = "Canvas/PointParent/systemSetting/Frame/Board/";
  TestServiceSet services{};
};

TEST_F(SettingsFlow, MusicSwitchedOffFromTheTitleStaysOffAfterARestart) {
  GameSession s(Options());
  ASSERT_TRUE(s.booted());
  s.StepFrames(2);
  ASSERT_EQ(GameManager::key_music, 1);
  ASSERT_TRUE(s.Tap("Canvas/BtnSetting"));
  s.StepSeconds(0.6f);
  ASSERT_NE(s.Find("Canvas/PointParent/systemSetting"), nullptr);
  ASSERT_TRUE(s.Tap(std::string(kBoard) + "BtnMusic"));
  EXPECT_EQ(GameManager::key_music, 0);
  EXPECT_TRUE(s.Find(std::string(kBoard) + "BtnMusic/Off") != nullptr);
  s.StepFrames(1);
  ASSERT_TRUE(AudioController::Instance);
  ASSERT_NE(AudioController::Instance->BGmusic, nullptr);
  EXPECT_TRUE(AudioController::Instance->BGmusic->mute());  // the sound service obeys on the next frame
  ASSERT_TRUE(s.Tap(std::string(kBoard) + "BtnClose"));
  s.StepSeconds(0.4f);
  EXPECT_EQ(s.Find("Canvas/PointParent/systemSetting"), nullptr);

  s.Restart();
  s.StepFrames(2);
  EXPECT_EQ(GameManager::key_music, 0);
  // The sound switch was never tapped, so its 1 shows that switching the music off left the other
  // setting alone.
  EXPECT_EQ(GameManager::key_sound, 1);
  ASSERT_TRUE(s.Tap("Canvas/BtnSetting"));
  // Two frames suffice because the board is only looked at here; the openings that go on to tap
  // its buttons wait 0.6 s.
  s.StepFrames(2);
  EXPECT_NE(s.Find(std::string(kBoard) + "BtnMusic/Off"), nullptr);  // the board shows it off too
  EXPECT_EQ(s.Find(std::string(kBoard) + "BtnMusic/On"), nullptr);
}

TEST_F(SettingsFlow, TheLanguageSwitchChangesTheTitleAndTheBoard) {
  GameSession s(Options());
  s.StepFrames(2);
  // The number and the localization's language are set together, so the test starts from English
  // whatever the defaults are.
  GameManager::key_language = 0;
  Localization::SetCurrentLanguage("English");
  // This pointer is read again after the switch, so the change must reach the existing text
  // component; it is not used after the restart.
  Text* tap = s.Find("Canvas/TapToPlay")->GetComponent<Text>();
  EXPECT_EQ(tap->text, "Tap to play");
  ASSERT_TRUE(s.Tap("Canvas/BtnSetting"));
  s.StepSeconds(0.6f);
  ASSERT_TRUE(s.Tap(std::string(kBoard) + "BtnLanguage"));
  ASSERT_TRUE(s.Tap(std::string(kBoard) + "boardLanguage/BtnVietnamese"));
  ASSERT_TRUE(s.Tap(std::string(kBoard) + "boardLanguage/BtnApply"));
  EXPECT_EQ(GameManager::key_language, 1);
  EXPECT_EQ(tap->text, "Chạm để chơi");
  EXPECT_EQ(s.Find(std::string(kBoard) + "Title")->GetComponent<Text>()->text, "Cài đặt");
  s.Restart();
  s.StepFrames(2);
  EXPECT_EQ(GameManager::key_language, 1);
}

TEST_F(SettingsFlow, TheCommunityBoardOpensFromTheSettingsAndPaysEachFirstVisitOnce) {
  GameSession s(Options());
  s.StepFrames(2);
  ASSERT_TRUE(s.Tap("Canvas/BtnSetting"));
  s.StepSeconds(0.6f);
  ASSERT_TRUE(s.Tap(std::string(kBoard) + "BtnCommunity"));
  s.StepSeconds(0.6f);
  const std::string board = "Canvas/PointParent/systemCommunity";
  GameObject* community = s.Find(board);
  ASSERT_NE(community, nullptr);
  auto* c = community->GetComponent<SystemCommunity>();
  EXPECT_FLOAT_EQ(c->rect[0]->anchoredPosition.x, -220);
  EXPECT_FLOAT_EQ(c->rect[1]->anchoredPosition.x, 220);
  // Payments are measured from this balance: 100 after the page visit, still 100 after reopening
  // it, 200 after the group visit.
  int gems = GameManager::totalGem;
  ASSERT_TRUE(s.Tap(board + "/Frame/Page/Invite/BtnVisit"));
  EXPECT_EQ(GameManager::totalGem, gems + 100);
  EXPECT_EQ(GameManager::collectFanpage, 1);
  ASSERT_EQ(services.links->opened.size(), 1u);
  EXPECT_EQ(s.Find(board + "/Frame/Page/Invite"), nullptr);  // the visit-done face now
  // Called directly because the Invite button can no longer be found, which tests the handler's
  // own guard; the gem check below covers this call too.
  c->OnclickLikeFanpage();                                    // paid once: no link, no gems
  EXPECT_EQ(services.links->opened.size(), 1u);
  // The Done face still opens the link, taking the count from 1 to 2, but pays nothing.
  ASSERT_TRUE(s.Tap(board + "/Frame/Page/Done/BtnOpen"));
  EXPECT_EQ(services.links->opened.size(), 2u);
  EXPECT_EQ(GameManager::totalGem, gems + 100);
  ASSERT_TRUE(s.Tap(board + "/Frame/Group/Invite/BtnVisit"));
  EXPECT_EQ(GameManager::totalGem, gems + 200);
  EXPECT_EQ(GameManager::collectGroup, 1);
  ASSERT_TRUE(s.Tap(board + "/Frame/BtnClose"));
  s.StepSeconds(0.3f);
  EXPECT_EQ(s.Find(board), nullptr);
  EXPECT_NE(s.Find("Canvas/PointParent/systemSetting"), nullptr);  // the settings board stays
}

}  // namespace
