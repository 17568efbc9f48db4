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
  float d = clip_->length;
  if (d <= 0) return 0;
  if (!loop) return std::min(time_, d);
  return std::fmod(time_, d);
}

TrackEntryHandle::TrackEntryHandle(const AnimationState* state, int place, uint32_t serial)
    : alive_(state->alive_), state_(state), place_(place), serial_(serial) {}

TrackEntry* TrackEntryHandle::get() const {
  if (state_ == nullptr || !*alive_) return nullptr;
  const TrackEntry& e = state_->At(place_);
  return e.inUse_ && e.serial_ == serial_ ? const_cast<TrackEntry*>(&e) : nullptr;
}

// The entries are values in their places, so a copy is the same places with the same clips; only the
// liveness flag is its own, so that handles to the original never reach the copy.
AnimationState::AnimationState(const AnimationState& from)
    : timeScale(from.timeScale),
      tracks_(from.tracks_),
      listeners_(from.listeners_),
      skeleton_(from.skeleton_),
      nextListener_(from.nextListener_) {
  for (int i = 0; i < kInlinePlaces; ++i) inline_[i] = from.inline_[i];
  more_.reserve(from.more_.size());
  for (const auto& e : from.more_) more_.push_back(std::make_unique<TrackEntry>(*e));
}

AnimationState::Track& AnimationState::TrackAt(int track) {
  if (track < 0) track = 0;
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  return tracks_[static_cast<size_t>(track)];
}

const TrackEntry* AnimationState::Playing(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  int place = tracks_[static_cast<size_t>(track)].current;
  return place < 0 ? nullptr : &At(place);
}

bool AnimationState::Current(int track, int place) const {
  return static_cast<size_t>(track) < tracks_.size() && tracks_[static_cast<size_t>(track)].current == place;
}

int AnimationState::Take(int track, const std::string& name, bool loop) {
  int place = 0;
  const int places = kInlinePlaces + static_cast<int>(more_.size());
  while (place < places && (At(place).inUse_ || At(place).pins_ > 0)) ++place;
  if (place == places) more_.push_back(std::make_unique<TrackEntry>());
  TrackEntry& e = At(place);
  e.clip_ = AnimationLibrary::ResolveShared(skeleton_, name);
  e.loop = loop;
  e.timeScale = 1.0f;
  e.delay = 0;
  e.onComplete = nullptr;
  e.onEvent = nullptr;
  e.track_ = track;
  e.time_ = 0;
  e.completions_ = 0;
  e.fresh_ = true;
  e.started_ = false;
  e.inUse_ = true;
  ++e.serial_;
  e.quietKnown_ = false;
  return place;
}

void AnimationState::ReleaseTrack(Track& t) {
  if (t.current >= 0) Release(t.current);
  for (int place : t.queue) Release(place);
  t.current = -1;
  t.queue.clear();
}

TrackEntryHandle AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  if (track < 0) {
    LogWarning("SetAnimation: track " + std::to_string(track) + " is below 0; track 0 is used");
    track = 0;
  }
  TrackAt(track);
  ReleaseTrack(tracks_[static_cast<size_t>(track)]);
  int place = Take(track, name, loop);
  tracks_[static_cast<size_t>(track)].current = place;
  return {this, place, At(place).serial_};
}

TrackEntryHandle AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  if (track < 0) track = 0;
  if (TrackAt(track).current < 0) return SetAnimation(track, name, loop);
  int place = Take(track, name, loop);
  Track& t = tracks_[static_cast<size_t>(track)];
  TrackEntry& e = At(place);
  // The start, counted on the clock of the entry before it: a positive delay as given; otherwise
  // the end of that entry (of its loop in progress, for a looping one) plus the delay.
  const TrackEntry& prev = At(t.queue.empty() ? t.current : t.queue.back());
  if (!std::isfinite(delay)) delay = 0;
  if (delay <= 0) {
    float d = prev.clip_->length;
    float prevTime = t.queue.empty() ? prev.time_ : 0.0f;
    if (d > 0) delay += prev.loop ? d * (1 + std::floor(prevTime / d)) : std::max(d, prevTime);
    delay = std::max(delay, 0.0f);
  }
  e.delay = delay;
  t.queue.push_back(place);
  return {this, place, e.serial_};
}

TrackEntryHandle AnimationState::GetCurrent(int track) const {
  const TrackEntry* e = Playing(track);
  if (e == nullptr) return nullptr;
  return {this, tracks_[static_cast<size_t>(track)].current, e->serial_};
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  ReleaseTrack(tracks_[static_cast<size_t>(track)]);
}

void AnimationState::ClearTracks() {
  for (Track& t : tracks_) ReleaseTrack(t);
}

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

// While its callbacks run the entry keeps its place (see TrackEntry::pins_).
bool AnimationState::FireComplete(int place) {
  auto alive = alive_;
  TrackEntry& e = At(place);
  ++e.pins_;
  Notify(listeners_, alive, 0, [&](Listener& l) { l.complete(e); });
  if (*alive && e.onComplete) {
    auto f = e.onComplete;
    f(e);
  }
  if (!*alive) return false;
  --e.pins_;
  return true;
}

bool AnimationState::FireEvent(int place, const AnimEvent& ev) {
  auto alive = alive_;
  TrackEntry& e = At(place);
  ++e.pins_;
  Notify(listeners_, alive, 1, [&](Listener& l) { l.event(e, ev); });
  if (*alive && e.onEvent) {
    auto f = e.onEvent;
    f(e, ev);
  }
  if (!*alive) return false;
  --e.pins_;
  return true;
}

bool AnimationState::FireStart(int place) {
  auto alive = alive_;
  TrackEntry& e = At(place);
  ++e.pins_;
  Notify(listeners_, alive, 2, [&](Listener& l) { l.complete(e); });
  if (!*alive) return false;
  --e.pins_;
  return true;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Stepping
// ---------------------------------------------------------------------------------------------

namespace {
// The track time below which no event or end of the entry's clip falls due in a step that starts
// at or after `lo` (the entry's time now) and is not its first; see StepEntry for the rules this
// mirrors, with the same arithmetic, so that the answer is exact and not merely close.
float QuietUntil(const ClipInfo& clip, bool loop, float lo) {
  const float d = clip.length;
  if (!(d > 0)) return INFINITY;  // such a clip fires nothing
  for (const auto& def : clip.events)
    if (!(def.time >= 0)) return -INFINITY;  // no shortcut for the odd clip
  float until = INFINITY;
  if (!loop) {
    for (const auto& def : clip.events)
      if (def.time > lo) {
        until = def.time;  // events are sorted by time
        break;
      }
    if (lo < d) until = std::min(until, d);
    return until;
  }
  // Within the loop in progress the event times and its end as StepEntry reckons them; every
  // later loop starts at or after the next loop's start.
  auto k = static_cast<long long>(std::floor(lo / d));
  float base = static_cast<float>(k) * d;
  for (const auto& def : clip.events)
    if (def.time < d && base + def.time > lo) until = std::min(until, base + def.time);
  if (base + d > lo) until = std::min(until, base + d);
  return std::min(until, static_cast<float>(k + 1) * d);
}
}  // namespace

void AnimationState::Update(float dt) {
  if (!(dt > 0)) return;
  dt *= std::max(0.0f, timeScale);
  if (!(dt > 0)) return;
  for (size_t i = 0; i < tracks_.size(); ++i)
    if (!QuietStep(tracks_[i], dt) && !StepEntry(static_cast<int>(i), dt)) return;
}

// The common step of a clip between its events, or played out: StepEntry's shortcut, kept small
// enough to inline; anything else goes the whole way.
inline bool AnimationState::QuietStep(Track& t, float dt) {
  if (t.current < 0) return true;
  TrackEntry& e = At(t.current);
  if (!e.started_ || e.fresh_ || !e.quietKnown_ || e.quietLoop_ != e.loop) return false;
  float scaled = dt * std::max(0.0f, e.timeScale);
  if (!(scaled > 0)) return true;
  float hi = e.time_ + scaled;
  if (!(hi < e.quietUntil_) || (!t.queue.empty() && !(hi < At(t.queue.front()).delay))) return false;
  e.time_ = hi;
  return true;
}

bool AnimationState::StepEntry(int track, float dt) {
  // A step may hand over to queued entries several times (short clips, long frames).
  for (int hop = 0; hop < 64 && dt >= 0; ++hop) {
    const int place = tracks_[static_cast<size_t>(track)].current;
    if (place < 0) return true;
    TrackEntry& e = At(place);
    if (!e.started_) {
      e.started_ = true;
      if (!FireStart(place)) return false;
      if (!Current(track, place)) return true;
    }
    float scaled = dt * std::max(0.0f, e.timeScale);
    if (!(scaled > 0) && !e.fresh_) return true;
    const std::vector<int>& q = tracks_[static_cast<size_t>(track)].queue;
    const int next = q.empty() ? -1 : q.front();
    float lo = e.time_;
    float hi = lo + scaled;
    float switchAt = next >= 0 ? At(next).delay : INFINITY;
    if (!e.fresh_ && hi < switchAt) {
      // Nothing falls due: the time moves on and that is all the step would do.
      if (!e.quietKnown_ || e.quietLoop_ != e.loop) {
        e.quietUntil_ = QuietUntil(*e.clip_, e.loop, lo);
        e.quietLoop_ = e.loop;
        e.quietKnown_ = true;
      }
      if (hi < e.quietUntil_) {
        e.time_ = hi;
        return true;
      }
    }
    e.quietKnown_ = false;
    bool handOver = next >= 0 && hi >= switchAt;
    if (handOver) hi = std::max(lo, switchAt);
    bool includeStart = e.fresh_;
    e.fresh_ = false;
    e.time_ = hi;
    const ClipInfo& clip = *e.clip_;
    float d = clip.length;
    auto inWindow = [&](float t) { return (t > lo || (includeStart && t >= lo)) && t <= hi; };

    if (d > 0) {
      if (!e.loop) {
        for (const auto& def : clip.events)
          if (inWindow(def.time)) {
            if (!FireEvent(place, AnimEvent{def.name, def.time})) return false;
            if (!Current(track, place)) return true;
          }
        if (lo < d && d <= hi) {
          ++e.completions_;
          if (!FireComplete(place)) return false;
          if (!Current(track, place)) return true;
        }
      } else {
        auto first = static_cast<long long>(std::floor(lo / d));
        auto last = static_cast<long long>(std::floor(hi / d));
        last = std::min(last, first + 100000);  // a frame of absurd length
        for (long long k = first; k <= last; ++k) {
          float base = static_cast<float>(k) * d;
          for (const auto& def : clip.events)
            if (inWindow(base + def.time) && def.time < d) {
              if (!FireEvent(place, AnimEvent{def.name, def.time})) return false;
              if (!Current(track, place)) return true;
            }
          float end = base + d;
          if (end > lo && end <= hi) {
            ++e.completions_;
            if (!FireComplete(place)) return false;
            if (!Current(track, place)) return true;
          }
        }
      }
    }
    if (!handOver) return true;
    // The queued entry takes over with the time left over.
    Track& t = tracks_[static_cast<size_t>(track)];
    if (t.queue.empty() || t.queue.front() != next) return true;
    t.queue.erase(t.queue.begin());
    t.current = next;
    Release(place);
    float left = (lo + scaled) - switchAt;
    dt = e.timeScale > 0 ? left / e.timeScale : 0.0f;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Skeleton components
// ---------------------------------------------------------------------------------------------

namespace {
// The enabled skeletons in the order they were enabled, the order they step in. One switched off
// leaves its place marked gone (effects come and go by the dozen a frame in a battle of hundreds of
// skeletons); the places are closed up at the next step. A step walks the places there were when
// it began, so skeletons switched on during it wait for the next frame.
struct Place {
  Ref<Component> component;
  SkeletonCore* core = nullptr;
  bool gone = false;  // switched off; its place goes at the next step
};

struct Registry {
  std::vector<Place> live;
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
    live.push_back({Ref<Component>(c), s, false});
  }
  static void Remove(SkeletonCore* s) {
    if (s->listedAt_ == SIZE_MAX) return;
    Registry& r = Reg();
    r.live[s->listedAt_].gone = true;
    s->listedAt_ = SIZE_MAX;
    ++r.gaps;
  }
  static void CloseGaps() {
    Registry& r = Reg();
    if (r.gaps == 0) return;
    // Gone places go, and so would the place of a skeleton freed without being switched off; the
    // places before the first of them keep their numbers.
    auto dropped = [](const Place& p) { return p.gone || p.component.Get() == nullptr; };
    auto first = std::find_if(r.live.begin(), r.live.end(), dropped);
    auto from = static_cast<size_t>(first - r.live.begin());
    r.live.erase(std::remove_if(first, r.live.end(), dropped), r.live.end());
    for (size_t i = from; i < r.live.size(); ++i) r.live[i].core->listedAt_ = i;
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
  const TrackEntry* e = state_.Playing(0);
  return e != nullptr ? e->animationName() : kNone;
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
  if (const TrackEntry* e = state_.Playing(0)) {
    p.animation = e->animationName();
    p.time = e->animationTime();
    p.normalizedTime = e->duration() > 0 ? Mathf::Clamp01(p.time / e->duration()) : 0.0f;
  }
  return p;
}

void SkeletonCore::Advance(float scaledDt, float unscaledDt) {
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
  SkeletonListing::CloseGaps();
  Registry& r = Reg();
  const size_t places = r.live.size();
  for (size_t i = 0; i < places; ++i) {
    // On a large field the skeletons are far apart in memory: the next ones are asked for early.
    if (i + 4 < r.live.size()) {
      __builtin_prefetch(r.live[i + 4].component.raw());
      __builtin_prefetch(r.live[i + 4].core);
    }
    // Read afresh each time: a listener may switch skeletons on, and the list grows.
    const Place& p = r.live[i];
    Component* c = p.component.Get();
    // A skeleton destroyed or switched off earlier in this step reads as gone or disabled here (a
    // place marked gone is still stepped if its skeleton was switched on again meanwhile).
    if (c == nullptr || c->IsRemoved() || !c->isActiveAndEnabled()) continue;
    p.core->Advance(scaledDt, unscaledDt);
  }
}
int ActiveSkeletons() { return static_cast<int>(Reg().live.size() - Reg().gaps); }
}  // namespace anim

}  // namespace gk
