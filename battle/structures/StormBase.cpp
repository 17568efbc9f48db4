/*
 * Sells storms for the stage's coins. Start settles the price and announces the button with
 * kStormBase; while the component is enabled, coin changes refresh whether the icon can be tapped.
 * A purchase takes the coins, sends kChangeCoin and then kShowStorm, and closes the panel.
 */
#include "battle/structures/StormBase.h"
#include "state/events/EventKeys.h"

#include <string>

#include "battle/panels/PanelKit.h"
#include "battle/structures/Structures.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

void StormBase::Start() {
  if (gk::Canvas* c = canvas.Get()) c->worldCamera = structures::CachedMainCamera(MainCamera);
  // Overrides the price from the template's row, and must come before the label and the icon are
  // set from it.
  if (type == 1) costBuild = 0;
  SetTextCost();
  SetBuildItem();
  EventManager::TriggerEvent(EventKeys::kStormBase, this);
}

void StormBase::OnEnable() { EventManager::RegisterListener(EventKeys::kChangeCoin, this, &StormBase::ChangeCoin); }
void StormBase::OnDisable() { EventManager::RemoveListener(EventKeys::kChangeCoin, this, &StormBase::ChangeCoin); }

void StormBase::ChangeCoin(const EventParam&) { SetBuildItem(); }

void StormBase::ClickStormBase() {
  isOpen = true;
  if (gk::GameObject* panel = uiStorm.Get()) panel->SetActive(true);
  SetBuildItem();
}

void StormBase::ClickStormBaseOut() {
  isOpen = false;
  // Closing forgets the first tap, so a reopened panel asks for both taps again.
  isComfirm = false;
  if (gk::GameObject* s = selected.Get()) s->SetActive(false);
  if (gk::GameObject* panel = uiStorm.Get()) panel->SetActive(false);
}

void StormBase::SetBuildItem() {
  panels::SetTappable(icon.Get(), GameManager::totalCoinStage >= costBuild);
}

void StormBase::SetTextCost() {
  if (gk::Text* t = textCost.Get()) t->text = std::to_string(costBuild);
}

void StormBase::OnclickSkill() {
  panels::ButtonSound();
  if (!isComfirm) {
    isComfirm = true;
    if (gk::GameObject* s = selected.Get()) s->SetActive(true);
    return;
  }
  // Checked again because coins can drop between the two taps. With 1200 coins a type-1 button
  // first takes 0, then 1000, and the 200 left no longer cover the price.
  if (GameManager::totalCoinStage >= costBuild) {
    GameManager::totalCoinStage -= costBuild;
    EventManager::TriggerEvent(EventKeys::kChangeCoin);
    EventManager::TriggerEvent(EventKeys::kShowStorm);
    if (type == 1) {
      costBuild = kLaterPrice;
      SetTextCost();
    }
  }
  ClickStormBaseOut();
  // The price may have risen after kChangeCoin went out, so the icon is judged once more against
  // the new one.
  SetBuildItem();
}
