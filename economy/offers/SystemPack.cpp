/*
 * Runs a four-tab shop in which only the first tab keeps a taken state. Opening selects a tab and
 * then draws the hero packs from GameManager::key_packageHeroes, and Refresh repeats that drawing.
 * Each buy handler plays the click and passes its store offer and pack index to Buy.
 */
#include "economy/offers/SystemPack.h"

#include "state/GameManager.h"
#include "state/sound/AudioController.h"

namespace {
void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}
}  // namespace

void SystemPack::Opened() {
  OnclickBtnAll(kOpeningTab);
  SetBtn();
}

void SystemPack::OnclickBtnAll(int id) {
  Click();
  selectedTab = id;
  for (int i = 0; i < kTabs; ++i) {
    const auto k = static_cast<size_t>(i);
    if (gk::GameObject* page = systemAll[k].Get()) page->SetActive(i == id);
    if (gk::Image* img = imgBtnAll[k].Get()) {
      img->color = i == id ? gk::Color(1, 1, 1, 1) : gk::Color(0.6f, 0.6f, 0.6f, 1);
      // The open tab stops taking taps, so it cannot be tapped twice in a row.
      img->raycastTarget = i != id;
    }
  }
}

void SystemPack::SetBtn() {
  const auto& flags = GameManager::key_packageHeroes;
  for (size_t i = 0; i < kHeroPacks; ++i) {
    // A flag list shorter than eleven leaves the remaining packs open: with 9 entries, packs 9 and
    // 10 are on sale.
    const bool open = i >= flags.size() || flags[i] < 1;
    if (gk::GameObject* sale = bgSale[i].Get()) sale->SetActive(open);
    if (gk::Button* b = btnPackage[i].Get()) b->interactable = open;
    if (gk::GameObject* mark = soldOut[i].Get()) mark->SetActive(!open);
  }
}

void SystemPack::OnclickBuyPackSoldier(int _idBuy) {
  Click();
  const auto& flags = GameManager::key_packageHeroes;
  if (_idBuy >= 0 && _idBuy < static_cast<int>(flags.size()) && flags[static_cast<size_t>(_idBuy)] >= 1) return;
  Buy(StoreOffer::kSoldierPack, _idBuy);
}

void SystemPack::OnclickBuyPackMaterial(int _idBuy) {
  Click();
  Buy(StoreOffer::kMaterialPack, _idBuy);
}

void SystemPack::OnclickBuyPackTech(int _idBuy) {
  Click();
  Buy(StoreOffer::kTalentPack, _idBuy);
}

void SystemPack::OnclickBuyPackOther(int _idBuy) {
  Click();
  Buy(StoreOffer::kDragonPack, _idBuy);
}
