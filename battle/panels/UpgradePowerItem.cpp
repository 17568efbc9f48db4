/*
 * Sells anvil levels for one weapon type. UpdateInfo must run before a tap or coin change is
 * judged, since it sets the costUpgrade that both compare with the coins.
 */
#include "battle/panels/UpgradePowerItem.h"
#include "state/events/EventKeys.h"

#include <algorithm>
#include <string>

#include "battle/panels/DialogUpgradePower.h"
#include "battle/panels/PanelKit.h"
#include "platform/ui/Graphic.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

int UpgradePowerItem::Level() const {
  const auto& levels = GameManager::levelUpgradeAnvil;
  // An unknown type counts as maxed, so it is never bought and never indexes levelUpgradeAnvil in
  // OnclickMySeft.
  if (typeItem < 0 || typeItem >= static_cast<int>(levels.size())) return kMaxLevel;
  return levels[static_cast<size_t>(typeItem)];
}

void UpgradePowerItem::UpdateInfo() {
  // The clamp keeps the index within costUp: level 2 costs 600, and level 4 shows 2400 though it
  // can't be bought.
  int level = std::clamp(Level(), 0, static_cast<int>(costUp.size()) - 1);
  costUpgrade = costUp[static_cast<size_t>(level)];
  if (gk::Text* t = textCost.Get()) t->text = std::to_string(costUpgrade);
  SetBuildItem();
}

void UpgradePowerItem::SetBuildItem() {
  panels::SetTappable(iconBuild.Get(), Level() <= kMaxLevel - 1 && GameManager::totalCoinStage >= costUpgrade);
}

void UpgradePowerItem::OnclickMySeft() {
  panels::ButtonSound();
  DialogUpgradePower* dialog = dialogUpgrade.Get();
  if (dialog == nullptr) return;
  if (!isComfirm) {
    dialog->CloseBuildAll();
    Select();
    return;
  }
  // A maxed weapon type is never bought, whatever the coins.
  bool bought = Level() < kMaxLevel && GameManager::totalCoinStage >= costUpgrade;
  if (bought) {
    GameManager::totalCoinStage -= costUpgrade;
    GameManager::levelUpgradeAnvil[static_cast<size_t>(typeItem)] += 1;
    // The coins were changed directly, so listeners learn of it only through this event.
    EventManager::TriggerEvent(EventKeys::kChangeCoin);
  }
  HideSelected();
  dialog->UpgradePower(typeItem, bought);
}

void UpgradePowerItem::OpenBoxHero() { panels::SetTappable(iconBuild.Get(), true); }
