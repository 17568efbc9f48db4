// A battle's physics load: 300 moving enemies and 60 heroes that each ask one circle overlap per
// frame, plus 200 trigger projectiles in flight. Reports the cost of a whole frame, of the same
// frame without the queries, and of the fixed step alone.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics2D.h"

using namespace gk;

namespace {

// Builds one battle out of components and times it in three ways. BuildBattle resets the engine,
// places enemies, heroes and shots, then runs ten frames so that measuring begins with everything
// started. Two benchmarks time Engine::Tick, with and without the overlap queries; the third calls
// Physics2D::Simulate directly. Walker and Seeker read this shared flag in Update, so it has to be
// set before BuildBattle and restored afterwards.
bool g_queries = true;  // off: the same frame without the 360 queries, to split the cost

class Walker : public Component {
 public:
  float speed = 1;
  int mask = 0;
  size_t found = 0;
  std::vector<Collider2D*> hits;
  void Update() override {
    Vector3 p = transform().localPosition;
    p.x += speed * Time::deltaTime;
    // Subtracting the field width keeps the overshoot: 8.1 becomes -7.9, so spacing between
    // walkers survives the wrap.
    if (p.x > 8) p.x -= 16;
    transform().localPosition = p;
    if (g_queries) found += static_cast<size_t>(Physics2D::OverlapCircleNonAlloc(p.xy(), 1.0f, hits, mask));
  }
};

class Seeker : public Component {
 public:
  int mask = 0;
  size_t found = 0;
  std::vector<Collider2D*> hits;
  void Update() override {
    if (g_queries) found += static_cast<size_t>(Physics2D::OverlapCircleNonAlloc(transform().position().xy(), 2.0f, hits, mask));
  }
};

class Shot : public Component, public TriggerListener {
 public:
  int hits = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++hits; }
  void Update() override {
    Vector3 p = transform().localPosition;
    // A shot past the right edge returns to the left at the same height, so shots keep crossing
    // the field however many frames run.
    if (p.x > 8.5f) transform().localPosition = {-8.5f, p.y, 0};
  }
};

class EnemyHurt : public Component, public TriggerListener {
 public:
  int hits = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++hits; }
};

void BuildBattle() {
  Engine::Reset();
  SetLogToStderr(false);
  Time::fixedDeltaTime = 0.02f;
  int enemyLayer = LayerMask::NameToLayer("Enemy");
  int heroLayer = LayerMask::NameToLayer("Heroes");
  int effectLayer = LayerMask::NameToLayer("Effect");
  for (int i = 0; i < 300; ++i) {
    auto* go = GameObject::Create("Enemy");
    go->layer = enemyLayer;
    go->tag = "Enemy";
    // Fifty columns 0.32 apart and six rows 1.6 apart: enemy 299 lands at x = 7.68, y = 4.
    go->transform().localPosition = {-8.0f + 16.0f * static_cast<float>(i % 50) / 50.0f, -4.0f + 1.6f * static_cast<float>(i / 50), 0};
    go->AddComponent<CircleCollider2D>()->radius = 0.3f;
    auto* w = go->AddComponent<Walker>();
    // Speeds run from 0.5 to 0.66, so neighbours drift apart and the overlaps keep changing.
    w->speed = 0.5f + 0.01f * static_cast<float>(i % 17);
    w->mask = LayerMask::GetMask("Heroes");
    go->AddComponent<EnemyHurt>();
  }
  for (int i = 0; i < 60; ++i) {
    auto* go = GameObject::Create("Hero");
    go->layer = heroLayer;
    go->tag = "Heroes";
    go->transform().localPosition = {-7.5f + 1.5f * static_cast<float>(i % 10), -3.2f + 1.6f * static_cast<float>(i / 10), 0};
    go->AddComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
    go->AddComponent<Seeker>()->mask = LayerMask::GetMask("Enemy");
  }
  for (int i = 0; i < 200; ++i) {
    auto* go = GameObject::Create("Shot");
    go->layer = effectLayer;
    go->tag = "Bullet";
    // Twenty columns by ten rows, both 0.85 apart; shot 199 starts at x = 7.65, y = 3.45.
    go->transform().localPosition = {-8.5f + 17.0f * static_cast<float>(i % 20) / 20.0f, -4.2f + 0.85f * static_cast<float>(i / 20), 0};
    auto* c = go->AddComponent<CircleCollider2D>();
    c->radius = 0.1f;
    c->isTrigger = true;
    go->AddComponent<Rigidbody2D>()->AddForce({300, 0});
    go->AddComponent<Shot>();
  }
  Engine::StepFrames(10);  // everything started and in flight
}

void BM_PhysicsFrame(benchmark::State& state) {
  BuildBattle();
  for (auto _ : state) Engine::Tick(1.0f / 60.0f);
  // Both counters are read before Reset clears the scene.
  state.counters["colliders"] = Physics2D::ColliderCount();
  state.counters["pairs"] = Physics2D::TouchingPairs();
  Engine::Reset();
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutQueries(benchmark::State& state) {
  // Cleared before building, because the warm-up frames already call Update.
  g_queries = false;
  BuildBattle();
  for (auto _ : state) Engine::Tick(1.0f / 60.0f);
  Engine::Reset();
  // The flag is global, so leaving it off would drop the queries from any benchmark run later.
  g_queries = true;
}
BENCHMARK(BM_FrameWithoutQueries)->Unit(benchmark::kMicrosecond);

void BM_FixedStepOnly(benchmark::State& state) {
  BuildBattle();
  // Steps physics without going through Engine::Tick, which leaves the rest of the frame out of
  // the timing.
  for (auto _ : state) Physics2D::Simulate(Time::fixedDeltaTime);
  Engine::Reset();
}
BENCHMARK(BM_FixedStepOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
