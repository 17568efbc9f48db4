// Headless drawing: what lands on the frame's pixels.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "tests/platform/render_test_support.h"

using namespace gk;

namespace {

// Sets up small scenes of flat-coloured sprites and canvas images and compares single pixels of
// the frame with the expected colour, so a wrong order, size, tint or fill shows as a wrong
// colour. Coordinates are frame pixels with y growing upwards and the centre at (640, 360). Tests
// that place world sprites call MakeCamera first, while most canvas tests run without a camera.
// Many tests change one object between checks, so each check relies on the changes before it. The
// screenshot tests write the frame to a file and also cover the failures, one of them with the
// display closed for a while.
struct OrderCase {
  const char* name;
  const char* layerA;
  int orderA;
  float zA;
  const char* layerB;
  int orderB;
  float zB;
  bool redOnTop;  // A is red, B is blue; B is created second
};

// GoogleTest finds this overload through the argument's namespace and uses it when it prints a
// parameter, so a failing row shows its name and not its raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds GetParam to the existing fixture, so each table row runs as a test of
// its own with a fresh scene object.
class SpriteOrder : public RenderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SpriteOrder, TopSpriteWins) {
  const OrderCase& c = GetParam();
  MakeCamera();
  // Both sprites stand at x = 0, y = 0 and cover each other, so only layer, order, depth and
  // creation order can decide the colour.
  auto* a = MakeSprite("A", "TRed/a", {0, 0, c.zA});
  a->sortingLayerName = c.layerA;
  a->sortingOrder = c.orderA;
  auto* b = MakeSprite("B", "TBlue/b", {0, 0, c.zB});
  b->sortingLayerName = c.layerB;
  b->sortingOrder = c.orderB;
  // The point lies 35 px above the centre, clear of the label that generated art carries in its
  // middle.
  EXPECT_EQ(At(640, 395), c.redOnTop ? Rgb(255, 0, 0) : Rgb(0, 0, 255)) << c.name;
}

// The rows fix the precedence: layer first, then order, then depth, then creation. In the last row
// A is nearer (z -5 against 5) but has order 0 against 1, so blue wins. The row names hold spaces,
// which GoogleTest does not accept in test names, hence the CaseN names built from the index.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteOrder,
    ::testing::Values(OrderCase{"same layer and order: later on top", "Default", 0, 0, "Default", 0, 0, false},
                      OrderCase{"higher order on top", "Default", 5, 0, "Default", 1, 0, true},
                      OrderCase{"layer beats order", "Foreground", -10, 0, "Default", 50, 0, true},
                      OrderCase{"background below default", "Default", 0, 0, "Background", 9, 0, true},
                      OrderCase{"nearer depth on top", "Default", 0, -1, "Default", 0, 2, true},
                      OrderCase{"order beats depth", "Default", 0, -5, "Default", 1, 5, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(RenderTest, TintAndAlphaBlendOverTheBackground) {
  struct Case {
    Color tint;
    Color32 expected;
  };
  // The background is black, so a channel ends up as tint x alpha x 255: 0.5 gives 127.5, expected
  // as 128, and 0.25 gives 63.75, expected as 64.
  const Case cases[] = {
      {{1, 1, 1, 1}, Rgb(255, 255, 255)},
      {{1, 0, 0, 1}, Rgb(255, 0, 0)},
      {{1, 1, 1, 0.5f}, Rgb(128, 128, 128)},
      {{0, 1, 0, 0.25f}, Rgb(0, 64, 0)},
  };
  MakeCamera();
  auto* s = MakeSprite("S", "TWhite/s", {0, 0, 0});
  for (const Case& c : cases) {
    s->color = c.tint;
    Color32 p = At(640, 395);
    // The tolerance of 2 leaves room for rounding in the blend.
    EXPECT_NEAR(p.r, c.expected.r, 2);
    EXPECT_NEAR(p.g, c.expected.g, 2);
    EXPECT_NEAR(p.b, c.expected.b, 2);
  }
  s->color = {1, 1, 1, 0};
  EXPECT_EQ(At(640, 395), Rgb(0, 0, 0));  // fully transparent draws nothing
}

TEST_F(RenderTest, InactiveAndDisabledSpritesAreNotDrawn) {
  MakeCamera();
  auto* s = MakeSprite("S", "TRed/s", {0, 0, 0});
  // Proves that the sprite is visible at all; without this the black checks below would also pass
  // on a scene that draws nothing.
  ASSERT_EQ(At(640, 395), Rgb(255, 0, 0));
  s->SetEnabled(false);
  EXPECT_EQ(At(640, 395), Rgb(0, 0, 0));
  // The component is switched on again so that the next black pixel can come only from the
  // inactive object.
  s->SetEnabled(true);
  s->gameObject()->SetActive(false);
  EXPECT_EQ(At(640, 395), Rgb(0, 0, 0));
}

TEST_F(RenderTest, SpriteSizeFollowsScaleAndCameraSize) {
  auto* cam = MakeCamera();
  auto* s = MakeSprite("S", "TRed/s", {0, 0, 0});
  // 100 px sprite, 100 px per unit: spans 590..690.
  EXPECT_EQ(At(640 - 45, 360 + 30), Rgb(255, 0, 0));
  // x = 580 is 10 px beyond the sprite's left edge at 590.
  EXPECT_EQ(At(640 - 60, 360 + 30), Rgb(0, 0, 0));
  // Doubled, the sprite spans 540..740, so x = 550, empty before, is now covered.
  s->transform().localScale = {2, 2, 1};
  EXPECT_EQ(At(640 - 90, 360 + 30), Rgb(255, 0, 0));
  s->transform().localScale = {1, 1, 1};
  // orthographicSize is half the view's height in units: 360 / 1.8 gives 200 px per unit. The
  // scale is back at 1, so the zoom alone widens the sprite to 540..740.
  cam->orthographicSize = 1.8f;  // zoom in twice
  EXPECT_EQ(At(640 - 90, 360 + 30), Rgb(255, 0, 0));
  // At 200 px per unit the sprite's centre moves from 640 to 440 and its span to 340..540, which
  // leaves the middle of the frame empty.
  cam->transform().localPosition = {1, 0, -10};  // the sprite moves left by 200 px
  EXPECT_EQ(At(640 - 200, 360 + 70), Rgb(255, 0, 0));
  EXPECT_EQ(At(640, 360 + 70), Rgb(0, 0, 0));
}

// A 2 x 1 image: left pixel red, right pixel blue, written as a real PNG in a scratch assets folder.
class FlipTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    assets_ = std::make_unique<HalvesAssets>("flip");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // image file; TearDown still runs.
    ASSERT_TRUE(assets_->ok);
  }
  void TearDown() override {
    // Released by hand because the member's own destructor would run only after the base class has
    // been torn down.
    assets_.reset();
    RenderTest::TearDown();
  }
  std::unique_ptr<HalvesAssets> assets_;
};

TEST_F(FlipTest, ImageFileIsUsedAndFlipsMirrorIt) {
  MakeCamera();
  auto* s = MakeSprite("S", "Test/halves", {0, 0, 0});
  // Guards the checks below: with a placeholder they would test generated art and not the image
  // file.
  ASSERT_FALSE(s->sprite->placeholder);
  EXPECT_EQ(s->sprite->width, 100);
  EXPECT_EQ(s->sprite->height, 50);
  // The picture is 100 px wide and spans 590..690 with its seam at 640, so 615 and 665 are the
  // middles of the two halves.
  EXPECT_EQ(At(615, 360), Rgb(255, 0, 0));
  EXPECT_EQ(At(665, 360), Rgb(0, 0, 255));
  s->flipX = true;
  EXPECT_EQ(At(615, 360), Rgb(0, 0, 255));
  EXPECT_EQ(At(665, 360), Rgb(255, 0, 0));
  // A negative x scale mirrors as well, and cancels flipX.
  s->transform().localScale = {-1, 1, 1};
  EXPECT_EQ(At(615, 360), Rgb(255, 0, 0));
  // Now the negative scale mirrors alone, so blue is on the left again.
  s->flipX = false;
  EXPECT_EQ(At(615, 360), Rgb(0, 0, 255));
}

TEST_F(RenderTest, CanvasDrawsAboveTheWorldAndSortsByOrder) {
  MakeCamera();
  // An order far above both canvases' shows that world orders are not compared with canvas orders.
  MakeSprite("World", "TRed/w", {0, 0, 0})->sortingOrder = 1000;
  Canvas* high = MakeCanvas("High", 5);
  Canvas* low = MakeCanvas("Low", 1);  // created later, yet below
  MakeImage("Green", &high->transform(), {0, 0}, {80, 80}, {0, 1, 0, 1});
  MakeImage("Blue", &low->transform(), {0, 0}, {200, 200}, {0, 0, 1, 1});
  EXPECT_EQ(At(640, 360), Rgb(0, 255, 0));
  EXPECT_EQ(At(640 + 70, 360), Rgb(0, 0, 255));  // outside the green, inside the blue
  // x = 790 is outside the blue square (540..740) and the red sprite (590..690), so the background
  // shows.
  EXPECT_EQ(At(640 + 150, 360), Rgb(0, 0, 0));
  // Order 0 is now below Low's 1, so blue covers green, and the change takes effect on canvases
  // that already exist.
  high->sortingOrder = 0;
  EXPECT_EQ(At(640, 360), Rgb(0, 0, 255));
}

TEST_F(RenderTest, NestedCanvasWithOverrideSortingDrawsByItsOwnOrder) {
  Canvas* a = MakeCanvas("A", 1);
  Canvas* b = MakeCanvas("B", 2);
  MakeImage("BImage", &b->transform(), {0, 0}, {100, 100}, {0, 0, 1, 1});
  auto* nestedGo = GameObject::Create("Popup", &a->transform());
  auto* nested = nestedGo->AddComponent<Canvas>();
  nested->rectTransform()->Stretch();
  MakeImage("PopupImage", &nestedGo->transform(), {0, 0}, {50, 50}, {1, 0, 0, 1});
  EXPECT_EQ(At(640, 360), Rgb(0, 0, 255));  // draws with canvas A, below B
  // Until this is set the popup is drawn at its parent's place. With it, the popup's own order 3
  // is compared with B's 2, although its parent A has only 1.
  nested->overrideSorting = true;
  nested->sortingOrder = 3;
  EXPECT_EQ(At(640, 360), Rgb(255, 0, 0));
  // Hit testing must agree with drawing: the first result has to be the image seen on top.
  EXPECT_EQ(UI::RaycastAll({640, 360}).front().gameObject->name, "PopupImage");
}

TEST_F(RenderTest, WidgetsDrawInTreeOrderAndHideWithTheirObject) {
  Canvas* c = MakeCanvas("C");
  Image* back = MakeImage("Back", &c->transform(), {0, 0}, {100, 100}, {1, 0, 0, 1});
  // Front is a child of Back, and a child is drawn after its parent, so blue covers red at the
  // centre.
  Image* front = MakeImage("Front", &back->transform(), {0, 0}, {50, 50}, {0, 0, 1, 1});
  EXPECT_EQ(At(640, 360), Rgb(0, 0, 255));
  front->gameObject()->SetActive(false);
  EXPECT_EQ(At(640, 360), Rgb(255, 0, 0));
  back->gameObject()->SetActive(false);
  EXPECT_EQ(At(640, 360), Rgb(0, 0, 0));
}

TEST_F(RenderTest, CanvasGroupFadesItsSubtree) {
  Canvas* c = MakeCanvas("C");
  auto* group = c->gameObject()->AddComponent<CanvasGroup>();
  // The image itself is opaque white, so any fading below comes from the group on its canvas: 0.5
  // x 255 is about 128 over black.
  MakeImage("W", &c->transform(), {0, 0}, {100, 100}, {1, 1, 1, 1});
  group->alpha = 0.5f;
  EXPECT_NEAR(At(640, 360).r, 128, 2);
  group->alpha = 0;
  EXPECT_EQ(At(640, 360), Rgb(0, 0, 0));
}

TEST_F(RenderTest, FilledImagesShowTheirFillAmount) {
  Canvas* c = MakeCanvas("C");
  Image* img = MakeImage("Bar", &c->transform(), {0, 0}, {200, 200});
  img->SetSprite("TWhite/bar");
  img->type = ImageType::Filled;
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    Vector2 filled, empty;  // offsets from the centre
  };
  // The image spans 540..740 by 260..460. A quarter filled vertically from origin 0 covers y
  // 260..310, so offset -90 (y 270) is white and -30 (y 330) is black.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.5f, {-60, 60}, {60, 60}},
      {FillMethod::Horizontal, 1, 0.5f, {60, 60}, {-60, 60}},
      {FillMethod::Vertical, 0, 0.25f, {60, -90}, {60, -30}},
      {FillMethod::Vertical, 1, 0.25f, {60, 90}, {60, 30}},
      {FillMethod::Radial360, 2, 0.25f, {60, 60}, {-60, 60}},   // from the top, clockwise: the upper right
      {FillMethod::Radial360, 0, 0.75f, {-60, -60}, {60, -60}}, // from the bottom: all but the lower right
  };
  // One image serves all rows, so each row sets method, origin and amount and inherits nothing
  // from the row before.
  for (const Case& k : cases) {
    img->fillMethod = k.method;
    img->fillOrigin = k.origin;
    img->fillAmount = k.amount;
    EXPECT_EQ(At(640 + k.filled.x, 360 + k.filled.y), Rgb(255, 255, 255)) << int(k.method) << " " << k.origin;
    EXPECT_EQ(At(640 + k.empty.x, 360 + k.empty.y), Rgb(0, 0, 0)) << int(k.method) << " " << k.origin;
  }
  // The last row's three-quarter fill covered this upper right point, so black here is due to the
  // amount of 0.
  img->fillAmount = 0;
  EXPECT_EQ(At(640 + 60, 360 + 60), Rgb(0, 0, 0));
}

TEST_F(RenderTest, GreyMaterialDrawsTheSpriteInGrey) {
  Canvas* c = MakeCanvas("C");
  Image* img = MakeImage("Icon", &c->transform(), {0, 0}, {100, 100});
  img->SetSprite("TRed/icon");
  Color32 normal = At(640, 395);
  EXPECT_EQ(normal, Rgb(255, 0, 0));
  img->material = Material::Grey();
  Color32 grey = At(640, 395);
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  // Equal channels would also hold for black; the lower bound proves that the sprite is still
  // drawn.
  EXPECT_GT(grey.r, 40);
  img->material = nullptr;
  EXPECT_EQ(At(640, 395), normal);
}

TEST_F(RenderTest, WorldSpaceCanvasDrawsThroughTheCamera) {
  MakeCamera();
  Canvas* c = MakeCanvas("Bar");
  c->renderMode = RenderMode::WorldSpace;
  c->transform().localPosition = {2, 1, 0};
  // The size is in world units here: at 100 px per unit the bar is 100 x 20 px and spans x
  // 790..890, y 450..470, so y = 480 is just above it.
  c->rectTransform()->SetSizeDelta({1, 0.2f});
  MakeImage("Fill", &c->transform(), {0, 0}, {1, 0.2f}, {0, 1, 0, 1});
  // 2 units right and 1 up of the centre: pixel (840, 460) from the bottom.
  EXPECT_EQ(At(840, 460), Rgb(0, 255, 0));
  EXPECT_EQ(At(840, 480), Rgb(0, 0, 0));
}

TEST_F(RenderTest, ClearsToTheCameraBackground) {
  MakeCamera({0, 0, 1, 1});
  EXPECT_EQ(At(10, 10), Rgb(0, 0, 255));
}

TEST_F(RenderTest, ScreenshotWritesAPngOfTheFrame) {
  MakeCamera({0, 1, 0, 1});
  // The process id keeps test runs at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("gk_shot_" + std::to_string(::getpid()));
  // Neither folder exists yet, so writing the screenshot has to create both.
  auto file = dir / "nested" / "frame.png";
  ASSERT_TRUE(PlatformHooks::screenshot);
  ASSERT_TRUE(PlatformHooks::screenshot(file));
  SDL_Surface* back = IMG_Load(file.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 1280);
  EXPECT_EQ(back->h, 720);
  // Converted so that each pixel is one 32-bit value whatever format the PNG was loaded in; the
  // cast below depends on it.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0);
  Uint8 r, g, b, a;
  SDL_GetRGBA(static_cast<Uint32*>(argb->pixels)[0], argb->format, &r, &g, &b, &a);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(r, 0);
  // The conversion returned a second surface, so both have to be freed.
  SDL_FreeSurface(argb);
  SDL_FreeSurface(back);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
  std::filesystem::remove_all(dir);
}

TEST_F(RenderTest, ScreenshotToAnUnwritablePlaceFailsWithALogLine) {
  LogCapture log;
  // Linux does not let folders be created under /proc, even by root, so this path fails whoever
  // runs the test.
  EXPECT_FALSE(WriteScreenshot("/proc/gridkeep-no-such/frame.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "screenshot"));
}

TEST_F(RenderTest, ScreenshotWithoutADisplayIsRefused) {
  CloseDisplay();
  // Capturing starts after the display is closed, so the expected line can come only from the
  // screenshot call.
  LogCapture log;
  EXPECT_FALSE(WriteScreenshot(std::filesystem::temp_directory_path() / "gk_never.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no display"));
  // Opens the display again so that whatever runs next finds it as it was before this test.
  ASSERT_TRUE(OpenDisplay(BackendOptions{}));
}

}  // namespace

namespace {

// Generated art carries its label: a unit facing left (a negative x scale) mirrors its picture, but
// its label still reads from left to right. A symmetric picture with a label therefore looks the
// same facing either way.
TEST_F(RenderTest, AUnitFacingLeftMirrorsItsPictureButNotItsLabel) {
  MakeCamera();
  auto* s = MakeSprite("Unit", "TWhite/Ab", {0, 0, 0});
  // Samples every column of the sprite's 100 px width on 11 rows around its middle, 1100 pixels in
  // all, so a shifted or mirrored letter changes the result.
  auto band = [] {
    std::vector<Color32> out;
    for (int y = 345; y <= 375; y += 3)
      for (int x = 590; x < 690; ++x) out.push_back(At(static_cast<float>(x), static_cast<float>(y)));
    return out;
  };
  const std::vector<Color32> right = band();
  // Without dark pixels from a label, the comparison below would hold for any plain white square.
  ASSERT_TRUE(std::any_of(right.begin(), right.end(), [](const Color32& c) { return c.r < 200; })) << "no label drawn";
  s->transform().localScale = {-1, 1, 1};
  EXPECT_TRUE(band() == right) << "the label is drawn mirrored";
}

}  // namespace
