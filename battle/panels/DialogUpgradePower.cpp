/*
 * Shows the four anvil power buttons and turns a confirmed choice into a power upgrade in the
 * battle. Awake makes the buttons if UIUpgrade is unset; each opening clears old selections and
 * refreshes every item before placing the dialog. Taps go to the item at the same index, and
 * UpgradePower ends by hiding the dialog.
 */
#include "battle/panels/DialogUpgradePower.h"

#include <string>

#include "battle/panels/PanelKit.h"
#include "battle/panels/UpgradePowerItem.h"
#include "battle/placement/Placement.h"
#include "battle/scene/UIGamePlayController.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "state/ui/UiKit.h"

void DialogUpgradePower::Awake() {
  if (!UIUpgrade) {
    gk::GameObject* self = gameObject();
    UIUpgrade = self;
    gk::Ref<DialogUpgradePower> ref(this);
    // The centres are -172.5, -57.5, 57.5 and 172.5: buttons 105 wide with gaps of 10, centred on
    // the dialog.
    for (int i = 0; i < 4; ++i) {
      gk::GameObject* go = UiKit::Node(self, "Power" + std::to_string(i), {-172.5f + 115.0f * i, 0}, {105, 130});
      gk::Button* icon = UiKit::ImageButton(go, "Icon", "UIGamePlay/icon_power_" + std::to_string(i), {0, 12}, {96, 96},
                                            [ref, i] { if (DialogUpgradePower* d = ref.Get()) d->OnclickUpgradePower(i); });
      const panels::ItemFace face = panels::MakeItemFace(go, nullptr, false);
      auto* item = go->AddComponent<UpgradePowerItem>();
      // The weapon type equals the item's place in upgradeItemAll, so the order of creation must
      // stay.
      item->typeItem = i;
      item->iconBuild = icon->gameObject()->GetComponent<gk::Image>();
      item->selected = face.selected;
      item->textCost = face.cost;
      item->dialogUpgrade = ref;
      upgradeItemAll.emplace_back(item);
    }
  }
  panels::MoveToWorldCanvas(gameObject());
}

void DialogUpgradePower::ShowUITypeUpgrade(gk::Vector3 position) {
  gameObject()->SetActive(true);
  panels::SetShown(UIUpgrade, true);
  CloseBuildAll();
  for (auto& item : upgradeItemAll)
    if (UpgradePowerItem* u = item.Get()) u->UpdateInfo();
  // The limit is a fixed 2.9 columns times the aspect ratio, since this row does not shrink with
  // unlocks.
  transform().SetPosition(panels::PanelPosition(position, 2.9f * GameManager::aspectRatio));
}

void DialogUpgradePower::HideUITypeUpgrade() {
  CloseBuildAll();
  gameObject()->SetActive(false);
}

void DialogUpgradePower::OnclickUpgradePower(int i) {
  if (i < 0 || i >= static_cast<int>(upgradeItemAll.size())) return;
  if (UpgradePowerItem* u = upgradeItemAll[static_cast<size_t>(i)].Get()) u->OnclickMySeft();
}

void DialogUpgradePower::CloseBuildAll() {
  for (auto& item : upgradeItemAll)
    if (UpgradePowerItem* u = item.Get()) u->HideSelected();
}

// Unconfirmed calls spend nothing and just close the power panels. The dialog is hidden in both
// cases, even when no battle controller is found.
void DialogUpgradePower::UpgradePower(int typeWeapon, bool isConfirm) {
  if (UIGamePlayController* battle = panels::Battle(UIGamePlay)) {
    if (isConfirm)
      battle->UpradePower(typeWeapon);
    else
      placement::ClosePowerPanels(*battle);
  }
  HideUITypeUpgrade();
}
