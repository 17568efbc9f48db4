#pragma once
// A battle for the spawner tests: the shipped stage rows and default player records, test enemies
// at every "Enemies/Monster_<name>", map templates carrying the real paths of each stage, and a
// controller with its spawner and three next-wave clips.
#include <memory>
#include <string>
#include <vector>

#include "battle/grid/PathMapController.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/ClipNextWave.h"
#include "battle/waves/SpawnEnemies.h"
#include "battle/waves/WavesContent.h"
#include "battle/widgets/BarHpController.h"
#include "enemies/EnemyPaths.h"
#include "enemies/bosses/CaptainStory.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "stage_tables/StagePaths.h"
#include "stage_tables/WaveLookups.h"
#include "state/DataController.h"
#include "state/scenes/TitleStartup.h"
#include "state/tables/CSVReader.h"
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

inline void RegisterTestEnemies() {
  for (int id = 0; id < static_cast<int>(GameManager::nameMonster.size()); ++id)
    gk::Templates::Register(EnemyPaths::Monster(GameManager::nameMonster[static_cast<size_t>(id)]),
                            [id](gk::GameObject& root) { BuildTestEnemy(root, id); });
  gk::Templates::Register(EnemyPaths::kCaptainStory, [](gk::GameObject& root) { root.AddComponent<CaptainStory>(); });
}

// "BGGamePlay/Map<stage>" with the stage's real paths; the ship stages carry a ship as target 0.
inline void RegisterTestMap(int stage) {
  gk::Templates::Register("BGGamePlay/Map" + std::to_string(stage), [stage](gk::GameObject& root) {
    root.name = "Map" + std::to_string(stage);
    auto* paths = root.AddComponent<PathMapController>();
    WaypointList* lists[] = {&paths->listPath, &paths->listPath2, &paths->listPath3};
    const int count = static_cast<int>(StagePaths::Get(stage).size());
    for (int k = 0; k < count && k < 3; ++k) {
      int n = 0;
      for (gk::Vector3 p : StagePaths::WorldWaypoints(stage, k, GameManager::aspectRatio)) {
        gk::GameObject* point = gk::GameObject::Create("P" + std::to_string(k + 1) + "_" + std::to_string(n++), &root.transform());
        point->transform().localPosition = p;
        lists[k]->emplace_back(point);
      }
    }
    if (StagePaths::WayOfStage(stage) == 4) {
      gk::GameObject* ship = gk::GameObject::Create("PirateShip", &root.transform());
      ship->transform().localPosition = {9, 0.5f, 0};
      paths->target.emplace_back(ship);
    }
  });
}

struct Battle {
  UIGamePlayController* ui = nullptr;
  SpawnEnemies* spawner = nullptr;
  ClipNextWave* clips[3] = {};
};

class SpawnerTest : public WavesTest {
 protected:
  void SetUp() override {
    WavesTest::SetUp();
    SpawnLog().clear();
    TestEnemySpeed() = 2.0f;
    if (CSVReader::dataStage.empty()) {
      auto text = gk::Resources::LoadText("csv/DataStage");
      ASSERT_TRUE(text.has_value());
      CSVReader::dataStage = CSVReader::ReadDataStage(CSVReader::SplitCsvGrid(text->text));
    }
    TitleStartup::CopyCsvRows();
    TitleStartup::CreateDefaultRecords();
    RegisterTestEnemies();
    RegisterWaves();
    for (int stage = 0; stage < StagePaths::kStageCount; ++stage) RegisterTestMap(stage);
    GameManager::tutorial = 20;  // past the first tutorial: clips count down
  }
  void TearDown() override {
    SpawnLog().clear();
    WavesTest::TearDown();
  }

  // A battle of `stage` (or of endless period `period`), set up as its controller would.
  Battle MakeBattle(int stage, int period = -1) {
    Battle b;
    gk::GameObject* root = gk::GameObject::Create("GamePlay");
    b.ui = root->AddComponent<UIGamePlayController>();
    b.ui->isEndless = period >= 0;
    gk::GameObject* bg = gk::GameObject::Create("pointBg", &root->transform());
    gk::GameObject* spawnGo = gk::GameObject::Create("SpawnEnemies", &root->transform());
    b.spawner = spawnGo->AddComponent<SpawnEnemies>();
    b.spawner->_UIGamePlay = b.ui;
    b.spawner->pointBg = bg;
    b.ui->spawnEnemies = b.spawner;
    gk::Ref<ClipNextWave>* slots[] = {&b.ui->clipNextWave, &b.ui->clipNextWave2, &b.ui->clipNextWave3};
    for (int k = 0; k < 3; ++k) {
      gk::GameObject* go = gk::GameObject::Create("ClipNextWave" + std::to_string(k + 1), &root->transform());
      b.clips[k] = go->AddComponent<ClipNextWave>();
      b.clips[k]->spawnEnemies = b.spawner;
      b.clips[k]->uiGamePlay = b.ui;
      *slots[k] = b.clips[k];
      go->SetActive(false);
    }
    if (period >= 0) {
      GameManager::idSessionEndless = period;
      stage = WaveLookups::EndlessMapStage(period);
    }
    auto info = DataController::GetInfoStageByID(stage);
    EXPECT_NE(info, nullptr);
    b.spawner->SetInfoStage(info->way, info->wave, stage);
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
