#pragma once
// A battle for the spawner tests: the real battle scene on a chosen stage, with test enemies at
// every "Enemies/Monster_<name>" that note when and where they were created.
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/ClipNextWave.h"
#include "battle/waves/SpawnEnemies.h"
#include "battle/widgets/BarHpController.h"
#include "enemies/EnemyPaths.h"
#include "enemies/bosses/CaptainStory.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "stage_tables/WaveLookups.h"
#include "state/DataController.h"
#include "tests/battle/battle_support.h"
#include "tests/battle/waves/waves_support.h"

namespace wavestest {

// One enemy the spawner created: when, what, where it entered.
struct Spawned {
  double time = 0;
  std::string name;
  gk::Vector3 entrance;
  gk::Ref<gk::GameObject> object;
};

// Every creation of a test enemy in this test, in order.
inline std::vector<Spawned>& SpawnLog() {
  static std::vector<Spawned> log;
  return log;
}

inline float& TestEnemySpeed() {
  static float speed = 2.0f;
  return speed;
}

// A test enemy that notes its creation; the place is noted when it starts, after the spawner
// has put it there.
class LoggedEnemy : public TestEnemy {
 public:
  void Awake() override {
    TestEnemy::Awake();
    index_ = SpawnLog().size();
    SpawnLog().push_back({gk::Time::time, gameObject()->name, {}, gameObject()});
  }
  void Start() override {
    TestEnemy::Start();
    if (index_ < SpawnLog().size()) SpawnLog()[index_].entrance = transform().position();
  }

 private:
  size_t index_ = 0;
};

inline void BuildTestEnemy(gk::GameObject& root, int id) {
  root.name = GameManager::nameMonster[static_cast<size_t>(id)];
  root.tag = "Enemy";
  root.layer = gk::LayerMask::NameToLayer("Enemy");
  auto* enemy = root.AddComponent<LoggedEnemy>();
  enemy->id = id;
  gk::GameObject* bar = gk::GameObject::Create("BarHp", &root.transform());
  bar->AddComponent<BarHpController>();
  auto* mover = root.AddComponent<MovementEnemies>();
  mover->speed = TestEnemySpeed();
}

// The ship fight's opening, cut short: the monster here is a test enemy already on the map, so the
// opening only reports that its boss has come.
class CaptainStandIn : public CaptainStory {
 public:
  void Start() override {
    if (SpawnEnemies* s = spawnEnemies.Get()) s->BossArrived();
    gk::Destroy(gameObject());
  }
};

inline void RegisterTestEnemies() {
  for (int id = 0; id < static_cast<int>(GameManager::nameMonster.size()); ++id)
    gk::Templates::Replace(EnemyPaths::Monster(GameManager::nameMonster[static_cast<size_t>(id)]),
                            [id](gk::GameObject& root) { BuildTestEnemy(root, id); });
  gk::Templates::Replace(EnemyPaths::kCaptainStory, [](gk::GameObject& root) { root.AddComponent<CaptainStandIn>(); });
}

// Plain stand-ins for the result dialogs where a test runs without their templates.
inline void RegisterMissingDialogs() {
  for (const char* path : {BattlePaths::kSystemWin, BattlePaths::kSystemClearEndless, BattlePaths::kSystemLose})
    if (!gk::Templates::Exists(path)) {
      const std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
      gk::Templates::Replace(path, [name](gk::GameObject& root) { root.name = name; });
    }
}

struct Battle {
  UIGamePlayController* ui = nullptr;
  SpawnEnemies* spawner = nullptr;
  ClipNextWave* clips[3] = {};
};

// The real battle scene, with test enemies at every enemy path.
class SpawnerTest : public battletest::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    gk::Random::InitState(7);
    SpawnLog().clear();
    TestEnemySpeed() = 2.0f;
    RegisterTestEnemies();
    RegisterMissingDialogs();
    GameManager::tutorial = 20;  // past the first tutorial: clips count down
  }
  void TearDown() override {
    SpawnLog().clear();
    BattleTest::TearDown();
  }
  static void Frames(int n) { gk::Engine::StepFrames(n, kFrame); }
  static void Seconds(float s) { gk::Engine::StepSeconds(s, kFrame); }

  // The battle of `stage` (or of endless period `period`), opened and started up.
  Battle MakeBattle(int stage, int period = -1) {
    if (period >= 0) GameManager::idSessionEndless = period;
    Battle b;
    b.ui = Open(stage, 0, period >= 0);
    EXPECT_NE(b.ui, nullptr);
    if (b.ui == nullptr) return b;
    b.spawner = b.ui->spawnEnemies.Get();
    b.clips[0] = b.ui->clipNextWave.Get();
    b.clips[1] = b.ui->clipNextWave2.Get();
    b.clips[2] = b.ui->clipNextWave3.Get();
    EXPECT_TRUE(b.spawner != nullptr && b.clips[0] != nullptr && b.clips[1] != nullptr && b.clips[2] != nullptr);
    return b;
  }

  static int Live() {
    int n = 0;
    for (auto& e : GameManager::AllEnemies) n += e ? 1 : 0;
    return n;
  }
  // Removes every live enemy, with its gold.
  static void KillAll() {
    for (auto e : std::vector<gk::Ref<gk::GameObject>>(GameManager::AllEnemies))
      if (e) e->GetComponent<EnemiesController>()->DeathDestroy(true);
  }
  static bool AnyClipShown(const Battle& b) {
    for (auto* c : b.clips)
      if (c->gameObject()->activeSelf()) return true;
    return false;
  }
};

}  // namespace wavestest
