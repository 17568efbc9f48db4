// Touch gestures: start, held frames and release, each with the widget the touch began on.
#include "platform/input/Gestures.h"
#include "tests/platform/render_test_support.h"

using namespace gk;

namespace {

struct Heard {
  std::string what;  // "start", "down", "up"
  std::string picked;
  bool overGui;
  Vector2 at;
};

class GestureLog {
 public:
  std::vector<Heard> heard;
  std::vector<int> ids;
  GestureLog() {
    ids.push_back(Gestures::On_TouchStart([this](const Gesture& g) { Note("start", g); }));
    ids.push_back(Gestures::On_TouchDown([this](const Gesture& g) { Note("down", g); }));
    ids.push_back(Gestures::On_TouchUp([this](const Gesture& g) { Note("up", g); }));
  }
  ~GestureLog() {
    for (int id : ids) Gestures::Remove(id);
  }
  void Note(const char* what, const Gesture& g) {
    heard.push_back({what, g.pickedUIElement ? g.pickedUIElement->name : "", g.isOverGui, g.position});
  }
  std::vector<std::string> Sequence() const {
    std::vector<std::string> out;
    for (const auto& h : heard) out.push_back(h.what + ":" + h.picked + (h.overGui ? ":ui" : ":world"));
    return out;
  }
};

TEST_F(RenderTest, GesturesTellStartHeldFramesAndReleaseWithTheWidgetPickedAtTheStart) {
  Canvas* c = MakeCanvas("Canvas");
  MakeImage("Card", &c->transform(), {-200, 0}, {100, 100});
  Image* cell = MakeImage("Cell", &c->transform(), {200, 0}, {100, 100});
  cell->gameObject()->tag = "GridArena";
  GestureLog log;
  Input::PointerDown({440, 360});  // over the card
  Engine::Tick(0.016f);
  Input::PointerMove({640, 360});  // between the two: over nothing
  Engine::Tick(0.016f);
  Input::PointerMove({840, 360});  // over the cell
  Input::PointerUp({840, 360});
  Engine::Tick(0.016f);
  EXPECT_EQ(log.Sequence(), (std::vector<std::string>{"start:Card:ui", "down:Card:ui", "down:Card:world", "up:Card:ui"}));
  EXPECT_EQ(log.heard.back().at, (Vector2{840, 360}));
  // The drop target is found by the raycast at the release point, its tag told.
  auto hits = UI::RaycastAll(log.heard.back().at);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().tag, "GridArena");
}

TEST_F(RenderTest, GesturesOverTheWorldPickNothingAndGiveTheCameraPoint) {
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->gameObject()->tag = "MainCamera";
  GestureLog log;
  Vector3 world;
  int id = Gestures::On_TouchStart([&](const Gesture& g) { world = g.GetTouchToWorldPoint(5); });
  Input::PointerDown({640, 360});
  Input::PointerUp({640, 360});
  Gestures::Remove(id);
  EXPECT_EQ(log.Sequence(), (std::vector<std::string>{"start::world", "up::world"}));
  EXPECT_NEAR(world.x, 0, 1e-4);
  EXPECT_NEAR(world.y, 0, 1e-4);
}

TEST_F(RenderTest, ARemovedGestureListenerHearsNothingAndAPickedWidgetDestroyedReadsEmpty) {
  Canvas* c = MakeCanvas("Canvas");
  Image* card = MakeImage("Card", &c->transform(), {0, 0}, {100, 100});
  GestureLog log;
  int self = 0;
  int calls = 0;
  // A listener that removes itself on its first call is not called again.
  self = Gestures::On_TouchDown([&](const Gesture&) {
    ++calls;
    Gestures::Remove(self);
  });
  Input::PointerDown({640, 360});
  Engine::Tick(0.016f);
  Engine::Tick(0.016f);
  Destroy(card->gameObject());
  Engine::Tick(0.016f);
  Input::PointerUp({640, 360});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.heard.back().what, "up");
  EXPECT_EQ(log.heard.back().picked, "");  // the card is gone
  // A release without a touch is not told.
  size_t n = log.heard.size();
  Input::PointerUp({640, 360});
  EXPECT_EQ(log.heard.size(), n);
}

}  // namespace
