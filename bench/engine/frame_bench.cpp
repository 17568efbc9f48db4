// One frame of the loop with a battle-sized world: 10,000 active components, 2,000 routines
// waiting and 2,000 timed calls pending.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// Times one engine tick over a fixed world: Ticker adds a float per frame, Waiter parks one
// coroutine and one timed call, and the benchmark creates both kinds, ticks once untimed, then
// measures further ticks.
struct Ticker : gk::Component {
  float acc = 0;
  void Update() override { acc += gk::Time::deltaTime; }
};

struct Waiter : gk::Component {
  int resumed = 0;
  gk::Routine Loop() {
    while (true) {
      // At 1/60 s per tick, 1000 s lies 60,000 ticks ahead, so the wait stays pending while frames
      // are measured.
      co_await gk::WaitForSeconds{1000.0f};
      ++resumed;
    }
  }
  void Start() override {
    StartCoroutine(Loop());
    Invoke("Far", 1000.0f, [this] { ++resumed; });
  }
};

void BM_EngineFrame(benchmark::State& state) {
  gk::SetLogToStderr(false);
  gk::Engine::Reset();
  for (int i = 0; i < 8000; ++i) gk::GameObject::Create("T")->AddComponent<Ticker>();
  for (int i = 0; i < 2000; ++i) gk::GameObject::Create("W")->AddComponent<Waiter>();
  gk::Engine::Tick(1.0f / 60.0f);  // starts everyone
  for (auto _ : state) gk::Engine::Tick(1.0f / 60.0f);
  state.counters["components"] = static_cast<double>(gk::Engine::LiveComponentCount());
  gk::Engine::Reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
