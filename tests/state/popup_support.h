/*
 * Builds a fresh pop-up scene around each test and takes it down again. SetUp first empties the
 * engine and the global state, then installs the replacements for prefs, services and sound, and
 * only then builds the canvas, the pop-up point and the audio object. Tests hang pop-ups under
 * Point() and read the result through the static helpers, which leave out objects already being
 * destroyed.
 */
#pragma once
// Shared by the pop-up and settings tests: a clean engine with the state templates registered, an
// overlay canvas with a point for pop-ups, the sound service, test doubles of the platform
// services and English terms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/services/Services.h"
#include "platform/services/TestServices.h"
#include "platform/store/PrefsStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UI.h"
#include "state/sound/AudioController.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"
#include "state/popups/Notification.h"
#include "state/StateTemplates.h"
#include "state/settings/SystemSetting.h"
#include "state/ui/UiKit.h"

namespace popuptest {

class PopupTest : public ::testing::Test {
 protected:
  // The order matters: old objects and tweens go before the game state is reset, and the template
  // table is emptied before it is filled again, so nothing left by an earlier test is used while
  // the canvas is built.
  void SetUp() override {
    gk::SetLogToStderr(false);
    gk::Engine::Reset();
    gk::Tweens::KillAll();
    ResetGameState();
    gk::Time::timeScale = 1;
    gk::SetPrefs(std::make_unique<gk::MemoryPrefsStore>());
    gk::Localization::Clear();
    gk::Localization::SetCurrentLanguage("English");
    services = gk::Services::InstallTestDoubles();
    gk::Audio::UseSilent();
    gk::SpriteCatalogue::Install();
    gk::Templates::Clear();
    GiftCodes::Unload();
    StateTemplates::Register();
    canvas = UiKit::Canvas("Canvas");
    point = UiKit::Stretch(canvas, "PointParent");
    gk::GameObject* audioObject = gk::GameObject::Create("AudioController");
    {
      gk::BuildScope scope;
      audio = audioObject->AddComponent<AudioController>();
      audio->LoadShippedClips();
    }
  }
  // Undoes SetUp, with the objects going first while the prefs and service doubles they may use
  // are still installed. Logging to stderr returns last, which keeps the teardown itself quiet.
  void TearDown() override {
    gk::Engine::Reset();
    gk::Tweens::KillAll();
    ResetGameState();
    gk::Time::timeScale = 1;
    gk::Localization::Clear();
    gk::Templates::Clear();
    GiftCodes::Unload();
    gk::SetPrefs(nullptr);
    gk::Services::UseDesktop();
    gk::SetLogToStderr(true);
  }

  gk::Transform* Point() { return &point->transform(); }

  // The text of the toast on screen, or "" when there is none.
  static std::string ToastText() {
    gk::GameObject* toast = GameManager::Noti.Get();
    // A toast that is dying or hidden counts as none, though GameManager may still refer to it.
    if (toast == nullptr || toast->IsDestroying() || !toast->activeInHierarchy()) return {};
    auto* n = toast->GetComponent<Notification>();
    return n != nullptr && n->textNotifice.Get() != nullptr ? n->textNotifice->text : std::string();
  }
  static std::string Term(const std::string& key) { return gk::Localization::Get(key); }

  // Live (not dying) children of `parent` named `name`.
  static int ChildrenNamed(gk::Transform* parent, const std::string& name) {
    int n = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
      gk::GameObject* c = parent->GetChild(i)->gameObject();
      // A destroyed object stays in its parent's child list until the frame ends, so it has to be
      // left out here.
      n += c->name == name && !c->IsDestroying() ? 1 : 0;
    }
    return n;
  }
  // Looks only at the roots of the active scene, not at deeper objects.
  static int RootsNamed(const std::string& name) {
    int n = 0;
    for (gk::GameObject* r : gk::SceneManager::GetActiveScene().GetRootGameObjects())
      n += r->name == name && !r->IsDestroying() ? 1 : 0;
    return n;
  }
  // Gives "" both for a missing image and for an image without a sprite, so tests can compare
  // paths without null checks.
  static std::string SpritePath(const gk::Image* img) {
    return img != nullptr && img->sprite != nullptr ? img->sprite->path : std::string();
  }

  gk::TestServiceSet services{};
  // These pointers are not owned here; they dangle once TearDown resets the engine.
  gk::GameObject* canvas = nullptr;
  gk::GameObject* point = nullptr;
  AudioController* audio = nullptr;
};

}  // namespace popuptest
