// Input: the mouse as one finger, keys, gestures; everything injected as the backend would.
#include "tests/platform/render_test_support.h"

using namespace gk;

namespace {

// The members stand in the order of the braces in the expected lists: pressed this frame, held,
// released this frame. The defaulted comparison lets whole lists be compared at once.
struct FrameState {
  bool down, held, up;
  bool operator==(const FrameState&) const = default;
};
FrameState Now() { return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)}; }

// Records the finger state that each frame's Update sees.
class FingerProbe : public Component {
 public:
  std::vector<FrameState> seen;
  std::vector<Vector2> deltas;
  // One entry is added to both lists per Update, so the same index in seen and deltas means the
  // same frame.
  void Update() override {
    seen.push_back(Now());
    deltas.push_back(Input::mouseDelta());
  }
};

TEST_F(RenderTest, FingerEdgesHoldForOneFrame) {
  auto* probe = GameObject::Create("Probe")->AddComponent<FingerProbe>();
  // This frame makes entry 0, with no finger down, so the press below shows up in entry 1.
  Engine::Tick(0.016f);  // the probe starts
  Input::PointerDown({100, 100});
  Engine::Tick(0.016f);
  Engine::Tick(0.016f);
  Input::PointerMove({110, 95});
  Input::PointerMove({130, 90});
  Engine::Tick(0.016f);
  Input::PointerUp({130, 90});
  Engine::Tick(0.016f);
  Engine::Tick(0.016f);
  // Entry 1 is the press, which counts as held too; entries 2 and 3 are held only; entry 4 is the
  // release, no longer held; entry 5 is idle again.
  std::vector<FrameState> expected{{false, false, false}, {true, true, false}, {false, true, false},
                                   {false, true, false},  {false, false, true}, {false, false, false}};
  EXPECT_EQ(probe->seen, expected);
  // From (100, 100) through (110, 95) to (130, 90) the steps are (10, -5) and (20, -5), which add
  // up to (30, -10).
  EXPECT_EQ(probe->deltas[3], (Vector2{30, -10}));  // both moves of that frame
  EXPECT_EQ(probe->deltas[4], (Vector2{0, 0}));
  // The position outlives the touch: it stays at the release point though no finger is down.
  EXPECT_EQ(Input::mousePosition, (Vector3{130, 90, 0}));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(RenderTest, ATapShowsItsPressThenItsRelease) {
  auto* probe = GameObject::Create("Probe")->AddComponent<FingerProbe>();
  Engine::Tick(0.016f);
  // Press and release both arrive before the next frame. The release is held back by one frame, so
  // Update sees the two edges in turn and not both at once.
  Input::Tap({50, 60});
  Engine::Tick(0.016f);
  Engine::Tick(0.016f);
  Engine::Tick(0.016f);
  std::vector<FrameState> expected{{false, false, false}, {true, true, false}, {false, false, true}, {false, false, false}};
  EXPECT_EQ(probe->seen, expected);
}

TEST_F(RenderTest, TouchReportsItsPhase) {
  Input::PointerDown({10, 10});
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // Ending the input frame directly, without an engine tick, is enough to turn Began into
  // Stationary and to clear the movement.
  Input::EndFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::PointerMove({20, 10});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, 0}));
  Input::EndFrame();
  Input::PointerUp({20, 10});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(RenderTest, KeysThroughTheHookAreDownForOneFrame) {
  // A fatal check, because the next line calls the hook.
  ASSERT_TRUE(PlatformHooks::key);
  EXPECT_TRUE(PlatformHooks::key("SPACE"));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  // The hook gets a single call and no release follows, so the end of the frame has to let the key
  // go by itself.
  Engine::Tick(0.016f);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  LogCapture log;
  EXPECT_FALSE(PlatformHooks::key("NOT_A_KEY"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "NOT_A_KEY"));
  // A held key is down once, however long it is held.
  Input::KeyDown(KeyCode::A);
  Engine::Tick(0.016f);
  Input::KeyDown(KeyCode::A);  // the window's repeat
  // The first frame has used up the down edge, and a repeat of a key that is still held must not
  // raise it again.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  Input::KeyUp(KeyCode::A);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
}

TEST(KeyNames, ParseTable) {
  struct Case {
    const char* name;
    KeyCode key;
  };
  // Names match in either case, a bare digit means the Alpha key, and both short and long forms
  // work, as with ESC and Escape. Unknown names, such as F13 or AB, and the empty name give None.
  const Case cases[] = {{"SPACE", KeyCode::Space}, {"space", KeyCode::Space}, {"Escape", KeyCode::Escape},
                        {"ESC", KeyCode::Escape},  {"A", KeyCode::A},         {"z", KeyCode::Z},
                        {"7", KeyCode::Alpha7},    {"Alpha3", KeyCode::Alpha3}, {"F5", KeyCode::F5},
                        {"F12", KeyCode::F12},     {"F13", KeyCode::None},    {"", KeyCode::None},
                        {"RETURN", KeyCode::Return}, {"LeftArrow", KeyCode::LeftArrow}, {"AB", KeyCode::None}};
  for (const Case& c : cases) EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
  EXPECT_STREQ(KeyCodeName(KeyCode::Space), "Space");
  EXPECT_STREQ(KeyCodeName(KeyCode::F12), "F12");
}

TEST_F(RenderTest, PointerOverUIFollowsTheWidgets) {
  Canvas* c = MakeCanvas("Canvas");
  Image* panel = MakeImage("Panel", &c->transform(), {0, 0}, {200, 200});
  // The canvas centre lies at (640, 360), so a 200 by 200 panel there covers this point and leaves
  // (10, 10) free.
  Input::PointerMove({640, 360});
  EXPECT_TRUE(Input::IsPointerOverUI());
  Input::PointerMove({10, 10});
  EXPECT_FALSE(Input::IsPointerOverUI());
  Input::PointerMove({640, 360});
  // The pointer does not move after this change, so the answer must come from the widget's present
  // state and not from the last move.
  panel->raycastTarget = false;
  EXPECT_FALSE(Input::IsPointerOverUI());
}

TEST_F(RenderTest, TouchStartPicksTheTopColliderAndTheWidget) {
  MakeCamera();
  auto* tower = GameObject::Create("Tower");
  std::vector<Vector2> asked;
  // The picker gets a world point, not a screen point. It holds references to locals of this test,
  // so it has to be taken out again before the test ends.
  Input::SetColliderPicker([&](Vector2 world) -> GameObject* {
    asked.push_back(world);
    return world.x > 0 ? tower : nullptr;
  });
  std::vector<TouchStart> starts;
  int id = Input::AddTouchStartListener([&](const TouchStart& t) { starts.push_back(t); });
  Input::Tap({740, 360});  // one unit right of the centre
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].collider, tower);
  EXPECT_FALSE(starts[0].overUI);
  EXPECT_NEAR(starts[0].worldPosition.x, 1.0f, 1e-4);
  EXPECT_NEAR(starts[0].worldPosition.y, 0.0f, 1e-4);
  Canvas* c = MakeCanvas("Canvas");
  Image* btn = MakeImage("Btn", &c->transform(), {-300, 0}, {100, 100});
  // The button sits 300 px left of the centre: 640 - 300 = 340.
  Input::Tap({340, 360});
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].collider, nullptr);
  EXPECT_TRUE(starts[1].overUI);
  EXPECT_EQ(starts[1].uiObject, btn->gameObject());
  // The last touch start can also be read without a listener.
  EXPECT_EQ(Input::currentTouchStart().uiObject, btn->gameObject());
  Input::RemoveTouchStartListener(id);
  Input::Tap({740, 360});
  EXPECT_EQ(starts.size(), 2u);
  Input::SetColliderPicker(nullptr);
  EXPECT_EQ(Input::PickCollider({1, 0}), nullptr);
}

TEST_F(RenderTest, CameraDragIgnoresTouchesThatStartOverWidgets) {
  Camera* cam = MakeCamera();  // 100 px per unit
  // The drag is 50 px right and 20 px down; at 100 px per unit that gives (0.5, -0.2).
  Input::PointerDown({600, 300});
  Input::PointerMove({650, 280});
  Vector2 d = Input::DragDeltaWorld(cam);
  EXPECT_NEAR(d.x, 0.5f, 1e-5);
  EXPECT_NEAR(d.y, -0.2f, 1e-5);
  EXPECT_EQ(Input::DragDeltaWorld(cam, 2), (Vector2{}));  // needs two fingers: the mouse has one
  EXPECT_EQ(Input::DragDeltaWorld(cam, 0), d);            // 0: any number of fingers
  // The release and the frame end close this touch, so the next press is judged afresh by where it
  // starts.
  Input::PointerUp({650, 280});
  Input::EndFrame();
  Canvas* c = MakeCanvas("Canvas");
  MakeImage("Hud", &c->transform(), {0, 0}, {300, 300});
  Input::PointerDown({640, 360});
  Input::PointerMove({700, 360});
  EXPECT_EQ(Input::DragDeltaWorld(cam), (Vector2{}));
  // With false as the last argument the widget under the start is disregarded, and the 60 px move
  // counts as 0.6 units.
  EXPECT_NEAR(Input::DragDeltaWorld(cam, 1, false).x, 0.6f, 1e-5);
}

TEST_F(RenderTest, ALostReleaseCancelsTheOldTouch) {
  int clicks = 0;
  Canvas* c = MakeCanvas("Canvas");
  auto* go = GameObject::Create("B", &c->transform());
  go->AddComponent<Image>();
  go->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Input::PointerDown({640, 360});
  Input::EndFrame();
  Input::PointerDown({10, 10});  // no release came for the first press
  EXPECT_EQ(clicks, 0);          // a release that never came does not press the button
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::PointerUp({10, 10});
  EXPECT_EQ(clicks, 0);
  // A complete tap still clicks exactly once, so the lost release leaves nothing stuck behind.
  Input::Tap({640, 360});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
