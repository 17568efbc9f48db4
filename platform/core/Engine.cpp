/*
 * Runs the game one frame at a time, calling the world's phases and the registered systems in a
 * fixed order. Boot switches to a scene, Tick advances one frame, and the Step functions merely
 * repeat Tick. The system lists, fixed-step accumulator, quit flag, reset listeners and random
 * generator are process-wide and unlocked, so they expect a single thread. Reset empties the world
 * and restarts the clock, but leaves systems, listeners and the generator's state in place.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/store/PrefsStore.h"

namespace gk {

namespace {
struct SystemEntry {
  int id;
  int order;
  std::function<void()> step;
};
struct SystemList {
  std::vector<SystemEntry> entries;
  // What a run steps through: a step may add or remove systems, which take effect from the next
  // run. Made again only after such a change.
  std::shared_ptr<const std::vector<SystemEntry>> snapshot;
};
// Built on first use, so registration during static initialisation already finds a live map.
std::map<SystemPhase, SystemList>& Systems() {
  static std::map<SystemPhase, SystemList> systems;
  return systems;
}
int g_next_system_id = 1;
std::vector<std::function<void()>>& ResetListeners() {
  static std::vector<std::function<void()>> listeners;
  return listeners;
}
double g_fixed_accumulator = 0;
bool g_quit_requested = false;

void RunSystems(SystemPhase phase) {
  auto it = Systems().find(phase);
  if (it == Systems().end()) return;
  SystemList& list = it->second;
  if (!list.snapshot) list.snapshot = std::make_shared<const std::vector<SystemEntry>>(list.entries);
  // This second owner keeps the vector alive when a step calls AddSystem or RemoveSystem, both of
  // which drop list.snapshot. A system removed during the run is therefore still called once if
  // its turn has not come yet.
  std::shared_ptr<const std::vector<SystemEntry>> run = list.snapshot;
  for (const auto& e : *run) e.step();
}
}  // namespace

bool Engine::Boot(std::string_view scene) {
  World& w = World::Get();
  if (w.sceneRegistry.empty()) {
    LogError("No scene is registered");
    return false;
  }
  std::string name = scene.empty() ? w.sceneRegistry.front().name : std::string(scene);
  if (!SceneManager::IsRegistered(name)) {
    LogError("Scene '" + name + "' is not registered");
    return false;
  }
  w.SwitchScene(name);
  return true;
}

void Engine::Tick(float realSeconds) {
  World& w = World::Get();
  // Negative input becomes zero, so neither clock can run backwards.
  realSeconds = std::max(0.0f, realSeconds);
  ++w.tickSerial;
  Time::unscaledDeltaTime = realSeconds;
  Time::unscaledTime += realSeconds;
  // The cap applies before the scale: at timeScale 2, deltaTime can reach twice maximumDeltaTime.
  // Unscaled time is not capped.
  Time::deltaTime = std::min(realSeconds, Time::maximumDeltaTime) * std::max(0.0f, Time::timeScale);
  Time::time += Time::deltaTime;

  w.StartPhase();

  g_fixed_accumulator += Time::deltaTime;
  // The remainder carries over: with fixedDeltaTime 0.02, an empty accumulator and a deltaTime of
  // 0.05, two steps run and 0.01 waits for the next frame. Without the test for a positive step, a
  // zero fixedDeltaTime would loop forever.
  while (Time::fixedDeltaTime > 0 && g_fixed_accumulator >= Time::fixedDeltaTime) {
    g_fixed_accumulator -= Time::fixedDeltaTime;
    w.ForEachStarted(World::Step::Fixed);
    RunSystems(SystemPhase::FixedStep);
  }

  w.ForEachStarted(World::Step::Update);
  RunSystems(SystemPhase::AfterUpdate);
  w.InvokePhase();
  w.RoutinePhase();
  RunSystems(SystemPhase::AfterRoutines);
  w.ForEachStarted(World::Step::Late);
  RunSystems(SystemPhase::Render);

  w.ProcessDestroyQueue();
  w.SceneEndOfFrame();
  RunSystems(SystemPhase::EndOfFrame);
  // Committing after the EndOfFrame systems puts their writes in this frame's commit too.
  Prefs().Commit();
  ++Time::frameCount;
}

void Engine::RestartFixedSteps() { g_fixed_accumulator = 0; }

void Engine::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Tick(dt);
}

void Engine::StepSeconds(float seconds, float dt) {
  // Rounds up to whole frames: 0.05 s at 0.02 is 2.5, so 3 frames. The small subtraction absorbs
  // float error, so a quotient of 60.00001 still gives 60 frames rather than 61.
  int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
  StepFrames(std::max(frames, 0), dt);
}

namespace {
template <class F>
void Notify(F&& f) {
  // Collects references before calling anything, because a handler may create or destroy
  // components. Each one is resolved and checked again just before its call, so a component that
  // an earlier handler destroyed or disabled is skipped, and one created meanwhile is not
  // notified.
  std::vector<Ref<Component>> all;
  detail::VisitComponents(true, [&](Component* c) {
    all.emplace_back(c);
    return true;
  });
  for (auto& r : all)
    if (Component* c = r.Get(); c != nullptr && c->isActiveAndEnabled()) f(c);
  // Whatever the handlers wrote is on disk before the notification returns.
  Prefs().Commit();
}
}  // namespace

void Engine::SendApplicationPause(bool paused) { Notify([&](Component* c) { c->OnApplicationPause(paused); }); }
void Engine::SendApplicationFocus(bool focused) { Notify([&](Component* c) { c->OnApplicationFocus(focused); }); }
void Engine::SendApplicationQuit() { Notify([](Component* c) { c->OnApplicationQuit(); }); }

int Engine::AddSystem(SystemPhase phase, std::function<void()> step, int order) {
  SystemList& list = Systems()[phase];
  // One counter serves all phases, which is why RemoveSystem needs no phase.
  int id = g_next_system_id++;
  list.entries.push_back({id, order, std::move(step)});
  // Stability keeps registration order among equals: systems added with orders 0, 10, 0 run as
  // first, third, second.
  std::stable_sort(list.entries.begin(), list.entries.end(),
                   [](const SystemEntry& a, const SystemEntry& b) { return a.order < b.order; });
  list.snapshot.reset();
  return id;
}

// An unknown id removes nothing. Every phase's snapshot is dropped either way and rebuilt at its
// next run.
void Engine::RemoveSystem(int id) {
  for (auto& [phase, list] : Systems()) {
    auto& entries = list.entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const SystemEntry& e) { return e.id == id; }),
                  entries.end());
    list.snapshot.reset();
  }
}

void Engine::Reset() {
  Random::ScriptForTest({});
  World& w = World::Get();
  for (Scene* s : {w.activeScene.get(), w.keptScene.get()})
    while (!s->roots_.empty()) w.DestroyNow(s->roots_.back().get());
  for (auto& e : w.routines)
    if (e.handle) detail::DestroyRoutine(e.handle);
  w.routines.clear();
  w.ClearInvokes();
  w.destroyQueue.clear();
  w.componentDestroyQueue.clear();
  w.ClearFrameLists();
  w.built.clear();
  w.pendingLoad.clear();
  w.pendingAsync.reset();
  w.activeScene = std::make_unique<Scene>();
  g_fixed_accumulator = 0;
  g_quit_requested = false;
  Time::Reset();
  // By index, each copied: a listener may install a facility that adds one.
  for (size_t i = 0; i < ResetListeners().size(); ++i) {
    std::function<void()> listener = ResetListeners()[i];
    listener();
  }
}


// Listeners cannot be removed, so whatever one captures must stay valid for the rest of the
// process.
void Engine::AddResetListener(std::function<void()> listener) { ResetListeners().push_back(std::move(listener)); }

size_t Engine::LiveObjectCount() {
  size_t n = 0;
  World::Get().VisitAll(true, [&](GameObject&) {
    ++n;
    return true;
  });
  return n;
}

size_t Engine::LiveComponentCount() {
  size_t n = 0;
  detail::VisitComponents(true, [&](Component*) {
    ++n;
    return true;
  });
  return n;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Time, application, random
// ---------------------------------------------------------------------------------------------

void Time::Reset() {
  // The settings fixedDeltaTime and maximumDeltaTime keep their current values.
  timeScale = 1.0f;
  deltaTime = 0;
  unscaledDeltaTime = 0;
  time = 0;
  unscaledTime = 0;
  frameCount = 0;
}

// Only raises a flag that Tick does not read; the code driving the frames has to poll
// QuitRequested.
void Application::Quit() { g_quit_requested = true; }
bool Application::QuitRequested() { return g_quit_requested; }
void Application::ClearQuitRequest() { g_quit_requested = false; }
const char* Application::version() { return "0.1.0"; }

namespace {
// The constant seed makes a run that never calls InitState repeat the same engine sequence.
std::mt19937_64& Rng() {
  static std::mt19937_64 rng(0x6b6565704752ULL);
  return rng;
}

std::deque<float>& Script() {
  static std::deque<float> script;
  return script;
}

// Takes one value off the front of the script. When the script is empty, out is left unwritten and
// the caller must draw from the generator.
bool NextScripted(float& out) {
  if (Script().empty()) return false;
  out = Script().front();
  Script().pop_front();
  return true;
}
}  // namespace

void Random::ScriptForTest(std::vector<float> values) { Script().assign(values.begin(), values.end()); }
size_t Random::ScriptedLeft() { return Script().size(); }

void Random::InitState(uint64_t seed) { Rng().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns before any draw, so it uses up neither a scripted value nor generator
  // state.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Scripted values are truncated, then clamped: for Range(0, 5), 2.9 gives 2 and 7.9 gives 4.
  if (float v; NextScripted(v)) return std::clamp(static_cast<int>(v), minInclusive, maxExclusive - 1);
  std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
  return static_cast<int>(d(Rng()));
}

float Random::Range(float minInclusive, float maxInclusive) {
  // The bounds are sorted because clamp requires low before high, while callers may pass them
  // reversed.
  if (float v; NextScripted(v)) return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
  // 2^24 + 1 evenly spaced steps, so both ends come up.
  constexpr uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<uint32_t> d(0, kSteps);
  // A float holds every integer up to 2^24 exactly, so t is exact and reaches 1 at the last step.
  // A draw of 2^23 gives 0.5, which makes Range(2, 6) return 4.
  float t = static_cast<float>(d(Rng())) / static_cast<float>(kSteps);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace gk
