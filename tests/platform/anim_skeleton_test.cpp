#include <gtest/gtest.h>

#include "core_test_support.h"
#include "platform/anim/Skeleton.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/SkeletonTweens.h"

using namespace gk;

namespace {

// Clip times are multiples of 1/8 s and frames are 1/8 s, so every crossing is exact.
class AnimTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    AnimationLibrary::Clear();
    AnimationLibrary::SetClip("Units/Knight", "attack", 1.0f, {{"hit", 0.25f}, {"attack", 0.625f}});
    AnimationLibrary::SetClip("Units/Knight", "idle", 0.5f, {}, true);
    AnimationLibrary::SetClip("Units/Knight", "skill", 0.75f, {{"attack", 0.25f}, {"attack", 0.5f}});
    AnimationLibrary::SetClip("Units/Archer", "attack", 0.5f, {{"attack", 0.125f}});
  }
  void TearDown() override {
    CoreTest::TearDown();
    AnimationLibrary::Reset();
  }
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Tick(0.125f);
  }
  SkeletonAnimation* MakeSkeleton(const std::string& data = "Units/Knight") {
    auto* sk = GameObject::Create("Unit")->AddComponent<SkeletonAnimation>();
    sk->SetSkeletonData(data);
    sk->state().AddEventListener([this](TrackEntry& e, const AnimEvent& ev) {
      j.Add(std::to_string(Time::frameCount) + ":" + e.animationName() + ":" + ev.name);
    });
    sk->state().AddCompleteListener([this](TrackEntry& e) { j.Add(std::to_string(Time::frameCount) + ":" + e.animationName() + ":complete"); });
    return sk;
  }
};

TEST_F(AnimTest, EventsFireAtTheirTimesWithTheClipsName) {
  auto* sk = MakeSkeleton();
  sk->state().SetAnimation(0, "attack", false);
  EXPECT_EQ(sk->AnimationName(), "attack");
  Step(10);
  // Frame n (counted from 0) ends at (n + 1) / 8 s.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"1:attack:hit", "4:attack:attack", "7:attack:complete"}));
  // A non-looping clip completes once and holds.
  EXPECT_EQ(sk->AnimationName(), "attack");
  EXPECT_TRUE(sk->state().GetCurrent(0)->isComplete());
  EXPECT_FLOAT_EQ(sk->Pose().normalizedTime, 1.0f);
}

TEST_F(AnimTest, ALoopingClipCompletesEveryLoopAndALongFrameCountsEach) {
  auto* sk = MakeSkeleton();
  sk->state().SetAnimation(0, "idle", true);
  Step(16);  // 2 s of a 0.5 s loop
  EXPECT_EQ(j.Count("3:idle:complete") + j.Count("7:idle:complete") + j.Count("11:idle:complete") + j.Count("15:idle:complete"), 4);
  EXPECT_EQ(static_cast<int>(j.lines.size()), 4);
  j.lines.clear();
  sk->timeScale = 10;  // one frame of 1.25 s of skeleton time: 2.0 .. 3.25 s
  Step(1);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"16:idle:complete", "16:idle:complete"}));
  EXPECT_EQ(sk->state().GetCurrent(0)->completedLoops(), 6);
}

TEST_F(AnimTest, AQueuedClipFollowsANonLoopingOneWithTheLeftoverTime) {
  auto* sk = MakeSkeleton();
  sk->state().SetAnimation(0, "attack", false);
  sk->state().AddAnimation(0, "idle", true, 0);
  Step(7);
  EXPECT_EQ(sk->AnimationName(), "attack");
  Step(1);  // attack ends exactly at 1 s
  EXPECT_EQ(j.lines.back(), "7:attack:complete");
  EXPECT_EQ(sk->AnimationName(), "idle");
  Step(5);  // 0.625 s into idle: one loop done
  EXPECT_EQ(j.lines.back(), "11:idle:complete");
  EXPECT_NEAR(sk->state().GetCurrent(0)->trackTime(), 0.625f, 1e-5f);
  // A positive delay counts from the start of the clip before it.
  sk->state().SetAnimation(0, "skill", false);
  sk->state().AddAnimation(0, "attack", false, 0.25f);
  Step(2);
  EXPECT_EQ(sk->AnimationName(), "attack");
}

TEST_F(AnimTest, TimeScaleZeroFreezesEverything) {
  auto* sk = MakeSkeleton();
  sk->state().SetAnimation(0, "attack", false);
  Step(1);
  sk->timeScale = 0;  // petrified
  Step(20);
  EXPECT_TRUE(j.lines.empty());
  EXPECT_FLOAT_EQ(sk->Pose().time, 0.125f);
  sk->timeScale = 1;
  Step(1);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"21:attack:hit"}));
  // Game time scale 0 holds skeletons too; one on real time goes on.
  Time::timeScale = 0;
  sk->useUnscaledTime = true;
  Step(3);
  EXPECT_EQ(j.lines.back(), "24:attack:attack");
}

TEST_F(AnimTest, ListenersMayPlayAnotherClipAndTheRestOfTheOldOneIsDropped) {
  auto* sk = MakeSkeleton();
  sk->state().AddEventListener([sk](TrackEntry& e, const AnimEvent& ev) {
    if (e.animationName() == "skill" && ev.name == "attack") sk->state().SetAnimation(0, "idle", true);
  });
  sk->state().SetAnimation(0, "skill", false);
  sk->timeScale = 2;
  Engine::Tick(0.33f);  // 0.66 s of the clip: both events in one frame
  // The first event switched to idle: the second never fires and skill never completes.
  EXPECT_EQ(j.Count("0:skill:attack"), 1);
  EXPECT_EQ(j.Count("0:skill:complete"), 0);
  EXPECT_EQ(sk->AnimationName(), "idle");
}

TEST_F(AnimTest, ReplacingSkeletonDataReinitialisesAndKeepsListeners) {
  auto* sk = MakeSkeleton();
  sk->startingAnimation = "attack";
  sk->state().SetAnimation(0, "idle", true);
  sk->SetSkeletonData("Units/Archer");
  EXPECT_EQ(sk->AnimationName(), "attack");  // the starting clip, with the new data's timing
  EXPECT_FLOAT_EQ(sk->state().GetCurrent(0)->duration(), 0.5f);
  Step(4);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"0:attack:attack", "3:attack:complete"}));
}

TEST_F(AnimTest, ListenersOfADestroyedOwnerAreSkipped) {
  auto* sk = MakeSkeleton();
  struct Boss : Component {
    int heard = 0;
  };
  auto* boss = GameObject::Create("Boss")->AddComponent<Boss>();
  sk->state().AddCompleteListener([boss](TrackEntry&) { ++boss->heard; }, boss);
  sk->state().SetAnimation(0, "idle", true);
  Step(4);
  EXPECT_EQ(boss->heard, 1);
  Destroy(boss->gameObject());
  Step(8);  // would write into freed memory
  EXPECT_EQ(j.Count("idle:complete"), 0);
  EXPECT_EQ(static_cast<int>(j.lines.size()), 3);
}

TEST_F(AnimTest, TintMirrorAndTheSpriteItDrives) {
  auto* sk = MakeSkeleton();
  auto* sr = sk->gameObject()->AddComponent<SpriteRenderer>();
  sk->skeleton().SetColor({1, 0, 0, 0.5f});
  sk->skeleton().scaleX = -1;
  sk->state().SetAnimation(0, "idle", true);
  Step(1);
  EXPECT_EQ(sr->color, Color(1, 0, 0, 0.5f));
  EXPECT_TRUE(sr->flipX);
  AnimPose pose = sk->Pose();
  EXPECT_EQ(pose.animation, "idle");
  EXPECT_FLOAT_EQ(pose.normalizedTime, 0.25f);
  EXPECT_TRUE(pose.flipX);
  // Mirroring by the object's scale shows in the pose as well.
  sk->skeleton().scaleX = 1;
  sk->transform().localScale = {-1, 1, 1};
  EXPECT_TRUE(sk->Pose().flipX);
  // Tint tweens reach the sprite.
  DOFade(sk, 0, 0.25f).SetEase(Ease::Linear);
  Step(2);
  EXPECT_EQ(sr->color.a, 0);
  // Disabled or inactive skeletons stand still.
  j.lines.clear();
  sk->gameObject()->SetActive(false);
  Step(8);
  EXPECT_TRUE(j.lines.empty());
}

TEST_F(AnimTest, TheUiSkeletonMultipliesItsWidgetColour) {
  auto* g = GameObject::Create("Portrait")->AddComponent<SkeletonGraphic>();
  g->startingAnimation = "idle";
  g->startingLoop = true;
  g->SetSkeletonData("Units/Knight");
  g->color.a = 0.5f;
  g->skeleton().SetColor({1, 1, 0, 0.5f});
  Step(2);
  AnimPose p = g->Pose();
  EXPECT_EQ(p.animation, "idle");
  EXPECT_FLOAT_EQ(p.tint.a, 0.25f);
  EXPECT_FLOAT_EQ(p.tint.b, 0);
  EXPECT_FLOAT_EQ(p.time, 0.25f);
}

}  // namespace

namespace {
// Writes its name into the journal on every step, so the order skeletons step in shows.
class Stepper : public SkeletonAnimation {
 public:
  Journal* journal = nullptr;

 protected:
  void AfterAdvance() override { journal->Add(gameObject()->name); }
};
}  // namespace

TEST_F(AnimTest, SkeletonsStepInTheOrderTheyWereEnabledThroughSwitchesAndDestruction) {
  std::vector<Stepper*> sks;
  for (const char* n : {"A", "B", "C", "D", "E"}) {
    auto* sk = GameObject::Create(n)->AddComponent<Stepper>();
    sk->journal = &j;
    sks.push_back(sk);
  }
  EXPECT_EQ(sks[0]->AnimationName(), "") << "no clip yet";
  EXPECT_EQ(anim::ActiveSkeletons(), 5);
  sks[1]->SetEnabled(false);
  Destroy(sks[3]->gameObject());
  sks[2]->SetEnabled(false);
  sks[2]->SetEnabled(true);  // to the back, as if newly enabled
  sks[1]->SetEnabled(true);
  sks[1]->SetEnabled(true);  // once only
  Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"A", "D", "E", "C", "B"})) << "D goes at the end of the frame";
  EXPECT_EQ(anim::ActiveSkeletons(), 4);
  j.lines.clear();
  sks[0]->gameObject()->SetActive(false);
  auto* late = GameObject::Create("F")->AddComponent<Stepper>();
  late->journal = &j;
  Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"E", "C", "B", "F"}));
  sks[0]->gameObject()->SetActive(true);
  sks[4]->SetSkeletonData("Units/Knight");
  sks[4]->state().SetAnimation(0, "idle", true);
  EXPECT_EQ(sks[4]->AnimationName(), "idle");
  j.lines.clear();
  Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"E", "C", "B", "F", "A"}));
}
