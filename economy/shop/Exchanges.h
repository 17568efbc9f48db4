#pragma once
// The two exchanges of the top bar. The coin exchange ("Main/buyCoin") sells coins for gems in four
// offers and pays 1500 coins for a rewarded video ("shop_gold"), five a day: the count is checked
// when a reward arrives, so no stray or late reward pays a sixth. The key exchange
// ("Main/buyKeySummon") sells summon keys for gems in three offers.
#include <array>

#include "state/ui/VideoRequester.h"
#include "menu/hub/HubScreen.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

class BuyCoin : public VideoRequester, public HubScreen {
 public:
  static constexpr int kVideoCoins = 1500;
  static constexpr int kVideosPerDay = 5;
  static constexpr int kVideoSlot = 6;  // GameManager::giftCollect's coin-video count
  std::array<int, 4> numberGem{50, 100, 200, 500};
  std::array<int, 4> numberCoin{6000, 13000, 26000, 70000};

  gk::Ref<gk::RectTransform> board;
  gk::Ref<gk::GameObject> btnWatch;

  void Start() override;
  void OnclickBuyGem(int _idBuy);
  void OnclickWatch();
  void WatchVideoSuccess() override;
  void OnclickClose();
  static int VideosToday();

  static void BuildTemplate(gk::GameObject& root);  // HubPaths::kBuyCoin

 private:
  void SetWatch();
  ScreenSlide slide_;
};

class BuyKeySummon : public gk::Component, public HubScreen {
 public:
  std::array<int, 3> priceBuyKey{150, 1500, 15000};
  std::array<int, 3> numberKeySummon{1, 10, 100};

  gk::Ref<gk::RectTransform> board;

  void Start() override;
  void OnclickBuyKeySummon(int id);
  void OnclickClose();

  static void BuildTemplate(gk::GameObject& root);  // HubPaths::kBuyKey

 private:
  gk::Tween tween_;
  bool closing_ = false;
};
