#pragma once
// The gift dialog, in two uses of one component:
//   in the hub ("Main/systemGift"): 30 gems per rewarded video, at most ten a day, and the day's
//     chain of five advert gifts (GiftCollect);
//   in a lost battle ("UIGamePlay/systemGiftLose"): the continue offer. A player above VIP 4 goes on
//     at once; any other watches the video "heart_plus", whose reward continues the battle and whose
//     absence loses it. Refusing loses. The offer answers once and then goes.
#include <array>

#include "battle/scene/ReviveOffer.h"
#include "state/ui/VideoRequester.h"
#include "menu/hub/HubScreen.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "state/ui/UiKit.h"

class UIGamePlayController;
class GiftCollect;

class SystemGift : public gk::Component, public HubScreen, public ReviveOfferDialog {
 public:
  static constexpr int kVideosPerDay = 10;
  static constexpr int kGemVideoSlot = 5;  // element of GameManager::giftCollect counting today's gem videos

  gk::Ref<gk::Text> textNumberGift;
  gk::Ref<TermText> textOffer;  // the continue offer: a video, or none above VIP 4
  gk::Ref<UIGamePlayController> UIGamePlay;
  gk::Ref<GiftCollect> giftCollect;
  int isVIP = 0;

  void SetParam(gk::Transform* pointParent, MainController* main) override;
  void OnclickWatch();
  void OnclickCancel();
  void SetParamGamePlay(gk::Transform* parent, UIGamePlayController* obj) override;
  void OnclickWatchGamePlay();
  void OnclickCancelGamePlay();
  void WatchAdsSuccess();
  static int GemVideosToday();

  static void BuildTemplate(gk::GameObject& root);      // HubPaths::kGift
  static void BuildTemplateLose(gk::GameObject& root);  // BattlePaths::kSystemGiftLose

 private:
  void Close();
  gk::Ref<gk::GameObject> battleParent_;
  bool answered_ = false;
};

// The five advert gifts of the day inside the gift dialog: gift i plays "daily_<i + 1>"; each taken
// gift readies the next, so at most five a day, in order.
class GiftCollect : public VideoRequester {
 public:
  static constexpr int kGifts = 5;
  struct Gift {
    int coins, classMaterial, gems, raidTickets, talent;
  };
  static const std::array<Gift, kGifts> kGiftTable;

  int idCollect = -1;
  std::array<gk::Ref<gk::GameObject>, kGifts> buttonCollect, collected;
  gk::Ref<SystemGift> systemGift;

  void Start() override;
  void SetButtons();
  void OnclickWathchAds(int id);
  void WatchVideoSuccess() override;
};
