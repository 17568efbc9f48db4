// Camera size by screen shape, the screen-fit factor, the battle's camera limits and the smoothed
// pan.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/camera/CameraAspectRatio.h"
#include "battle/camera/CameraMove.h"
#include "battle/camera/ScaleFollowAspectRatio.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tests/battle/battle_support.h"

using battletest::BattleTest;

namespace {

class CameraTest : public BattleTest {
 protected:
  // The screen size is global, so it is put back before the next test can see the shape this one
  // left.
  void TearDown() override {
    gk::Screen::width = 1280;
    gk::Screen::height = 720;
    BattleTest::TearDown();
  }
  // A camera with the component of `type` created on it for a screen of w x h.
  gk::Camera* SizedCamera(int w, int h, int type, CameraSmoothMove** smoothOut = nullptr) {
    gk::Screen::width = w;
    gk::Screen::height = h;
    gk::GameObject* go = gk::GameObject::Create("Cam");
    auto* cam = go->AddComponent<gk::Camera>();
    auto* smooth = go->AddComponent<CameraSmoothMove>();
    // Wide limits that no screen shape sets, so a test can tell limits left alone from limits
    // written.
    smooth->ClampY = {-100, 100};
    gk::BuildScope scope;  // fields first, then the creation step
    auto* ratio = go->AddComponent<CameraAspectRatio>();
    ratio->type = type;
    ratio->Camera = cam;
    ratio->cameraSmoothMove = smooth;
    if (smoothOut != nullptr) *smoothOut = smooth;
    // The scope closes on return, which sizes the camera before the caller reads it.
    return cam;
  }
};

TEST_F(CameraTest, RatioIsRoundedToATenthTiesToEven) {
  const struct {
    float w, h, r;
  } cases[] = {{125, 100, 1.2f}, {178, 100, 1.8f}, {1920, 1080, 1.8f}, {2400, 1080, 2.2f}, {2048, 1536, 1.3f},
               {135, 100, 1.4f}, {1136, 640, 1.8f}};
  for (auto c : cases) EXPECT_NEAR(CameraAspectRatio::RoundedRatio(c.w, c.h), c.r, 1e-5) << c.w << "x" << c.h;
}

// Type 0 is the battle camera. The rounded ratios 1.8 and 2.2 give 3.18, the narrower 1.2, 1.3 and
// 1.5 give 3.2.
TEST_F(CameraTest, BattleSizeByScreen) {
  const struct {
    int w, h;
    float size;
  } cases[] = {{1920, 1080, 3.18f}, {2048, 1536, 3.2f}, {1200, 1000, 3.2f}, {1500, 1000, 3.2f}, {2400, 1080, 3.18f}};
  for (auto c : cases) EXPECT_FLOAT_EQ(SizedCamera(c.w, c.h, 0)->orthographicSize, c.size) << c.w << "x" << c.h;
}

// Type 1 is the stage selection, where a wider screen gets a smaller size, from 7.1 at 1.2 down to
// 3.85 at 2.3. The rows expecting -100 and 100 are ratios that set a size but leave the vertical
// limits as they were.
TEST_F(CameraTest, StageSelectionSizeAndLimitsByScreen) {
  const struct {
    int w, h;
    float size;
    gk::Vector2 clampY;
  } cases[] = {{1200, 1000, 7.1f, {-100, 100}},     {1300, 1000, 6.6f, {1.5f, 8.5f}},   {1500, 1000, 5.9f, {0.86f, 9.2f}},
               {2000, 1000, 4.45f, {-0.5f, 10.5f}}, {2100, 1000, 4.25f, {-0.5f, 10.5f}}, {2400, 1080, 4.1f, {-0.7f, 10.8f}},
               {2300, 1000, 3.85f, {-0.8f, 11}},    {1920, 1080, 5.0f, {-100, 100}}};
  for (auto c : cases) {
    CameraSmoothMove* smooth = nullptr;
    gk::Camera* cam = SizedCamera(c.w, c.h, 1, &smooth);
    EXPECT_FLOAT_EQ(cam->orthographicSize, c.size) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(smooth->ClampY.x, c.clampY.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(smooth->ClampY.y, c.clampY.y) << c.w << "x" << c.h;
  }
}

// The design screen is 1136 x 640, with factor 1. For 1920 x 1080 the factor matches the quotient
// of the two ratios, 1.7778 / 1.775 = 1.0016. For 2048 x 1536 that quotient would be about 0.751,
// but the factor is 0.77.
TEST_F(CameraTest, FitFactorAgainstTheDesignScreen) {
  EXPECT_NEAR(ScaleFollowAspectRatio::FitFactor(1920, 1080), 1.0016f, 1e-4);
  EXPECT_FLOAT_EQ(ScaleFollowAspectRatio::FitFactor(2048, 1536), 0.77f);
  EXPECT_FLOAT_EQ(ScaleFollowAspectRatio::FitFactor(1136, 640), 1.0f);
  gk::Screen::width = 2048;
  gk::Screen::height = 1536;
  gk::GameObject* target = gk::GameObject::Create("Scaled");
  {
    gk::BuildScope scope;
    auto* fit = gk::GameObject::Create("Fit")->AddComponent<ScaleFollowAspectRatio>();
    fit->objectScale = target;
  }
  // Creating the component both stores the factor for the whole game and scales its target;
  // dialogs opened later take their scale from the stored value.
  EXPECT_FLOAT_EQ(GameManager::aspectRatio, 0.77f);
  EXPECT_FLOAT_EQ(target->transform().localScale.x, 0.77f);
  gk::GameObject* widened = gk::GameObject::Create("Widened");
  {
    gk::BuildScope scope;
    auto* fit = gk::GameObject::Create("Fit1")->AddComponent<ScaleFollowAspectRatio>();
    fit->type = 1;
    fit->objectScale = widened;
  }
  EXPECT_FLOAT_EQ(widened->transform().localScale.x, 0.77f);
}

TEST_F(CameraTest, BattleLimitsByTheStageExtension) {
  const struct {
    int extension;
    gk::Vector2 x, y;
  } cases[] = {{1, {0, 1.6f}, {0, 1.6f}}, {2, {0, 1.6f}, {0, 0.6f}},  {3, {0, 2.6f}, {0, 2.6f}},
               {4, {0, 0.64f}, {0, 0.6f}}, {5, {0, 0}, {0, 1.6f}},     {6, {0, 1.6f}, {0, 0.8f}},
               {0, {0, 0}, {0, 0}},        {9, {0, 0}, {0, 0}}};
  UIGamePlayController* ui = Open(4);
  for (auto c : cases) {
    // Cleared before each case, so limits from the row before cannot pass for this one's. The
    // unknown extensions 0 and 9 must leave a camera that cannot move.
    ui->SmoothMove->ClampX = {0, 0};
    ui->SmoothMove->ClampY = {0, 0};
    ui->stageInfo->extension = c.extension;
    ui->CheckSmoothCamera();
    EXPECT_EQ(ui->SmoothMove->ClampX, c.x) << c.extension;
    EXPECT_EQ(ui->SmoothMove->ClampY, c.y) << c.extension;
  }
}

// Extension 1 allows 1.6 on both axes. The first move ends at the top limit; the second ends at
// the right limit and also brings the height down to 0.3. The 1.2 seconds give each move time to
// finish.
TEST_F(CameraTest, BossMovesStopAtTheStageLimits) {
  UIGamePlayController* ui = Open(4);
  ui->stageInfo->extension = 1;
  ui->CheckSmoothCamera();
  ui->MoveCameraMaxY();
  gk::Engine::StepSeconds(1.2f);
  EXPECT_NEAR(ui->SmoothMove->transform().localPosition.y, 1.6f, 1e-4);
  ui->MoveCameraMaxX();
  gk::Engine::StepSeconds(1.2f);
  EXPECT_NEAR(ui->SmoothMove->transform().localPosition.x, 1.6f, 1e-4);
  EXPECT_NEAR(ui->SmoothMove->transform().localPosition.y, 0.3f, 1e-4);
}

TEST_F(CameraTest, ARemainingPanGlidesOutByTheDampening) {
  UIGamePlayController* ui = Open(4);
  CameraSmoothMove* cam = ui->SmoothMove.Get();
  // Limits far wider than the pan, so only the dampening shapes the movement.
  cam->ClampX = {-10, 10};
  cam->ClampY = {-10, 10};
  cam->transform().localPosition = {0, 0, -10};
  cam->remainingDelta = {1, 0, 0};
  gk::Engine::StepFrames(1);
  // The share of the pan left after a frame of 1/60 s at dampening 10, about 0.846. The camera
  // moves by the rest, about 0.154, and after a second frame 0.846 * 0.846 = 0.717 is left.
  const float keep = std::exp(-10.0f / 60.0f);
  EXPECT_NEAR(cam->remainingDelta.x, keep, 1e-4);
  EXPECT_NEAR(cam->transform().localPosition.x, 1 - keep, 1e-4);
  EXPECT_FLOAT_EQ(cam->transform().localPosition.z, -10);
  gk::Engine::StepFrames(1);
  EXPECT_NEAR(cam->remainingDelta.x, keep * keep, 1e-4);
}

TEST_F(CameraTest, AFingerDragPansTheOtherWayWithinTheLimits) {
  UIGamePlayController* ui = Open(4);
  CameraSmoothMove* cam = ui->SmoothMove.Get();
  cam->ClampX = {0, 1.6f};
  cam->ClampY = {0, 1.6f};
  gk::Input::PointerDown({640, 400});
  gk::Engine::StepFrames(1);
  gk::Input::PointerMove({540, 300});  // finger left and down: the view goes right and up
  gk::Engine::StepFrames(1);
  gk::Input::PointerUp({540, 300});
  // Two seconds of frames after the release let the glide run out, so the upper checks also cover
  // the part after the finger is up.
  gk::Engine::StepFrames(120);
  gk::Vector3 p = cam->transform().localPosition;
  EXPECT_GT(p.x, 0.5f);
  EXPECT_GT(p.y, 0.5f);
  EXPECT_LE(p.x, 1.6f);
  EXPECT_LE(p.y, 1.6f);
}

}  // namespace
