// Rect transforms, layout groups and scroll views.
#include "tests/platform/render_test_support.h"

using namespace gk;

namespace {

// Checks the placement rule against hand-computed rectangles: the size is the anchor span plus
// sizeDelta, and the pivot point sits at the anchor point plus anchoredPosition. For the top-left
// case the anchor is (440, 460), the offset moves it to (450, 440), and a top pivot with height 50
// puts the lower edge at 390. With y growing upwards, a negative y offset moves a widget down.
TEST_F(RenderTest, RectTransformAnchoringTable) {
  // A 400 x 200 panel centred on the frame: it spans x 440..840, y 260..460 in screen pixels.
  Canvas* canvas = MakeCanvas("Canvas");
  auto* panel = EnsureRect(GameObject::Create("Panel", &canvas->transform()));
  panel->SetSizeDelta({400, 200});
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;  // screen pixels
  };
  // In the stretched rows sizeDelta is a difference from the parent's size: -20 and -40 turn 400 x
  // 200 into 380 x 160. The half-width row spans anchors 0 to 0.5, so it gets 200 px with a
  // sizeDelta of 0.
  const Case cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {450, 390, 100, 50}},
      {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 40}, {775, 265, 60, 40}},
      {"stretch both", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {440, 260, 400, 200}},
      {"stretch with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {450, 280, 380, 160}},
      {"stretch across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {440, 430, 400, 30}},
      {"half width from the left", {0, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {0, 20}, {440, 350, 200, 20}},
  };
  for (const Case& c : cases) {
    auto* rt = EnsureRect(GameObject::Create(c.name, &panel->transform()));
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.pos;
    rt->sizeDelta = c.size;
    // The fields are written directly, so a layout pass is run before the world rectangle is read.
    // Widgets from earlier rows stay under the panel, but no layout group is there to move their
    // siblings.
    UI::UpdateLayout();
    Rect r = rt->worldRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3) << c.name;
    EXPECT_NEAR(r.y, c.expected.y, 1e-3) << c.name;
    EXPECT_NEAR(r.width, c.expected.width, 1e-3) << c.name;
    EXPECT_NEAR(r.height, c.expected.height, 1e-3) << c.name;
  }
}

TEST_F(RenderTest, RectFollowsItsParentsSizeAndScale) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* panel = EnsureRect(GameObject::Create("Panel", &canvas->transform()));
  panel->SetSizeDelta({400, 200});
  auto* bar = EnsureRect(GameObject::Create("Bar", &panel->transform()));
  // Anchors spanning the full width with a sizeDelta of 0 tie the bar's width to the panel's. The
  // panel is resized after the bar is set up, so a width fixed at set-up time would show as 400.
  bar->SetAnchors({0, 0}, {1, 0});
  bar->SetPivot({0.5f, 0});
  bar->SetSizeDelta({0, 20});
  panel->SetSizeDelta({600, 200});
  UI::UpdateLayout();
  EXPECT_NEAR(bar->worldRect().width, 600, 1e-3);
  EXPECT_NEAR(bar->worldRect().y, 260, 1e-3);
  panel->transform().localScale = {0.5f, 0.5f, 1};
  UI::UpdateLayout();
  // The scale works about the panel's centre at y 360: the lower edge moves from 360 - 100 to 360
  // - 50, and the 600 px width halves.
  EXPECT_NEAR(bar->worldRect().width, 300, 1e-3);
  EXPECT_NEAR(bar->worldRect().y, 310, 1e-3);
}

TEST_F(RenderTest, WritingLocalPositionMovesTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* rt = EnsureRect(GameObject::Create("W", &canvas->transform()));
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetAnchoredPosition({100, 100});
  // Moves the transform behind the rectangle's back. The layout pass has to fold the 50 px into
  // anchoredPosition instead of putting the widget back at x 100.
  rt->transform().localPosition.x += 50;
  UI::UpdateLayout();
  EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 150);
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 100);
  EXPECT_FLOAT_EQ(rt->transform().position().x, 150);
  // Re-parenting with the world position kept keeps the widget where it was.
  auto* other = EnsureRect(GameObject::Create("Other", &canvas->transform()));
  other->SetAnchoredPosition({200, 0});
  // The parent's centre is now (840, 360), so the old anchoredPosition would lead somewhere else.
  // It has to be recomputed against the new parent, or the following layout pass would move the
  // widget.
  rt->transform().SetParent(&other->transform(), true);
  UI::UpdateLayout();
  EXPECT_NEAR(rt->transform().position().x, 150, 1e-3);
  EXPECT_NEAR(rt->transform().position().y, 100, 1e-3);
}

// Pins the coordinate system the other expected values rest on: origin at a corner, one unit per
// pixel, 1280 x 720, centre at (640, 360).
TEST_F(RenderTest, OverlayCanvasCoversTheFrame) {
  Canvas* c = MakeCanvas("Canvas");
  Rect r = c->rectTransform()->worldRect();
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.y, 0);
  EXPECT_FLOAT_EQ(r.width, 1280);
  EXPECT_FLOAT_EQ(r.height, 720);
}

// Sets only the size, leaving the position to the layout group of the parent.
RectTransform* Child(Transform* parent, const char* name, Vector2 size) {
  auto* rt = EnsureRect(GameObject::Create(name, parent));
  rt->SetSizeDelta(size);
  return rt;
}

TEST_F(RenderTest, HorizontalLayoutPlacesActiveChildrenInARow) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* row = EnsureRect(GameObject::Create("Row", &canvas->transform()));
  row->SetSizeDelta({500, 100});  // spans x 390..890, y 310..410
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 10;
  // The third value is the top padding, and the first two take 5 px each off the width, leaving
  // 490.
  group->padding = {5, 5, 8, 0};
  auto* a = Child(&row->transform(), "A", {100, 40});
  auto* hidden = Child(&row->transform(), "Hidden", {100, 40});
  // An inactive child must take neither width nor spacing. If it did, B would start at 615 instead
  // of 505.
  hidden->gameObject()->SetActive(false);
  auto* b = Child(&row->transform(), "B", {50, 60});
  UI::UpdateLayout();
  EXPECT_NEAR(a->worldRect().x, 395, 1e-3);
  // With y upwards the top edge is y plus height: 410 - 8 = 402.
  EXPECT_NEAR(a->worldRect().y + a->worldRect().height, 402, 1e-3);  // top padding 8
  EXPECT_NEAR(b->worldRect().x, 505, 1e-3);                           // 395 + 100 + 10
  group->childAlignment = TextAnchor::MiddleCenter;
  UI::UpdateLayout();
  // Content 160 wide centred in 490: starts 165 in.
  EXPECT_NEAR(a->worldRect().x, 390 + 5 + 165, 1e-3);
  // Below the top padding 92 px are free. B is 60 high, which leaves 16 on either side, so its
  // lower edge is at 326.
  EXPECT_NEAR(b->worldRect().y, 310 + (100 - 8 - 60) / 2.0f, 1e-3);
}

TEST_F(RenderTest, VerticalLayoutWithFitterSizesTheContent) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* list = EnsureRect(GameObject::Create("List", &canvas->transform()));
  list->SetPivot({0.5f, 1});
  // The height of 10 is deliberately wrong for the content, so the check below passes only if the
  // fitter replaces it.
  list->SetSizeDelta({200, 10});
  auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->spacing = 4;
  auto* fit = list->gameObject()->AddComponent<ContentSizeFitter>();
  fit->verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 5; ++i) Child(&list->transform(), "Item", {200, 30});
  LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  // Five items of 30 and four gaps of 4 make 166. Spacing goes between items, not after the last
  // one.
  EXPECT_NEAR(list->size().y, 5 * 30 + 4 * 4, 1e-3);
  auto* last = list->transform().GetChild(4)->gameObject()->GetComponent<RectTransform>();
  // The last item's lower edge meets the list's, so the fitted height leaves no slack.
  EXPECT_NEAR(list->worldRect().y, last->worldRect().y, 1e-3);
}

TEST_F(RenderTest, ScrollViewDragsItsContentWithinBounds) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* viewGo = GameObject::Create("Scroll", &canvas->transform());
  // The content has no graphic of its own, so this image is what the pointer hits. Adding it also
  // provides the RectTransform fetched next.
  viewGo->AddComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 1};
  auto* view = viewGo->GetComponent<RectTransform>();
  view->SetSizeDelta({300, 200});  // spans y 260..460
  auto* scroll = viewGo->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  auto* content = EnsureRect(GameObject::Create("Content", &view->transform()));
  content->SetAnchors({0, 1}, {1, 1});
  // With the anchors and pivot at the top edge, anchoredPosition.y reads as the distance scrolled:
  // 0 at the top and 600 - 200 = 400 at the bottom.
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 600});
  scroll->content = content;
  EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4);  // at the top
  // Drag up by 150 px: content moves up 150.
  Input::PointerDown({640, 300});
  // The moves cover 50 and then 100 px. Both count, so the travel that begins the drag is not
  // lost.
  Input::PointerMove({640, 350});
  Input::PointerMove({640, 450});
  Input::PointerUp({640, 450});
  EXPECT_NEAR(content->anchoredPosition.y, 150, 1e-3);
  EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 150.0f / 400, 1e-4);
  // Past the end it stops at the bottom.
  Input::PointerDown({640, 270});
  // Each swipe covers 189 px and stays inside the view, which ends at y 460. From 150 the first
  // reaches 339; the second would reach 528 and is held at 400. Repeating the last position adds
  // nothing.
  Input::PointerMove({640, 459});
  Input::PointerMove({640, 459 + 0.0f});
  Input::PointerUp({640, 459});
  Input::PointerDown({640, 270});
  Input::PointerMove({640, 459});
  Input::PointerUp({640, 459});
  EXPECT_NEAR(content->anchoredPosition.y, 400, 1e-3);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4);
  scroll->SetNormalizedPosition({0, 1});
  EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3);
}

TEST_F(RenderTest, ScrollViewClipsItsContent) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* viewGo = GameObject::Create("Scroll", &canvas->transform());
  auto* view = EnsureRect(viewGo);
  view->SetSizeDelta({100, 100});
  // The mask spans x 590..690 while the image spans 490..790. The point at x 720 is therefore
  // inside the image but outside the mask, and there the image must neither show nor be hit.
  viewGo->AddComponent<RectMask2D>();
  MakeImage("Big", &view->transform(), {0, 0}, {300, 300}, {1, 0, 0, 1});
  EXPECT_EQ(At(640, 360), Rgb(255, 0, 0));
  EXPECT_EQ(At(640 + 80, 360), Rgb(0, 0, 0));
  EXPECT_EQ(UI::RaycastAll({640 + 80, 360}).size(), 0u);
  EXPECT_EQ(UI::RaycastAll({640, 360}).size(), 1u);
}

}  // namespace

namespace {

// Scenes are built inside one build scope: the canvas wakes (and gets its rect) only after its
// children were placed.
TEST_F(RenderTest, WidgetsPlacedWhileTheirSceneIsBuiltKeepTheirPlaces) {
  SceneManager::RegisterScene("Built", [](Scene&) {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* img = GameObject::Create("Corner", &canvas->transform())->AddComponent<Image>();
    auto* rt = img->rectTransform();
    rt->SetAnchors({1, 0}, {1, 0});
    rt->SetPivot({1, 0});
    rt->SetAnchoredPosition({-20, 30});
    rt->SetSizeDelta({100, 50});
  });
  // The scene has to be registered before Boot, which starts it by name. A failed boot ends the
  // test here, since the lookup below is dereferenced without a check.
  ASSERT_TRUE(Engine::Boot("Built"));
  UI::UpdateLayout();
  Rect r = GameObject::Find("Canvas/Corner")->GetComponent<RectTransform>()->worldRect();
  // The right edge is 20 px in from 1280 and the pivot is on that edge, so the left side is at
  // 1160.
  EXPECT_NEAR(r.x, 1280 - 20 - 100, 1e-3);
  EXPECT_NEAR(r.y, 30, 1e-3);
}

}  // namespace
