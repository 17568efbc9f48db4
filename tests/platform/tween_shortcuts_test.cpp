/*
 * Starts tweens on fresh objects, advances the engine by fixed time steps and compares positions,
 * angles, scales and colours with values worked out by hand. The curve and jump formulas are also
 * called directly, without a tween, which separates a wrong formula from wrong playback. Running
 * tweens are shared static state, so the fixture clears them before and after each test. Step
 * sizes are picked to land on the moments being checked, such as half way through a linear tween.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core_test_support.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using namespace gk;

namespace {

class TweenShortcuts : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Tweens::KillAll();
  }
  // Undoes SetUp in reverse order. Loops started with SetLoops(-1) do not end by themselves, so
  // they are killed here before the base fixture tears down.
  void TearDown() override {
    Tweens::KillAll();
    CoreTest::TearDown();
  }
  static void Step(float dt, int n = 1) {
    for (int i = 0; i < n; ++i) Engine::Tick(dt);
  }
};

// Brute-force nearest distance over 20001 evenly spaced samples. It can overstate the true
// distance by a fraction of the sample gap, so callers compare against a small tolerance and not
// against zero.
float DistanceToCurve(const PathCurve& c, Vector3 p) {
  float best = 1e9f;
  for (int i = 0; i <= 20000; ++i) best = std::min(best, (c.At(static_cast<float>(i) / 20000) - p).magnitude());
  return best;
}

TEST_F(TweenShortcuts, CatmullRomPathPassesThroughItsPointsAndCurves) {
  const Vector3 start{0, 0, 0};
  const std::vector<Vector3> points = {{1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
  PathCurve curve(start, points, PathType::CatmullRom, 10);
  EXPECT_EQ(curve.At(0), start);
  EXPECT_EQ(curve.At(1), points.back());
  for (const Vector3& p : points) EXPECT_LT(DistanceToCurve(curve, p), 2e-3f);
  // Between the points the curve bows out of the straight segments.
  PathCurve lines(start, points, PathType::Linear, 10);
  EXPECT_GT(curve.length(), lines.length());
  // The segments measure sqrt(5), 2 and sqrt(5), about 6.472 in all.
  EXPECT_NEAR(lines.length(), std::sqrt(5.0f) * 2 + 2, 1e-4f);
  // Constant speed: equal steps of progress cover equal arc lengths.
  float a = (curve.At(0.30f) - curve.At(0.25f)).magnitude();
  float b = (curve.At(0.80f) - curve.At(0.75f)).magnitude();
  EXPECT_NEAR(a, b, 0.02f * curve.length());

  auto* go = GameObject::Create("Shot");
  int done = 0;
  DOPath(go->transform(), points, 0.5f, PathType::CatmullRom, PathMode::TopDown2D, 10).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Step(0.25f);
  // Half the duration has passed. Only membership of the curve is required here, not the exact
  // point on it.
  EXPECT_LT(DistanceToCurve(curve, go->transform().position()), 1e-3f);
  Step(0.25f);
  EXPECT_EQ(go->transform().position(), points.back());
  EXPECT_EQ(done, 1);
}

TEST_F(TweenShortcuts, JumpArcsAndLandsOnItsEndPoint) {
  // One jump of height 2: the top is 2 above the straight line half way.
  Vector3 mid = JumpAt({0, 0, 0}, {2, 1, 0}, 2, 1, 0.5f);
  EXPECT_NEAR(mid.x, 1, 1e-5f);
  EXPECT_NEAR(mid.y, 0.5f + 2, 1e-5f);
  // Two jumps touch the line between them.
  EXPECT_NEAR(JumpAt({0, 0, 0}, {2, 0, 0}, 1, 2, 0.5f).y, 0, 1e-5f);
  // Each of the two jumps takes half the progress, so 0.25 is the top of the first and 0.5 its
  // landing.
  EXPECT_NEAR(JumpAt({0, 0, 0}, {2, 0, 0}, 1, 2, 0.25f).y, 1, 1e-5f);

  auto* go = GameObject::Create("Seed");
  go->transform().localPosition = {1, 1, 0};
  float top = 0;
  DOJump(go->transform(), {2, 1.08f, 0}, 1, 1, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
    top = std::max(top, go->transform().position().y);
  });
  // Ten steps of 0.05 s put the fifth update exactly half way, at the top of the arc: the line
  // from y 1 to 1.08 is at 1.04 there, plus the height of 1. A coarser step could miss the peak.
  Step(0.05f, 10);
  EXPECT_NEAR(top, 1.04f + 1, 0.01f);
  EXPECT_NEAR(go->transform().position().x, 2, 1e-5f);
  EXPECT_NEAR(go->transform().position().y, 1.08f, 1e-5f);
}

TEST_F(TweenShortcuts, RotationBeyond360AndTheShortWay) {
  auto* light = GameObject::Create("Light");
  DORotate(light->transform(), {0, 0, -359}, 3, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
  auto* dial = GameObject::Create("Dial");
  DORotate(dial->transform(), {0, 0, -359}, 3).SetEase(Ease::Linear);  // the short way: +1
  auto* spin = GameObject::Create("Spin");
  DOLocalRotate(spin->transform(), {0, 0, 360}, 0.5f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  // Half of the 3 s turn gives -359 / 2 = -179.5 for the light. The spin finishes three loops of
  // 0.5 s, each adding 360, and its Euler angle is expected to read 1080 without wrapping.
  Step(0.25f, 6);  // 1.5 s
  EXPECT_NEAR(light->transform().rotationZ(), -179.5f, 1e-3f);
  EXPECT_NEAR(dial->transform().rotationZ(), 0.5f, 1e-3f);
  EXPECT_NEAR(spin->transform().localEulerAngles.z, 1080, 1e-2f);
  Step(0.25f, 12);  // 4.5 s: the light is half way round again
  EXPECT_NEAR(light->transform().rotationZ(), -179.5f, 1e-3f);
  // The dial does not loop, so it holds its end value after 3 s.
  EXPECT_NEAR(dial->transform().rotationZ(), 1, 1e-5f);
}

TEST_F(TweenShortcuts, ScaleAndLocalMoves) {
  auto* go = GameObject::Create("Board");
  go->transform().localScale = {0, 0.3f, 1};
  DOScaleY(go->transform(), 1, 0.5f).SetEase(Ease::Linear);
  DOScaleX(go->transform(), 1, 0.5f).SetEase(Ease::OutBack);
  auto* child = GameObject::Create("Child", &go->transform());
  DOLocalMoveY(child->transform(), 2, 0.5f).SetEase(Ease::Linear);
  Step(0.25f);
  // From 0.3 to 1, half way is 0.65. The X and Y tweens run together on one transform, each
  // writing its own axis.
  EXPECT_NEAR(go->transform().localScale.y, 0.65f, 1e-4f);
  EXPECT_NEAR(child->transform().localPosition.y, 1, 1e-4f);
  Step(0.25f);
  EXPECT_EQ(go->transform().localScale, Vector3(1, 1, 1));
  DOScale(go->transform(), 0, 1).SetEase(Ease::Linear);
  Step(0.25f);
  EXPECT_NEAR(go->transform().localScale.z, 0.75f, 1e-4f);
}

TEST_F(TweenShortcuts, WidgetsAndSprites) {
  auto* panel = GameObject::Create("Panel");
  auto* rect = EnsureRect(panel);
  rect->anchoredPosition = {-1500, 40};
  auto* img = panel->AddComponent<Image>();
  img->fillAmount = 1;
  auto* sr = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  auto* group = GameObject::Create("Group")->AddComponent<CanvasGroup>();
  group->alpha = 0;

  DOAnchorPosX(rect, 0, 0.5f).SetEase(Ease::OutSine);
  DOAnchorPosY(rect, 145, 0.5f).SetEase(Ease::Linear);
  DOFade(img, 0, 0.5f).SetEase(Ease::Linear);
  DOFillAmount(img, 0.25f, 0.5f).SetEase(Ease::Linear);
  DOColor(sr, {1, 0, 0, 0.5f}, 0.5f).SetEase(Ease::Linear);
  DOFade(group, 1, 0.5f).SetEase(Ease::Linear);
  Step(0.25f);
  // OutSine at half time is sin(pi / 4), about 0.707, which leaves 0.293 of the way: about -439.3.
  EXPECT_NEAR(rect->anchoredPosition.x, -1500 * (1 - std::sin(3.14159265f / 4)), 1e-2f);
  EXPECT_NEAR(rect->anchoredPosition.y, 92.5f, 1e-3f);
  EXPECT_NEAR(img->color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(img->fillAmount, 0.625f, 1e-5f);
  EXPECT_NEAR(sr->color.g, 0.5f, 1e-5f);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-5f);
  Step(0.25f);
  EXPECT_EQ(rect->anchoredPosition, Vector2(0, 145));
  EXPECT_EQ(sr->color, Color(1, 0, 0, 0.5f));

  // The tutorial hand: an anchored position that goes back and forth forever.
  DOAnchorPosY(rect, 60, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Step(0.25f, 3);
  // After 0.75 s one leg of 0.5 s is complete and the return leg is half done, so y is 102.5.
  EXPECT_NEAR(rect->anchoredPosition.y, 145 - 85 * 0.5f, 1e-3f);
  EXPECT_EQ(Tweens::Kill(rect), 1);

  LogCapture log;
  // The cast selects the Image overload, since DOFade also accepts a CanvasGroup pointer.
  EXPECT_FALSE(DOFade(static_cast<Image*>(nullptr), 0, 1).IsActive());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "DOFade"));
  // Killed with the widget's object.
  DOFade(img, 1, 1);
  Destroy(panel);
  // The fade lasts 1 s but only 0.5 s passes, so an empty tween list must come from the destroyed
  // panel and not from a finished tween.
  Step(0.25f, 2);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
