/*
 * Drives tweens by ticking the engine by hand and checks positions, callbacks and handles after
 * known amounts of time. A typical test creates a tween, calls Step so that Engine::Tick advances
 * it, then reads the transform or the counters that its callbacks raise. Running tweens and the
 * default ease are global state, so the fixture clears them before a test and kills what is left
 * afterwards. Many steps are binary fractions such as 0.25, which add up without rounding, so a
 * tween ends on the expected frame.
 */
#include <gtest/gtest.h>

#include "core_test_support.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

using namespace gk;

namespace {

class TweenTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Tweens::KillAll();
    Tweens::defaultEase = Ease::OutQuad;
  }
  void TearDown() override {
    // Callbacks often capture locals of the test body by reference, and those are gone by now, so
    // the tweens must end before the engine is torn down.
    Tweens::KillAll();
    CoreTest::TearDown();
  }
  // Runs n frames of dt seconds each, so Step(0.25f, 8) passes 2 seconds in eight updates rather
  // than one long one.
  static void Step(float dt, int n = 1) {
    for (int i = 0; i < n; ++i) Engine::Tick(dt);
  }
  static Transform& Obj(const char* name = "T") { return GameObject::Create(name)->transform(); }
};

TEST_F(TweenTest, MovesByDurationThenCompletesOnce) {
  Transform& t = Obj();
  int completes = 0;
  Tween tw = DOMoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  // The second 10 is a frame after the end: it must neither move the object nor raise completes
  // again.
  const float expected[] = {2.5f, 5, 7.5f, 10, 10};
  for (float x : expected) {
    Step(0.25f);
    EXPECT_NEAR(t.position().x, x, 1e-4f);
  }
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SpeedBasedTakesDistanceOverSpeed) {
  Transform& t = Obj();
  t.localPosition = {0, 1, 0};
  // With SetSpeedBased the third argument is a speed, so 6 units at 1.5 units per second take 4
  // seconds.
  Tween tw = DOMoveX(t, 6, 1.5f).SetSpeedBased().SetEase(Ease::Linear);
  Step(0.25f, 8);  // 2 s at 1.5 units/s
  EXPECT_NEAR(t.position().x, 3, 1e-4f);
  EXPECT_NEAR(tw.Duration(), 4, 1e-5f);
  EXPECT_EQ(t.position().y, 1);  // one axis only
  Step(0.25f, 8);
  EXPECT_NEAR(t.position().x, 6, 1e-4f);
  EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItStarts) {
  Transform& t = Obj();
  int starts = 0;
  DOMoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
  Step(0.25f);
  t.localPosition.x = 6;  // moved during the delay: the tween starts from here
  // The second quarter second uses up the delay exactly, so the tween starts with no time left to
  // move and x stays 6.
  Step(0.25f);
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(t.position().x, 6, 1e-4f);
  Step(0.25f, 2);
  // Half of the way from 6 to 10. A start value read at creation would give 5 instead.
  EXPECT_NEAR(t.position().x, 8, 1e-4f);
}

struct LoopRow {
  const char* what;
  int loops;
  LoopType type;
  float after[4];  // x after 0.5 s, 1 s, 1.5 s and 2 s of a 0..10 tween of 1 s per loop
  int steps, completes;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  // The second loop tells the types apart: Restart runs 0 to 10 again, Yoyo runs 10 back to 0, and
  // Incremental goes on from 10 to 20. The end of the last loop counts as a step too, so two loops
  // give 2 steps and 1 completion.
  const LoopRow rows[] = {
      {"restart x2", 2, LoopType::Restart, {5, 0 /* the second loop begins */, 5, 10}, 2, 1},
      {"yoyo x2", 2, LoopType::Yoyo, {5, 10, 5, 0}, 2, 1},
      {"incremental x2", 2, LoopType::Incremental, {5, 10, 15, 20}, 2, 1},
      {"yoyo forever", -1, LoopType::Yoyo, {5, 10, 5, 0}, 2, 0},
  };
  for (const LoopRow& r : rows) {
    Tweens::KillAll();
    Transform& t = Obj(r.what);
    // The callbacks refer to these counters, which live for one pass. The endless tween of the
    // last row outlives them and is ended by TearDown without a callback.
    int steps = 0, completes = 0;
    Tween tw = DOMoveX(t, 10, 1)
                   .SetEase(Ease::Linear)
                   .SetLoops(r.loops, r.type)
                   .OnStepComplete([&] { ++steps; })
                   .OnComplete([&] { ++completes; });
    for (float x : r.after) {
      Step(0.25f, 2);
      EXPECT_NEAR(t.position().x, x, 1e-3f) << r.what;
    }
    EXPECT_EQ(steps, r.steps) << r.what;
    EXPECT_EQ(completes, r.completes) << r.what;
    EXPECT_EQ(tw.IsActive(), r.loops < 0) << r.what;
  }
}

TEST_F(TweenTest, InfiniteRestartKeepsGoingAndALongFrameRunsEveryLoop) {
  Transform& t = Obj();
  int steps = 0;
  Tween tw = DOMoveX(t, 1, 0.1f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
  // With loops of 0.1 s the four frames finish 2, 3, 2 and 3 loops, and the step callback has to
  // run for each of them.
  Step(0.25f, 4);  // 1 s: ten loops, two or three in each frame
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(tw.IsPlaying());
}

TEST_F(TweenTest, KillStopsWithoutCallbacksAndCompleteJumpsToTheEnd) {
  Transform& a = Obj("A");
  Transform& b = Obj("B");
  int calls = 0;
  Tween ta = DOMoveX(a, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
  // Adding 10 instead of 1 lets the single counter show which of the two callbacks ran.
  Tween tb = DOMoveX(b, 10, 1).SetEase(Ease::Linear).SetDelay(5).OnComplete([&] { calls += 10; });
  Step(0.25f);
  ta.Kill();
  EXPECT_NEAR(a.position().x, 2.5f, 1e-4f);
  tb.Complete();  // still in its delay: it starts, ends and calls back at once
  EXPECT_EQ(b.position().x, 10);
  EXPECT_EQ(calls, 10);
  Step(0.25f, 8);
  EXPECT_NEAR(a.position().x, 2.5f, 1e-4f);
  EXPECT_EQ(calls, 10);
  // Calls on finished handles do nothing.
  ta.Complete();
  tb.Kill(true);
  EXPECT_EQ(calls, 10);
}

TEST_F(TweenTest, CompletingTheRunningTweenFirstGivesTheLatestValue) {
  // A bar that shows the latest value: each change completes the running fill first.
  float shown = 1.0f;
  Tween fill;
  auto setTo = [&](float v) {
    // Without this the old fill would keep running and both tweens would write to shown in the
    // same frame.
    if (fill.IsActive()) fill.Complete();
    fill = Tweens::To([&] { return shown; }, [&](float x) { shown = x; }, v, 0.3f).SetEase(Ease::Linear);
  };
  setTo(0.5f);
  // A third of the 0.3 s, so shown has dropped a third of the way from 1 to 0.5.
  Step(0.1f);
  EXPECT_NEAR(shown, 1 - 0.5f / 3, 1e-4f);
  setTo(0.2f);  // the first jumps to 0.5, the new one runs from there
  EXPECT_EQ(shown, 0.5f);
  // Half of the 0.3 s from 0.5 to 0.2 gives 0.35, which shows that the new fill read its start
  // after the old one was completed.
  Step(0.15f);
  EXPECT_NEAR(shown, 0.35f, 1e-4f);
  Step(0.3f);
  EXPECT_NEAR(shown, 0.2f, 1e-6f);
}

TEST_F(TweenTest, TweensDieSilentlyWithTheirObjectOrLink) {
  struct Owner : Component {
    int done = 0;
  };
  auto* go = GameObject::Create("Moving");
  auto* owner = go->AddComponent<Owner>();
  DOMoveX(go->transform(), 10, 1).OnComplete([owner] { ++owner->done; });  // would touch freed memory
  auto* other = GameObject::Create("Other")->AddComponent<Owner>();
  Transform& still = Obj("Still");
  int stillDone = 0;
  // The target of this tween survives and only the linked component is destroyed. The count is
  // also kept in a local, because the component cannot be read after its destruction.
  Tween linked = DOMoveY(still, 3, 1).SetLink(other).OnComplete([other, &stillDone] { ++other->done; ++stillDone; });
  Step(0.25f);
  Destroy(go);
  Destroy(other->gameObject());
  // Two seconds would be enough for both tweens to finish and call back if they were still
  // running.
  Step(0.25f, 8);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_FALSE(linked.IsActive());
  EXPECT_EQ(stillDone, 0);
  linked.Complete();  // no effect: it died with its link
  EXPECT_EQ(stillDone, 0);
}

TEST_F(TweenTest, ScaledTimeHoldsAtTimeScaleZeroAndUnscaledDoesNot) {
  Transform& s = Obj("Scaled");
  Transform& u = Obj("Unscaled");
  DOMoveX(s, 10, 1).SetEase(Ease::Linear);
  DOMoveX(u, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
  Time::timeScale = 0;
  Step(0.25f, 2);
  EXPECT_EQ(s.position().x, 0);
  EXPECT_NEAR(u.position().x, 5, 1e-4f);
  Time::timeScale = 2;
  // The scaled tween receives 0.25 * 2 = 0.5 s and reaches 5. The unscaled one receives 0.25 s,
  // which makes 0.75 s in all.
  Step(0.25f);
  EXPECT_NEAR(s.position().x, 5, 1e-4f);
  EXPECT_NEAR(u.position().x, 7.5f, 1e-4f);
}

TEST_F(TweenTest, TweensMadeInACallbackStartNextFrameAndKillByTarget) {
  Transform& t = Obj();
  std::vector<float> seen;
  DOMoveX(t, 1, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
    DOMoveX(t, 3, 0.25f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(t.position().x); });
  });
  Step(0.25f);
  // The second tween was created during this frame's update and must not advance in it.
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(Tweens::IsTweening(&t));
  Step(0.125f);
  ASSERT_EQ(seen.size(), 1u);
  // Halfway from 1 to 3, so the second tween started from where the first one ended.
  EXPECT_NEAR(seen[0], 2, 1e-4f);
  DOScale(t, 2, 1);
  // The count covers both tweens on this transform, the move and the new scale.
  EXPECT_EQ(DOKill(t), 2);
  EXPECT_FALSE(Tweens::IsTweening(&t));
}

TEST_F(TweenTest, DefaultsAndBadInput) {
  Transform& t = Obj();
  DOMoveX(t, 1, 1);  // no ease set: the default, OutQuad
  Step(0.25f, 2);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, while Linear would give 0.5.
  EXPECT_NEAR(t.position().x, 0.75f, 1e-4f);
  LogCapture log;
  Tween bad = DOMoveY(t, 4, NAN);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "duration"));
  Step(0.25f);
  EXPECT_EQ(t.position().y, 4);  // ends at once
  EXPECT_FALSE(bad.IsActive());
  Tween empty;
  // A handle that was not given a tween accepts the whole chain and ignores it, so callers need no
  // check first.
  empty.SetEase(Ease::Linear).SetLoops(3).Kill();
  EXPECT_FALSE(empty.IsActive());
  int fired = 0;
  Tweens::DelayedCall(0.4f, [&] { ++fired; });
  Step(0.25f);
  EXPECT_EQ(fired, 0);
  Step(0.25f);
  EXPECT_EQ(fired, 1);
}

TEST_F(TweenTest, CustomCurvesPauseAndRestart) {
  Transform& t = Obj();
  // A wheel's slowdown curve of the caller's.
  Tween tw = DOMoveX(t, 10, 1).SetEase([](float u) { return u < 0.5f ? 0.0f : 1.0f; });
  Step(0.25f);
  EXPECT_EQ(t.position().x, 0);
  tw.Pause();
  Step(0.25f, 4);
  EXPECT_EQ(t.position().x, 0);
  EXPECT_FALSE(tw.IsPlaying());
  tw.Play();
  // The paused second does not count: 0.25 s before and 0.25 s after make 0.5 s, where the curve
  // jumps.
  Step(0.25f);
  EXPECT_EQ(t.position().x, 10);
  tw.Restart();
  // Restart puts the start value back at once, without waiting for a frame.
  EXPECT_EQ(t.position().x, 0);
  Step(0.25f, 4);
  EXPECT_EQ(t.position().x, 10);
}

TEST_F(TweenTest, AnEngineResetEndsEveryTweenEvenUnlinkedOnes) {
  auto value = std::make_unique<float>(0.0f);
  float* raw = value.get();
  Tween tw = Tweens::To([raw] { return *raw; }, [raw](float v) { *raw = v; }, 1.0f, 1);
  Step(0.25f);
  Engine::Reset();
  // If the tween had survived the reset, the next Step would read and write this freed float.
  value.reset();  // what the callbacks captured is gone
  // A tween made after the reset still runs, here without a setter; half of its single second has
  // passed when it is checked.
  Tween fresh = Tweens::Float(0, 1, 1, nullptr);
  Step(0.25f, 2);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_TRUE(fresh.IsActive());
}

}  // namespace
