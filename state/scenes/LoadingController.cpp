/*
 * Carries the game from one scene to the next. Start saves progress, works out the coin hint for
 * codes 2 and 3, and turns GameManager::indexLoading into a scene name for the LoadingProcess
 * coroutine, which fills the bar frame by frame and then lets the new scene take over. Callers
 * must therefore set indexLoading before this scene starts.
 */
#include "state/scenes/LoadingController.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "state/sound/AudioController.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/save/SaveGameController.h"
#include "state/scenes/StateScenes.h"

namespace {
struct SceneCode {
  const char* scene;
  bool isPlayScene;
};
constexpr SceneCode kCodes[] = {{"Main", false}, {"SelectMap", false}, {"GamePlay", true}, {"Endless", true}, {StateScenes::kMenuLogin, true}};
}  // namespace

void LoadingController::Awake() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  RandomImageLoading();
}

void LoadingController::Start() {
  // The scale is global and outlives a scene, so one left at 0 by a pause would otherwise carry
  // over.
  gk::Time::timeScale = 1;
  SaveGameController::SaveGame();
  if (GameManager::indexLoading == 2 || GameManager::indexLoading == 3) SetCoinMinTip();
  RunLoading();
}

void LoadingController::RandomImageLoading() {
  if (imgLoading == nullptr || spriteLoading.size() < 2) return;
  imgLoading->sprite = spriteLoading[static_cast<size_t>(gk::Random::Range(0, 2))];
}

void LoadingController::SetCoinMinTip() {
  const auto& firstUpgrade = GameManager::DataCostUpgrade[0];
  // Grown before the loop writes by index; an array that is already long enough keeps its size.
  if (GameManager::coinMinTipLevel.size() < firstUpgrade.size()) GameManager::coinMinTipLevel.resize(firstUpgrade.size(), 1000);
  for (size_t c = 0; c < firstUpgrade.size(); ++c) {
    // 1000 is both the start value and the ceiling: unlocked heroes costing 300 and 450 give 300,
    // while a class with none unlocked gives 1000.
    minCoin = 1000;
    for (size_t k = 0; k < firstUpgrade[c].size(); ++k) {
      auto hero = DataController::GetInfoHeroByType(static_cast<int>(c), static_cast<int>(k), 1);
      // A kind without a tier-1 record counts as not unlocked.
      if (hero != nullptr && hero->isUnlock == 1 && firstUpgrade[c][k] < minCoin) minCoin = firstUpgrade[c][k];
    }
    GameManager::coinMinTipLevel[c] = minCoin;
  }
}

void LoadingController::RunLoading() {
  int code = GameManager::indexLoading;
  if (code < 0 || code >= static_cast<int>(std::size(kCodes))) {
    // No caller sets such a code; rather than leave the player on the loading screen, go home.
    gk::LogError("Loading: scene code " + std::to_string(code) + " is not 0-4; loading Main");
    code = 0;
  }
  GameManager::isMSGamePlay = kCodes[code].isPlayScene;
  StartCoroutine(LoadingProcess(kCodes[code].scene, clipBar));
}

void LoadingController::LoadScene(const std::string& _name) { StartCoroutine(LoadingProcess(_name, clipBar)); }

// The name is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
gk::Routine LoadingController::LoadingProcess(std::string _name, gk::Image* loadingBar) {
  std::shared_ptr<gk::AsyncOperation> op = gk::SceneManager::LoadSceneAsync(_name);
  if (op == nullptr) co_return;  // an unknown scene: logged by the scene manager
  op->allowSceneActivation = false;
  // A checked reference, since the bar may be destroyed between two frames.
  gk::Ref<gk::Image> bar(loadingBar);
  while (true) {
    if (op->isDone) co_return;
    // Progress waits at 0.9 while activation is held back, so adding 0.1 shows a full bar at that
    // point.
    if (gk::Image* b = bar.Get()) b->fillAmount = op->progress + 0.1f;
    if (op->progress >= 0.9f) {
      op->allowSceneActivation = true;
      co_return;
    }
    co_await gk::NextFrame{};
  }
}
