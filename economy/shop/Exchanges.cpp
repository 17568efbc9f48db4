/*
 * Two popups trade gems for goods: one for coins, one for summon keys. BuildTemplate lays out the
 * widgets and binds each offer button to its row index, Start animates the board in, and the buy
 * handler uses that index to look up price and amount. Goods are added after the gem check has
 * succeeded. The coin popup also passes itself to the ads controller, and the reward comes back
 * through WatchVideoSuccess, with the day's count kept in GameManager::giftCollect. Presses that
 * arrive while a popup is closing are dropped.
 */
#include "economy/shop/Exchanges.h"

#include <string>

#include "economy/ads/AdsVideoController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/popups/PopupTemplates.h"
#include "state/sound/AudioController.h"
#include "state/ui/UiKit.h"

namespace {

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

// Notifications hang from the hub's point when there is one, else from the screen itself. It is a
// template because it needs both PointParent() and transform() from the same object.
template <class Screen>
gk::Transform* ParentOf(Screen* s) {
  return s->PointParent() != nullptr ? s->PointParent() : &s->transform();
}

// An offer row: "<gems> -> <amount>" on a button.
void Offer(gk::GameObject* parent, int i, int gems, int amount, const char* icon, std::function<void()> buy) {
  // Rows step down by 80 from y = 120, so row 0 sits at 120 and row 3 at -120.
  const gk::Vector2 pos{0, 120.0f - 80.0f * static_cast<float>(i)};
  gk::Button* b = UiKit::TextButton(parent, "Offer" + std::to_string(i), "", pos, {460, 68}, std::move(buy));
  // The pictures and labels on the row ignore raycasts, which leaves presses to the button under
  // them.
  UiKit::Picture(b->gameObject(), "IconGem", "IconMaterial/gem", {-190, 0}, {40, 40})->raycastTarget = false;
  UiKit::Label(b->gameObject(), "TextGem", std::to_string(gems), {-110, 0}, {110, 50}, 28)->raycastTarget = false;
  UiKit::Label(b->gameObject(), "Arrow", ">", {-20, 0}, {40, 50}, 28)->raycastTarget = false;
  UiKit::Picture(b->gameObject(), "Icon", icon, {40, 0}, {40, 40})->raycastTarget = false;
  UiKit::Label(b->gameObject(), "TextAmount", std::to_string(amount), {140, 0}, {160, 50}, 28)->raycastTarget = false;
}

}  // namespace

// [SECTION] Coins

int BuyCoin::VideosToday() {
  // A list too short to hold slot 6 counts as no videos watched, so the read never runs past its
  // end.
  const auto& c = GameManager::giftCollect;
  return c.size() > kVideoSlot ? c[kVideoSlot] : 0;
}

void BuyCoin::Start() {
  slide_.In(board.Get(), this);
  SetWatch();
}

// Hides the button instead of greying it: a count of 4 still shows it, 5 removes it. Called on
// opening and again after a reward, since the count may have changed.
void BuyCoin::SetWatch() {
  if (gk::GameObject* b = btnWatch.Get()) b->SetActive(VideosToday() < kVideosPerDay);
}

// The bound is taken from numberGem alone, so numberCoin must keep the same length. Index 1, for
// example, asks 100 gems and pays 13000 coins.
void BuyCoin::OnclickBuyGem(int _idBuy) {
  if (slide_.closing() || _idBuy < 0 || _idBuy >= static_cast<int>(numberGem.size())) return;
  const size_t i = static_cast<size_t>(_idBuy);
  if (!CurrencyManager::checkGem(numberGem[i])) {
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_DontHaveGem"), ParentOf(this));
    return;
  }
  CurrencyManager::AddCoin(numberCoin[i]);
  GameManager::ShowNotificationBonus(0, 0, 0, numberCoin[i], ParentOf(this));
}

// Starting a video does not raise the count; that happens when the reward arrives, so an
// unfinished video uses up none of the five.
void BuyCoin::OnclickWatch() {
  if (slide_.closing() || VideosToday() >= kVideosPerDay) return;
  Click();
  AdsVideoController::ShowAdsShopBuyCoin(ParentOf(this), this);
}

void BuyCoin::WatchVideoSuccess() {
  if (VideosToday() >= kVideosPerDay) {
    gk::LogWarning("BuyCoin: a coin video reward past today's five; nothing paid");
    SetWatch();
    return;
  }
  // The count goes up before SetWatch reads it again: the fifth reward turns 4 into 5, pays its
  // coins and then hides the button.
  CurrencyManager::Add(GameManager::giftCollect, kVideoSlot, 1, "giftCollect");
  CurrencyManager::AddCoin(kVideoCoins);
  GameManager::ShowNotificationBonus(0, 0, 0, kVideoCoins, ParentOf(this));
  SetWatch();
}

void BuyCoin::OnclickClose() {
  if (slide_.closing()) return;
  Click();
  slide_.Out(board.Get(), this, main_handle());
}

void BuyCoin::BuildTemplate(gk::GameObject& root) {
  gk::GameObject* frame = PopupTemplates::Root(root, true);
  root.name = "buyCoin";
  auto* s = root.AddComponent<BuyCoin>();
  gk::Image* face = UiKit::Panel(frame, "Board", {0, 0}, {560, 560}, UiKit::kPanelColor);
  s->board = gk::EnsureRect(face->gameObject());
  gk::GameObject* b = face->gameObject();
  UiKit::TermLabel(b, "Title", "Exchange/EX_BuyCoin", {0, 230}, {500, 56}, 36, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  // The four rows match the length of both arrays; a longer price table needs a longer loop here.
  for (int i = 0; i < 4; ++i)
    Offer(b, i, s->numberGem[static_cast<size_t>(i)], s->numberCoin[static_cast<size_t>(i)], "IconMaterial/coin",
          gk::Bind(s, &BuyCoin::OnclickBuyGem, i));
  s->btnWatch = UiKit::TextButton(b, "BtnWatch", "Exchange/EX_WatchCoin", {-110, -220}, {240, 70}, gk::Bind(s, &BuyCoin::OnclickWatch))->gameObject();
  UiKit::TextButton(b, "BtnClose", "UIText/UI_Close", {150, -220}, {180, 70}, gk::Bind(s, &BuyCoin::OnclickClose));
  // Parked out of view so that Start can slide it in.
  s->board->anchoredPosition = {ScreenSlide::kOutX, 0};
}

// [SECTION] Keys

void BuyKeySummon::Start() {
  if (gk::RectTransform* r = board.Get()) {
    // Scale zero is set first so that the half-second tween grows the board from nothing.
    r->transform().localScale = {0, 0, 0};
    tween_ = gk::DOScale(r->transform(), 1.0f, 0.5f).SetEase(gk::Ease::OutSine);
  }
}

// Both arrays share this index. Each offer works out at 150 gems a key: 150 for 1, 1500 for 10,
// 15000 for 100.
void BuyKeySummon::OnclickBuyKeySummon(int id) {
  if (closing_ || id < 0 || id >= static_cast<int>(priceBuyKey.size())) return;
  Click();
  const size_t i = static_cast<size_t>(id);
  if (!CurrencyManager::checkGem(priceBuyKey[i])) {
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_DontHaveGem"), ParentOf(this));
    return;
  }
  CurrencyManager::Add(GameManager::totalKeySummon, numberKeySummon[i]);
}

void BuyKeySummon::OnclickClose() {
  if (closing_) return;
  // Set before the shrink begins, so a second press cannot start another one and purchases stop at
  // once.
  closing_ = true;
  Click();
  gk::RectTransform* r = board.Get();
  if (r == nullptr) return gk::Destroy(gameObject());
  // An opening tween that is still running would keep writing the same scale as the closing one.
  tween_.Kill();
  // The callback holds a reference it can test, because the popup may already be gone when the
  // tween completes.
  gk::Ref<gk::GameObject> self = gameObject();
  tween_ = gk::DOScale(r->transform(), 0.0f, 0.25f).SetEase(gk::Ease::Linear).OnComplete([self] {
    if (gk::GameObject* go = self.Get()) gk::Destroy(go);
  });
}

void BuyKeySummon::BuildTemplate(gk::GameObject& root) {
  gk::GameObject* frame = PopupTemplates::Root(root, true);
  root.name = "buyKeySummon";
  auto* s = root.AddComponent<BuyKeySummon>();
  gk::Image* face = UiKit::Panel(frame, "Board", {0, 0}, {560, 480}, UiKit::kPanelColor);
  s->board = gk::EnsureRect(face->gameObject());
  gk::GameObject* b = face->gameObject();
  UiKit::TermLabel(b, "Title", "Exchange/EX_BuyKey", {0, 190}, {500, 56}, 36, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  for (int i = 0; i < 3; ++i)
    Offer(b, i, s->priceBuyKey[static_cast<size_t>(i)], s->numberKeySummon[static_cast<size_t>(i)], "IconMaterial/key",
          gk::Bind(s, &BuyKeySummon::OnclickBuyKeySummon, i));
  UiKit::TextButton(b, "BtnClose", "UIText/UI_Close", {0, -180}, {200, 70}, gk::Bind(s, &BuyKeySummon::OnclickClose));
}
