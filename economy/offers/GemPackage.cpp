/*
 * Switches the monthly package panel between its buy button and the days left, on opening and
 * again after a grant, and starts the purchase.
 */
#include "economy/offers/GemPackage.h"

#include <string>

#include "platform/i18n/Localization.h"
#include "state/GameManager.h"
#include "state/sound/AudioController.h"

void GemPackage::Opened() {
  if (gk::Text* t = textPrice.Get()) t->text = StoreProducts::Find(StoreOffer::kMonthlyGems)->price;
  CheckGemPackage();
}

void GemPackage::CheckGemPackage() {
  // Despite its name the field counts days: 12 shows the day text and hides the button, 0 or less
  // does the reverse.
  const int days = GameManager::saveTimeMonthlyPackage;
  if (gk::GameObject* b = btnBuyMonthly.Get()) b->SetActive(days <= 0);
  if (gk::Text* t = textDayMonthlyPackage.Get()) {
    t->gameObject()->SetActive(days > 0);
    t->text = std::to_string(days) + " " + gk::Localization::Get("UIText/Main_UI_Day");
  }
}

void GemPackage::OnclickBuyPackGem() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  if (GameManager::saveTimeMonthlyPackage > 0) return;  // a queued tap after the grant
  Buy(StoreOffer::kMonthlyGems);
}

