/*
 * Shows the gift's price and collect button and starts the purchase; the grant arrives later
 * through Refresh, which updates this button and the hub's.
 */
#include "economy/offers/FirstPurchase.h"

#include "menu/hub/MainController.h"
#include "state/GameManager.h"

void FirstPurchase::Opened() {
  if (gk::Text* t = textPrice.Get()) t->text = StoreProducts::Find(StoreOffer::kFirstPurchase)->price;
  SetBtnCollect();
}

void FirstPurchase::SetBtnCollect() {
  if (gk::GameObject* b = buttonCollect.Get()) b->SetActive(GameManager::isFirstPurchase == 0);
}

void FirstPurchase::OnclickCollect() {
  // A tap that lands after the grant must not start a second purchase.
  if (GameManager::isFirstPurchase != 0) return;
  Buy(StoreOffer::kFirstPurchase);
}

void FirstPurchase::Refresh() {
  SetBtnCollect();
  if (MainController* hub = main()) hub->SetBtnFirstPurchase();
}

void FirstPurchase::OnclickCloseNow() { DestroyObject(); }
