/*
 * Checks the easing curves against reference values, at and beyond the ends of their range, and
 * checks the conversion between curves and their names. The reference table covers part of the
 * curves at a quarter, a half and three quarters. The other two tests count from 0 up to
 * InOutBounce, so the enum values must be contiguous, and a curve added after InOutBounce would
 * not be reached by them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

using namespace gk;

namespace {

struct EaseRow {
  Ease ease;
  float at25, at50, at75;
};

// Reference values of the standard curves, worked out by hand from their formulas.
TEST(TweenEase, CurvesAtKnownPoints) {
  const float s = std::sqrt(2.0f) / 2;
  // An In curve mirrors its Out curve as 1 - out(1 - t): InBounce at 0.25 is 1 - 0.9726563 =
  // 0.0273438. The Back and Elastic curves leave the range 0 to 1 by design.
  const EaseRow rows[] = {
      {Ease::Linear, 0.25f, 0.5f, 0.75f},
      {Ease::InSine, 1 - std::cos(3.14159265f / 8), 1 - s, 1 - std::cos(3 * 3.14159265f / 8)},
      {Ease::OutSine, std::sin(3.14159265f / 8), s, std::sin(3 * 3.14159265f / 8)},
      {Ease::InOutSine, (1 - s) / 2, 0.5f, (1 + s) / 2},
      {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
      {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
      {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
      {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
      {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
      {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
      {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
      {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
      {Ease::OutBounce, 0.4726563f, 0.765625f, 0.9726563f},
      {Ease::InBounce, 0.0273438f, 0.234375f, 0.5273438f},
      {Ease::OutElastic, 0.9116117f, 1.015625f, 1.0055243f},
      {Ease::InElastic, -0.0055243f, -0.015625f, 0.0883883f},
      {Ease::InExpo, std::pow(2.0f, -7.5f), std::pow(2.0f, -5.0f), std::pow(2.0f, -2.5f)},
      {Ease::OutCirc, std::sqrt(1 - 0.5625f), std::sqrt(0.75f), std::sqrt(1 - 0.0625f)},
  };
  for (const EaseRow& r : rows) {
    EXPECT_NEAR(EaseValue(r.ease, 0.25f), r.at25, 1e-5f) << EaseName(r.ease);
    EXPECT_NEAR(EaseValue(r.ease, 0.5f), r.at50, 1e-5f) << EaseName(r.ease);
    EXPECT_NEAR(EaseValue(r.ease, 0.75f), r.at75, 1e-5f) << EaseName(r.ease);
  }
}

TEST(TweenEase, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto e = static_cast<Ease>(i);
    // The ends are compared exactly, not nearly: the plain InExpo formula gives 2^-10 at 0, so
    // such curves need their ends handled separately.
    EXPECT_EQ(EaseValue(e, 0), 0) << EaseName(e);
    EXPECT_EQ(EaseValue(e, 1), 1) << EaseName(e);
    EXPECT_EQ(EaseValue(e, -3), 0) << EaseName(e);
    EXPECT_EQ(EaseValue(e, 7), 1) << EaseName(e);
    // NaN fails every ordered comparison, so a clamp has to be written with it in mind to give 0
    // here.
    EXPECT_EQ(EaseValue(e, NAN), 0) << EaseName(e);
  }
}

TEST(TweenEase, NamesRoundTrip) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    // Starts as a value outside the loop's expected results, so a lookup that returns true without
    // writing out is noticed.
    Ease out = Ease::Unset;
    ASSERT_TRUE(EaseFromName(EaseName(static_cast<Ease>(i)), out));
    EXPECT_EQ(static_cast<int>(out), i);
  }
  Ease e = Ease::Linear;
  // Lookup ignores case; an unknown or null name returns false.
  EXPECT_TRUE(EaseFromName("outback", e));
  EXPECT_EQ(e, Ease::OutBack);
  EXPECT_FALSE(EaseFromName("Wobbly", e));
  EXPECT_FALSE(EaseFromName(nullptr, e));
}

}  // namespace
