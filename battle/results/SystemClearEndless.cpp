/*
 * Turns a number of endless waves into gems and medals and plays the result's entrance. SetWave
 * does all the paying, through SetBonus and CheckBonus, so every call pays again and one dialog
 * should get one call. Start adds only sound, movement and the advertisement, and leaves the
 * balances alone.
 */
#include "battle/results/SystemClearEndless.h"

#include <algorithm>
#include <string>

#include "battle/BattlePaths.h"
#include "battle/results/BattleAdsGateway.h"
#include "battle/results/StageRewardDialog.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/sound/AudioController.h"
#include "state/currency/CurrencyManager.h"

void SystemClearEndless::SetWave(int _wave) {
  wave = _wave;
  // Only a higher wave replaces the best one; a raid passes the best wave itself and so leaves it
  // unchanged.
  GameManager::key_endless = std::max(GameManager::key_endless, _wave);
  if (gk::Text* t = textWave.Get()) t->text = std::to_string(wave);
  SetBonus();
}

void SystemClearEndless::SetBonus() {
  bonusGem = wave;
  bonusMedal = wave;
  CheckBonus();
}

void SystemClearEndless::CheckBonus() {
  // Integer division drops the fraction: 25 waves give 27 gems with this talent, and fewer than 10
  // gain nothing.
  if (DataController::CheckUnlockTalentInfo(0, 4) == 1) bonusGem += bonusGem / 10;
  if (DataController::CheckUnlockTalentInfo(0, 7) == 1) bonusMedal += bonusMedal / 10;
  CurrencyManager::AddGem(bonusGem);
  CurrencyManager::Add(GameManager::totalMedal, bonusMedal);
  const int amounts[2] = {bonusGem, bonusMedal};
  for (size_t i = 0; i < textBonus.size() && i < 2; ++i)
    if (gk::Text* t = textBonus[i].Get()) t->text = TimesText(amounts[i]);
}

void SystemClearEndless::Start() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundWin();
  // With no follow-up passed, the advertisement call below does not wait for the slide.
  SlideBanner(imgClear.Get(), StageRewardDialog::kBannerY, this, nullptr);
  TurnLight(light.Get(), this);
  EndOfBattleAds::ShowAds(showAdsCon.Get(), false);
}

void SystemClearEndless::OnclickContinue() {
  GameManager::indexLoading = 0;
  gk::SceneManager::LoadScene(BattlePaths::kLoading);
}

void SystemClearEndless::OnclickClose() { gk::Destroy(gameObject()); }
