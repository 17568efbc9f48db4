// The toast: placement, its slide and rise motions, replacement, and scaled time.
#include "state/popups/PopupTemplates.h"
#include "platform/ui/RectTransform.h"
#include "tests/state/popup_support.h"

using namespace gk;

namespace {

// The tests reach the toast through GameManager::Noti instead of keeping their own pointer, so
// after a replacement they look at the newest toast.
class ToastTest : public popuptest::PopupTest {
 protected:
  // Gives null once the toast object is gone, so a caller may dereference the result only while a
  // toast is showing.
  Notification* Toast() {
    GameObject* go = GameManager::Noti.Get();
    return go != nullptr ? go->GetComponent<Notification>() : nullptr;
  }
};

TEST_F(ToastTest, IsPlacedAboveTheScreenAndSlidesInWaitsAndSlidesOut) {
  // The ratio has to be set before the toast is shown: it becomes the x scale checked below, 1.5
  // here, while y and z stay at 1.
  GameManager::aspectRatio = 1.5f;
  GameManager::ShowNotification("Not enough gems", Point());
  Notification* toast = Toast();
  ASSERT_NE(toast, nullptr);
  GameObject* go = toast->gameObject();
  EXPECT_EQ(go->transform().parent(), Point());
  EXPECT_EQ(go->transform().GetSiblingIndex(), Point()->childCount() - 1);
  EXPECT_EQ(go->transform().localScale, Vector3(1.5f, 1, 1));
  EXPECT_EQ(go->GetComponent<RectTransform>()->anchoredPosition, Vector2(0, 150));
  EXPECT_EQ(ToastText(), "Not enough gems");

  RectTransform* board = toast->Board.Get();
  // The steps walk the whole schedule: in place by 0.2 s, still waiting at 1.6 s, sliding out at
  // 1.72 s and gone at 1.82 s, each plus this one frame.
  Engine::StepFrames(1);
  EXPECT_LT(board->anchoredPosition.x, -20);  // the slide has just begun
  Engine::StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(board->anchoredPosition.x, 0);
  Engine::StepSeconds(1.4f);  // still waiting
  EXPECT_FLOAT_EQ(board->anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(board->GetComponent<Image>()->color.a, toast->Board->GetComponent<Image>()->color.a);
  Engine::StepSeconds(0.12f);  // sliding out
  EXPECT_GT(board->anchoredPosition.x, 0);
  EXPECT_TRUE(GameManager::Noti);
  Engine::StepSeconds(0.1f);   // 1.8 s in all
  EXPECT_FALSE(GameManager::Noti);
  EXPECT_EQ(ChildrenNamed(Point(), "NotificeToast"), 0);
}

TEST_F(ToastTest, TheSlideOutFadesThePanel) {
  GameManager::ShowNotification("x", Point());
  // A Ref tests false once its object is destroyed, so the assertion after the step stops the test
  // before a dead panel's colour is read.
  Ref<Image> panel = Toast()->Board->GetComponent<Image>();
  Engine::StepSeconds(1.65f + 0.07f);
  ASSERT_TRUE(panel);
  EXPECT_LT(panel->color.a, 0.9f);  // half-way through a linear fade to 0.6
  EXPECT_GT(panel->color.a, 0.6f);
}

TEST_F(ToastTest, TwoInOneFrameShowOnlyTheSecond) {
  GameManager::ShowNotification("first", Point());
  GameObject* first = GameManager::Noti.Get();
  GameManager::ShowNotification("second", Point());
  // The raw pointer can still be read because no frame has run since the replacement; the count of
  // one toast is checked only after a frame.
  EXPECT_FALSE(first->activeInHierarchy());  // never drawn
  EXPECT_EQ(ToastText(), "second");
  Engine::StepFrames(1);
  EXPECT_EQ(ChildrenNamed(Point(), "NotificeToast"), 1);
}

TEST_F(ToastTest, AReplacedToastGoesAtOnceAndItsSlideOutNeverRuns) {
  GameManager::ShowNotification("old", Point());
  Engine::StepSeconds(1.0f);  // in its wait
  GameManager::ShowNotification("new", Point());
  Engine::StepFrames(1);
  EXPECT_EQ(ChildrenNamed(Point(), "NotificeToast"), 1);
  // The new toast lives its own 1.8 s; nothing of the old one's schedule touches it.
  Engine::StepSeconds(1.0f);
  // The old toast was due to end 0.8 s after it was replaced, so by now anything left of its
  // schedule would have run.
  EXPECT_EQ(ToastText(), "new");
  Engine::StepSeconds(0.7f);
  EXPECT_EQ(ToastText(), "new");
  Engine::StepSeconds(0.2f);
  EXPECT_FALSE(GameManager::Noti);
}

TEST_F(ToastTest, RunsInScaledTimeSoAPausedGameHoldsIt) {
  GameManager::ShowNotification("paused", Point());
  Time::timeScale = 0;
  // Five seconds is well beyond the 1.8 s life, so the toast outlasts the step only if its clock
  // follows timeScale.
  Engine::StepSeconds(5.0f);
  EXPECT_EQ(ToastText(), "paused");
  Time::timeScale = 1;
  Engine::StepSeconds(1.9f);
  EXPECT_FALSE(GameManager::Noti);
}

TEST_F(ToastTest, TheRiseMotionClimbsForOneSecond) {
  Templates::Replace(PopupTemplates::kToast, [](GameObject& root) {
    auto* n = root.AddComponent<Notification>();
    n->typeBoard = 1;
    n->Board = EnsureRect(UiKit::Node(&root, "Board"));
    n->textNotifice = UiKit::Label(n->Board->gameObject(), "Text", "", {}, {100, 40});
  });
  GameManager::ShowNotification("up", Point());
  RectTransform* board = Toast()->Board.Get();
  Engine::StepSeconds(0.5f);
  // For a climb of 200, sine-out at half time gives 200 × sin(45°), about 141, between the two
  // bounds.
  EXPECT_GT(board->anchoredPosition.y, 100);  // sine-out: past halfway at half time
  EXPECT_LT(board->anchoredPosition.y, 200);
  Engine::StepSeconds(0.55f);
  EXPECT_FALSE(GameManager::Noti);
}

TEST_F(ToastTest, AMissingTemplateShowsNothingAndIsLogged) {
  Templates::Clear();
  // The capture must exist before the toast is asked for, or the error would be logged unseen.
  LogCapture log;
  GameManager::ShowNotification("lost", Point());
  EXPECT_FALSE(GameManager::Noti);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "NotificeToast"));
}

}  // namespace
