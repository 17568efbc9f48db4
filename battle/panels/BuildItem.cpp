/*
 * Drives a build button that needs two taps. SetUp gives it a form and a price, and enabling or a
 * change of coins refreshes the price text and the tappable state. The first tap asks the dialog
 * for a preview and selects the button; the second checks coins and placement, pays, and has the
 * dialog build.
 */
#include "battle/panels/BuildItem.h"

#include <string>

#include "battle/panels/DialogBuild.h"
#include "battle/panels/DialogInfo.h"
#include "battle/panels/PanelKit.h"
#include "platform/ui/Graphic.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/HeroInfo.h"

void BuildItem::SetUp(int build, int item, int cost) {
  typeBuild = build;
  typeItem = item;
  isHero = build == 1;
  costBuild = cost;
  crrCostBuild = cost;
  // OnEnable can run before SetUp; until this is set, SetBuildItem does not take the empty record
  // for a locked form.
  ready_ = true;
  const auto [c, k, t] = Form(build, item);
  heroInfo = DataController::GetInfoHeroByType(c, k, t);
  SetTextCost();
  SetBuildItem();
}

// Named hero 3 gives {5, 3, 2}, defence family 3 gives {3, 4, 1} and soldier family 3 gives {3, 0,
// 0}.
std::array<int, 3> BuildItem::Form(int typeBuild, int typeItem) {
  switch (typeBuild) {
    case 1: return {5, typeItem, 2};
    case 2: return {typeItem, 4, 1};
    default: return {typeItem, 0, 0};
  }
}

int BuildItem::Price() const { return panels::ShownPrice(crrCostBuild); }

void BuildItem::Start() { SetTextCost(); }

void BuildItem::OnEnable() {
  SetTextCost();
  SetBuildItem();
  PanelItem::OnEnable();
}

void BuildItem::CoinsChanged() {
  SetBuildItem();
  SetTextCost();
}

void BuildItem::SetTextCost() {
  // Only the shown price is overwritten; crrCostBuild keeps the price from SetUp, so a passing
  // price of 0 leaves no trace.
  costBuild = Price();
  if (gk::Text* t = textCost.Get()) t->text = std::to_string(costBuild);
}

void BuildItem::SetBuildItem() {
  if (!ready_) return;  // not given its form yet
  if (!ShowAvailable(heroInfo != nullptr && heroInfo->isUnlock != 0)) return;
  // Must come before the coin test, which would make the button tappable again.
  if (isHero && isHeroBuilding) {
    panels::SetTappable(iconBuild.Get(), false);
    return;
  }
  panels::SetTappable(iconBuild.Get(), GameManager::totalCoinStage >= Price());
}

void BuildItem::OnclickMySeft() {
  panels::ButtonSound();
  DialogBuild* dialog = dialogBuild.Get();
  if (dialog == nullptr) return;
  if (!isComfirm) {
    dialog->CloseBuildAll();
    dialog->BuildIconHero(typeItem, typeBuild);
    if (!dialogInfo) dialogInfo = dialog->Info();
    if (DialogInfo* info = dialogInfo.Get()) info->ShowInformation(heroInfo, dialog->GetPosHero());
    Select();
    return;
  }
  int price = Price();
  // Coins and placement are checked at the second tap, as both may have changed since the first.
  // On refusal the dialog is still called, with false, and nothing is paid.
  if (GameManager::totalCoinStage < price || !dialog->CanBuild(typeItem, typeBuild)) {
    dialog->BuildHero(typeItem, typeBuild, false);
  } else {
    panels::Pay(price);
    dialog->BuildHero(typeItem, typeBuild, true);
    if (isHero) {
      isHeroBuilding = true;
      panels::SetTappable(iconBuild.Get(), false);
    }
    SetTextCost();
  }
  HideSelected();
}

void BuildItem::OpenBoxHero() {
  isHeroBuilding = false;
  panels::SetTappable(iconBuild.Get(), true);
}
