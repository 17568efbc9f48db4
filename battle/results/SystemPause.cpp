/*
 * Flips the sound and music flags in GameManager and shows their state on the two buttons. The
 * flags are the only state, so the looks are always drawn from them, at the start, on every enable
 * and after each click.
 */
#include "battle/results/SystemPause.h"

#include "state/GameManager.h"
#include "state/sound/AudioController.h"

namespace {

// Exactly one look of a pair is active: entry 0 when on, entry 1 when off. Further entries are
// ignored.
void ShowSwitch(const std::vector<gk::Ref<gk::GameObject>>& looks, bool on) {
  for (size_t i = 0; i < looks.size() && i < 2; ++i)
    if (gk::GameObject* go = looks[i].Get()) go->SetActive((i == 0) == on);
}

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

}  // namespace

void SystemPause::Start() { SetMusicSound(); }
void SystemPause::OnEnable() { SetMusicSound(); }

void SystemPause::SetMusicSound() {
  SetMusic();
  SetSound();
}

void SystemPause::SetMusic() { ShowSwitch(imageBtnMusic, GameManager::key_music != 0); }
void SystemPause::SetSound() { ShowSwitch(imageBtnSound, GameManager::key_sound != 0); }

void SystemPause::OnclickBtnSound() {
  Click();  // before the change: heard only when sound was on
  // Any value other than 0 counts as on and turns to 0.
  GameManager::key_sound = GameManager::key_sound != 0 ? 0 : 1;
  SetSound();
}

void SystemPause::OnclickBtnMusic() {
  Click();
  GameManager::key_music = GameManager::key_music != 0 ? 0 : 1;
  SetMusic();
}
