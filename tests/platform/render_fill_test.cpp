// Filled images: the radial sectors of 90 and 180 degrees, and fills of a plain colour.
#include <vector>

#include "tests/platform/render_test_support.h"

using namespace gk;

namespace {

// Draws a 200 x 200 filled image at the frame's centre and probes points that must carry the
// image's colour and points that must stay black. A parameterized test takes its method, origin,
// direction and amount from two tables, one for each radial method under test. Two further tests
// combine a fill with tint and material, and fill an image that has no sprite. Probe points are
// offsets from (640, 360) with y growing upwards, so the image reaches 100 px from the centre each
// way.
struct SectorCase {
  const char* name;
  FillMethod method;
  // The meaning depends on the method. For Radial90 it is a corner: 0 lower left, 1 upper left, 2
  // upper right, 3 lower right. For Radial180 it is the middle of a side: 0 bottom, 1 left, 2 top,
  // 3 right.
  int origin;
  // Chooses which edge of the sweep the fill starts from: at the lower left, half a fill lies
  // above the diagonal when clockwise and below it otherwise.
  bool clockwise;
  // A share of the method's own sweep: 0.5 covers 45 degrees with Radial90 but 90 degrees with
  // Radial180.
  float amount;
  std::vector<Vector2> filled, empty;  // offsets from the centre of a 200 x 200 image
};
void PrintTo(const SectorCase& c, std::ostream* os) { *os << c.name; }

class RadialSector : public RenderTest, public ::testing::WithParamInterface<SectorCase> {};

TEST_P(RadialSector, CoversTheSectorOnly) {
  const SectorCase& k = GetParam();
  Canvas* c = MakeCanvas("C");
  Image* img = MakeImage("Fill", &c->transform(), {0, 0}, {200, 200});
  img->SetSprite("TWhite/fill");
  // The fill settings below count only for this type; a Simple image is drawn whole.
  img->type = ImageType::Filled;
  img->fillMethod = k.method;
  // Passed on unchecked, so that the row with origin 9 tests how the image itself treats a value
  // out of range: it must act as corner 3.
  img->fillOrigin = k.origin;
  img->fillClockwise = k.clockwise;
  img->fillAmount = k.amount;
  // Either list may be empty: a full image has no black points and an empty one no white ones.
  for (Vector2 p : k.filled) EXPECT_EQ(At(640 + p.x, 360 + p.y), Rgb(255, 255, 255)) << k.name << " at " << p.x << "," << p.y;
  for (Vector2 p : k.empty) EXPECT_EQ(At(640 + p.x, 360 + p.y), Rgb(0, 0, 0)) << k.name << " at " << p.x << "," << p.y;
}

// Offsets avoid the generated art's label at the centre and stay 15+ px from the sector's edges.
INSTANTIATE_TEST_SUITE_P(
    Radial90, RadialSector,
    ::testing::Values(
        // Pivot at the lower left; clockwise starts straight up and turns right.
        SectorCase{"lower left cw half: above the diagonal", FillMethod::Radial90, 0, true, 0.5f,
                   {{-60, 60}, {-90, 90}, {-80, 20}, {30, 60}}, {{60, -60}, {80, -20}}},
        SectorCase{"lower left ccw half: below the diagonal", FillMethod::Radial90, 0, false, 0.5f,
                   {{60, -60}, {80, -20}, {-30, -60}}, {{-60, 60}, {-80, 20}}},
        SectorCase{"lower left cw quarter: the slice by the left edge", FillMethod::Radial90, 0, true, 0.25f,
                   {{-90, 90}, {-85, 60}}, {{0, 90}, {60, 60}, {60, -60}}},
        // Pivot at the upper right: clockwise starts straight down and turns left.
        SectorCase{"upper right cw half", FillMethod::Radial90, 2, true, 0.5f, {{60, -60}, {80, -20}}, {{-60, 60}, {-20, 80}}},
        SectorCase{"upper left ccw half", FillMethod::Radial90, 1, false, 0.5f, {{-60, -60}, {-20, -80}}, {{60, 60}, {80, 20}}},
        SectorCase{"lower right cw three quarters", FillMethod::Radial90, 3, true, 0.75f,
                   {{-60, -60}, {-60, 60}, {-90, -40}}, {{80, 60}, {90, 90}}},
        SectorCase{"full", FillMethod::Radial90, 0, true, 1.0f, {{-90, 90}, {90, -90}, {90, 90}}, {}},
        SectorCase{"origin out of range: the last one", FillMethod::Radial90, 9, true, 0.5f, {{-60, -60}}, {{60, 60}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The pivot at the bottom is offset (0, -100). In the clockwise quarter, (-80, -60) is 80 px left
// of it and 40 up, a flat angle that the sweep reaches early. (-30, 60) is 30 left and 160 up,
// nearly vertical, so the sweep has not reached it yet.
INSTANTIATE_TEST_SUITE_P(
    Radial180, RadialSector,
    ::testing::Values(
        // Pivot at the bottom's middle; clockwise starts pointing left and turns over the top.
        SectorCase{"bottom cw half: the left half", FillMethod::Radial180, 0, true, 0.5f,
                   {{-60, 60}, {-60, -60}}, {{60, 60}, {60, -60}}},
        SectorCase{"bottom ccw half: the right half", FillMethod::Radial180, 0, false, 0.5f,
                   {{60, 60}, {60, -60}}, {{-60, 60}, {-60, -60}}},
        SectorCase{"bottom cw quarter: the lower left triangle", FillMethod::Radial180, 0, true, 0.25f,
                   {{-80, -60}}, {{-30, 60}, {60, 60}, {-10, -80}}},
        // Pivot at the left's middle: clockwise starts pointing up and turns right.
        SectorCase{"left cw half: the upper half", FillMethod::Radial180, 1, true, 0.5f,
                   {{60, 60}, {-60, 60}}, {{60, -60}, {-60, -60}}},
        SectorCase{"left cw quarter", FillMethod::Radial180, 1, true, 0.25f, {{-60, 60}}, {{60, 60}, {60, -60}}},
        SectorCase{"top ccw half: the left half", FillMethod::Radial180, 2, false, 0.5f,
                   {{-60, -60}, {-60, 60}}, {{60, -60}, {60, 60}}},
        SectorCase{"right cw three quarters", FillMethod::Radial180, 3, true, 0.75f,
                   {{60, -60}, {-60, -60}, {-60, 60}}, {{40, 85}}},
        SectorCase{"empty", FillMethod::Radial180, 0, true, 0.0f, {}, {{-60, 60}, {60, 60}, {0, -60}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(RenderTest, RadialFillKeepsTheTintAndGreyMaterial) {
  Canvas* c = MakeCanvas("C");
  Image* img = MakeImage("Fill", &c->transform(), {0, 0}, {200, 200}, {1, 1, 1, 0.5f});
  img->SetSprite("TRed/fill");
  img->type = ImageType::Filled;
  img->fillMethod = FillMethod::Radial180;
  // The origin and direction keep their defaults, which fill the left half: (580, 420) is inside
  // it and (700, 420) is not.
  img->fillAmount = 0.5f;
  // Half of the red's 255 over black is about 128, so the tint's alpha applies to the cut shape
  // too.
  EXPECT_NEAR(At(580, 420).r, 128, 2);
  // Full opacity again, so that the brightness checked below depends on the material alone.
  img->color = Color::white();
  img->material = Material::Grey();
  Color32 grey = At(580, 420);
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  EXPECT_GT(grey.r, 40);
  // The material must not bring back the part that the fill leaves out.
  EXPECT_EQ(At(700, 420), Rgb(0, 0, 0));
}

// A plain colour (no sprite) fills as a sprite would: a loading bar at 0 shows nothing.
TEST_F(RenderTest, FilledPlainColourShowsItsFillAmount) {
  Canvas* c = MakeCanvas("C");
  Image* bar = MakeImage("Bar", &c->transform(), {0, 0}, {200, 200}, {0, 1, 0, 1});
  bar->type = ImageType::Filled;
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    std::vector<Vector2> filled, empty;
  };
  // Without a sprite there is no label in the way, so points on the centre lines can be probed
  // too. Example: a quarter from origin 1 covers the right 50 px, offsets 50..100, so 90 is green
  // and 30 is black.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.0f, {}, {{-90, 0}, {0, 0}, {90, 0}}},
      {FillMethod::Horizontal, 0, 0.5f, {{-60, 0}}, {{60, 0}}},
      {FillMethod::Horizontal, 1, 0.25f, {{90, 0}}, {{30, 0}}},
      {FillMethod::Vertical, 0, 0.5f, {{0, -60}}, {{0, 60}}},
      {FillMethod::Radial360, 2, 0.25f, {{60, 60}}, {{-60, 60}, {60, -60}}},
      {FillMethod::Radial90, 0, 0.5f, {{-60, 60}}, {{60, -60}}},
      {FillMethod::Horizontal, 0, 1.0f, {{-90, 0}, {90, 0}}, {}},
  };
  // The same bar is used for all rows, so each row sets all three fill values.
  for (const Case& k : cases) {
    bar->fillMethod = k.method;
    bar->fillOrigin = k.origin;
    bar->fillAmount = k.amount;
    for (Vector2 p : k.filled) EXPECT_EQ(At(640 + p.x, 360 + p.y), Rgb(0, 255, 0)) << int(k.method) << " " << k.amount;
    for (Vector2 p : k.empty) EXPECT_EQ(At(640 + p.x, 360 + p.y), Rgb(0, 0, 0)) << int(k.method) << " " << k.amount;
  }
  bar->type = ImageType::Simple;  // Simple ignores the fill
  EXPECT_EQ(At(640 + 90, 360), Rgb(0, 255, 0));
}

}  // namespace
