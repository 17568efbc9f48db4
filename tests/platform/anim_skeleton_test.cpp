#include <gtest/gtest.h>

#include <cmath>
#include <set>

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

// ---- Entries kept in place, handles, and steps that only move the time on ----

namespace {

TEST_F(AnimTest, AHandleReadsEmptyOnceItsClipIsReplacedAndNeverReachesTheNewOne) {
  auto* sk = MakeSkeleton();
  TrackEntryHandle attack = sk->state().SetAnimation(0, "attack", false);
  ASSERT_TRUE(attack);
  EXPECT_EQ(attack, sk->state().GetCurrent(0));
  EXPECT_EQ(attack->animationName(), "attack");
  TrackEntryHandle queued = sk->state().AddAnimation(0, "skill", false, 0.25f);
  TrackEntryHandle idle = sk->state().SetAnimation(0, "idle", true);
  EXPECT_FALSE(attack) << "replaced";
  EXPECT_EQ(attack, nullptr);
  EXPECT_FALSE(queued) << "the queue went with it";
  EXPECT_NE(attack, idle);
  // Clips played in turn take the places the old ones left: the old handles stay empty.
  std::vector<TrackEntryHandle> old;
  for (int i = 0; i < 20; ++i) {
    old.push_back(sk->state().GetCurrent(0));
    sk->state().SetAnimation(0, i % 2 == 0 ? "attack" : "skill", false);
    sk->state().AddAnimation(0, "idle", true);
  }
  for (const auto& h : old) EXPECT_EQ(h, nullptr);
  EXPECT_EQ(sk->state().GetCurrent(0)->animationName(), "skill");
  TrackEntryHandle now = sk->state().SetAnimation(0, "skill", false);
  // A queued entry's handle follows it onto the track; the one it followed goes empty.
  TrackEntryHandle next = sk->state().AddAnimation(0, "attack", false);
  next->timeScale = 2;
  Step(6);  // skill ends at 0.75 s
  EXPECT_FALSE(now);
  ASSERT_TRUE(next);
  EXPECT_EQ(next, sk->state().GetCurrent(0));
  EXPECT_NEAR(next->trackTime(), 0.0f, 1e-6f);
  // Clearing empties them, and so does the skeleton's end.
  sk->state().ClearTracks();
  EXPECT_FALSE(next);
  next = sk->state().SetAnimation(0, "attack", false);
  Destroy(sk->gameObject());
  Step();
  EXPECT_FALSE(next);
}

TEST_F(AnimTest, AReusedEntryKeepsNothingOfTheClipBefore) {
  auto* sk = MakeSkeleton();
  int heard = 0;
  TrackEntryHandle first = sk->state().SetAnimation(0, "skill", true);
  first->onComplete = [&heard](TrackEntry&) { ++heard; };
  first->onEvent = [&heard](TrackEntry&, const AnimEvent&) { ++heard; };
  first->timeScale = 3;
  // Every clip from now on plays once in a place the skill left.
  for (const char* clip : {"attack", "idle", "attack"}) {
    sk->state().SetAnimation(0, clip, false);
    sk->state().ClearTracks();
  }
  TrackEntryHandle attack = sk->state().SetAnimation(0, "attack", false);
  EXPECT_FALSE(attack->loop);
  EXPECT_FLOAT_EQ(attack->timeScale, 1.0f);
  EXPECT_FALSE(attack->isComplete());
  EXPECT_FLOAT_EQ(attack->trackTime(), 0.0f);
  j.lines.clear();
  Step(10);
  EXPECT_EQ(heard, 0) << "the skill's own callbacks went with it";
  EXPECT_EQ(j.lines, (std::vector<std::string>{"1:attack:hit", "4:attack:attack", "7:attack:complete"}));
  // A hundred clips in turn, each queued behind another, use a handful of entries.
  std::set<const TrackEntry*> entries;
  for (int i = 0; i < 100; ++i) {
    entries.insert(sk->state().SetAnimation(0, "attack", false).get());
    entries.insert(sk->state().AddAnimation(0, "idle", true).get());
    Step();
  }
  EXPECT_LE(entries.size(), 3u);
}

TEST_F(AnimTest, ListenersAfterOneThatPlaysAnotherClipStillSeeTheEntryTheyWereCalledFor) {
  auto* sk = MakeSkeleton();
  std::vector<std::string> seen;
  sk->state().AddCompleteListener([sk](TrackEntry& e) {
    if (e.animationName() == "attack") {
      sk->state().SetAnimation(0, "skill", false);
      sk->state().AddAnimation(0, "idle", true);
    }
  });
  sk->state().AddCompleteListener([&seen](TrackEntry& e) { seen.push_back(e.animationName() + "@" + std::to_string(e.completedLoops())); });
  sk->state().AddEventListener([sk](TrackEntry& e, const AnimEvent& ev) {
    if (e.animationName() == "skill" && ev.time > 0.4f) sk->state().SetAnimation(0, "attack", false);
  });
  sk->state().AddEventListener([&seen](TrackEntry& e, const AnimEvent& ev) { seen.push_back(e.animationName() + ":" + ev.name); });
  sk->state().SetAnimation(0, "attack", false);
  Step(8);  // attack completes in frame 7 and the first listener plays skill
  Step(6);  // skill's second blow plays attack again
  EXPECT_EQ(seen, (std::vector<std::string>{"attack:hit", "attack:attack", "attack@1", "skill:attack", "skill:attack", "attack:hit"}));
  EXPECT_EQ(sk->AnimationName(), "attack");
}

// One clip played on a skeleton for a few hundred frames; what fires, and when, worked out frame by
// frame by the stepping rules themselves (events in (start, end] of each step, the first step from
// its very start; a looping clip's events and ends in every loop the step crosses).
struct QuietCase {
  const char* name;
  float length;
  std::vector<AnimEventDef> events;
  bool loop;
  float frame;             // seconds
  float skeletonScale = 1;
  float entryScale = 1;
  int loopOnAt = -1;       // frame from which the entry loops (turned on through its handle)
};

std::vector<std::string> Expected(const QuietCase& c, int frames, float& time) {
  std::vector<std::string> out;
  bool fresh = true, loop = c.loop;
  const float d = c.length;
  for (int f = 0; f < frames; ++f) {
    if (f == c.loopOnAt) loop = true;
    float dt = std::min(c.frame, Time::maximumDeltaTime) * std::max(0.0f, c.skeletonScale);
    if (!(dt > 0)) continue;  // a skeleton whose time stands is not stepped
    float scaled = dt * std::max(0.0f, c.entryScale);
    if (!(scaled > 0) && !fresh) continue;
    float lo = time, hi = lo + scaled;
    bool first = fresh;
    fresh = false;
    time = hi;
    auto in = [&](float t) { return (t > lo || (first && t >= lo)) && t <= hi; };
    if (!loop) {
      for (const auto& e : c.events)
        if (in(e.time)) out.push_back(std::to_string(f) + ":" + e.name);
      if (lo < d && d <= hi) out.push_back(std::to_string(f) + ":complete");
      continue;
    }
    for (auto k = static_cast<long long>(std::floor(lo / d)); k <= static_cast<long long>(std::floor(hi / d)); ++k) {
      float base = static_cast<float>(k) * d;
      for (const auto& e : c.events)
        if (in(base + e.time) && e.time < d) out.push_back(std::to_string(f) + ":" + e.name);
      if (base + d > lo && base + d <= hi) out.push_back(std::to_string(f) + ":complete");
    }
  }
  return out;
}

TEST_F(AnimTest, AClipBetweenItsEventsOrPlayedOutFiresEverythingAtTheFramesTheRulesGive) {
  const std::vector<QuietCase> cases = {
      {"one blow at 60 Hz", 0.7f, {{"attack", 0.45f}}, false, 1 / 60.0f},
      {"events at the start and at the end", 0.6f, {{"start", 0}, {"hit", 0.3f}, {"end", 0.6f}}, false, 1 / 60.0f},
      {"a loop with an event on its seam", 0.5f, {{"step", 0}, {"step2", 0.25f}}, true, 1 / 60.0f},
      {"an uneven loop, sped up", 0.37f, {{"a", 0.1f}, {"b", 0.3699f}}, true, 1 / 60.0f, 1.3f},
      {"an entry slowed down", 0.9f, {{"hit", 0.2f}, {"hit", 0.2f}, {"late", 0.85f}}, true, 1 / 30.0f, 1, 0.35f},
      {"frames longer than the loop", 0.1f, {{"tick", 0.05f}}, true, 0.25f},
      {"a loop of no events", 1.1f, {}, true, 1 / 60.0f},
      {"played out, then looping", 0.4f, {{"hit", 0.1f}}, false, 1 / 60.0f, 1, 1, 90},
      {"petrified", 0.5f, {{"hit", 0.1f}}, true, 1 / 60.0f, 0},
  };
  constexpr int kFrames = 400;
  for (const QuietCase& c : cases) {
    AnimationLibrary::SetClip("Units/Quiet", "clip", c.length, c.events);
    auto* sk = GameObject::Create("Quiet")->AddComponent<SkeletonAnimation>();
    sk->SetSkeletonData("Units/Quiet");
    sk->timeScale = c.skeletonScale;
    std::vector<std::string> got;
    int frame = 0;
    sk->state().AddEventListener([&](TrackEntry&, const AnimEvent& ev) { got.push_back(std::to_string(frame) + ":" + ev.name); });
    sk->state().AddCompleteListener([&](TrackEntry&) { got.push_back(std::to_string(frame) + ":complete"); });
    TrackEntryHandle e = sk->state().SetAnimation(0, "clip", c.loop);
    e->timeScale = c.entryScale;
    for (frame = 0; frame < kFrames; ++frame) {
      if (frame == c.loopOnAt) e->loop = true;
      Engine::Tick(c.frame);
    }
    float time = 0;
    EXPECT_EQ(got, Expected(c, kFrames, time)) << c.name;
    EXPECT_FALSE(got.empty() && c.skeletonScale > 0) << c.name;
    EXPECT_EQ(e->trackTime(), time) << c.name << ": the time moved on exactly as step by step";
    Destroy(sk->gameObject());
    Step();
  }
}

TEST_F(AnimTest, AClipQueuedBehindOnePlayedOutStartsOnTheNextStep) {
  auto* sk = MakeSkeleton();
  sk->state().SetAnimation(0, "attack", false);
  Step(20);  // played out at frame 7; held since
  EXPECT_EQ(j.lines.back(), "7:attack:complete");
  sk->state().AddAnimation(0, "skill", false);
  Step(1);
  EXPECT_EQ(sk->AnimationName(), "skill");
  Step(4);
  // The skill took over within frame 20 with the frame's time left over: its blows at 0.25 s and
  // 0.5 s fall in frames 21 and 23.
  EXPECT_EQ(j.Count("21:skill:attack"), 1);
  EXPECT_EQ(j.lines.back(), "23:skill:attack");
  // A positive delay behind a played-out clip counts from that clip's start: already due.
  sk->state().SetAnimation(0, "attack", false);
  Step(10);
  sk->state().AddAnimation(0, "idle", true, 0.5f);
  Step(1);
  EXPECT_EQ(sk->AnimationName(), "idle");
}

}  // namespace
