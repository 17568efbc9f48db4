// The battle's cost on the campaign's heaviest stage (its largest wave is the campaign's largest):
//   BM_BattleFrame  one frame of game logic (no drawing) with a full field of heroes and every wave
//                   called at once; counters give the heroes, enemies and shots on the field
//   BM_WholeStage   the whole stage played headless by the default plan; `realtime` is how many
//                   times faster than real time it simulates
// The goal: a heavy frame within a twentieth of a 60 Hz frame (0.8 ms), a stage 500 times faster
// than real time.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Game.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"
#include "heroes/base/HeroesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Backend.h"
#include "platform/testing/GameSession.h"
#include "stage_tables/WaveLookups.h"
#include "state/GameManager.h"
#include "state/scenes/MenuController.h"
#include "tools/stagerunner/StageRunner.h"

namespace {

constexpr size_t kFullField = 300;  // enemies on the field of the heaviest frame the goal names
constexpr const char* kNextWave[] = {"CanvasWorld/ClipNextWave", "CanvasWorld/ClipNextWave2", "CanvasWorld/ClipNextWave3"};

std::unique_ptr<gk::GameSession> HeavyField(int stage) {
  gk::SetLogToStderr(false);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gk-bench-battle";
  std::filesystem::remove_all(dir);
  gk::SessionOptions so = stagerunner::HeadlessSession(dir);
  auto s = std::make_unique<gk::GameSession>(so);
  s->StepUntil([] { return MenuController::startupDone; }, 10);
  stagerunner::EnterStage(*s, stage, 0, stagerunner::ProfileFor(6));
  GameManager::totalCoinStage = 10000000;
  stagerunner::BuildEverywhere(*s, stagerunner::Plan{}, stage);
  // Hearts enough that no leak ends the battle: the field is measured, not the defence.
  auto* ui = gk::FindObjectOfType<UIGamePlayController>();
  if (ui == nullptr || ui->spawnEnemies == nullptr) return s;
  ui->heart = 1000000;
  s->Tap("CanvasWorld/StartWave");
  // The stage's own waves, every one called as soon as it can be; the campaign's largest wave is
  // still far below the heavy field, so the field is topped up with the kinds of the stage's last
  // wave (plain enemies only: a boss would change what is measured) until it holds kFullField.
  std::vector<int> kinds;
  const int waves = WaveLookups::CampaignPlayableWaves(stage);
  if (auto wave = WaveLookups::CampaignWave(stage, waves - 1))
    for (int32_t id : *wave->enemies)
      if (id >= 0 && static_cast<size_t>(id) < GameManager::HpEnemies.size() && GameManager::HpEnemies[static_cast<size_t>(id)] < 5000)
        kinds.push_back(id);
  if (kinds.empty()) kinds.push_back(0);
  size_t next = 0;
  // One a frame, so that they string out along the path as a wave does rather than pile up.
  for (int i = 0; i < 6000 && GameManager::AllEnemies.size() < kFullField; ++i) {
    if (i % 6 == 0)
      for (const char* clip : kNextWave)
        if (s->Find(clip) != nullptr) s->Tap(clip);
    ui->spawnEnemies->SpawnEnemiesFollowId(kinds[next++ % kinds.size()]);
    s->StepFrames(1);
  }
  return s;
}

void BM_BattleFrame(benchmark::State& state) {
  const int stage = stagerunner::HeaviestStage();
  auto s = HeavyField(stage);
  size_t enemies = 0, shots = 0, pairs = 0, frames = 0;
  for (auto _ : state) {
    s->StepFrames(1);
    state.PauseTiming();
    enemies += GameManager::AllEnemies.size();
    shots += gk::FindObjectsOfType<BulletHeroes>().size();
    pairs += static_cast<size_t>(gk::Physics2D::TouchingPairs());
    ++frames;
    state.ResumeTiming();
  }
  state.counters["stage"] = stage;
  state.counters["heroes"] = static_cast<double>(gk::FindObjectsOfType<HeroesController>().size());
  state.counters["enemies"] = frames > 0 ? static_cast<double>(enemies) / frames : 0;
  state.counters["shots"] = frames > 0 ? static_cast<double>(shots) / frames : 0;
  state.counters["contacts"] = frames > 0 ? static_cast<double>(pairs) / frames : 0;
  state.counters["colliders"] = gk::Physics2D::ColliderCount();
  state.counters["budget_ms"] = 0.8;
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_WholeStage(benchmark::State& state) {
  const int stage = stagerunner::HeaviestStage();
  double game = 0, wall = 0;
  for (auto _ : state) {
    stagerunner::RunOptions o;
    o.stage = stage;
    o.chapter = 6;
    stagerunner::RunResult r = stagerunner::RunStage(o);
    game += r.gameSeconds;
    wall += r.wallSeconds;
  }
  state.counters["stage"] = stage;
  state.counters["realtime"] = wall > 0 ? game / wall : 0;
  state.counters["goal_realtime"] = 500;
}
BENCHMARK(BM_WholeStage)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
