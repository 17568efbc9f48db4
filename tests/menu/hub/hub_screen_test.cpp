// The screen protocol: what a screen receives, its slides, and its call-back to the hub, which runs
// only while the hub lives.
#include "tests/menu/hub_support.h"

using namespace gk;
using hubtest::HubTest;
using hubtest::ScreenDouble;

namespace {

class HubScreenTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    RegisterScreens({HubPaths::kPub});
    GameManager::key_stage = 10;
  }
  // A pub task ready, so the pub dot lights when the call-back recomputes it.
  static void PubTaskDone() { DataController::GetMissionPubById(0)->progress = 999; }
};

TEST_F(HubScreenTest, TheBoardSlidesInInHalfASecondAndOutInAQuarter) {
  MainController* hub = Hub();
  hub->OnclickPub();
  ScreenDouble* s = Screen(HubPaths::kPub);
  ASSERT_NE(s, nullptr);
  Engine::StepFrames(1);  // started
  Engine::StepSeconds(ScreenSlide::kInSeconds * 0.5f);
  const float half = s->board->anchoredPosition.x;
  EXPECT_LT(half, 0);
  // Out-sine: past the middle of the way at half time.
  EXPECT_GT(half, ScreenSlide::kOutX / 2);
  Engine::StepSeconds(ScreenSlide::kInSeconds * 0.5f + 0.02f);
  EXPECT_FLOAT_EQ(s->board->anchoredPosition.x, 0);

  PubTaskDone();
  Ref<GameObject> go = s->gameObject();
  s->Close();
  EXPECT_FALSE(s->slide.Out(s->board.Get(), s, s->main_handle()));  // a second close is ignored
  Engine::StepSeconds(ScreenSlide::kOutSeconds - 0.05f);
  ASSERT_TRUE(go);
  EXPECT_LT(s->board->anchoredPosition.x, ScreenSlide::kOutX / 2);
  EXPECT_FALSE(Shown(hub->pointRedPub));
  Engine::StepSeconds(0.1f);
  EXPECT_FALSE(go);
  EXPECT_TRUE(Shown(hub->pointRedPub));  // refreshed before the screen went
}

TEST_F(HubScreenTest, AScreenWhoseHubIsGoneClosesWithoutCallingBack) {
  MainController* hub = Hub();
  hub->OnclickPub();
  ScreenDouble* s = Screen(HubPaths::kPub);
  Ref<GameObject> go = s->gameObject();
  go->transform().SetParent(nullptr);  // outlives the hub
  Leave();
  ASSERT_TRUE(go);
  EXPECT_EQ(s->main(), nullptr);
  int calls = 0;
  s->slide.Out(s->board.Get(), s, s->main_handle(), [&](MainController&) { ++calls; });
  Engine::StepSeconds(0.3f);
  EXPECT_FALSE(go);
  EXPECT_EQ(calls, 0);
}

TEST_F(HubScreenTest, ASceneLoadDuringTheSlideOutEndsEverythingQuietly) {
  SceneManager::RegisterScene("Elsewhere", [](Scene&) {});
  MainController* hub = Hub();
  hub->OnclickPub();
  Engine::StepSeconds(0.6f);
  Screen(HubPaths::kPub)->Close();
  Engine::StepFrames(2);
  SceneManager::LoadScene("Elsewhere");
  Engine::StepSeconds(0.5f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Elsewhere");
  EXPECT_FALSE(hub_);
}

TEST_F(HubScreenTest, AScreenOpenedWithoutAHubCanStillClose) {
  GameObject* go = Instantiate(HubPaths::kPub, Point());
  auto* s = go->GetComponent<ScreenDouble>();
  Ref<GameObject> ref = go;
  Engine::StepSeconds(0.6f);
  EXPECT_EQ(s->main(), nullptr);
  EXPECT_EQ(s->PointParent(), nullptr);
  s->Close();
  Engine::StepSeconds(0.3f);
  EXPECT_FALSE(ref);
}

}  // namespace
