// The feature pop-up, the blinking red dot and depth sorting.
#include "platform/tween/Tween.h"
#include "tests/state/popup_support.h"
#include "state/popups/AutoSorting.h"
#include "state/popups/NewFeature.h"
#include "state/popups/PointRedController.h"

using namespace gk;

namespace {

class WidgetTest : public popuptest::PopupTest {
 protected:
  // Calls CheckFeature straight after the instantiation, before any frame runs, so the picture and
  // text can be checked without stepping the engine.
  NewFeature* OpenFeature(int id) {
    GameObject* go = Instantiate("UIGamePlay/NewFeature", Point());
    auto* f = go->GetComponent<NewFeature>();
    f->CheckFeature(id);
    return f;
  }
};

TEST_F(WidgetTest, EachFeatureShowsItsPictureAndTermAndFollowsTheLanguage) {
  const char* terms[] = {"Notification/Notifice_UnlockLuckyWheel", "Notification/Notifice_UnlockPub",
                         "Notification/Notifice_UnlockShop",       "Notification/Notifice_UnlockEndlessMode",
                         "Notification/Notifice_UnlockTechnology", "Notification/Notifice_UnlockBlackSmith"};
  for (int id = 0; id < 6; ++id) {
    NewFeature* f = OpenFeature(id);
    EXPECT_EQ(f->imgNewFeature->sprite, f->spriteFeature[static_cast<size_t>(id)]);
    EXPECT_EQ(f->textNotifice->text, Term(terms[id]));
    // Guards the line above: if Term handed back the key for an unknown term, both sides there
    // would be the key and would still match.
    EXPECT_NE(f->textNotifice->text, terms[id]) << "the term has an English row";
  }
  NewFeature* f = OpenFeature(2);
  // The language changes while the pop-up is already open, and CheckFeature is not called again,
  // so the label has to update itself.
  Localization::SetCurrentLanguage("Vietnamese");
  EXPECT_EQ(f->textNotifice->text, "Cửa hàng đã được mở!");
  NewFeature* other = OpenFeature(7);  // no such feature: the template's text stays
  EXPECT_EQ(other->textNotifice->text, "");
}

TEST_F(WidgetTest, TheFeaturePopUpStretchesOpenAndClosesOnlyAfterTwoSeconds) {
  NewFeature* f = OpenFeature(0);
  // The Ref reads as false after the object is destroyed, which is how the end of the closing
  // motion is detected.
  Ref<GameObject> go = f->gameObject();
  Transform& board = f->board->transform();
  Engine::StepFrames(1);
  EXPECT_LT(board.localScale.y, 0.2f);
  Engine::StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(board.localScale.y, 1);
  std::string close = go->transform().Path() + "/Frame/Board/BtnClose";
  EXPECT_FALSE(UI::Press(close));  // not pressable yet
  f->OnclickClose();               // nor through its handler
  // Closing takes at most 0.55 s, as the end of the test shows, so a full second at scale 1 proves
  // that the early close was dropped and not merely delayed.
  Engine::StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(board.localScale.y, 1);
  Engine::StepSeconds(0.8f);       // 2.1 s
  EXPECT_TRUE(UI::Press(close));
  Engine::StepSeconds(0.3f);
  EXPECT_GT(board.localScale.y, 0.2f);
  EXPECT_LT(board.localScale.y, 0.8f);
  Engine::StepSeconds(0.25f);
  EXPECT_FALSE(go);
}

TEST_F(WidgetTest, TheRedDotBlinksThreeQuartersOnAndFreezesWhilePaused) {
  GameObject* dot = UiKit::Node(canvas, "Dot");
  Image* img = nullptr;
  {
    BuildScope scope;
    img = dot->AddComponent<Image>();
    img->color = {1, 0, 0, 1};  // the blink replaces any tint
    dot->AddComponent<PointRedController>();
  }
  // The cycle lasts one second, 0.75 s visible and 0.25 s hidden. The samples fall at about 0,
  // 0.7, 0.8, 1.05 and 1.8 s, giving on, on, off, on, off.
  Engine::StepFrames(1);
  EXPECT_EQ(img->color, Color(1, 1, 1, 1));
  Engine::StepSeconds(0.7f);
  EXPECT_EQ(img->color.a, 1);
  Engine::StepSeconds(0.1f);
  EXPECT_EQ(img->color, Color(1, 1, 1, 0));
  Engine::StepSeconds(0.25f);
  EXPECT_EQ(img->color.a, 1);
  Engine::StepSeconds(0.75f);
  EXPECT_EQ(img->color.a, 0);
  Time::timeScale = 0;
  Engine::StepSeconds(3.0f);
  EXPECT_EQ(img->color.a, 0);
}

TEST_F(WidgetTest, DepthFollowsHeightAndEffectsLieAtHalfTheirDistanceBelowZero) {
  struct Case {
    float y;
    bool effect, isStatic;
    float zAtStart, zLater;
  };
  // The start depth is y / 10, so 3 gives 0.3. Each frame a non-static effect moves to -|y| / 2,
  // so both 3 and -3 give -1.5, while the other units stay at y / 10.
  const Case cases[] = {
      {3, true, false, 0.3f, -1.5f},
      {-3, true, false, -0.3f, -1.5f},
      {-3, false, false, -0.3f, -0.3f},
      {4, false, false, 0.4f, 0.4f},
      {3, true, true, 0.3f, 0.3f},  // a static effect keeps its start depth
  };
  std::vector<AutoSorting*> sorters;
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("Unit");
    // The z of 9 matches no expected depth, so it must be overwritten; x and y must come through
    // unchanged.
    go->transform().localPosition = {2, c.y, 9};
    BuildScope scope;
    auto* s = go->AddComponent<AutoSorting>();
    // Both flags have to be set before the first frame, because Start and Update run then and
    // choose the depth by them.
    s->isEffect = c.effect;
    s->isStatic = c.isStatic;
    sorters.push_back(s);
  }
  // Start runs before the first Update of the same frame; read the start depth through a
  // static twin and the per-frame depth after a frame.
  Engine::StepFrames(1);
  // Sorters were pushed in the order of the cases, so one index serves both lists.
  for (size_t i = 0; i < sorters.size(); ++i) {
    Vector3 p = sorters[i]->transform().position();
    EXPECT_FLOAT_EQ(p.z, cases[i].zLater) << i;
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_FLOAT_EQ(p.y, cases[i].y);
    EXPECT_FLOAT_EQ(AutoSorting::StartDepth(cases[i].y), cases[i].zAtStart);
  }
}

}  // namespace
