/*
 * Rewards a won stage, records the progress and then presents the result. SetStar does the lasting
 * work in a fixed order: percents first, then payment, then stars and progress, because the
 * payment reads the old stars to recognise a first clear. Normal and hard mode keep separate stars
 * and have separate rewards. Start comes afterwards with the entrance, the missions and the
 * advertisement, and OnclickContinue leaves through the loading scene.
 */
#include "battle/results/SystemWin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattlePaths.h"
#include "battle/results/BattleAdsGateway.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"
#include "state/popups/NewFeature.h"
#include "state/popups/PopupTemplates.h"
#include "state/sound/AudioController.h"
#include "state/currency/CurrencyManager.h"

namespace {
constexpr int kLastStage = 83;
}

// Every stage starts with 1000 coins and 50 gems for its first clear; the loops then raise a few
// chosen stages to 10000 coins or 500 gems.
SystemWin::SystemWin() : bonusCoinFT(84, 1000), bonusGemFT(84, 50) {
  for (int s : {4, 32, 54}) bonusCoinFT[static_cast<size_t>(s)] = 10000;
  for (int s : {5, 39}) bonusGemFT[static_cast<size_t>(s)] = 500;
}

void SystemWin::SetStar(int stars, int _crrStage, gk::Transform* _pointParent) {
  crrStage = _crrStage;
  pointParent = _pointParent != nullptr ? _pointParent->gameObject() : nullptr;
  // Slot i is lit when i is below the star count, so two stars give lit, lit, unlit. Both sprites
  // must be present, or the slots stay as they are.
  for (size_t i = 0; i < imgStar.size() && i < 3; ++i)
    if (gk::Image* img = imgStar[i].Get())
      if (spriteStar.size() >= 2) img->sprite = spriteStar[static_cast<int>(i) < stars ? 0 : 1];
  CheckBtnDoubleCoin();
  // This has to run before any payment, since PayCoins and the gem sums read the percents. It adds
  // to the fields, so a second call would raise them again.
  CheckBonus();
  // A stage outside the tables gets no reward and changes no progress, but the win is still logged
  // below.
  if (crrStage <= kLastStage && ValidStage()) {
    const size_t s = static_cast<size_t>(crrStage);
    if (GameManager::key_modeStage != 0) {
      // The reward comes before the stars are stored. With the order reversed, key_starHard would
      // no longer be 0 and the first-clear bonus would never be paid.
      SetBonusStageHard();
      GameManager::key_OpenHard[s] -= 1;
      GameManager::key_starHard[s] = std::max(GameManager::key_starHard[s], stars);
    } else {
      SetBonusStage();
      // This also relies on the old star value, so it stands before the next line; a repeated win
      // announces nothing new.
      if (GameManager::key_star[s] == 0) CheckNewFeature();
      // A weaker repeat cannot lower the stored stars.
      GameManager::key_star[s] = std::max(GameManager::key_star[s], stars);
      // The current stage stops one past the last index, at 84, while key_stage keeps the highest
      // value reached.
      if (GameManager::stage <= kLastStage) GameManager::stage += 1;
      GameManager::key_stage = std::max(GameManager::key_stage, GameManager::stage);
    }
  }
  LogEventWin();
}

void SystemWin::CheckBtnDoubleCoin() {
  if (Talent(0, 1))
    if (gk::GameObject* b = btnDoubleCoin.Get()) b->SetActive(true);
}

void SystemWin::CheckBonus() {
  // The percents are summed, not multiplied: a VIP bonus of 10 with talents 3 and 5 makes 40
  // percent on coins. Talents 5 and 8 together make 60 percent on gems.
  percentCoin += VipCoinPercent();
  if (Talent(0, 3)) percentCoin += 20;
  if (Talent(0, 5)) {
    percentCoin += 10;
    percentGem += 10;
  }
  if (Talent(0, 8)) percentGem += 50;
}

void SystemWin::SetBonusStage() {
  RollClassMaterial();
  CheckBonusPiece();
  int coins = bonusCoin + gk::Random::Range(300, 800);
  const size_t s = static_cast<size_t>(crrStage);
  if (GameManager::key_star[s] == 0) {
    // The first-clear coins join the sum before PayCoins, so the percent covers them too: a roll
    // of 500 plus 1000 at 20 percent pays 1800.
    coins += bonusCoinFT[s];
    const int g = bonusGemFT[s];
    // Gems are truncated by themselves: 50 at 10 percent give 55, and 500 at 60 percent give 800.
    const int gems = g + static_cast<int>(std::trunc(static_cast<double>(percentGem) * g / 100.0));
    bonusGem = gems;
    CurrencyManager::AddGem(gems);
    CurrencyManager::Add(GameManager::totalBookSkills, 1);
    ShowRow(kRowGem);
    ShowRow(kRowBook);
    SetText(1, gems);
  }
  PayCoins(coins);
}

void SystemWin::SetBonusStageHard() {
  RollLevelUpMaterial();
  CheckBonusPiece();
  int coins = bonusCoin + gk::Random::Range(600, 1200);
  // Hard mode has its own first clear, even on a stage long won in normal mode. It adds a flat
  // 2000 coins, and 80 gems, which become 128 at 60 percent.
  if (GameManager::key_starHard[static_cast<size_t>(crrStage)] == 0) {
    coins += 2000;
    const int gems = 80 + static_cast<int>(std::trunc(static_cast<double>(percentGem) * 80 / 100.0));
    bonusGem = gems;
    CurrencyManager::AddGem(gems);
    CurrencyManager::Add(GameManager::totalPointTalent, 1);
    CurrencyManager::Add(GameManager::totalBookSkills, 1);
    ShowRow(kRowGem);
    ShowRow(kRowTalent);
    ShowRow(kRowBook);
    SetText(1, gems);
  }
  PayCoins(coins);
}

void SystemWin::CheckNewFeature() {
  // The cases are stage indexes counted from 0. A pop-up opens at once, while promotionFeature
  // only sets a flag; index 5 does both.
  switch (crrStage) {
    case 1: GameManager::promotionFeature[0] = 1; break;
    case 3: GameManager::promotionFeature[1] = 1; break;
    case 4: InstanceNewFeature(0); break;
    case 5:
      InstanceNewFeature(1);
      GameManager::promotionFeature[2] = 1;
      break;
    case 9: InstanceNewFeature(2); break;
    case 11: InstanceNewFeature(3); break;
    case 17: InstanceNewFeature(4); break;
    case 23: InstanceNewFeature(5); break;
    default: break;
  }
}

void SystemWin::InstanceNewFeature(int id) {
  if (id < 0 || id >= static_cast<int>(GameManager::newFeature.size())) return;
  if (GameManager::newFeature[static_cast<size_t>(id)] != 0) return;
  // The flag is stored before the pop-up is created, so each feature is announced at most once.
  GameManager::newFeature[static_cast<size_t>(id)] = 1;
  gk::GameObject* popup = gk::Instantiate(PopupTemplates::kNewFeature);
  if (popup == nullptr) return;  // logged by Instantiate
  if (auto* feature = popup->GetComponent<NewFeature>()) feature->CheckFeature(id);
  Setchild(popup);
}

void SystemWin::Setchild(gk::GameObject* child) {
  if (child == nullptr) return;
  gk::GameObject* parent = pointParent.Get();
  // Without a parent the pop-up is placed at the top level of the scene.
  child->transform().SetParent(parent != nullptr ? &parent->transform() : nullptr, false);
  child->transform().SetAsLastSibling();
  child->transform().localScale = {GameManager::aspectRatio, 1, 1};
  child->transform().localPosition = {0, 0, 0};
  if (auto* rect = child->GetComponent<gk::RectTransform>()) rect->SetAnchoredPosition({0, 0});
}

void SystemWin::Start() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundWin();
  gk::Ref<SystemWin> self(this);
  // The advertisement follows the slide, and the Ref guards against a dialog destroyed in the
  // meantime.
  Entrance(imgWin.Get(), kBannerY, [self] {
    if (SystemWin* w = self.Get()) w->ShowAds();
  });
  MissionWin();
}

void SystemWin::ShowAds() { EndOfBattleAds::ShowAds(showAdsCon.Get(), false); }

void SystemWin::LogEventWin() { GameManager::LogWin(crrStage % 12 + 1, crrStage / 12 + 1, GameManager::key_modeStage); }

void SystemWin::OnclickContinue() {
  if (GameManager::tutorial != 1) {
    // The map of the stage just played is kept for the next screen: stage 30 stores 2. A stage of
    // -1 is skipped, because -1 / 12 is 0 and would select the first map.
    if (crrStage != -1) GameManager::indexStage = crrStage / 12;
    GameManager::indexLoading = 1;
  } else {
    GameManager::indexLoading = 0;
  }
  gk::SceneManager::LoadScene(BattlePaths::kLoading);
}

void SystemWin::OnclickDoubleCoin() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  // Hiding the button first prevents a second request while the video is pending. The coins are
  // not paid here but in DoubleCoin, once the video has been watched.
  if (gk::GameObject* b = btnDoubleCoin.Get()) b->SetActive(false);
  BattleAdsGateway::ShowAdsDoubleCoin(&transform(), this);
}
