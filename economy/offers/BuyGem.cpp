/*
 * Fills the gem pack cells and passes their taps on to the shared store purchase. Gems, VIP
 * points, prices and first-purchase counts are all looked up by the pack's index, so their order
 * has to agree.
 */
#include "economy/offers/BuyGem.h"

#include <string>

#include "economy/offers/OfferGrants.h"
#include "state/GameManager.h"
#include "state/sound/AudioController.h"

void BuyGem::Opened() {
  for (int i = 0; i < kPacks; ++i) {
    const auto k = static_cast<size_t>(i);
    if (gk::Text* t = textGem[k].Get()) t->text = std::to_string(OfferGrants::kGemPackGems[k]);
    if (gk::Text* t = textVIP[k].Get()) t->text = "+" + std::to_string(OfferGrants::kGemPackVip[k]) + " VIP";
    if (gk::Text* t = textPrice[k].Get()) t->text = StoreProducts::Find(StoreOffer::kGemPack, i)->price;
  }
  SetFirstPurchaseGem();
}

void BuyGem::SetFirstPurchaseGem() {
  const auto& counts = GameManager::key_firstPurchaseGem;
  // A badge shows while its pack's count is 0; a pack beyond the end of the list shows none.
  for (size_t i = 0; i < firstPurchase.size(); ++i)
    if (gk::GameObject* badge = firstPurchase[i].Get()) badge->SetActive(i < counts.size() && counts[i] == 0);
}

void BuyGem::OnclickBuyGem(int _idBuy) {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  Buy(StoreOffer::kGemPack, _idBuy);
}
