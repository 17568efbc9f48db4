/*
 * Runs the gift dialog in the hub, the chain of advert gifts inside it, and the continue offer of
 * a lost battle. The hub parts share the list GameManager::giftCollect: elements 0 to 4 hold a
 * gift's state (0 waiting, 1 ready, 2 taken) and element 5 counts the gem videos. A tap on a chain
 * gift only asks for the video; the payment follows in WatchVideoSuccess. The battle offer needs
 * SetParamGamePlay before its buttons are used, since that supplies the battle and the VIP flag.
 */
#include "economy/daily/SystemGift.h"

#include <algorithm>

#include "battle/scene/UIGamePlayController.h"
#include "economy/ads/AdsVideoController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/popups/Reward.h"
#include "state/records/VipInfo.h"
#include "state/sound/AudioController.h"

namespace {

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

// Returns the live list, grown with zeros to seven elements if it is shorter, so that the fixed
// indexes used here are valid. Existing values are kept, and writes through the reference change
// the global state.
std::vector<int>& Gifts() {
  auto& g = GameManager::giftCollect;
  if (g.size() < 7) g.resize(7, 0);
  return g;
}

}  // namespace

// [SECTION] Free gems in the hub

int SystemGift::GemVideosToday() { return Gifts()[kGemVideoSlot]; }

void SystemGift::SetParam(gk::Transform* pointParent, MainController* main) {
  HubScreen::SetParam(pointParent, main);
  // With 3 videos watched the text is "(7/10)"; a count above ten is held at 0 left. The "/10" is
  // written out, so it has to follow kVideosPerDay.
  const int left = std::max(kVideosPerDay - GemVideosToday(), 0);
  if (gk::Text* t = textNumberGift.Get()) t->text = "(" + std::to_string(left) + "/10)";
}

void SystemGift::OnclickWatch() {
  Click();
  if (GemVideosToday() > kVideosPerDay - 1) {
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_FullVideos"), PointParent());
    return;
  }
  AdsVideoController::ShowAds(PointParent());
  Close();
}

void SystemGift::OnclickCancel() {
  Click();
  Close();
}

void SystemGift::WatchAdsSuccess() { Close(); }

void SystemGift::Close() {
  // Both a tap and the end of a video can lead here, so an object already being destroyed is left
  // alone.
  if (!gameObject()->IsDestroying()) gk::Destroy(gameObject());
}

// [SECTION] The continue offer in a lost battle

void SystemGift::SetParamGamePlay(gk::Transform* parent, UIGamePlayController* obj) {
  auto vip = DataController::GetInfoVip();
  // VIP starts at level 5, and a missing record counts as no VIP. The flag is fixed here and later
  // decides whether accepting needs a video.
  isVIP = vip != nullptr && vip->levelVIP > 4 ? 1 : 0;
  if (TermText* t = textOffer.Get(); t != nullptr && isVIP == 1) t->SetTerm("UIText/UI_ReviveVip");
  UIGamePlay = obj;
  battleParent_ = parent != nullptr ? parent->gameObject() : nullptr;
}

void SystemGift::OnclickWatchGamePlay() {
  Click();
  // The flag is shared by both buttons and set before anything else happens, so one offer cannot
  // both continue and lose the battle.
  if (answered_) return;
  answered_ = true;
  UIGamePlayController* battle = UIGamePlay.Get();
  if (isVIP == 1) {
    if (battle != nullptr) battle->ContinueGame();
  } else {
    // The gateway continues the battle when the video is watched and loses it otherwise.
    gk::GameObject* parent = battleParent_.Get();
    AdsVideoController::ShowAdsGamePlay(parent != nullptr ? &parent->transform() : nullptr, battle);
  }
  Close();
}

void SystemGift::OnclickCancelGamePlay() {
  Click();
  if (answered_) return;
  answered_ = true;
  if (UIGamePlayController* battle = UIGamePlay.Get()) battle->Lose();
  Close();
}

// [SECTION] The advert gifts

const std::array<GiftCollect::Gift, GiftCollect::kGifts> GiftCollect::kGiftTable = {{
    {300, 2, 0, 0, 0}, {300, 2, 10, 0, 0}, {500, 2, 15, 0, 0}, {800, 2, 20, 1, 0}, {1000, 2, 25, 1, 1},
}};

void GiftCollect::Start() {
  auto& g = Gifts();
  // Only an untouched chain is opened; a first gift already taken stays at 2.
  if (g[0] == 0) g[0] = 1;
  SetButtons();
}

void GiftCollect::SetButtons() {
  const auto& g = Gifts();
  for (size_t i = 0; i < kGifts; ++i) {
    if (gk::GameObject* b = buttonCollect[i].Get()) b->SetActive(g[i] == 1);
    if (gk::GameObject* m = collected[i].Get()) m->SetActive(g[i] == 2);
  }
}

void GiftCollect::OnclickWathchAds(int id) {
  Click();
  if (id < 0 || id >= kGifts || Gifts()[static_cast<size_t>(id)] != 1) {
    gk::LogInfo("GiftCollect: gift " + std::to_string(id) + " is not ready; no video asked");
    return;
  }
  // WatchVideoSuccess gets no argument, so the gift it has to pay is remembered here.
  idCollect = id;
  SystemGift* dialog = systemGift.Get();
  AdsVideoController::ShowAdsGiftCollect(dialog != nullptr ? dialog->PointParent() : nullptr, this, id + 1);
}

void GiftCollect::WatchVideoSuccess() {
  auto& g = Gifts();
  // The state is checked again when the video ends. It becomes 2 before anything is paid, so a
  // repeated callback for the same gift pays nothing.
  if (idCollect < 0 || idCollect >= kGifts || g[static_cast<size_t>(idCollect)] != 1) {
    gk::LogInfo("GiftCollect: gift " + std::to_string(idCollect) + " is not ready; nothing paid");
    return;
  }
  const int i = idCollect;
  g[static_cast<size_t>(i)] = 2;
  const Gift& gift = kGiftTable[static_cast<size_t>(i)];
  CurrencyManager::AddCoin(gift.coins);
  // The gift's index is also the slot in materialClass, so each gift of the chain pays a different
  // material.
  CurrencyManager::AddAt(GameManager::materialClass, i, gift.classMaterial);
  // The list tells the notification what was added, so a new kind of reward needs both the payment
  // and an entry here.
  std::vector<Reward> list{{0, 0, 0, 0, gift.coins, {}}, {8, i, 0, 0, gift.classMaterial, {}}};
  if (gift.gems > 0) {
    CurrencyManager::AddGem(gift.gems);
    list.push_back({1, 0, 0, 0, gift.gems, {}});
  }
  if (gift.raidTickets > 0) {
    CurrencyManager::Add(GameManager::totalTicketRaid, gift.raidTickets);
    list.push_back({6, 0, 0, 0, gift.raidTickets, {}});
  }
  if (gift.talent > 0) {
    CurrencyManager::Add(GameManager::totalPointTalent, gift.talent);
    list.push_back({7, 0, 0, 0, gift.talent, {}});
  }
  SystemGift* dialog = systemGift.Get();
  GameManager::ShowNotificationBonusGeneralList(list, dialog != nullptr ? dialog->PointParent() : nullptr);
  // Readies the first waiting gift: {2, 2, 0, 0, 0} becomes {2, 2, 1, 0, 0}. The search stops at
  // kGifts, because the gem video count behind it may be 0 too.
  if (auto next = std::find(g.begin(), g.begin() + kGifts, 0); next != g.begin() + kGifts) *next = 1;
  SetButtons();
  if (dialog != nullptr) dialog->WatchAdsSuccess();
}
