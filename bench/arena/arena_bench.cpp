// The arena battle's cost:
//   BM_ArenaMatch  arena matches between seeded bots, played headless through the real battle scene;
//                  `realtime` is how many times faster than real time their rounds simulate (the
//                  boot of the game not counted), `rounds` the rounds played
// The goal: a round 500 times faster than real time.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "tools/arenarunner/ArenaRunner.h"

namespace {

void BM_ArenaMatch(benchmark::State& state) {
  gk::SetLogToStderr(false);
  double game = 0, wall = 0;
  size_t rounds = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    const arenarunner::MatchResult m = arenarunner::RunMatch(arenarunner::Bot(seed, 0), arenarunner::Bot(seed, 1), seed);
    game += m.gameSeconds;
    wall += m.wallSeconds;
    rounds += m.rounds.size();
    ++seed;
  }
  state.counters["rounds"] = static_cast<double>(rounds);
  state.counters["realtime"] = wall > 0 ? game / wall : 0;
  state.counters["goal_realtime"] = 500;
}
BENCHMARK(BM_ArenaMatch)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

BENCHMARK_MAIN();
