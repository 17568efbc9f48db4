#pragma once
// Shared by the battle tests: a clean engine and game state, the shipped stage table and default
// records, the battle's registrations, test doubles for the services, and a battle scene opened
// on a chosen stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleContent.h"
#include "battle/grid/GridCell.h"
#include "battle/BattlePaths.h"
#include "battle/results/BattleAdsGateway.h"
#include "battle/results/SystemWin.h"
#include "battle/results/SystemWinRaid.h"
#include "battle/scene/UIGamePlayController.h"
#include "tests/battle/gift_lose_double.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"
#include "platform/tween/Tween.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"
#include "state/StateTemplates.h"
#include "enemies/EnemiesController.h"
#include "heroes/base/HeroesController.h"
#include "state/events/EventManager.h"
#include "state/scenes/TitleStartup.h"
#include "state/tables/CSVReader.h"

namespace battletest {

// The shipped CSV rows, read once per process (they stay in CSVReader's static arrays).
inline void LoadShippedTables() {
  if (!CSVReader::dataStage.empty()) return;
  gk::BuildScope scope;
  gk::GameObject::Create("CSVReader")->AddComponent<CSVReader>()->SetShippedAssets();
}

// The advertisement gateway as the battle sees it: records what the battle asks and lets a test
// play the answer (Pay: the video watched; Close: closed unwatched).
class TestBattleAds final : public BattleAdsGateway {
 public:
  struct EndStep : EndOfBattleAds {
    std::vector<bool> shown;  // the isLose of every ShowAds
    void ShowAds(bool isLose) override { shown.push_back(isLose); }
  };
  bool available = true;                // false: as if no video is ready (continue loses)
  std::vector<std::string> requests;    // "continue", "double", "doubleRaid"
  gk::Ref<UIGamePlayController> battle;
  gk::Ref<SystemWin> win;
  gk::Ref<SystemWinRaid> winRaid;

  void RequestContinue(gk::Transform*, VideoRequester* b) override {
    requests.push_back("continue");
    battle = dynamic_cast<UIGamePlayController*>(b);
    if (!available && b != nullptr) b->WatchVideoFailed();
  }
  void RequestDoubleCoin(gk::Transform*, VideoRequester* d) override {
    requests.push_back("double");
    win = dynamic_cast<SystemWin*>(d);
  }
  void RequestDoubleCoinRaid(gk::Transform*, VideoRequester* d) override {
    requests.push_back("doubleRaid");
    winRaid = dynamic_cast<SystemWinRaid*>(d);
  }
  EndOfBattleAds* AddEndStep(gk::GameObject& dialog) override { return dialog.AddComponent<EndStep>(); }

  void Pay() {
    if (requests.empty() || !available) return;
    const std::string& last = requests.back();
    if (last == "continue" && battle) battle->ContinueGame();
    if (last == "double" && win) win->DoubleCoin();
    if (last == "doubleRaid" && winRaid) winRaid->DoubleCoin();
  }
  void Close() {
    if (!requests.empty() && requests.back() == "continue" && battle) battle->Lose();
  }
};

class BattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gk::SetLogToStderr(false);
    gk::Engine::Reset();
    gk::SceneManager::ClearRegistrations();
    gk::Input::Reset();
    ResetGameState();
    gk::SetPrefs(std::make_unique<gk::MemoryPrefsStore>());
    services = gk::Services::InstallTestDoubles();
    auto ads = std::make_unique<TestBattleAds>();
    battleAds = ads.get();
    BattleAdsGateway::Install(std::move(ads));
    gk::SpriteCatalogue::Install();  // sprites resolve as in a headless run
    LoadShippedTables();
    gk::Engine::Reset();  // the reader's object goes; its rows stay
    TitleStartup::CopyCsvRows();
    TitleStartup::CreateDefaultRecords();
    // A player who has seen the tutorial's one-time tips: none of them holds a battle under test.
    GameManager::tipGame.assign(GameManager::tipGame.size(), 1);
    gk::SceneManager::RegisterScene("Start", [](gk::Scene&) {});
    gk::SceneManager::RegisterScene("Loading", [](gk::Scene&) {});
    StateTemplates::Register();
    RegisterBattle();
    GiftLoseDouble::Install();
  }
  void TearDown() override {
    gk::Engine::Reset();
    gk::SceneManager::ClearRegistrations();
    gk::Input::Reset();
    ResetGameState();
    gk::SetPrefs(nullptr);
    gk::Services::UseDesktop();
    BattleAdsGateway::Install(nullptr);
    battleAds = nullptr;
    gk::Resources::SetSpriteProvider(nullptr);
    gk::Time::timeScale = 1;
    gk::SetLogToStderr(true);
  }

  // Opens "GamePlay" (or "Endless") on `stage` in `mode` and runs its first frames.
  UIGamePlayController* Open(int stage, int mode = 0, bool endless = false) {
    GameManager::stage = stage;
    GameManager::key_modeStage = mode;
    gk::Engine::Boot(endless ? BattlePaths::kEndless : BattlePaths::kGamePlay);
    gk::Engine::StepFrames(2);
    return gk::FindObjectOfType<UIGamePlayController>();
  }

  // Takes the early stages' gift heroes off the grid, for a battle nobody defends.
  static void RemoveGiftHeroes(UIGamePlayController* ui) {
    for (auto& cell : ui->listGridCell)
      if (cell && cell->heroCon) ui->CheckDestroyHero(cell->heroCon.Get());
    gk::Engine::StepFrames(1);
  }

  // A plain enemy of the running battle (joins GameManager::AllEnemies when created).
  static EnemiesController* MakeEnemy(bool boss = false, gk::Vector3 at = {}) {
    gk::GameObject* go = gk::GameObject::Create(boss ? "TestBoss" : "TestEnemy");
    go->tag = "Enemy";
    go->transform().SetPosition(at);
    auto* e = go->AddComponent<EnemiesController>();
    e->isBoss = boss;
    e->rankInEnemies = boss ? 2 : 1;
    e->healthMax = e->currentHealth = 1000;
    return e;
  }

  // Puts a plain dialog template at `path` (over the real one) carrying component T; the counter tells how many
  // were created (it outlives the test, as the registration does).
  template <class T>
  static std::shared_ptr<int> StubDialog(const char* path) {
    auto created = std::make_shared<int>(0);
    gk::Templates::Replace(path, [created](gk::GameObject& root) {
      ++*created;
      root.AddComponent<T>();
    });
    return created;
  }

  gk::TestServiceSet services{};
  TestBattleAds* battleAds = nullptr;  // the advertisement gateway double, installed in SetUp
};

// Counts the raises of one bus key while it lives.
class EventCounter {
 public:
  explicit EventCounter(std::string key) : key_(std::move(key)) {
    EventManager::RegisterListener(key_, this, "count", [this](const EventParam& p) {
      ++count;
      last = p;
    });
  }
  ~EventCounter() { EventManager::RemoveListener(key_, this, "count"); }
  int count = 0;
  EventParam last;

 private:
  std::string key_;
};

}  // namespace battletest
