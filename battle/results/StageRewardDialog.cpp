/*
 * Rolls, pays and shows the rewards that the stage result dialogs share, and holds the banner and
 * light tweens that other result screens also use. The dialogs first set crrStage and the
 * percents, then check ValidStage, because the rolls index their tables by crrStage. Each roll
 * that succeeds opens its row and adds straight to the balances, so nothing is left to collect
 * later. PayCoins leaves the paid sum in bonusCoin, and DoubleCoin relies on that field when it
 * pays the same sum again.
 */
#include "battle/results/StageRewardDialog.h"
#include "state/events/EventKeys.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/results/ResultPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"
#include "state/records/VipInfo.h"
#include "state/currency/CurrencyManager.h"

std::string TimesText(int amount) { return "x" + std::to_string(amount); }

void TurnLight(gk::GameObject* light, const gk::Object* owner) {
  if (light == nullptr) return;
  // FastBeyond360 makes the tween travel the whole way round; a shortest-path rotation to -359
  // would move only one degree. The loop has no end, so SetLink ties its life to the owner.
  gk::DOLocalRotate(light->transform(), {0, 0, -359}, StageRewardDialog::kLightSeconds, gk::RotateMode::FastBeyond360)
      .SetEase(gk::Ease::Linear)
      .SetLoops(-1, gk::LoopType::Restart)
      .SetLink(owner);
}

// Without a banner or its rect transform there is nothing to animate, so `then` runs at once and
// the caller's next step is not lost. Otherwise it runs when the slide completes, 0.25 seconds
// later. An empty `then` is allowed in both cases.
void SlideBanner(gk::GameObject* banner, float y, const gk::Object* owner, std::function<void()> then) {
  gk::RectTransform* rect = banner != nullptr ? banner->GetComponent<gk::RectTransform>() : nullptr;
  if (rect == nullptr) {
    if (then) then();
    return;
  }
  gk::DOAnchorPosY(rect, y, StageRewardDialog::kBannerSeconds)
      .SetEase(gk::Ease::OutSine)
      .SetLink(owner)
      .OnComplete([then] {
        if (then) then();
      });
}

bool StageRewardDialog::ValidStage() const {
  // The range comes from idBonusMaterial, which RollClassMaterial indexes with no check of its
  // own. A stage of -1 fails here too.
  if (crrStage >= 0 && crrStage < static_cast<int>(GameManager::idBonusMaterial.size())) return true;
  gk::LogError("Results: stage index " + std::to_string(crrStage) + " is outside the stage tables; no reward");
  return false;
}

bool StageRewardDialog::Talent(int tree, int id) { return DataController::CheckUnlockTalentInfo(tree, id) == 1; }

float StageRewardDialog::VipCoinPercent() {
  auto vip = DataController::GetInfoVip();
  int level = vip ? vip->levelVIP : 0;
  // Levels start at 1 but rows at 0, so level 3 reads row 2. A level beyond the table, or a row
  // with fewer than three columns, gives no bonus.
  if (level <= 0 || level > static_cast<int>(GameManager::dataPrivilegesVIP.size())) return 0;
  const auto& row = GameManager::dataPrivilegesVIP[static_cast<size_t>(level - 1)];
  return row.size() > 2 ? static_cast<float>(row[2]) : 0;
}

void StageRewardDialog::ShowRow(int row) {
  if (row < 0 || row >= static_cast<int>(bonusCoinGem.size())) return;
  if (gk::GameObject* go = bonusCoinGem[static_cast<size_t>(row)].Get()) go->SetActive(true);
  std::vector<gk::RectTransform*> shown;
  // The active state of the row objects is the only record of what is shown, so every call lays
  // out all open rows again and the order of the calls doesn't matter.
  for (auto& ref : bonusCoinGem)
    if (gk::GameObject* go = ref.Get(); go != nullptr && go->activeSelf())
      if (auto* rect = go->GetComponent<gk::RectTransform>()) shown.push_back(rect);
  // The row centres are spread evenly around zero: two rows stand at -75 and 75, three at -150, 0
  // and 150. Only x changes; each row keeps its own y.
  float x = -kRowStep * static_cast<float>(shown.size() - 1) / 2;
  for (gk::RectTransform* rect : shown) {
    rect->SetAnchoredPosition({x, rect->anchoredPosition.y});
    x += kRowStep;
  }
}

void StageRewardDialog::SetText(int index, int amount) {
  if (index < 0 || index >= static_cast<int>(textCoinGem.size())) return;
  if (gk::Text* t = textCoinGem[static_cast<size_t>(index)].Get()) t->text = TimesText(amount);
}

void StageRewardDialog::RollClassMaterial() {
  // A draw of 70 or more ends the roll with no row, no payment and no mission event.
  if (gk::Random::Range(0.0f, 100.0f) >= 70) return;
  int m = GameManager::idBonusMaterial[static_cast<size_t>(crrStage)];
  ShowRow(kRowMaterial);
  // The same id picks the icon and the slot that is paid. An id without an icon leaves the picture
  // as it was, but the payment call is still made.
  if (gk::Image* img = imgMaterial.Get())
    if (m >= 0 && m < static_cast<int>(spriteMaterial.size())) img->sprite = spriteMaterial[static_cast<size_t>(m)];
  CurrencyManager::AddAt(GameManager::materialClass, m, 1);
  MisssionCollectMaterial();
}

void StageRewardDialog::RollLevelUpMaterial() {
  if (gk::Random::Range(0.0f, 100.0f) >= 35) return;
  // Integer division by the 12 stages of a map: stage 30 gives map 2, which selects both the icon
  // name and the material slot.
  const int map = crrStage / 12;
  ShowRow(kRowMaterial);
  if (gk::Image* img = imgMaterial.Get()) img->SetSprite(ResultPaths::kMaterialLevelUpPrefix + std::to_string(map));
  CurrencyManager::AddAt(GameManager::materialLevelUp, map, 1);
  MisssionCollectMaterial();
}

void StageRewardDialog::CheckBonusPiece() {
  // Six stages share one base chance, so stage 13 reads entry 2. Each mode step adds 10 points: a
  // base of 20 becomes 40 in mode 2. A group beyond the table starts from 0, so in mode 0 it drops
  // nothing.
  const size_t group = static_cast<size_t>(crrStage / 6);
  float chance = group < GameManager::percentRandomPiece.size() ? GameManager::percentRandomPiece[group] : 0;
  chance += 10.0f * static_cast<float>(GameManager::key_modeStage);
  if (gk::Random::Range(0.0f, 100.0f) >= chance) return;
  // The stage wraps around the piece list, so the list may be shorter than the number of stages,
  // but it must not be empty.
  int p = GameManager::idBonusPieceEquipment[static_cast<size_t>(crrStage) % GameManager::idBonusPieceEquipment.size()];
  ShowRow(kRowPiece);
  if (gk::Image* img = imgPieceEquipment.Get())
    if (p >= 0 && p < static_cast<int>(GameManager::NameGodItemFollowId.size()))
      img->SetSprite(ResultPaths::kItemPrefix + GameManager::NameGodItemFollowId[static_cast<size_t>(p)]);
  CurrencyManager::AddAt(GameManager::pieceEquipment, p, 1);
}

void StageRewardDialog::PayCoins(int coins) {
  // The percent applies to the whole sum passed in and its fraction is dropped: 555 coins at 10
  // percent earn 55 more, 610 in all. percentCoin must therefore be complete before this call.
  coins += static_cast<int>(std::trunc(static_cast<double>(percentCoin) * coins / 100.0));
  bonusCoin = coins;
  ShowRow(kRowCoin);
  SetText(0, coins);
  CurrencyManager::AddCoin(coins);
}

void StageRewardDialog::DoubleCoin() {
  // The flag is set before the payment, so a second video callback on the same dialog pays
  // nothing.
  if (doubled_) return;
  doubled_ = true;
  // bonusCoin already contains the percent, so it is added as it stands. After a payment of 610
  // the balance gains another 610 and the row reads x1220.
  CurrencyManager::AddCoin(bonusCoin);
  SetText(0, 2 * bonusCoin);
}

void StageRewardDialog::MisssionCollectMaterial() {
  // One collected material counts once for each of the mission ids 0 to 3, whichever material it
  // was.
  for (int id = 0; id < 4; ++id) EventManager::TriggerEvent(EventKeys::kMissionCollectMaterial, id, 1);
}

void StageRewardDialog::MissionWin() {
  EventManager::TriggerEvent(EventKeys::kMissionSystem, SystemMissionId::kStagesWon, 1);
  EventManager::TriggerEvent(EventKeys::kMissionDaily, DailyMissionId::kStagesWon, 1);
  EventManager::TriggerEvent(EventKeys::kMissionPub, PubMissionId::kStagesWon, 1);
  EventManager::TriggerEvent(EventKeys::kMissionBattlePass, PassMissionId::kStagesWon10, 1);
  EventManager::TriggerEvent(EventKeys::kMissionBattlePass, PassMissionId::kStagesWon100, 1);
}

void StageRewardDialog::Entrance(gk::GameObject* banner, float bannerY, std::function<void()> then) {
  // Banner and light start together; `then` waits for the banner alone, since the light never
  // finishes.
  SlideBanner(banner, bannerY, this, std::move(then));
  TurnLight(light.Get(), this);
}
