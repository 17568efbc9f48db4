/*
 * Pays the repeatable rewards of a raided stage: a material roll, a piece roll and coins. Unlike
 * the victory dialog it writes no stars or progress and has no first-clear bonus. SetStar pays at
 * once, and Start follows with sound, entrance and missions.
 */
#include "battle/results/SystemWinRaid.h"

#include "battle/results/BattleAdsGateway.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "state/GameManager.h"
#include "state/sound/AudioController.h"

void SystemWinRaid::SetStar(int _crrStage) {
  crrStage = _crrStage;
  CheckBtnDoubleCoin();
  // The percents must be ready before the payment below reads them.
  CheckBonus();
  if (!ValidStage()) return;
  if (GameManager::key_modeStage != 0) {
    SetBonusStageHard();
  } else {
    SetBonusStage();
  }
}

// The raid's own talents: the double coin comes with (0, 3) and the coin percent with (0, 1).
void SystemWinRaid::CheckBtnDoubleCoin() {
  if (Talent(0, 3))
    if (gk::GameObject* b = btnDoubleCoin.Get()) b->SetActive(true);
}

void SystemWinRaid::CheckBonus() {
  // A VIP bonus of 10 with talents 1 and 5 adds up to 30 percent on coins.
  percentCoin += VipCoinPercent();
  if (Talent(0, 1)) percentCoin += 10;
  if (Talent(0, 5)) {
    percentCoin += 10;
    percentGem += 10;
  }
  if (Talent(0, 8)) percentGem += 100;
}

void SystemWinRaid::SetBonusStage() {
  RollClassMaterial();
  CheckBonusPiece();
  // A roll of 600 at 30 percent pays 780, provided bonusCoin was still 0.
  PayCoins(bonusCoin + gk::Random::Range(300, 800));
}

void SystemWinRaid::SetBonusStageHard() {
  RollLevelUpMaterial();
  CheckBonusPiece();
  PayCoins(bonusCoin + gk::Random::Range(500, 1200));
}

void SystemWinRaid::Start() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundWin();
  // No follow-up is passed, so no advertisement comes after the banner.
  Entrance(imgWin.Get(), kBannerY, nullptr);
  MissionWin();
}

// The dialog only removes itself and loads no scene, so the player stays where the raid was
// started.
void SystemWinRaid::OnclickContinue() { gk::Destroy(gameObject()); }

void SystemWinRaid::OnclickDoubleCoin() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  if (gk::GameObject* b = btnDoubleCoin.Get()) b->SetActive(false);
  BattleAdsGateway::ShowAdsDoubleCoinRaid(&transform(), this);
}
