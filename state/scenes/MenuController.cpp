/*
 * Runs the title screen and the start-up work behind it. Awake starts the ads, analytics and
 * social services; Start sets the frame rate and version line, prepares the data once, checks the
 * language and sets the label pulsing. The buttons hand over to TitleStartup or open the settings
 * board. Two statics outlive a single title: startupDone guards the data work, and shown_ lets
 * other code find the live title through Shown.
 */
#include "state/scenes/MenuController.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "state/sound/AudioController.h"
#include "state/GameManager.h"
#include "state/settings/SettingsTemplates.h"
#include "state/settings/SystemSetting.h"
#include "state/ui/UiKit.h"
#include "state/scenes/TitleStartup.h"

bool MenuController::startupDone = false;

namespace {
// A reset of the engine is a new start of the process for the title: its start-up runs again.
[[maybe_unused]] const bool kResetHooked = (gk::Engine::AddResetListener([] { MenuController::startupDone = false; }), true);
}  // namespace

// The tests run from left to right, so gameObject() is asked only of a component that still exists
// and is not removed.
MenuController* MenuController::Shown() {
  MenuController* m = shown_.Get();
  if (m == nullptr || m->IsRemoved() || m->gameObject()->IsDestroying() || !m->gameObject()->activeInHierarchy())
    return nullptr;
  return m;
}

void MenuController::Awake() {
  shown_ = this;
  gk::Ads& ads = gk::Services::Ads();
  if (!ads.IsInitialized()) ads.Init(gk::Settings::Get("adsAppKey"));
  // The callback captures nothing and writes only a static, so it may run after this title is
  // gone. Until it does, isAvailableAnalytics keeps its earlier value.
  gk::Services::Analytics().CheckDependencies([](bool available) {
    GameManager::isAvailableAnalytics = available;
    if (!available) {
      gk::LogError("Could not resolve all analytics dependencies: unavailable");
      gk::LogError("Fail");
    }
  });
  gk::SocialAccount& social = gk::Services::Social();
  // On a later visit to the title the service is already up; it is then only activated and gets no
  // second pair of callbacks.
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    // The hide callback gives back the time scale that was in force when the service covered the
    // game, not always 1 (a paused battle must stay paused).
    auto saved = std::make_shared<float>(1.0f);
    social.Init(
        [] {
          gk::SocialAccount& s = gk::Services::Social();
          if (s.IsInitialized()) s.ActivateApp();
          else gk::LogWarning("Failed to initialise the social-network service");
        },
        [saved](bool isGameShown) {
          // The callback shares ownership of `saved`, as it runs after Awake has returned. A game
          // at scale 0 when hidden saves 0 and gets 0 back; one at 1 goes to 0 and returns to 1.
          if (!isGameShown) {
            *saved = gk::Time::timeScale;
            gk::Time::timeScale = 0;
          } else {
            gk::Time::timeScale = *saved;
          }
        });
  }
}

void MenuController::Start() {
  gk::Application::targetFrameRate = 60;
  if (textVersion != nullptr) {
    // Kept as a term with its suffix, so the line follows a language switch on the settings board.
    auto* term = textVersion->gameObject()->GetComponent<TermText>();
    // An existing term component is reused so that the label does not end up with two.
    if (term == nullptr) term = textVersion->gameObject()->AddComponent<TermText>();
    term->suffix = ": <color=#0EFF00>" + gk::Services::App().Version() + "</color>";
    term->SetTerm("UIText/UI_Version");
  }
  if (!startupDone) {
    startupDone = true;
    TitleStartup::CopyCsvRows();
    TitleStartup::CreateDefaultRecords();
  }
  // Outside the once-only block, so the language is checked each time a title starts.
  CheckLanguage();
  PulseTapToPlay(TapToPlay);
}

void MenuController::CheckLanguage() { TitleStartup::CheckLanguage(); }

void MenuController::OnclickStart() { TitleStartup::StartRouting(true); }

void MenuController::OnclickSetting() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  gk::GameObject* board = gk::Instantiate(SettingsTemplates::kSystemSetting);
  if (board == nullptr) return;
  if (auto* setting = board->GetComponent<SystemSetting>()) setting->SetParam(pointParent, nullptr);
  Setchild(board);
}

void MenuController::Setchild(gk::GameObject* popup) {
  UiKit::PlaceOverlay(popup, pointParent);
}

void PulseTapToPlay(gk::Transform* label) {
  if (label == nullptr) return;
  // The swing begins at the label's current scale: one built at 0.85 moves between 0.85 and 1,
  // while one already at 1 would not visibly move.
  gk::DOScale(*label, 1.0f, 0.5f).SetEase(gk::Ease::Linear).SetLoops(-1, gk::LoopType::Yoyo);
}
