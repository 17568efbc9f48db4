// The battle's cost:
//   BM_BattleFrame/N  one frame of game logic (no drawing) on the heavy field: about 60 heroes placed
//                   and shooting, N enemies along the road (300, and the endless mode's 1,000 and
//                   3,000), about 200 shots in flight; counters give the heroes, enemies, shots
//                   (heroes' and enemies'), colliders, touching pairs and the cost per enemy
//   BM_WholeStage   the campaign's heaviest stage (its largest wave is the campaign's largest) played
//                   headless by the default plan; `realtime` is how many times faster than real time
//                   its battle simulates, `realtime_with_boot` the same for the whole run
// The goal: a heavy frame of 300 enemies within a twentieth of a 60 Hz frame (0.8 ms), the cost per
// enemy at 3,000 within 1.5 times its cost at 300, a stage 500 times faster than real time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/Game.h"
#include "battle/grid/GridCell.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"
#include "enemies/BulletEnemies.h"
#include "enemies/EnemiesController.h"
#include "heroes/allies/AlliesPaths.h"
#include "heroes/base/HeroesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Shoot.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Backend.h"
#include "platform/testing/GameSession.h"
#include "stage_tables/DataGamePlay.h"
#include "stage_tables/StagePaths.h"
#include "stage_tables/WaveLookups.h"
#include "state/GameManager.h"
#include "state/scenes/MenuController.h"
#include "tools/stagerunner/StageRunner.h"

namespace {

constexpr int kFullHeroes = 60;
// The heroes' own shots in flight fall short of this on the field: the companions' arrows, fired
// from heroes at enemies in turn, make up the rest.
constexpr size_t kShotsInFlight = 200;
// For 300 enemies one enemy every this many frames: fast enough that the field is full before the
// first enemies leave the road, slow enough that they string out along all of it rather than pile
// up at the entry. A larger field comes in proportionally faster.
constexpr int kSpawnEvery = 3;

float RoadLength(int stage) {
  const std::vector<gk::Vector3> way = StagePaths::WorldWaypoints(stage, 0, GameManager::aspectRatio);
  float length = 0;
  for (size_t i = 1; i < way.size(); ++i) length += std::hypot(way[i].x - way[i - 1].x, way[i].y - way[i - 1].y);
  return length;
}

// The campaign stage with the most build cells along a road: the heaviest stage by enemies has
// about half the cells the field's heroes need. Stage 71 has more, but its enemies come in from
// anywhere on its border, and its road is the two squares where they take hearts.
int RoomiestStage() {
  int best = 0, most = -1;
  for (int stage = 0; stage < StagePaths::kStageCount; ++stage) {
    int cells = 0;
    for (const auto& row : DataGamePlay::DataGridMap[static_cast<size_t>(stage)])
      for (int v : row) cells += v == 1 ? 1 : 0;
    if (cells > most && RoadLength(stage) >= 10) {
      most = cells;
      best = stage;
    }
  }
  return best;
}

// The heavy field on a stage: the cells nearest the road hold archers and witches in turn, the
// archers turned hunters (each with its companion archers) and the witches fire witches, every one
// upgraded as far as the roster's forms go; enemies of the stage's plain kinds come along the road.
// Shooters all: their shots are in flight, and no soldier holds the enemies in a heap.
struct HeavyField {
  std::unique_ptr<gk::GameSession> s;
  UIGamePlayController* ui = nullptr;
  std::vector<int> kinds;
  size_t next = 0, nextShooter = 0, nextTarget = 0;
  int frame = 0;
  size_t full = 300;  // enemies

  HeavyField(int stage, size_t enemies) : full(enemies) {
    gk::SetLogToStderr(false);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gk-bench-battle";
    std::filesystem::remove_all(dir);
    s = std::make_unique<gk::GameSession>(stagerunner::HeadlessSession(dir));
    s->StepUntil([] { return MenuController::startupDone; }, 10);
    stagerunner::EnterStage(*s, stage, 0, stagerunner::ProfileFor(6));
    GameManager::totalCoinStage = 10000000;
    stagerunner::Plan plan;
    plan.families = {1, 2};
    plan.inTurn = true;
    plan.maxHeroes = kFullHeroes;
    plan.kinds = {-1, 1, 0, -1, -1};
    stagerunner::BuildEverywhere(*s, plan, stage);
    stagerunner::UpgradeEverywhere(*s, plan, stage);
    ui = gk::FindObjectOfType<UIGamePlayController>();
    if (ui == nullptr || ui->spawnEnemies == nullptr) return;
    // Hearts enough that no leak ends the battle: the field is measured, not the defence.
    ui->heart = 1000000;
    s->Tap("CanvasWorld/StartWave");
    // Plain enemies only (a boss would change what is measured), of every wave of the stage.
    for (int w = 0; w < WaveLookups::CampaignPlayableWaves(stage); ++w)
      if (auto wave = WaveLookups::CampaignWave(stage, w))
        for (int32_t id : *wave->enemies)
          if (id >= 0 && static_cast<size_t>(id) < GameManager::HpEnemies.size() &&
              GameManager::HpEnemies[static_cast<size_t>(id)] < 5000)
            kinds.push_back(id);
    if (kinds.empty()) kinds.push_back(0);
    for (int i = 0; i < 60 * 120 && GameManager::AllEnemies.size() < full; ++i) {
      TopUp();
      s->StepFrames(1);
    }
  }

  // Enemies at the road's entry while the field is short (kSpawnEvery for 300, more often for a
  // larger field), and shots up to kShotsInFlight. Health enough that the heroes' hits do not thin
  // the field: like the hearts, the field is measured.
  void TopUp() {
    const size_t every = static_cast<size_t>(kSpawnEvery) * 300;  // frames per enemy, times `full`
    const size_t due = (static_cast<size_t>(frame) * full) / every - (static_cast<size_t>(std::max(frame - 1, 0)) * full) / every;
    const size_t spawns = frame == 0 ? 1 : due;
    ++frame;
    for (size_t k = 0; k < spawns && GameManager::AllEnemies.size() < full; ++k) {
      ui->spawnEnemies->SpawnEnemiesFollowId(kinds[next++ % kinds.size()]);
      if (GameManager::AllEnemies.empty()) continue;
      if (gk::GameObject* go = GameManager::AllEnemies.back().Get())
        if (auto* enemy = go->GetComponent<EnemiesController>()) {
          enemy->healthMax *= 1000;
          enemy->currentHealth = enemy->healthMax;
        }
    }
    Shots();
  }

  void Shots() {
    const std::vector<HeroesController*> heroes = gk::FindObjectsOfType<HeroesController>();
    if (heroes.empty() || GameManager::AllEnemies.empty()) return;
    size_t shots = gk::FindObjectsOfType<BulletHeroes>().size();
    for (size_t tries = 0; shots < kShotsInFlight && tries < 2 * kShotsInFlight; ++tries) {
      HeroesController* hero = heroes[nextShooter++ % heroes.size()];
      gk::GameObject* target = GameManager::AllEnemies[nextTarget++ % GameManager::AllEnemies.size()].Get();
      if (target == nullptr) continue;
      const gk::Vector3 from = hero->transform().position(), to = target->transform().position();
      if (BulletHeroes* b = hero_rules::Shoot(allies_paths::kArrowCompanion, from, {to.x - from.x, to.y - from.y})) {
        b->SetDamage(1, hero);
        ++shots;
      }
    }
  }
};

void BM_BattleFrame(benchmark::State& state) {
  const int stage = RoomiestStage();
  HeavyField field(stage, static_cast<size_t>(state.range(0)));
  if (field.ui == nullptr) {
    state.SkipWithError("the stage did not open");
    return;
  }
  size_t enemies = 0, shots = 0, enemyShots = 0, pairs = 0, frames = 0;
  for (auto _ : state) {
    field.s->StepFrames(1);
    state.PauseTiming();
    enemies += GameManager::AllEnemies.size();
    shots += gk::FindObjectsOfType<BulletHeroes>().size();
    enemyShots += gk::FindObjectsOfType<BulletEnemies>().size();
    pairs += static_cast<size_t>(gk::Physics2D::TouchingPairs());
    ++frames;
    field.TopUp();
    state.ResumeTiming();
  }
  auto perFrame = [&](size_t total) { return frames > 0 ? static_cast<double>(total) / static_cast<double>(frames) : 0; };
  state.counters["stage"] = stage;
  int placed = 0;
  for (auto& cell : field.ui->listGridCell)
    if (cell && cell->heroCon) ++placed;
  const size_t units = gk::FindObjectsOfType<HeroesController>().size();
  state.counters["heroes"] = placed;
  state.counters["companions"] = static_cast<double>(units) - placed;  // the hunters' archers
  state.counters["enemies"] = perFrame(enemies);
  state.counters["shots"] = perFrame(shots);
  state.counters["enemy_shots"] = perFrame(enemyShots);
  state.counters["contacts"] = perFrame(pairs);
  state.counters["colliders"] = gk::Physics2D::ColliderCount();
  // The frame's time per enemy on the field: linear growth keeps it flat across the sizes.
  state.counters["per_enemy"] = benchmark::Counter(static_cast<double>(state.iterations()) * std::max(perFrame(enemies), 1.0),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["budget_ms"] = 0.8;  // at 300
}
BENCHMARK(BM_BattleFrame)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_BattleFrame)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_BattleFrame)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_WholeStage(benchmark::State& state) {
  const int stage = stagerunner::HeaviestStage();
  double game = 0, wall = 0, battle = 0;
  for (auto _ : state) {
    stagerunner::RunOptions o;
    o.stage = stage;
    o.chapter = 6;
    stagerunner::RunResult r = stagerunner::RunStage(o);
    game += r.gameSeconds;
    wall += r.wallSeconds;
    battle += r.battleWallSeconds;
  }
  state.counters["stage"] = stage;
  // The battle's own simulation, and the whole run with the boot, the hub visit that equips the
  // profile's items and the clean-up of the scratch folder.
  state.counters["realtime"] = battle > 0 ? game / battle : 0;
  state.counters["realtime_with_boot"] = wall > 0 ? game / wall : 0;
  state.counters["goal_realtime"] = 500;
}
BENCHMARK(BM_WholeStage)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
