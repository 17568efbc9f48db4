#include "platform/anim/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace gk {

// ---------------------------------------------------------------------------------------------
// [SECTION] Tracks
// ---------------------------------------------------------------------------------------------

float TrackEntry::animationTime() const {
  float d = clip_.length;
  if (d <= 0) return 0;
  if (!loop) return std::min(time_, d);
  return std::fmod(time_, d);
}

AnimationState::AnimationState(const AnimationState& from)
    : timeScale(from.timeScale), listeners_(from.listeners_), skeleton_(from.skeleton_), nextListener_(from.nextListener_) {
  for (const Track& t : from.tracks_) {
    Track& mine = tracks_.emplace_back();
    if (t.current) mine.current = std::make_shared<TrackEntry>(*t.current);
    for (const TrackEntryPtr& e : t.queue) mine.queue.push_back(std::make_shared<TrackEntry>(*e));
  }
}

AnimationState::Track& AnimationState::TrackAt(int track) {
  if (track < 0) track = 0;
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  return tracks_[static_cast<size_t>(track)];
}

bool AnimationState::Current(int track, const TrackEntry* e) const {
  return static_cast<size_t>(track) < tracks_.size() && tracks_[static_cast<size_t>(track)].current.get() == e;
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  if (track < 0) {
    LogWarning("SetAnimation: track " + std::to_string(track) + " is below 0; track 0 is used");
    track = 0;
  }
  auto e = std::make_shared<TrackEntry>();
  e->clip_ = AnimationLibrary::Resolve(skeleton_, name);
  e->loop = loop;
  e->track_ = track;
  Track& t = TrackAt(track);
  t.current = e;
  t.queue.clear();
  return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  if (track < 0) track = 0;
  Track& t = TrackAt(track);
  if (!t.current) return SetAnimation(track, name, loop);
  auto e = std::make_shared<TrackEntry>();
  e->clip_ = AnimationLibrary::Resolve(skeleton_, name);
  e->loop = loop;
  e->track_ = track;
  // The start, counted on the clock of the entry before it: a positive delay as given; otherwise
  // the end of that entry (of its loop in progress, for a looping one) plus the delay.
  const TrackEntry& prev = t.queue.empty() ? *t.current : *t.queue.back();
  if (!std::isfinite(delay)) delay = 0;
  if (delay <= 0) {
    float d = prev.clip_.length;
    float prevTime = t.queue.empty() ? prev.time_ : 0.0f;
    if (d > 0) delay += prev.loop ? d * (1 + std::floor(prevTime / d)) : std::max(d, prevTime);
    delay = std::max(delay, 0.0f);
  }
  e->delay = delay;
  t.queue.push_back(e);
  return e;
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)].current;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  tracks_[static_cast<size_t>(track)] = Track{};
}

void AnimationState::ClearTracks() { tracks_.clear(); }

// ---------------------------------------------------------------------------------------------
// [SECTION] Listeners
// ---------------------------------------------------------------------------------------------

int AnimationState::AddCompleteListener(CompleteFn f, const Object* owner) {
  listeners_.push_back({nextListener_, 0, owner != nullptr ? owner->lifeToken() : nullptr, std::move(f), nullptr});
  return nextListener_++;
}

int AnimationState::AddEventListener(EventFn f, const Object* owner) {
  listeners_.push_back({nextListener_, 1, owner != nullptr ? owner->lifeToken() : nullptr, nullptr, std::move(f)});
  return nextListener_++;
}

int AnimationState::AddStartListener(CompleteFn f, const Object* owner) {
  listeners_.push_back({nextListener_, 2, owner != nullptr ? owner->lifeToken() : nullptr, std::move(f), nullptr});
  return nextListener_++;
}

void AnimationState::RemoveListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; }),
                   listeners_.end());
}

void AnimationState::ClearListeners() { listeners_.clear(); }

namespace {
template <class L, class F>
void Notify(std::vector<L>& listeners, const std::shared_ptr<bool>& alive, int kind, F&& call) {
  // Listeners may add or remove listeners, or destroy the state: work on a copy.
  std::vector<L> copy;
  for (auto& l : listeners)
    if (l.kind == kind) copy.push_back(l);
  bool dead = false;
  for (auto& l : copy) {
    if (l.owner != nullptr && !l.owner->alive) {
      dead = true;
      continue;
    }
    call(l);
    if (!*alive) return;
  }
  if (dead)
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [](const L& l) { return l.owner != nullptr && !l.owner->alive; }),
                    listeners.end());
}
}  // namespace

void AnimationState::FireComplete(TrackEntry& e) {
  auto alive = alive_;
  auto keep = tracks_[static_cast<size_t>(e.track_)].current;  // the entry outlives its callbacks
  Notify(listeners_, alive, 0, [&](Listener& l) { l.complete(e); });
  if (*alive && e.onComplete) {
    auto f = e.onComplete;
    f(e);
  }
}

void AnimationState::FireEvent(TrackEntry& e, const AnimEvent& ev) {
  auto alive = alive_;
  auto keep = tracks_[static_cast<size_t>(e.track_)].current;
  Notify(listeners_, alive, 1, [&](Listener& l) { l.event(e, ev); });
  if (*alive && e.onEvent) {
    auto f = e.onEvent;
    f(e, ev);
  }
}

void AnimationState::FireStart(TrackEntry& e) {
  auto alive = alive_;
  auto keep = tracks_[static_cast<size_t>(e.track_)].current;
  Notify(listeners_, alive, 2, [&](Listener& l) { l.complete(e); });
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Stepping
// ---------------------------------------------------------------------------------------------

void AnimationState::Update(float dt) {
  if (!(dt > 0)) return;
  dt *= std::max(0.0f, timeScale);
  if (!(dt > 0)) return;
  auto alive = alive_;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    StepEntry(static_cast<int>(i), dt);
    if (!*alive) return;
  }
}

void AnimationState::StepEntry(int track, float dt) {
  auto alive = alive_;
  // A step may hand over to queued entries several times (short clips, long frames).
  for (int hop = 0; hop < 64 && dt >= 0; ++hop) {
    TrackEntryPtr e = GetCurrent(track);
    if (!e) return;
    if (!e->started_) {
      e->started_ = true;
      FireStart(*e);
      if (!*alive || !Current(track, e.get())) return;
    }
    float scaled = dt * std::max(0.0f, e->timeScale);
    if (!(scaled > 0) && !e->fresh_) return;
    const auto& q = tracks_[static_cast<size_t>(track)].queue;
    TrackEntryPtr next = q.empty() ? nullptr : q.front();
    float lo = e->time_;
    float hi = lo + scaled;
    float switchAt = next ? next->delay : INFINITY;
    bool handOver = next && hi >= switchAt;
    if (handOver) hi = std::max(lo, switchAt);
    bool includeStart = e->fresh_;
    e->fresh_ = false;
    e->time_ = hi;
    float d = e->clip_.length;
    auto inWindow = [&](float t) { return (t > lo || (includeStart && t >= lo)) && t <= hi; };

    if (d > 0) {
      if (!e->loop) {
        for (const auto& def : e->clip_.events)
          if (inWindow(def.time)) {
            FireEvent(*e, AnimEvent{def.name, def.time});
            if (!*alive || !Current(track, e.get())) return;
          }
        if (lo < d && d <= hi) {
          ++e->completions_;
          FireComplete(*e);
          if (!*alive || !Current(track, e.get())) return;
        }
      } else {
        auto first = static_cast<long long>(std::floor(lo / d));
        auto last = static_cast<long long>(std::floor(hi / d));
        last = std::min(last, first + 100000);  // a frame of absurd length
        for (long long k = first; k <= last; ++k) {
          float base = static_cast<float>(k) * d;
          for (const auto& def : e->clip_.events)
            if (inWindow(base + def.time) && def.time < d) {
              FireEvent(*e, AnimEvent{def.name, def.time});
              if (!*alive || !Current(track, e.get())) return;
            }
          float end = base + d;
          if (end > lo && end <= hi) {
            ++e->completions_;
            FireComplete(*e);
            if (!*alive || !Current(track, e.get())) return;
          }
        }
      }
    }
    if (!handOver) return;
    // The queued entry takes over with the time left over.
    auto& t = tracks_[static_cast<size_t>(track)];
    if (t.queue.empty() || t.queue.front() != next) return;
    t.queue.erase(t.queue.begin());
    t.current = next;
    float left = (lo + scaled) - switchAt;
    dt = e->timeScale > 0 ? left / e->timeScale : 0.0f;
  }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Skeleton components
// ---------------------------------------------------------------------------------------------

namespace {
// The enabled skeletons in the order they were enabled, the order they step in. One switched off
// leaves an empty place (effects come and go by the dozen a frame in a battle of hundreds of
// skeletons); the places are closed up at the next step.
struct Registry {
  std::vector<std::pair<Ref<Component>, SkeletonCore*>> live;
  size_t gaps = 0;
  bool installed = false;
};

Registry& Reg() {
  static Registry* r = new Registry();
  if (!r->installed) {
    r->installed = true;
    Engine::AddSystem(SystemPhase::AfterRoutines, [] { anim::StepAll(Time::deltaTime, Time::unscaledDeltaTime); }, 10);
  }
  return *r;
}

}  // namespace

struct SkeletonListing {
  static void Add(Component* c, SkeletonCore* s) {
    if (s->listedAt_ != SIZE_MAX) return;
    auto& live = Reg().live;
    s->listedAt_ = live.size();
    live.emplace_back(Ref<Component>(c), s);
  }
  static void Remove(SkeletonCore* s) {
    if (s->listedAt_ == SIZE_MAX) return;
    Registry& r = Reg();
    r.live[s->listedAt_] = {nullptr, nullptr};
    s->listedAt_ = SIZE_MAX;
    ++r.gaps;
  }
  static void CloseGaps() {
    Registry& r = Reg();
    if (r.gaps == 0) return;
    // Empty places go, and so would the place of a skeleton freed without being switched off.
    r.live.erase(std::remove_if(r.live.begin(), r.live.end(), [](const auto& p) { return p.first.Get() == nullptr; }),
                 r.live.end());
    for (size_t i = 0; i < r.live.size(); ++i) r.live[i].second->listedAt_ = i;
    r.gaps = 0;
  }
};

namespace {
void Register(Component* c, SkeletonCore* s) { SkeletonListing::Add(c, s); }
void Unregister(SkeletonCore* s) { SkeletonListing::Remove(s); }
}  // namespace

SkeletonCore::SkeletonCore(const SkeletonCore& from)
    : skeletonDataName(from.skeletonDataName),
      startingAnimation(from.startingAnimation),
      startingLoop(from.startingLoop),
      timeScale(from.timeScale),
      useUnscaledTime(from.useUnscaledTime),
      applied_(from.applied_),
      appliedFlip_(from.appliedFlip_),
      initialized_(from.initialized_),
      state_(from.state_),
      skeleton_(from.skeleton_) {}

const std::string& SkeletonCore::AnimationName() const {
  // Asked every frame by every walker: no handle to the entry is made.
  static const std::string kNone;
  const auto& tracks = state_.tracks_;
  return !tracks.empty() && tracks[0].current ? tracks[0].current->animationName() : kNone;
}

void SkeletonCore::SetSkeletonData(std::string dataName) {
  skeletonDataName = std::move(dataName);
  Initialize(true);
}

void SkeletonCore::Initialize(bool overwrite) {
  if (initialized_ && !overwrite) return;
  initialized_ = true;
  state_.SetSkeleton(skeletonDataName);
  state_.ClearTracks();
  if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

AnimPose SkeletonCore::Pose() const {
  AnimPose p;
  p.skeleton = skeletonDataName;
  p.tint = skeleton_.GetColor();
  p.flipX = skeleton_.flipX();
  if (auto e = state_.GetCurrent(0)) {
    p.animation = e->animationName();
    p.time = e->animationTime();
    p.normalizedTime = e->duration() > 0 ? Mathf::Clamp01(p.time / e->duration()) : 0.0f;
  }
  return p;
}

void SkeletonCore::Advance(float scaledDt, float unscaledDt) {
  if (state_.skeletonName() != skeletonDataName) state_.SetSkeleton(skeletonDataName);
  float dt = (useUnscaledTime ? unscaledDt : scaledDt) * std::max(0.0f, timeScale);
  if (dt > 0) state_.Update(dt);
  AfterAdvance();
}

void SkeletonAnimation::Awake() { Initialize(false); }
void SkeletonAnimation::OnEnable() { Register(this, this); }
void SkeletonAnimation::OnDisable() { Unregister(this); }

AnimPose SkeletonAnimation::Pose() const {
  AnimPose p = SkeletonCore::Pose();
  if (gameObject() != nullptr && transform().lossyScale().x < 0) p.flipX = !p.flipX;
  return p;
}

void SkeletonAnimation::AfterAdvance() {
  // Written only on change, so a sprite tint set elsewhere is not fought every frame.
  Color tint = skeleton().GetColor();
  bool flip = skeleton().flipX();
  if (tint == applied_ && flip == appliedFlip_) return;
  auto* sr = GetComponent<SpriteRenderer>();
  if (sr == nullptr) return;
  if (tint != applied_) {
    sr->color = tint;
    applied_ = tint;
  }
  if (flip != appliedFlip_) {
    sr->flipX = flip;
    appliedFlip_ = flip;
  }
}

void SkeletonGraphic::Awake() {
  Graphic::Awake();
  Initialize(false);
}
void SkeletonGraphic::OnEnable() { Register(this, this); }
void SkeletonGraphic::OnDisable() { Unregister(this); }

AnimPose SkeletonGraphic::Pose() const {
  AnimPose p = SkeletonCore::Pose();
  p.tint = {p.tint.r * color.r, p.tint.g * color.g, p.tint.b * color.b, p.tint.a * color.a};
  return p;
}

namespace anim {

namespace {
bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
// Scales move in steps so a squash draws at a handful of sizes (the renderer keeps a copy per size).
float Step(float scale) { return std::round(scale * 50.0f) / 50.0f; }
}  // namespace

PoseMotion MotionOf(const AnimPose& pose) {
  PoseMotion m;
  const std::string& a = pose.animation;
  if (a.empty()) return m;
  float t = std::isfinite(pose.normalizedTime) ? Mathf::Clamp01(pose.normalizedTime) : 0.0f;
  const float tau = 2.0f * Mathf::PI;
  float arc = std::sin(Mathf::PI * t);  // 0 at both ends of the clip, 1 half way
  if (StartsWith(a, "idle")) {
    m.offset.y = 0.03f * (0.5f - 0.5f * std::cos(tau * t));
  } else if (StartsWith(a, "walk")) {
    m.offset.y = 0.03f * std::fabs(std::sin(tau * t));
  } else if (StartsWith(a, "run")) {
    m.offset.y = 0.05f * std::fabs(std::sin(tau * t));
    m.tilt = -4.0f;  // leaning into the run
  } else if (StartsWith(a, "attack")) {
    m.offset.x = 0.15f * arc;
    m.scale = {Step(1 + 0.08f * arc), Step(1 - 0.08f * arc)};
  } else if (StartsWith(a, "skill")) {
    m.offset = {0.08f * arc, 0.06f * arc};
    m.scale = {Step(1 + 0.1f * arc), Step(1 + 0.1f * arc)};
  } else if (a == "hit" || a == "get_hit") {
    m.offset.x = -0.06f * arc;
  } else if (a == "die" || a == "dead") {
    float f = a == "dead" ? 1.0f : t * (2 - t);  // eases out: falls fast, settles
    m.tilt = 70.0f * f;
    m.alpha = 1 - 0.6f * f;
  } else if (a == "appear") {
    m.scale = {Step(0.6f + 0.4f * t), Step(0.6f + 0.4f * t)};
    m.alpha = t;
  }
  // Rounding leaves crumbs at the ends of a clip (sin(pi) is not 0): a pose at rest is still.
  auto snap = [](float& v, float rest) {
    if (std::fabs(v - rest) < 1e-4f) v = rest;
  };
  snap(m.offset.x, 0);
  snap(m.offset.y, 0);
  snap(m.scale.x, 1);
  snap(m.scale.y, 1);
  snap(m.alpha, 1);
  return m;
}

void StepAll(float scaledDt, float unscaledDt) {
  // Skeletons switched on during the step wait for the next frame. The snapshot's room is kept
  // from frame to frame; its handles are let go at the end of the step.
  static std::vector<std::pair<Ref<Component>, SkeletonCore*>> snapshot;
  SkeletonListing::CloseGaps();
  snapshot.assign(Reg().live.begin(), Reg().live.end());
  for (auto& [ref, core] : snapshot) {
    Component* c = ref.Get();
    // A skeleton destroyed or switched off earlier in this step reads as gone or disabled here.
    if (c == nullptr || c->IsRemoved() || !c->isActiveAndEnabled()) continue;
    core->Advance(scaledDt, unscaledDt);
  }
  snapshot.clear();
}
int ActiveSkeletons() { return static_cast<int>(Reg().live.size() - Reg().gaps); }
}  // namespace anim

}  // namespace gk
