/*
 * Drives one panel for three offers: the base class handles the price, the button, the countdown
 * and the purchase, while each subclass supplies its offer, its flag and, where there is a
 * countdown, the window and the stamp. Flags and stamps live in GameManager, so the panel keeps
 * only the seconds left.
 */
#include "economy/offers/OneTimeOffer.h"

#include "state/GameManager.h"
#include "state/sound/AudioController.h"

void OneTimeOffer::Opened() {
  if (gk::Text* t = textPrice.Get()) t->text = StoreProducts::Find(Offer())->price;
  CheckPackage();
  if (WindowSeconds() > 0) SetTimeEvent();
  else if (gk::Text* t = textTime.Get()) t->gameObject()->SetActive(false);
}

void OneTimeOffer::CheckPackage() {
  if (gk::GameObject* b = btnBuy.Get()) b->SetActive(Flag() <= 0);
}

void OneTimeOffer::SetTimeEvent() {
  std::string* stamp = Stamp();
  if (stamp == nullptr) return;
  timeSession = SecondsLeft(*stamp, WindowSeconds());
  // Without this, a second opening could add another repeating tick and the clock would lose two
  // seconds at a time.
  CancelInvoke("RunTimeSingle");
  GK_INVOKE_REPEATING(RunTimeSingle, 0.0f, 1.0f);
}

void OneTimeOffer::RunTimeSingle() {
  timeSession -= 1;
  SetTextTime();
}

void OneTimeOffer::SetTextTime() {
  if (gk::Text* t = textTime.Get()) t->text = CountdownText(timeSession);
}

void OneTimeOffer::OnclickBuy() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  if (Flag() > 0) return;  // taken already: a queued tap
  Buy(Offer());
}

int StarterPack::Flag() const { return GameManager::starterPack; }
std::string* StarterPack::Stamp() const { return &GameManager::saveTimeStarterPack; }

int WeaponPack::Flag() const { return GameManager::weaponPack; }
std::string* WeaponPack::Stamp() const { return &GameManager::saveTimeWeaponPack; }

int BeginnerPack::Flag() const { return GameManager::beginnerPack; }
