// Drawing through a window's own renderer: the same scene headless and in a window gives the same
// picture; an accelerated renderer that cannot start leaves the software one drawing; sprites share
// atlas pages and an accelerated renderer draws them in few geometry calls. The window cases need a
// display (scripts/test starts a virtual one) and are skipped without one.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/services/Settings.h"
#include "platform/ui/Layout.h"
#include "tests/platform/render_test_support.h"

using namespace gk;

namespace {

const char* const kCatalogue =
    "prefix,shape,color,width,height\n"
    "TRed/,rect,#FF0000,100,100\n"
    "TBlue/,rect,#0000FF,100,100\n"
    "TWhite/,rect,#FFFFFF,100,100\n"
    "TGreen/,rect,#00FF00,100,100\n"
    "TBall/,circle,#E0A030,90,90\n";

struct Picture {
  int w = 0, h = 0;
  std::vector<Color32> px;
};

Picture Grab() {
  Renderer::DrawFrame();
  Picture p{Screen::width, Screen::height, {}};
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) p.px.push_back(Renderer::Pixel(x, y));
  return p;
}

// Writes a picture as a PNG (kept when a comparison fails, for a look at what differs).
void Save(const Picture& p, const std::filesystem::path& png) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const Color32 c = p.px[static_cast<size_t>(y) * p.w + x];
      reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch)[x] =
          SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
    }
  IMG_SavePNG(s, png.c_str());
  SDL_FreeSurface(s);
}

class WindowTest : public RenderTest {
 protected:
  void TearDown() override {
    for (const char* v : {"SDL_OPENGL_LIBRARY", "SDL_VIDEO_GL_DRIVER", "SDL_VIDEO_EGL_DRIVER"}) unsetenv(v);
    RenderTest::TearDown();
  }
  // Reopens the display as a window (vsync off: tests draw as fast as they can); false without a display.
  static bool OpenWindow() {
    BackendOptions o;
    o.headless = false;
    o.vsync = false;
    if (!OpenDisplay(o)) return false;
    UseTestArt();
    return true;
  }
  static void UseTestArt() {
    SpriteCatalogue::LoadFromText(kCatalogue);
    Renderer::ClearCaches();
  }
  static Image* Filled(Transform* parent, Vector2 at, FillMethod m, int origin, float amount, const char* sprite = "Test/halves") {
    Image* img = MakeImage("Fill", parent, at, {100, 100});
    if (sprite != nullptr) img->SetSprite(sprite);
    img->type = ImageType::Filled;
    img->fillMethod = m;
    img->fillOrigin = origin;
    img->fillAmount = amount;
    return img;
  }
  // Everything the renderer draws, each in its own place.
  static void BuildScene() {
    MakeCamera({0.1f, 0.15f, 0.2f, 1});
    MakeSprite("Plain", "TRed/a", {-5.5f, 2.4f, 0});
    MakeSprite("Halves", "Test/halves", {-4.2f, 2.6f, 0});
    MakeSprite("FlipX", "Test/halves", {-4.2f, 1.9f, 0})->flipX = true;
    MakeSprite("FlipY", "Test/halves", {-4.2f, 1.2f, 0})->flipY = true;
    MakeSprite("Turned", "Test/halves", {-2.6f, 2.2f, 0})->transform().SetRotationZ(30);
    auto* scaled = MakeSprite("Scaled", "TBall/b", {-0.8f, 2.2f, 0});
    scaled->transform().localScale = {1.5f, 0.8f, 1};
    MakeSprite("Under", "TBlue/u", {1.0f, 2.2f, 0})->sortingOrder = 0;
    auto* tinted = MakeSprite("Tinted", "TWhite/t", {1.4f, 1.9f, 0});
    tinted->sortingOrder = 1;
    tinted->color = {0.2f, 0.8f, 0.4f, 0.6f};
    auto* grey = MakeSprite("Grey", "TBall/g", {2.9f, 2.2f, 0});
    grey->material = Material::Grey();
    Canvas* c = MakeCanvas("C");
    Filled(&c->transform(), {-560, -40}, FillMethod::Horizontal, 0, 0.6f);
    Filled(&c->transform(), {-440, -40}, FillMethod::Horizontal, 1, 0.3f);
    Filled(&c->transform(), {-320, -40}, FillMethod::Vertical, 0, 0.7f);
    Filled(&c->transform(), {-200, -40}, FillMethod::Radial90, 0, 0.5f);
    Filled(&c->transform(), {-80, -40}, FillMethod::Radial90, 2, 0.3f);
    Filled(&c->transform(), {40, -40}, FillMethod::Radial180, 0, 0.4f);
    Filled(&c->transform(), {160, -40}, FillMethod::Radial180, 3, 0.8f);
    Filled(&c->transform(), {280, -40}, FillMethod::Radial360, 0, 0.35f);
    Filled(&c->transform(), {400, -40}, FillMethod::Radial360, 2, 0.9f, nullptr);
    Filled(&c->transform(), {520, -40}, FillMethod::Radial360, 1, 0.6f, "TWhite/f")->color = {1, 0.5f, 0, 0.8f};
    MakeImage("Plain fill", &c->transform(), {-560, -160}, {90, 50}, {0.3f, 0.9f, 0.9f, 0.7f});
    Image* disabled = MakeImage("Grey image", &c->transform(), {-440, -160}, {90, 90});
    disabled->SetSprite("Test/halves");
    disabled->material = Material::Grey();
    // Text with Vietnamese letters, plain and rich.
    auto* textGo = GameObject::Create("Text", &c->transform());
    auto* text = textGo->AddComponent<Text>();
    text->text = "Tiếng Việt: Đợt <color=#FFD700>ẩm ướt</color> – ổn định";
    text->fontSize = 28;
    text->rectTransform()->SetAnchoredPosition({60, -170});
    text->rectTransform()->SetSizeDelta({640, 40});
    // A mask: only the part of its child inside the viewport shows.
    auto* view = GameObject::Create("View", &c->transform());
    EnsureRect(view)->SetAnchoredPosition({-300, -280});
    EnsureRect(view)->SetSizeDelta({120, 60});
    view->AddComponent<RectMask2D>();
    Image* masked = MakeImage("Masked", &view->transform(), {30, 10}, {160, 120});
    masked->SetSprite("Test/halves");
  }
};

TEST_F(WindowTest, TheWindowShowsTheHeadlessPicture) {
  HalvesAssets art("window");
  ASSERT_TRUE(art.ok);
  UseTestArt();
  BuildScene();
  Picture headless = Grab();
  if (!OpenWindow()) GTEST_SKIP() << "no display for a window";
  Picture window = Grab();
  ASSERT_EQ(window.px.size(), headless.px.size());
  // Edges of turned, scaled and filled shapes may round to the neighbouring pixel on one renderer:
  // a few pixels may differ more, the rest stay within a small tolerance.
  int far = 0;
  double total = 0;
  int worstX = 0, worstY = 0, worst = 0;
  for (size_t i = 0; i < headless.px.size(); ++i) {
    const Color32 a = headless.px[i], b = window.px[i];
    int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    total += d;
    if (d > 12) ++far;
    if (d > worst) {
      worst = d;
      worstX = static_cast<int>(i % headless.w);
      worstY = static_cast<int>(i / headless.w);
    }
  }
  const double mean = total / static_cast<double>(headless.px.size());
  if (far >= static_cast<int>(headless.px.size() / 500) || mean >= 0.5) {
    auto dir = std::filesystem::temp_directory_path();
    Save(headless, dir / "gk_window_compare_headless.png");
    Save(window, dir / "gk_window_compare_window.png");
    ADD_FAILURE() << "the two pictures are in " << dir / "gk_window_compare_*.png";
  }
  EXPECT_LT(far, static_cast<int>(headless.px.size() / 500)) << "worst " << worst << " at " << worstX << "," << worstY;
  EXPECT_LT(mean, 0.5);
  // The picture is really there: a sprite's colour, text pixels, the masked child cut at the view.
  auto at = [&](int x, int y) { return window.px[static_cast<size_t>(y) * window.w + x]; };
  EXPECT_EQ(at(60, 150), Rgb(255, 0, 0));
  EXPECT_EQ(at(300, 640), Rgb(255, 0, 0));  // the masked child, inside the view
  EXPECT_EQ(at(420, 640), headless.px[static_cast<size_t>(640) * window.w + 420]);  // cut at the view's edge
  // The window's screenshot is the frame read back from its renderer.
  auto png = std::filesystem::temp_directory_path() / ("gk_window_shot_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(WriteScreenshot(png));
  SDL_Surface* shot = IMG_Load(png.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, Screen::width);
  EXPECT_EQ(shot->h, Screen::height);
  SDL_FreeSurface(shot);
  std::filesystem::remove(png);
}

TEST_F(WindowTest, AFailedAcceleratedRendererFallsBackToSoftware) {
  // No OpenGL library to load: every accelerated renderer fails to start.
  for (const char* v : {"SDL_OPENGL_LIBRARY", "SDL_VIDEO_GL_DRIVER", "SDL_VIDEO_EGL_DRIVER"}) setenv(v, "/nonexistent/libGL.so", 1);
  LogCapture log;
  if (!OpenWindow()) GTEST_SKIP() << "no display for a window";
  EXPECT_FALSE(Renderer::accelerated());
  int named = 0;
  for (const auto& line : log.Lines()) named += line.text.rfind("Renderer: software", 0) == 0 ? 1 : 0;
  EXPECT_EQ(named, 1) << "one line names the renderer in use";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the accelerated renderer could not start"));
  // And it draws.
  MakeCamera();
  MakeSprite("S", "TGreen/s", {0, 0, 0});
  EXPECT_EQ(At(640 + 30, 360 + 30), Rgb(0, 255, 0));
  EXPECT_EQ(At(640 + 80, 360 + 80), Rgb(0, 0, 0));
}

TEST_F(WindowTest, TheAcceleratedRendererIsNamedOnceAndBatchesSameTextureDraws) {
  LogCapture log;
  if (!OpenWindow()) GTEST_SKIP() << "no display for a window";
  EXPECT_EQ(log.Count(LogLevel::Info) + log.Count(LogLevel::Warning), 1);
  if (!Renderer::accelerated()) GTEST_SKIP() << "no accelerated renderer on this machine";
  EXPECT_TRUE(log.Contains(LogLevel::Info, "(accelerated, no vsync)"));
  MakeCamera();
  Canvas* c = MakeCanvas("C");
  // The bars lie under one mask: they share its clip.
  auto* view = GameObject::Create("View", &c->transform());
  EnsureRect(view)->SetSizeDelta({1200, 700});
  view->AddComponent<RectMask2D>();
  for (int i = 0; i < 300; ++i) {
    auto* sr = MakeSprite("S", i % 2 ? "TRed/a" : "TBlue/b", {(i % 20) * 0.6f - 6, (i / 20) * 0.4f - 3, 0});
    sr->flipX = i % 3 == 0;
    sr->color = {1, 1, 1, 0.5f + (i % 5) * 0.1f};
    MakeImage("Bar", &view->transform(), {(i % 20) * 60.0f - 600, (i / 20) * 40.0f - 300}, {40, 6}, {0, 0, 0, 0.6f});
  }
  Renderer::DrawFrame();
  RenderStats s = Renderer::stats();
  EXPECT_EQ(s.quads, 600);
  EXPECT_LE(s.geometryCalls, 3) << "sprites and plain fills share one atlas page";
  EXPECT_EQ(s.atlasPages, 1);
}

// Vsync is on unless the setting (or the caller) turns it off; the log line says which.
TEST_F(WindowTest, VsyncFollowsTheSetting) {
  struct Case {
    const char* override;  // nullptr: the shipped settings
    std::optional<bool> option;
    const char* logged;
  };
  for (const Case& k : {Case{nullptr, std::nullopt, ", vsync)"}, Case{"vsync=false", std::nullopt, ", no vsync)"},
                        Case{"vsync=false", true, ", vsync)"}}) {
    Settings::ClearOverrides();
    if (k.override != nullptr) ASSERT_TRUE(Settings::ApplyOverride(k.override));
    LogCapture log;
    BackendOptions o;
    o.headless = false;
    o.vsync = k.option;
    if (!OpenDisplay(o)) GTEST_SKIP() << "no display for a window";
    if (!Renderer::accelerated()) GTEST_SKIP() << "no accelerated renderer on this machine";
    EXPECT_TRUE(log.Contains(k.logged)) << (k.override ? k.override : "shipped settings");
    CloseDisplay();
  }
  Settings::ClearOverrides();
}

TEST_F(WindowTest, ANewCatalogueRedrawsGeneratedArt) {
  MakeCamera();
  MakeSprite("S", "TRed/s", {0, 0, 0});
  EXPECT_EQ(At(640 + 30, 360 + 30), Rgb(255, 0, 0));
  SpriteCatalogue::LoadFromText("prefix,shape,color,width,height\nTRed/,rect,#00FF00,100,100\n");
  EXPECT_EQ(At(640 + 30, 360 + 30), Rgb(0, 255, 0));
}

// The same words at the same size, bold and not, are two different pictures.
TEST_F(WindowTest, BoldTextIsNotTheNormalTextsPicture) {
  ASSERT_TRUE(Renderer::textAvailable());
  MakeCamera();
  Canvas* c = MakeCanvas("C");
  Text* texts[2];
  for (int i = 0; i < 2; ++i) {
    auto* go = GameObject::Create("T", &c->transform());
    texts[i] = go->AddComponent<Text>();
    texts[i]->text = "Đợt ẩm ướt";
    texts[i]->fontSize = 30;
    texts[i]->fontStyle = i == 0 ? FontStyle::Normal : FontStyle::Bold;
    texts[i]->rectTransform()->SetAnchoredPosition({0, i == 0 ? 100.0f : -100.0f});
    texts[i]->rectTransform()->SetSizeDelta({400, 50});
  }
  Renderer::DrawFrame();
  auto ink = [](int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 440; x < 840; ++x) n += Renderer::Pixel(x, y).r > 128 ? 1 : 0;
    return n;
  };
  int normal = ink(360 - 125, 360 - 75), bold = ink(360 + 75, 360 + 125);
  EXPECT_GT(normal, 100);
  EXPECT_GT(bold, normal + normal / 10) << "bold strokes are wider";
}

// Headless or windowed, the number of textures does not grow with the number of sprites.
TEST_F(WindowTest, DistinctSpritesShareAtlasPages) {
  MakeCamera();
  for (int i = 0; i < 120; ++i) MakeSprite("S", ("TBall/n" + std::to_string(i)).c_str(), {(i % 12) * 1.0f - 6, (i / 12) * 0.7f - 3.3f, 0});
  Renderer::DrawFrame();
  RenderStats s = Renderer::stats();
  EXPECT_EQ(s.quads, 120);
  EXPECT_EQ(s.atlasPages, 1);
  EXPECT_LE(s.textures, 2);
  // Dropping the caches drops the pages; drawing again makes them anew.
  Renderer::ClearCaches();
  EXPECT_EQ(Renderer::stats().atlasPages, 0);
  EXPECT_EQ(At(640, 360 + 30), At(640, 360 + 30));
  EXPECT_EQ(Renderer::stats().atlasPages, 1);
}

}  // namespace
