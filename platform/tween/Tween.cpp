/*
 * Runs value animations: a maker builds a shared TweenCore and queues it, and the frame step moves
 * queued cores into the running list, advances them in order and then erases the killed ones. The
 * core knows nothing of the value's type; closures read the start, write the value and measure the
 * distance. Tween handles share the core and edit it in place, so settings chained after creation
 * still count, as nothing runs before the next step. User callbacks may kill, pause or create
 * tweens in the middle of a step, which is why the killed flag is tested again after so many
 * calls.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace gk {

namespace detail {

struct TweenCore {
  // settings
  float duration = 0;  // seconds, or units per second when speedBased (until started)
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  // When set, this wins over ease.
  EaseCurve curve;
  bool speedBased = false;
  bool ignoreTimeScale = false;
  bool relative = false;
  bool autoKill = true;
  float timeScale = 1;
  // One dead token among these is enough to end the tween.
  std::vector<std::shared_ptr<LifeToken>> links;
  const void* target = nullptr;
  // the value
  std::function<void(bool)> setup;
  // Receives the eased progress and a loop number, which stays 0 unless the type is Incremental.
  std::function<void(float, int)> apply;
  std::function<float()> length;
  // callbacks
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  // state
  float delayElapsed = 0;
  float position = 0;  // within the current loop
  // Doubles as the zero-based index of the loop now running.
  int completedLoops = 0;
  bool started = false;
  bool paused = false;
  bool complete = false;
  bool killed = false;
  bool registered = false;  // in the step list (new ones wait for the next step)

  bool LinksAlive() const {
    for (auto& t : links)
      if (!t->alive) return false;
    return true;
  }
  float Eased(float u) const {
    if (curve) return curve(Mathf::Clamp01(u));
    // The default is looked up at each evaluation, so changing Tweens::defaultEase also reshapes
    // running tweens that set no ease.
    return EaseValue(ease == Ease::Unset ? Tweens::defaultEase : ease, u);
  }
  bool Forward(int loop) const { return loopType != LoopType::Yoyo || loop % 2 == 0; }
  void ApplyAt(float u, int loop) {
    // A backward loop mirrors the input, not the output, so it retraces the same curve: u = 0.25
    // in Yoyo loop 1 evaluates the ease at 0.75.
    float e = Forward(loop) ? Eased(u) : Eased(1 - u);
    if (apply) apply(e, loopType == LoopType::Incremental ? loop : 0);
  }
  // Runs once per tween, even across Restart. The flag is set first, so an onStart callback that
  // calls Complete does not run setup again.
  void Start() {
    if (started) return;
    started = true;
    if (setup) setup(relative);
    // Must come after setup, because length measures between the start and end that setup stores.
    // A speed of 5 over a distance of 20 turns duration from 5 into 4 seconds.
    if (speedBased) {
      float speed = duration;
      float len = length ? length() : 0;
      duration = speed > 0 ? len / speed : 0;
      if (!(speed > 0)) LogWarning("Tween: speed " + std::to_string(speed) + " is not above 0; it ends at once");
    }
    Call(onStart);
  }
  // Runs a callback unless the tween died (or its links did) in the meantime.
  void Call(const std::function<void()>& f) {
    if (f && !killed && LinksAlive()) {
      auto copy = f;  // the callback may replace itself
      copy();
    }
  }
  // Ends the tween for good; a silent death skips onKill. The flag goes up before onKill runs, so
  // a kill from inside that callback returns at once. Clearing the closures releases what they
  // captured even while handles still hold the core.
  void Die(bool silent) {
    if (killed) return;
    killed = true;
    auto k = std::move(onKill);
    if (!silent && k && LinksAlive()) k();
    setup = nullptr;
    apply = nullptr;
    length = nullptr;
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    curve = nullptr;
  }
  // With autoKill off the core stays in the list as complete, and Advance skips it until Restart
  // clears the flag.
  void Finish() {
    complete = true;
    Call(onComplete);
    if (autoKill) Die(false);
  }
  void Advance(float dt);
};

// Moves the tween by one frame: links, delay, start, then loops. A single call ends at most 100000
// loops; time left over stays in position for the next call.
void TweenCore::Advance(float dt) {
  if (killed || paused || complete) return;
  if (!LinksAlive()) {
    Die(true);
    return;
  }
  dt *= timeScale;
  // Written this way round so that NaN is refused along with negative steps. A step of 0 passes
  // and still writes the value and calls onUpdate.
  if (!(dt >= 0)) return;
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) return;
    // Time beyond the delay goes to the first loop: with delay 0.5 and 0.4 elapsed, a step of 0.2
    // leaves 0.1 to play.
    dt = delayElapsed - delay;
    delayElapsed = delay;
  }
  if (!started) {
    Start();
    if (killed) return;
  }
  // Also keeps the division by duration below from seeing 0.
  if (duration <= 0) {
    // Instant: a finite tween ends now; a looping one sits at its end.
    int last = loops < 0 ? completedLoops : std::max(loops, 1) - 1;
    // The loop index decides the side a Yoyo ends on: with loops = 2, last is 1, a backward loop,
    // so the ease is evaluated at 0.
    ApplyAt(1, last);
    Call(onUpdate);
    if (loops < 0 || killed) return;
    completedLoops = std::max(loops, 1);
    Call(onStepComplete);
    if (!killed) Finish();
    return;
  }
  position += dt;
  // A long frame may end several loops; each one's end is written and announced.
  for (int guard = 0; guard < 100000; ++guard) {
    // Landing exactly on duration counts as the end of the loop. With duration 1, loops 3 and
    // position 2.5, loops 0 and 1 end here in turn, then loop 2 is written at 0.5.
    if (position < duration) {
      ApplyAt(position / duration, completedLoops);
      Call(onUpdate);
      return;
    }
    position -= duration;
    int loop = completedLoops++;
    ApplyAt(1, loop);
    // A negative count makes this false for good, so an infinite tween leaves only by a kill.
    bool last = loops >= 0 && completedLoops >= std::max(loops, 1);
    if (last) {
      // Overshoot past the last loop is dropped.
      position = duration;
      Call(onUpdate);
      if (killed) return;
      Call(onStepComplete);
      if (!killed) Finish();
      return;
    }
    Call(onStepComplete);
    // After a pause the unused time remains in position, and Play goes on from there.
    if (killed || paused) return;
  }
}

}  // namespace detail

using detail::TweenCore;

namespace {
// New cores go to a separate list so that a callback creating tweens cannot grow the list being
// stepped.
struct Manager {
  std::vector<std::shared_ptr<TweenCore>> list;
  std::vector<std::shared_ptr<TweenCore>> fresh;  // made since the last step
  bool installed = false;
  // Blocks a nested Step, and keeps DropAfterReset from clearing the lists under the running loop.
  bool stepping = false;
  int64_t lastFrame = 0;
  double lastUnscaled = 0;
};

// An engine reset ends every tween of the old world silently (the reset listener below); the clock
// going back to 0 is the same sign, for a reset that happened before the manager existed.
void DropAfterReset(Manager& m) {
  if ((Time::frameCount < m.lastFrame || Time::unscaledTime < m.lastUnscaled) && !m.stepping)
    for (auto* list : {&m.list, &m.fresh}) {
      for (auto& c : *list) c->Die(true);
      list->clear();
    }
  // Refreshed on every access, so the comparison is with the last time the manager was used.
  m.lastFrame = Time::frameCount;
  m.lastUnscaled = Time::unscaledTime;
}

// The first access hooks the step into the engine and registers the reset listener; later ones
// only check for a clock that went back.
Manager& M() {
  static Manager* m = new Manager();  // tweens may be touched by static objects' teardown
  if (!m->installed) {
    m->installed = true;
    m->lastFrame = Time::frameCount;
    m->lastUnscaled = Time::unscaledTime;
    Engine::AddSystem(SystemPhase::AfterRoutines, [] { Tweens::Step(Time::deltaTime, Time::unscaledDeltaTime); });
    // The tweens of a reset world end silently, even those linked to no object.
    Engine::AddResetListener([] {
      Manager& mgr = *m;
      for (auto* list : {&mgr.list, &mgr.fresh}) {
        for (auto& c : *list) c->Die(true);
        list->clear();
      }
      // Zeroed marks keep the restarted clock from looking like a second reset.
      mgr.lastFrame = 0;
      mgr.lastUnscaled = 0;
    });
  }
  DropAfterReset(*m);
  return *m;
}

// Queues the core, which makes the manager an owner: a caller may drop the handle and the tween
// still runs.
std::shared_ptr<TweenCore> NewCore(float duration) {
  auto c = std::make_shared<TweenCore>();
  if (!std::isfinite(duration) || duration < 0) {
    LogWarning("Tween: duration " + std::to_string(duration) + " is not a time; it ends at once");
    duration = 0;
  }
  c->duration = duration;
  M().fresh.push_back(c);
  return c;
}

float Dist(float a, float b) { return std::fabs(b - a); }
float Dist(Vector2 a, Vector2 b) { return (b - a).magnitude(); }
float Dist(Vector3 a, Vector3 b) { return (b - a).magnitude(); }
// Distance over all four channels, alpha included, for speed-based colour tweens.
float Dist(Color a, Color b) {
  return std::sqrt((b.r - a.r) * (b.r - a.r) + (b.g - a.g) * (b.g - a.g) + (b.b - a.b) * (b.b - a.b) + (b.a - a.a) * (b.a - a.a));
}
// For Color these plain overloads are preferred to the templates of the same name.
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
template <class T>
T Add(T a, T b) { return a + b; }
Color Scale(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
template <class T>
T Scale(T a, float k) { return a * k; }

// Builds the three closures around one shared State: setup fills it when the tween starts, apply
// and length read it later. Restart does not refill it, so a replay begins from the value first
// read.
template <class T>
Tween MakeTo(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  auto core = NewCore(duration);
  struct State {
    T start{}, end{};
  };
  auto st = std::make_shared<State>();
  st->end = end;
  T endArg = end;
  core->setup = [st, get, endArg](bool relative) {
    // Without a getter the start is a default-constructed value.
    st->start = get ? get() : T{};
    // Relative treats the argument as an offset: start 10 and argument 3 end at 13.
    st->end = relative ? Add(st->start, endArg) : endArg;
  };
  core->apply = [st, set](float e, int loop) {
    if (!set) return;
    T delta = Add(st->end, Scale(st->start, -1.0f));
    // Incremental loops shift the base by whole deltas. Start 2, end 5, loop 1 and e = 0.5 give
    // delta 3, base 5 and the value 6.5.
    T base = loop > 0 ? Add(st->start, Scale(delta, static_cast<float>(loop))) : st->start;
    set(Add(base, Scale(delta, e)));
  };
  core->length = [st] { return Dist(st->start, st->end); };
  return Tween(core);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Handle
// ---------------------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
  if (core_) {
    core_->ease = ease;
    // A leftover curve would override the ease just chosen.
    core_->curve = nullptr;
  }
  return *this;
}
Tween& Tween::SetEase(EaseCurve curve) {
  if (core_) core_->curve = std::move(curve);
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  // Ignored once started, since the delay is already spent. Negative or non-finite input means no
  // delay.
  if (core_ && !core_->started) core_->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    // Any negative count becomes -1 and 0 becomes 1.
    core_->loops = loops < 0 ? -1 : std::max(loops, 1);
    core_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (core_) core_->ignoreTimeScale = ignoreTimeScale;
  return *this;
}
Tween& Tween::SetSpeedBased(bool speedBased) {
  // Start has already turned speed into seconds by then, so a later change is refused.
  if (core_ && !core_->started) core_->speedBased = speedBased;
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (core_ && !core_->started) core_->relative = relative;
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  if (core_) core_->autoKill = autoKill;
  return *this;
}
Tween& Tween::SetTimeScale(float scale) {
  // Negative factors become 0, which holds the tween in place; non-finite ones fall back to 1.
  if (core_) core_->timeScale = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f;
  return *this;
}
Tween& Tween::SetLink(const Object* owner) {
  // Links add up: a second call keeps the first owner.
  if (core_ && owner != nullptr) core_->links.push_back(owner->lifeToken());
  return *this;
}
Tween& Tween::SetTarget(const void* target) {
  if (core_) core_->target = target;
  return *this;
}
Tween& Tween::OnStart(std::function<void()> f) {
  // A dead core has dropped its callbacks and would only hold the new one's captures, so this and
  // the setters below refuse it.
  if (core_ && !core_->killed) core_->onStart = std::move(f);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
  if (core_ && !core_->killed) core_->onUpdate = std::move(f);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
  if (core_ && !core_->killed) core_->onStepComplete = std::move(f);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
  if (core_ && !core_->killed) core_->onComplete = std::move(f);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
  if (core_ && !core_->killed) core_->onKill = std::move(f);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!core_ || core_->killed) return;
  if (complete) {
    Complete();
    // Complete normally kills the tween itself. It returns early for one that is already complete
    // but kept by autoKill = false, and that one dies below.
    if (core_->killed) return;
  }
  core_->Die(false);
}

// Works on delayed, paused and unstarted tweens alike. The order is onStart if still due, the end
// value, onUpdate, onComplete, onKill.
void Tween::Complete() {
  if (!core_ || core_->killed || core_->complete) return;
  auto c = core_;  // callbacks may drop the last other reference
  if (!c->LinksAlive()) {
    c->Die(true);
    return;
  }
  c->delayElapsed = c->delay;
  // Reads the start value if the tween had not begun; without it apply would work from an unset
  // start and end.
  c->Start();
  if (c->killed) return;
  // An infinite tween has no last loop, so it ends at the close of the current one.
  int last = c->loops < 0 ? c->completedLoops : std::max(c->loops, 1) - 1;
  c->ApplyAt(1, last);
  c->completedLoops = c->loops < 0 ? c->completedLoops + 1 : std::max(c->loops, 1);
  c->position = c->duration;
  c->Call(c->onUpdate);
  if (!c->killed) c->Finish();
  c->autoKill = true;  // a completed tween is done even when it was kept
  // Does nothing if Finish has already killed it.
  c->Die(false);
}

void Tween::Pause() {
  if (core_) core_->paused = true;
}
void Tween::Play() {
  if (core_) core_->paused = false;
}
// Cannot revive a killed tween, whose closures are gone. Neither setup nor onStart runs again.
void Tween::Restart() {
  if (!core_ || core_->killed) return;
  // Puts the start value back at once, before the delay runs again. An unstarted tween has read no
  // start value to write.
  if (core_->started) core_->ApplyAt(0, 0);
  core_->position = 0;
  core_->completedLoops = 0;
  core_->delayElapsed = 0;
  core_->complete = false;
  core_->paused = false;
}

// Testing the links here reports a dead owner before the next step has noticed it. A completed
// tween that was kept still counts as active.
bool Tween::IsActive() const { return core_ && !core_->killed && core_->LinksAlive(); }
bool Tween::IsPlaying() const { return IsActive() && !core_->paused && !core_->complete; }
// Before the start, a speed-based tween holds a speed in duration, so 0 is returned instead.
float Tween::Duration() const { return core_ && (!core_->speedBased || core_->started) ? core_->duration : 0.0f; }

// ---------------------------------------------------------------------------------------------
// [SECTION] Makers and the frame step
// ---------------------------------------------------------------------------------------------

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return MakeTo<float>(std::move(get), std::move(set), end, duration);
}
Tween Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
  return MakeTo<Vector2>(std::move(get), std::move(set), end, duration);
}
Tween Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
  return MakeTo<Vector3>(std::move(get), std::move(set), end, duration);
}
Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  return MakeTo<Color>(std::move(get), std::move(set), end, duration);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
  // Getter and setter share this float; it holds `from` when the tween starts.
  auto value = std::make_shared<float>(from);
  return To([value] { return *value; },
            [value, onValue](float v) {
              *value = v;
              if (onValue) onValue(v);
            },
            to, duration)
      .SetEase(Ease::Unset);
}

// A zero-length tween without closures: once the delay has passed, Advance takes its instant
// branch and onComplete makes the call. Even a delay of 0 waits for the next step.
Tween Tweens::DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale) {
  auto core = NewCore(0);
  Tween t(core);
  t.SetDelay(delay).SetUpdate(ignoreTimeScale).OnComplete(std::move(call));
  return t;
}

// Any of the closures may be empty. A speed-based tween without length covers distance 0 and so
// ends at once.
Tween Tweens::Custom(float duration, std::function<void(bool)> setup, std::function<void(float, int)> apply,
                     std::function<float()> length) {
  auto core = NewCore(duration);
  core->setup = std::move(setup);
  core->apply = std::move(apply);
  core->length = std::move(length);
  return Tween(core);
}

namespace {
// Matches are collected before any is killed, because callbacks may add to or clear the lists. The
// result counts the matches, including one that an earlier callback killed first. Dead cores stay
// listed until Step erases them.
template <class Pred>
int KillWhere(Pred pred, bool complete) {
  Manager& m = M();
  std::vector<std::shared_ptr<TweenCore>> hit;
  for (auto* list : {&m.list, &m.fresh})
    for (auto& c : *list)
      if (!c->killed && pred(*c)) hit.push_back(c);
  for (auto& c : hit) Tween(c).Kill(complete);
  return static_cast<int>(hit.size());
}
}  // namespace

int Tweens::Kill(const void* target, bool complete) {
  // Null is the target of tweens that set none, so it would match all of those.
  if (target == nullptr) return 0;
  return KillWhere([target](const TweenCore& c) { return c.target == target; }, complete);
}
int Tweens::Complete(const void* target) {
  if (target == nullptr) return 0;
  return KillWhere([target](const TweenCore& c) { return c.target == target; }, true);
}
// Paused and delayed tweens count, completed ones that were kept do not.
bool Tweens::IsTweening(const void* target) {
  Manager& m = M();
  for (auto* list : {&m.list, &m.fresh})
    for (auto& c : *list)
      if (!c->killed && c->target == target && c->LinksAlive() && !c->complete) return true;
  return false;
}
int Tweens::KillAll(bool complete) {
  return KillWhere([](const TweenCore&) { return true; }, complete);
}
// Unlike IsTweening, this includes completed tweens kept by autoKill = false.
int Tweens::ActiveCount() {
  Manager& m = M();
  int n = 0;
  for (auto* list : {&m.list, &m.fresh})
    for (auto& c : *list) n += !c->killed && c->LinksAlive() ? 1 : 0;
  return n;
}

void Tweens::Step(float scaledDelta, float unscaledDelta) {
  Manager& m = M();
  if (m.stepping) return;
  m.stepping = true;
  // Tweens made before this step join it; those made by its callbacks wait for the next.
  for (auto& c : m.fresh) m.list.push_back(std::move(c));
  // The moved-from entries are null now and must go before anything walks this list.
  m.fresh.clear();
  size_t n = m.list.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<TweenCore> c = m.list[i];  // kept alive through its callbacks
    c->Advance(c->ignoreTimeScale ? unscaledDelta : scaledDelta);
  }
  // Erased only after the loop so that its indices stay valid; remove_if keeps the survivors in
  // creation order.
  m.list.erase(std::remove_if(m.list.begin(), m.list.end(), [](const std::shared_ptr<TweenCore>& c) { return c->killed; }),
               m.list.end());
  m.stepping = false;
}

}  // namespace gk
