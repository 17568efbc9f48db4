/*
 * Runs the game under a caller's control: boots the engine with a chosen store, seed and first
 * scene, advances it in fixed-length frames and feeds it input. Construction boots and destruction
 * shuts down. The preferences store and engine are shared by the whole process, so two sessions
 * alive at once would disturb each other. Taps and drags find their objects by path, while touch,
 * key and screenshot go through platform hooks and return false when the hook is unset.
 */
#include "platform/testing/GameSession.h"

#include <cmath>

#include "platform/core/Hooks.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "platform/store/PrefsStore.h"

namespace gk {

GameSession::GameSession(SessionOptions options) : options_(std::move(options)) { Boot(); }

GameSession::~GameSession() { Shutdown(); }

void GameSession::Boot() {
  std::unique_ptr<PrefsStore> store;
  if (!options_.dataDir.empty()) store = SqlitePrefsStore::Open(options_.dataDir);
  if (!store) {
    if (!options_.dataDir.empty()) LogError("Falling back to a store in memory: " + options_.dataDir.string());
    store = std::make_unique<MemoryPrefsStore>();
  }
  // Installed before registerGame and the first scene run, so both already see this session's
  // preferences.
  SetPrefs(std::move(store));
  Random::InitState(options_.seed);
  if (options_.registerGame) options_.registerGame();
  booted_ = Engine::Boot(options_.firstScene);
}

void GameSession::Shutdown() {
  // Sent while the session's store is still installed, so values set by quit handlers go there.
  // With booted_ cleared below, a second Shutdown, as from the destructor, does not send it again.
  if (booted_) Engine::SendApplicationQuit();
  Engine::Reset();
  if (options_.resetGameState) options_.resetGameState();
  // Closing the store is the last thing a process does; what was not committed is lost.
  SetPrefs(std::make_unique<MemoryPrefsStore>());
  booted_ = false;
}

void GameSession::Restart() {
  Shutdown();
  Boot();
}

void GameSession::StepFrames(int frames) { Engine::StepFrames(frames, options_.frameSeconds); }

void GameSession::StepSeconds(float seconds) { StepFrames(FramesIn(seconds)); }

int GameSession::FramesIn(float seconds) const {
  // The small subtraction absorbs float error before rounding up: a quotient of 5.00001 gives 5
  // frames, 5.1 gives 6.
  return static_cast<int>(std::ceil(seconds / options_.frameSeconds - 1e-4f));
}

bool GameSession::StepUntil(const std::function<bool()>& cond, float maxSeconds) {
  int limit = static_cast<int>(std::ceil(maxSeconds / options_.frameSeconds));
  for (int i = 0; i < limit; ++i) {
    if (cond()) return true;
    StepFrames(1);
  }
  // Checks the result of the last frame too: 1 second at 0.25 per frame allows 4 steps and 5
  // checks.
  return cond();
}

GameObject* GameSession::Find(const std::string& path) const { return GameObject::Find(path); }

bool GameSession::Tap(const std::string& path) {
  GameObject* go = Find(path);
  if (go == nullptr) {
    LogError("tap: no active object at " + path);
    return false;
  }
  for (auto& c : go->components())
    if (auto* clickable = dynamic_cast<Clickable*>(c.get()); clickable != nullptr && !c->IsRemoved()) {
      // The first live Clickable decides the result; later ones are not tried even if it returns
      // false.
      return clickable->Click();
    }
  LogError("tap: nothing to press on " + path);
  return false;
}

bool GameSession::Touch(float x, float y) {
  if (!PlatformHooks::touch) {
    LogError("touch: no input layer");
    return false;
  }
  return PlatformHooks::touch(x, y);
}

bool GameSession::Drag(const std::string& fromPath, const std::string& toPath) {
  UI::UpdateLayout();
  auto middle = [this](const std::string& path, Vector2& out) {
    GameObject* go = Find(path);
    RectTransform* rt = go != nullptr ? go->GetComponent<RectTransform>() : nullptr;
    if (rt == nullptr) {
      LogError("drag: no active widget at " + path);
      return false;
    }
    const Rect r = rt->worldRect();
    out = UI::CanvasToScreen(go->GetComponentInParent<Canvas>(), {r.x + r.width / 2, r.y + r.height / 2});
    return true;
  };
  Vector2 from, to;
  // Both ends are resolved before the press, so a missing widget never leaves the pointer down.
  if (!middle(fromPath, from) || !middle(toPath, to)) return false;
  Input::PointerDown(from);
  StepFrames(1);
  for (float f : {0.33f, 0.67f, 1.0f}) {
    Input::PointerMove(from + (to - from) * f);
    StepFrames(1);
  }
  // No frame runs after the release; the caller must step to let per-frame code react.
  Input::PointerUp(to);
  return true;
}

bool GameSession::Key(const std::string& name) {
  if (!PlatformHooks::key) {
    LogError("key: no input layer");
    return false;
  }
  return PlatformHooks::key(name);
}

bool GameSession::Screenshot(const std::filesystem::path& png) {
  if (!PlatformHooks::screenshot) {
    LogError("screenshot: no drawing layer");
    return false;
  }
  return PlatformHooks::screenshot(png);
}

std::string GameSession::SceneName() const { return SceneManager::GetActiveScene().name(); }

void GameSession::Pause() { Engine::SendApplicationPause(true); }
void GameSession::Resume() { Engine::SendApplicationPause(false); }

}  // namespace gk
