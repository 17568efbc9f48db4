// Frame geometry, the camera's mapping and the sprite catalogue.
#include "platform/render/PackageArt.h"
#include "tests/platform/render_test_support.h"

using namespace gk;

namespace {

// Checks the arithmetic that ties window, frame and world together, and the lookup that turns a
// sprite path into a size, a label and a picture. The geometry tests compare numbers worked out by
// hand for a 1280 x 720 frame. The catalogue tests mostly load a small table of their own first
// and then query it through static functions. Several of them start a log capture before the calls
// under test, because the number or text of the messages is part of what they check.
TEST(Letterbox, FitsTheFrameAspectCentred) {
  struct Case {
    int w, h;
    LetterboxRect expected;
  };
  // The frame is scaled by the tighter side and the rest is split into two bars. 640 x 720 gives
  // scale 0.5, a 640 x 360 box and (720 - 360) / 2 = 180 above and below. For 1 x 1 the height of
  // 0.56 is cut down to 0.
  const Case cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     // exact
      {1920, 1080, {0, 0, 1920, 1080}},   // same aspect, larger
      {1280, 1024, {0, 152, 1280, 720}},  // taller: bars above and below
      {2000, 720, {360, 0, 1280, 720}},   // wider: bars at the sides
      {640, 720, {0, 180, 640, 360}},
      {1, 1, {0, 0, 1, 0}},               // degenerate but no division by zero
      {0, 720, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    LetterboxRect r = Letterbox(c.w, c.h, 1280, 720);
    EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, WindowPointsMapToScreenPointsWithTheOriginAtTheBottom) {
  LetterboxRect box = Letterbox(2000, 720, 1280, 720);  // bars of 360 px at the sides
  struct Case {
    float wx, wy;
    Vector2 expected;
  };
  // Window y grows downwards and screen y upwards, so window y 0 becomes 720. The point at x = 100
  // is 260 px left of the box and would map to -260 without the clamp.
  const Case cases[] = {
      {360, 0, {0, 720}},       // the frame's top-left corner
      {1640, 720, {1280, 0}},   // bottom-right
      {1000, 360, {640, 360}},  // centre
      {100, 360, {0, 360}},     // on a bar: clamped to the edge
  };
  for (const Case& c : cases) {
    Vector2 p = WindowToScreen(box, c.wx, c.wy, 1280, 720);
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
  }
  LetterboxRect big = Letterbox(2560, 1440, 1280, 720);  // twice the frame
  // At twice the frame's size window distances are halved, 2560 to 1280, and the top edge still
  // maps to 720.
  Vector2 p = WindowToScreen(big, 2560, 0, 1280, 720);
  EXPECT_FLOAT_EQ(p.x, 1280);
  EXPECT_FLOAT_EQ(p.y, 720);
}

TEST_F(RenderTest, CameraMapsScreenToWorldAtADepth) {
  Camera* cam = MakeCamera();
  cam->transform().localPosition = {3, -2, -10};
  cam->orthographicSize = 5;  // 72 px per unit
  struct Case {
    Vector3 screen;
    Vector3 world;
  };
  // The z of a screen point is its distance in front of the camera: -10 + 10 gives world z 0. The
  // frame's top right corner is 640 / 72 = 8.89 units right of the camera and 5 above it, which is
  // (11.89, 3).
  const Case cases[] = {
      {{640, 360, 0}, {3, -2, -10}},
      {{640, 360, 10}, {3, -2, 0}},
      {{1280, 720, 10}, {3 + 640.0f / 72, -2 + 5, 0}},
      {{0, 0, 10}, {3 - 640.0f / 72, -2 - 5, 0}},
  };
  for (const Case& c : cases) {
    Vector3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4);
    EXPECT_NEAR(w.y, c.world.y, 1e-4);
    EXPECT_NEAR(w.z, c.world.z, 1e-4);
    // The way back must return the same pixel, so an error shared by the table and one direction
    // would still show.
    Vector3 back = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3);
  }
  // The view is 2 x 5 = 10 units high, and the 16:9 frame makes it 17.78 wide.
  EXPECT_NEAR(cam->viewSize().x, 10.0f * 16 / 9, 1e-4);
}

TEST_F(RenderTest, MainCameraPrefersTheTaggedOne) {
  // Created first, so the tagged camera cannot win merely by being the oldest.
  auto* other = GameObject::Create("Other")->AddComponent<Camera>();
  other->gameObject()->tag = "Untagged";
  Camera* main = MakeCamera();
  EXPECT_EQ(Camera::main(), main);
  // With the tagged camera inactive, the other one takes over although it lacks the tag.
  main->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), other);
}

TEST_F(RenderTest, CatalogueResolvesByLongestPrefix) {
  SpriteCatalogue::LoadFromText(
      "prefix,shape,color,width,height\n"
      "Icon,rounded,#101010,50,50\n"
      "IconSoldier/,circle,#3A7BD5,128,96\n"
      "BGGamePlay/,frame,#2E5E3A,1280,720\n");
  // The generated art alone: the art package's pictures (when installed) would stand in for it.
  PackageArt::LoadFromText("", "");
  struct Case {
    const char* path;
    const char* prefix;  // nullptr: no entry
    int w, h;
  };
  // IconSoldier/Soldier3 starts with both Icon and IconSoldier/, and the longer prefix wins.
  // IconItem/Sword matches only Icon. A path with no entry still gets a 100 x 100 placeholder.
  const Case cases[] = {
      {"IconSoldier/Soldier3", "IconSoldier/", 128, 96},
      {"IconItem/Sword", "Icon", 50, 50},
      {"BGGamePlay/Map", "BGGamePlay/", 1280, 720},
      {"Nowhere/Thing", nullptr, 100, 100},
  };
  for (const Case& c : cases) {
    const CatalogueEntry* e = SpriteCatalogue::Match(c.path);
    if (c.prefix == nullptr) {
      EXPECT_EQ(e, nullptr) << c.path;
    } else {
      // Fatal, because the next line dereferences the entry.
      ASSERT_NE(e, nullptr) << c.path;
      EXPECT_EQ(e->prefix, c.prefix);
    }
    auto s = Resources::LoadSprite(c.path);
    ASSERT_NE(s, nullptr) << c.path;
    EXPECT_TRUE(s->placeholder);
    EXPECT_EQ(s->width, c.w) << c.path;
    EXPECT_EQ(s->height, c.h) << c.path;
  }
}

TEST_F(RenderTest, UnknownSpritesWarnOncePerPathAndStillDraw) {
  LogCapture log;
  MakeCamera();
  auto* a = MakeSprite("A", "Nowhere/Ghost", {0, 0, 0});
  // Empties the cache so that sprite B cannot simply reuse the first load; the path must still not
  // be reported again.
  Resources::ClearCache();
  MakeSprite("B", "Nowhere/Ghost", {0, 0, 0});
  MakeSprite("C", "Nowhere/Other", {0, 0, 0});
  Renderer::DrawFrame();
  // One warning for Ghost and one for Other: neither the second load of Ghost nor drawing the
  // frame adds another.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  ASSERT_NE(a->sprite, nullptr);
  EXPECT_NE(At(640 - 40, 360 + 40), Rgb(0, 0, 0));  // the neutral placeholder is visible
}

TEST_F(RenderTest, BrokenCatalogueRowsAreSkippedWithAnError) {
  LogCapture log;
  SpriteCatalogue::LoadFromText(
      "prefix,shape,color,width,height\n"
      "Good/,rect,#FF0000,10,20\n"
      "Bad/,hexagon,#FF0000,10,20\n"
      "Worse/,rect,red,10,20\n"
      "Short/,rect\n"
      "Huge/,rect,#FF0000,99999,20\n"
      "Chrome/,rounded,#334455,200,80,nolabel\n"
      "Odd/,rounded,#334455,200,80,maybe\n");
  // The five are the unknown shape, the colour that is not a hex value, the row with too few
  // columns, the width of 99999 and the unknown word in the label column. The Chrome row is valid.
  EXPECT_EQ(log.Count(LogLevel::Error), 5);
  // Widget chrome carries its own text: its art has no label.
  EXPECT_EQ(SpriteCatalogue::Label("Chrome/button"), "");
  EXPECT_EQ(SpriteCatalogue::Label("Good/sword"), "sword");
  EXPECT_NE(SpriteCatalogue::Match("Good/x"), nullptr);
  EXPECT_EQ(SpriteCatalogue::Match("Bad/x"), nullptr);
  EXPECT_EQ(SpriteCatalogue::Match("Huge/x"), nullptr);
}

TEST_F(RenderTest, ShippedCatalogueCoversTheGamePrefixes) {
  // Fatal, since without the shipped table every lookup below would fail for the same reason.
  ASSERT_TRUE(SpriteCatalogue::Load());
  for (const char* path : {"IconSoldier/Soldier1", "ImageAvatar/Avatar2", "BGGamePlay/Map", "BonusShow/BonusGem",
                           "Enemies/Monster_Slime", "IconItem/Item_3"})
    EXPECT_NE(SpriteCatalogue::Match(path), nullptr) << path;
}

TEST_F(RenderTest, PathsLeavingTheAssetsFolderAreRefused) {
  LogCapture log;
  auto s = SpriteCatalogue::Provide("../../etc/passwd");
  // A refused path still yields a sprite, so callers have something to draw and need no null check
  // for this case.
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->placeholder);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
}

TEST(SpriteLabel, TakesTheLastSegmentShortened) {
  EXPECT_EQ(SpriteCatalogue::Label("IconSoldier/Soldier3"), "Soldier3");
  // Only the part after the underscore is kept.
  EXPECT_EQ(SpriteCatalogue::Label("Enemies/Monster_Slime"), "Slime");
  EXPECT_EQ(SpriteCatalogue::Label("Plain"), "Plain");
  // Longer names are cut to 14 characters.
  EXPECT_EQ(SpriteCatalogue::Label("A/VeryLongSpriteNameIndeed").size(), 14u);
  // The limit counts characters, not bytes: this label has 14 characters but more than 14 bytes in
  // UTF-8, where a cut by bytes could split a letter.
  EXPECT_EQ(SpriteCatalogue::Label("ImageAvatar/ĐặngThịHươngGiang"), "ĐặngThịHươngGi");  // whole characters only
}

}  // namespace
