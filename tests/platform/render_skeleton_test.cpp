// Skeletons on screen: the canvas variant drawn as its data's sprite, and the pose each clip gives
// both kinds at draw time.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/anim/Skeleton.h"
#include "tests/platform/render_test_support.h"

using namespace gk;

namespace {

class SkeletonDrawTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Unlabelled art, so that every pixel of a sprite has its colour.
    SpriteCatalogue::LoadFromText(
        "prefix,shape,color,width,height,label\n"
        "TRed/,rect,#FF0000,100,100,nolabel\n"
        "TWhite/,rect,#FFFFFF,100,100,nolabel\n");
    Resources::ClearCache();
    Renderer::ClearCaches();
    AnimationLibrary::Clear();
    for (const char* clip : {"attack", "skill", "die", "laugh"}) AnimationLibrary::SetClip("*", clip, 1.0f);
    AnimationLibrary::SetClip("*", "idle", 1.0f, {}, true);
  }
  void TearDown() override {
    AnimationLibrary::Reset();
    RenderTest::TearDown();
  }
  // A 100 x 100 UI skeleton centred 200 px right of the frame's centre: it spans x 790..890, y 310..410.
  static SkeletonGraphic* MakeUiSkeleton(Canvas* canvas, const char* data) {
    auto* go = GameObject::Create("Portrait", &canvas->transform());
    auto* g = go->AddComponent<SkeletonGraphic>();
    g->SetSkeletonData(data);
    g->rectTransform()->SetAnchoredPosition({200, 0});
    g->rectTransform()->SetSizeDelta({100, 100});
    return g;
  }
  // The art's 3 px border is a darker shade: it counts as drawn.
  static bool Lit(Color32 c) { return c.r > 120 && c.g > 120 && c.b > 120; }
};

// A 100 x 50 image file: left half red, right half blue.
class SkeletonFileTest : public SkeletonDrawTest {
 protected:
  void SetUp() override {
    SkeletonDrawTest::SetUp();
    assets_ = std::make_unique<HalvesAssets>("skel");
    ASSERT_TRUE(assets_->ok);
  }
  void TearDown() override {
    assets_.reset();
    SkeletonDrawTest::TearDown();
  }
  std::unique_ptr<HalvesAssets> assets_;
};

TEST_F(SkeletonFileTest, UiSkeletonFillsItsRectAndMirrors) {
  Canvas* c = MakeCanvas("C");
  SkeletonGraphic* g = MakeUiSkeleton(c, "Test/halves");
  EXPECT_EQ(At(815, 360), Rgb(255, 0, 0));
  EXPECT_EQ(At(865, 360), Rgb(0, 0, 255));
  EXPECT_EQ(At(775, 360), Rgb(0, 0, 0));  // outside the rect
  EXPECT_EQ(At(840, 420), Rgb(0, 0, 0));
  EXPECT_EQ(At(640, 360), Rgb(0, 0, 0));

  struct Case {
    float skeletonScaleX, objectScaleX;
    bool mirrored;
  };
  const Case cases[] = {{1, 1, false}, {-1, 1, true}, {1, -1, true}, {-1, -1, false}};
  for (const Case& k : cases) {
    g->skeleton().scaleX = k.skeletonScaleX;
    g->transform().localScale = {k.objectScaleX, 1, 1};
    EXPECT_EQ(At(815, 360), k.mirrored ? Rgb(0, 0, 255) : Rgb(255, 0, 0)) << k.skeletonScaleX << " " << k.objectScaleX;
    EXPECT_EQ(At(865, 360), k.mirrored ? Rgb(255, 0, 0) : Rgb(0, 0, 255)) << k.skeletonScaleX << " " << k.objectScaleX;
  }
}

TEST_F(SkeletonDrawTest, UiSkeletonTakesTintAlphaGreyAndDrawingOrder) {
  Canvas* c = MakeCanvas("C");
  Image* under = MakeImage("Under", &c->transform(), {200, 0}, {160, 160}, {0, 0, 1, 1});
  SkeletonGraphic* g = MakeUiSkeleton(c, "TWhite/hero");
  EXPECT_EQ(At(840, 360), Rgb(255, 255, 255));  // above the earlier sibling
  EXPECT_EQ(At(840 + 70, 360), Rgb(0, 0, 255));
  g->skeleton().SetColor({0, 1, 0, 1});
  EXPECT_EQ(At(840, 360), Rgb(0, 255, 0));
  g->skeleton().SetColor({1, 1, 1, 1});
  g->color = {1, 1, 1, 0.5f};  // half over the blue
  Color32 half = At(840, 360);
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_NEAR(half.b, 255, 2);
  g->color = Color::white();
  g->SetSkeletonData("TRed/hero");
  g->material = Material::Grey();
  Color32 grey = At(840, 360);
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  EXPECT_GT(grey.r, 40);
  g->material = nullptr;
  // A later sibling covers it.
  MakeImage("Over", &c->transform(), {200, 0}, {40, 40}, {1, 1, 0, 1});
  EXPECT_EQ(At(840, 360), Rgb(255, 255, 0));
  EXPECT_EQ(At(840, 395), Rgb(255, 0, 0));
  g->SetEnabled(false);
  EXPECT_EQ(At(840, 395), Rgb(0, 0, 255));
  (void)under;
}

TEST_F(SkeletonDrawTest, UiSkeletonWithoutDataDrawsNothing) {
  Canvas* c = MakeCanvas("C");
  SkeletonGraphic* g = MakeUiSkeleton(c, "");
  EXPECT_EQ(At(840, 360), Rgb(0, 0, 0));
  g->SetSkeletonData("TWhite/hero");
  EXPECT_EQ(At(840, 360), Rgb(255, 255, 255));
}

struct Probe {
  float x, y;
  bool lit;
};
struct PoseCase {
  const char* name;
  const char* clip;  // "" plays nothing
  bool loop;
  float seconds;     // clips are 1 s long
  bool mirrored;
  std::vector<Probe> probes;  // the still sprite spans x 790..890, y 310..410
};
void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

class UiSkeletonPose : public SkeletonDrawTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(UiSkeletonPose, ClipMovesTheDrawnSprite) {
  const PoseCase& k = GetParam();
  Canvas* c = MakeCanvas("C");
  SkeletonGraphic* g = MakeUiSkeleton(c, "TWhite/hero");
  if (k.mirrored) g->skeleton().scaleX = -1;
  if (*k.clip != '\0') g->state().SetAnimation(0, k.clip, k.loop);
  anim::StepAll(k.seconds, k.seconds);
  Vector2 before = g->rectTransform()->anchoredPosition;
  for (const Probe& p : k.probes) EXPECT_EQ(Lit(At(p.x, p.y)), p.lit) << k.name << " at " << p.x << "," << p.y;
  EXPECT_EQ(g->rectTransform()->anchoredPosition, before);  // drawing never moves the widget
}

INSTANTIATE_TEST_SUITE_P(
    Table, UiSkeletonPose,
    ::testing::Values(
        PoseCase{"still", "", false, 0.5f, false, {{840, 311, true}, {840, 411, false}, {895, 340, false}, {785, 340, false}}},
        PoseCase{"unknown clip stands still", "laugh", false, 0.5f, false, {{840, 311, true}, {840, 411, false}, {895, 340, false}}},
        // Idle bobs up 3 px half way through its loop.
        PoseCase{"idle mid-loop", "idle", true, 0.5f, false, {{840, 311, false}, {840, 411, true}, {895, 340, false}}},
        PoseCase{"idle back down after a loop", "idle", true, 1.0f, false, {{840, 311, true}, {840, 411, false}}},
        // Attack lunges 15 px forward and squashes (feet kept) half way through.
        PoseCase{"attack mid-clip", "attack", false, 0.5f, false,
                 {{900, 340, true}, {795, 340, false}, {840, 405, false}, {840, 311, true}}},
        PoseCase{"attack mid-clip mirrored lunges left", "attack", false, 0.5f, true,
                 {{780, 340, true}, {885, 340, false}, {895, 340, false}}},
        PoseCase{"attack over: back in place", "attack", false, 1.0f, false,
                 {{895, 340, false}, {885, 340, true}, {840, 405, true}}},
        PoseCase{"skill mid-clip leaps", "skill", false, 0.5f, false, {{840, 313, false}, {895, 380, true}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Each clip family moves over its clip and is back at rest (or at its final pose) at the ends.
TEST(PoseMotionTest, FamiliesMoveAndRestAtTheEnds) {
  struct Case {
    const char* clip;
    bool moves;     // half way through
    bool restsAtEnds;
  };
  const Case cases[] = {
      {"idle", true, true},  {"walk", false, true}, {"run", true, false},  {"attack", true, true},
      {"attack1", true, true}, {"skill", true, true}, {"hit", true, true},  {"get_hit", true, true},
      {"die", true, false},  {"laugh", false, true}, {"", false, true},     {"Attack", false, true},
  };
  for (const Case& k : cases) {
    AnimPose p;
    p.animation = k.clip;
    p.normalizedTime = 0.5f;
    EXPECT_EQ(!anim::MotionOf(p).still(), k.moves) << k.clip;
    p.normalizedTime = 0;
    bool startStill = anim::MotionOf(p).still();
    p.normalizedTime = 1;
    bool endStill = anim::MotionOf(p).still();
    EXPECT_EQ(startStill && endStill, k.restsAtEnds) << k.clip;
  }
  // Steps land between beats half way (and run keeps its lean); a quarter in they are off the ground.
  AnimPose walk;
  walk.animation = "walk";
  walk.normalizedTime = 0.25f;
  EXPECT_GT(anim::MotionOf(walk).offset.y, 0);
  // Bad times are read as the clip's start.
  AnimPose bad;
  bad.animation = "attack";
  bad.normalizedTime = NAN;
  EXPECT_TRUE(anim::MotionOf(bad).still());
}

TEST_F(SkeletonDrawTest, DieFallsAndFadesAndHoldsItsEnd) {
  Canvas* c = MakeCanvas("C");
  SkeletonGraphic* g = MakeUiSkeleton(c, "TWhite/hero");
  g->state().SetAnimation(0, "die", false);
  anim::StepAll(2.0f, 2.0f);  // past the end: the last pose holds
  Color32 centre = At(840, 360);
  EXPECT_GT(centre.r, 60);
  EXPECT_LT(centre.r, 150);  // faded
  EXPECT_LT(At(795, 405).r, 10);  // tilted: the upright sprite's corner is left empty
}

TEST_F(SkeletonDrawTest, WorldSkeletonPosesItsSpriteNotItsTransform) {
  MakeCamera();
  SpriteRenderer* sr = MakeSprite("Unit", "TWhite/unit", {0, 0, 0});  // spans x 590..690
  auto* sk = sr->gameObject()->AddComponent<SkeletonAnimation>();
  sk->SetSkeletonData("TWhite/unit");
  ASSERT_TRUE(Lit(At(685, 340)));
  ASSERT_FALSE(Lit(At(700, 340)));
  Color32 still = At(700, 340);
  sk->state().SetAnimation(0, "attack", false);
  anim::StepAll(0.5f, 0.5f);
  EXPECT_TRUE(Lit(At(700, 340)));   // lunged right
  EXPECT_FALSE(Lit(At(595, 340)));
  EXPECT_EQ(sr->transform().position(), (Vector3{0, 0, 0}));
  // Mirrored through the skeleton: the lunge goes left.
  sk->skeleton().scaleX = -1;
  anim::StepAll(0.0001f, 0.0001f);
  ASSERT_TRUE(sr->flipX);
  EXPECT_TRUE(Lit(At(580, 340)));
  EXPECT_FALSE(Lit(At(700, 340)));
  // A switched-off skeleton stands still.
  sk->SetEnabled(false);
  EXPECT_EQ(At(700, 340), still);
  EXPECT_TRUE(Lit(At(685, 340)));
}

}  // namespace
