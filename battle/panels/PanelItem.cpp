/*
 * Keeps a button's two-tap state and its coin listener in step with whether it is selected,
 * enabled and available.
 */
#include "battle/panels/PanelItem.h"

#include "battle/panels/PanelKit.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"

void PanelItem::OnEnable() {
  // The flag keeps a repeated enable from registering twice, so one removal in OnDisable is
  // enough.
  if (!listening_) EventManager::RegisterListener(EventKeys::kChangeCoin, this, &PanelItem::ChangeCoin);
  listening_ = true;
}

void PanelItem::OnDisable() {
  if (listening_) EventManager::RemoveListener(EventKeys::kChangeCoin, this, &PanelItem::ChangeCoin);
  listening_ = false;
}

void PanelItem::Select() {
  panels::SetShown(selected, true);
  isComfirm = true;
}

bool PanelItem::ShowAvailable(bool available) {
  panels::SetShown(bgCost, available);
  panels::SetShown(locked, !available);
  // Just the locked case is handled: an available item is neither reactivated nor made tappable
  // here, which is left to the caller.
  if (!available) {
    panels::SetTappable(iconBuild.Get(), false);
    gameObject()->SetActive(false);
  }
  return available;
}

void PanelItem::HideSelected() {
  panels::SetShown(selected, false);
  isComfirm = false;
}
