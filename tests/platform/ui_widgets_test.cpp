// Raycasts, buttons, toggles and input fields, pressed the ways a finger, a test and a script press them.
#include "tests/platform/render_test_support.h"

using namespace gk;

namespace {

// Keeps the hit order, so comparing the result checks the sorting as well as the set. The tag is
// taken from the hit, not from the object.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
  std::vector<std::string> out;
  for (auto& h : hits) out.push_back(h.gameObject->name + ":" + h.tag);
  return out;
}

class Counter : public Component {
 public:
  // A last of -1 means PressWith has not run, which no id used here can be mistaken for.
  int presses = 0, last = -1;
  void Press() { ++presses; }
  void PressWith(int id) { last = id; }
};

// A bound listener calls its member while the object lives and does nothing once it is gone.
TEST_F(RenderTest, BindCallsTheMemberOnlyWhileItsObjectLives) {
  Canvas* c = MakeCanvas("Canvas");
  auto* button = MakeImage("Button", &c->transform(), {0, 0}, {100, 100})->gameObject()->AddComponent<Button>();
  Counter* counter = GameObject::Create("Counter")->AddComponent<Counter>();
  button->onClick.AddListener(Bind(counter, &Counter::Press));
  // The 7 is fixed when the listener is bound, as onClick passes no arguments.
  button->onClick.AddListener(Bind(counter, &Counter::PressWith, 7));
  button->onClick.Invoke();
  EXPECT_EQ(counter->presses, 1);
  EXPECT_EQ(counter->last, 7);
  Destroy(counter->gameObject());
  // Lets the destruction take effect before the second Invoke. Both listeners are still on the
  // button then, and counter must not be read any more.
  Engine::StepFrames(1);
  button->onClick.Invoke();  // nothing to call, nothing read from the destroyed object
}

// The widgets share one centre and differ in size, so moving the point sideways peels them off:
// popup up to 25 px out, button up to 50, board up to 200. The popup comes first because its
// canvas has the higher order, the button before the board because a child lies above its parent.
TEST_F(RenderTest, RaycastListsEveryWidgetTopmostFirstWithTags) {
  Canvas* low = MakeCanvas("Low", 0);
  Canvas* high = MakeCanvas("High", 5);
  Image* board = MakeImage("Board", &low->transform(), {0, 0}, {400, 400});
  board->gameObject()->tag = "Board";
  Image* button = MakeImage("Button", &board->transform(), {0, 0}, {100, 100});
  button->gameObject()->tag = "Hero";
  Image* popup = MakeImage("Popup", &high->transform(), {0, 0}, {50, 50});
  Image* ghost = MakeImage("Ghost", &high->transform(), {0, 0}, {500, 500});
  // Ghost and Hidden are larger than everything else and sit on the higher canvas, so either would
  // show up in every non-empty list below if its flag were ignored.
  ghost->raycastTarget = false;
  Image* hidden = MakeImage("Hidden", &high->transform(), {0, 0}, {500, 500});
  hidden->gameObject()->SetActive(false);

  EXPECT_EQ(Names(UI::RaycastAll({640, 360})),
            (std::vector<std::string>{"Popup:Untagged", "Button:Hero", "Board:Board"}));
  EXPECT_EQ(Names(UI::RaycastAll({640 + 40, 360})), (std::vector<std::string>{"Button:Hero", "Board:Board"}));
  EXPECT_EQ(Names(UI::RaycastAll({640 + 150, 360})), (std::vector<std::string>{"Board:Board"}));
  EXPECT_TRUE(UI::RaycastAll({10, 10}).empty());
  // Depth grows upwards: the first hit has the largest.
  auto hits = UI::RaycastAll({640, 360});
  EXPECT_GT(hits[0].depth, hits[1].depth);
  EXPECT_GT(hits[1].depth, hits[2].depth);
  // Tags changed at run time are reported as they are now.
  button->gameObject()->tag = "Enemy";
  EXPECT_EQ(UI::RaycastAll({640 + 40, 360})[0].tag, "Enemy");
  // A canvas group that does not block raycasts hides its subtree from them.
  low->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  // The group sits on the root of the low canvas, so the board and the button beneath it both drop
  // out.
  EXPECT_EQ(Names(UI::RaycastAll({640, 360})), (std::vector<std::string>{"Popup:Untagged"}));
  (void)popup;
}

struct ButtonScene {
  Canvas* canvas;
  Button* button;
  int clicks = 0;
};

// Builds a 200 x 80 button in the middle of the frame, spanning x 540..740 and y 320..400. Tests
// add their own listeners afterwards and choose their points from these edges.
ButtonScene MakeButton(RenderTest* /*fixture*/) {
  ButtonScene s{};
  s.canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  auto* go = GameObject::Create("ButtonBuy", &s.canvas->transform());
  // The image gives the button the area that is hit, and its rectangle.
  go->AddComponent<Image>()->rectTransform()->SetSizeDelta({200, 80});
  s.button = go->AddComponent<Button>();
  // A label inside the button: the press goes through it to the button.
  auto* label = GameObject::Create("Text", &go->transform())->AddComponent<Text>();
  label->text = "Buy";
  // The label covers the whole button, so each press inside lands on text first.
  label->rectTransform()->Stretch();
  return s;
}

TEST_F(RenderTest, ButtonClicksThroughTheTouchHookAtAScreenPoint) {
  ButtonScene s = MakeButton(this);
  int clicks = 0;
  s.button->onClick.AddListener([&] { ++clicks; });
  ASSERT_TRUE(PlatformHooks::touch);
  // The hook takes window-style pixels: origin at the top left.
  EXPECT_TRUE(PlatformHooks::touch(640, 360));
  EXPECT_EQ(clicks, 1);
  // Counted from the top this is y 330, which is 390 from the bottom: 10 px inside the upper edge,
  // as x 730 is 10 px inside the right one.
  PlatformHooks::touch(640 + 90, 720 - 360 - 30);  // inside near the corner
  EXPECT_EQ(clicks, 2);
  PlatformHooks::touch(640 + 120, 360);  // outside
  EXPECT_EQ(clicks, 2);
}

TEST_F(RenderTest, ButtonClicksByPathThroughClickable) {
  ButtonScene s = MakeButton(this);
  int clicks = 0;
  s.button->onClick.AddListener([&] { ++clicks; });
  EXPECT_TRUE(UI::Press("Canvas/ButtonBuy"));
  // Calls through the base type, as code that does not know the widget class would. With the press
  // by path, that makes two clicks.
  Clickable* c = s.button;
  EXPECT_TRUE(c->Click());
  EXPECT_EQ(clicks, 2);
  LogCapture log;
  EXPECT_FALSE(UI::Press("Canvas/NoSuchButton"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchButton"));
}

// Each case blocks the button in its own way, tries a direct click and a tap, then lifts the block
// and clicks again. The accepted click shows that the block caused the refusal and not a broken
// scene.
TEST_F(RenderTest, NotInteractableButtonsRefuseEveryKindOfPress) {
  ButtonScene s = MakeButton(this);
  int clicks = 0, sounds = 0;
  s.button->onClick.AddListener([&] { ++clicks; });
  // The hook is static and so shared by all buttons. It captures a local by reference, which is
  // why it is reset before the test returns.
  Button::clickSound = [&](Button&) { ++sounds; };
  struct Case {
    const char* name;
    std::function<void()> disable, restore;
  };
  // Each restore undoes its disable, so the cases do not pile up. The canvas group needs a tick
  // after Destroy so that it is gone before the next click.
  const Case cases[] = {
      {"interactable false", [&] { s.button->interactable = false; }, [&] { s.button->interactable = true; }},
      {"component disabled", [&] { s.button->SetEnabled(false); }, [&] { s.button->SetEnabled(true); }},
      {"canvas group not interactable",
       [&] { s.canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false; },
       [&] { Destroy(s.canvas->gameObject()->GetComponent<CanvasGroup>()); Engine::Tick(0.016f); }},
  };
  for (const Case& c : cases) {
    c.disable();
    EXPECT_FALSE(s.button->Click()) << c.name;
    Input::Tap({640, 360});
    EXPECT_EQ(clicks, 0) << c.name;
    c.restore();
    EXPECT_TRUE(s.button->Click()) << c.name;
    EXPECT_EQ(clicks, 1) << c.name;
    clicks = 0;
  }
  // One accepted click in each of the three cases. The refused clicks and taps made no sound.
  EXPECT_EQ(sounds, 3);  // the hook is heard for accepted clicks only
  Button::clickSound = nullptr;
  // An inactive button cannot be found or pressed by path.
  s.button->gameObject()->SetActive(false);
  EXPECT_FALSE(UI::Press("Canvas/ButtonBuy"));
}

TEST_F(RenderTest, PressThenLeaveOrDragDoesNotClick) {
  ButtonScene s = MakeButton(this);
  int clicks = 0;
  s.button->onClick.AddListener([&] { ++clicks; });
  Input::PointerDown({640, 360});
  // The button ends at x 740, so 900 is well outside it.
  Input::PointerMove({900, 360});
  Input::PointerUp({900, 360});  // released off the button
  EXPECT_EQ(clicks, 0);
  Input::PointerDown({640, 360});
  Input::PointerMove({660, 370});
  Input::PointerUp({660, 370});  // small move, still on it
  EXPECT_EQ(clicks, 1);
  // The release also clears the remembered press; otherwise a later release could be matched with
  // this one.
  EXPECT_EQ(UI::pressedObject(), nullptr);
}

TEST_F(RenderTest, ListenersMayChangeTheListWhileItRuns) {
  UIEvent<> ev;
  std::vector<int> calls;
  // Declared before the first listener, which captures it by reference and reads it at Invoke
  // time. The id is filled in only after that listener has been added.
  int second = 0;
  ev.AddListener([&] {
    calls.push_back(1);
    ev.RemoveListener(second);  // removed before it runs: not called
    ev.AddListener([&] { calls.push_back(3); });  // added during: runs from the next call
  });
  second = ev.AddListener([&] { calls.push_back(2); });
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  // Also drops the listener added during the first call, so its 3 does not appear when the event
  // is invoked again.
  ev.RemoveAllListeners();
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  EXPECT_EQ(ev.listenerCount(), 0);
}

TEST_F(RenderTest, ToggleFlipsAndShowsItsGraphic) {
  Canvas* c = MakeCanvas("Canvas");
  auto* go = GameObject::Create("Sound", &c->transform());
  go->AddComponent<Image>();
  auto* check = GameObject::Create("Check", &go->transform());
  check->AddComponent<Image>();
  auto* t = go->AddComponent<Toggle>();
  t->graphic = check;
  std::vector<bool> heard;
  t->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  // The toggle starts on, so the first tap turns it off and hides the graphic. The press by path
  // turns it on again.
  Input::Tap({640, 360});
  EXPECT_FALSE(t->isOn);
  EXPECT_FALSE(check->activeSelf());
  EXPECT_TRUE(UI::Press("Canvas/Sound"));
  EXPECT_TRUE(t->isOn);
  EXPECT_TRUE(check->activeSelf());
  t->SetIsOn(true);  // no change, no notice
  t->SetIsOnWithoutNotify(false);
  // Two real changes give two entries. Setting the same value and the silent setter add none.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(RenderTest, InputFieldTakesTypedTextReadAndClear) {
  Canvas* c = MakeCanvas("Canvas");
  auto* go = GameObject::Create("Name", &c->transform());
  go->AddComponent<Image>()->rectTransform()->SetSizeDelta({300, 60});
  auto* field = go->AddComponent<InputField>();
  auto* shown = GameObject::Create("Text", &go->transform())->AddComponent<Text>();
  auto* hint = GameObject::Create("Placeholder", &go->transform())->AddComponent<Text>();
  field->textComponent = shown;
  field->placeholder = hint->gameObject();
  field->characterLimit = 8;
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
  Input::TypeText("ignored");  // nothing focused yet
  EXPECT_EQ(field->text, "");
  Input::Tap({640, 360});
  EXPECT_TRUE(field->isFocused());
  Input::TypeText("Trần ");
  // The first five code points leave room for three more, so the rest is dropped, not the whole
  // input. A limit in bytes would cut earlier, as accented letters take several bytes each.
  Input::TypeText("Văn An");  // cut at 8 code points
  EXPECT_EQ(field->text, "Trần Văn");
  Input::KeyDown(KeyCode::Backspace);
  Input::KeyUp(KeyCode::Backspace);
  EXPECT_EQ(field->text, "Trần Vă");
  // The field's own text changes at once, but the visible label and the placeholder follow on the
  // next tick.
  Engine::Tick(0.016f);
  EXPECT_EQ(shown->text, "Trần Vă");
  EXPECT_FALSE(hint->gameObject()->activeSelf());
  // Return ends the edit on key down: focus is lost and onEndEdit reports the final text once.
  Input::KeyDown(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Trần Vă"}));
  // Works without focus. Once the text is empty again, the next tick brings the placeholder back.
  field->SetText("");
  Engine::Tick(0.016f);
  EXPECT_EQ(shown->text, "");
  EXPECT_TRUE(hint->gameObject()->activeSelf());
}

TEST_F(RenderTest, SetNativeSizeTakesTheSpritesPixelSize) {
  SpriteCatalogue::LoadFromText("Wide/,rect,#FF0000,240,60\n");
  // Drops cached resources so that the lookup below uses the catalogue just loaded.
  Resources::ClearCache();
  Canvas* c = MakeCanvas("Canvas");
  Image* img = MakeImage("Banner", &c->transform(), {0, 0}, {10, 10});
  img->SetNativeSize();  // no sprite: unchanged
  EXPECT_EQ(img->rectTransform()->sizeDelta, (Vector2{10, 10}));
  img->SetSprite("Wide/Banner");
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->sizeDelta, (Vector2{240, 60}));
  UI::UpdateLayout();
  EXPECT_NEAR(img->rectTransform()->worldRect().width, 240, 1e-3);
}

TEST_F(RenderTest, WidgetsOutliveTheObjectsTheyPointAt) {
  Canvas* c = MakeCanvas("Canvas");
  auto* go = GameObject::Create("Toggle", &c->transform());
  go->AddComponent<Image>();
  auto* check = GameObject::Create("Check", &go->transform());
  auto* t = go->AddComponent<Toggle>();
  t->graphic = check;
  auto* fieldGo = GameObject::Create("Field", &c->transform());
  auto* field = fieldGo->AddComponent<InputField>();
  auto* shown = GameObject::Create("Text", &c->transform())->AddComponent<Text>();
  field->textComponent = shown;
  auto* scroll = go->AddComponent<ScrollRect>();
  // The same object serves as the toggle's graphic and the scroll view's content, so one Destroy
  // cuts both references. The input field loses its text component separately.
  scroll->content = EnsureRect(check);
  Destroy(check);
  Destroy(shown->gameObject());
  // Carries out the destruction before the widgets are used again.
  Engine::Tick(0.016f);
  EXPECT_TRUE(t->Click());  // flips without its graphic
  field->SetText("x");
  // The changed text would now be shown in the destroyed component, so this tick exercises that
  // reference.
  Engine::Tick(0.016f);
  EXPECT_EQ(scroll->content.Get(), nullptr);
  // With no content there is nothing to move. This call and the frame after it pass by simply
  // returning.
  scroll->SetNormalizedPosition({0, 0});
  Renderer::DrawFrame();
}

}  // namespace
