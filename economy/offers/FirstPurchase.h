#pragma once
// The first-purchase gift ("Main/firstPurchase"): bought once, it gives 100 gems, 3000 coins,
// 3 talent points and 3 soul stones and turns the interstitial advertisements off for good. The
// collect button hides once it is granted; closing removes the panel at once.
#include "economy/offers/OfferPanel.h"
#include "platform/ui/Graphic.h"

class FirstPurchase : public OfferPanel {
 public:
  gk::Ref<gk::GameObject> buttonCollect;
  gk::Ref<gk::Text> textPrice;

  void SetBtnCollect();
  void OnclickCollect();
  void OnclickCloseNow();  // the close button: no sound, no motion

 protected:
  void Opened() override;
  void Refresh() override;
};
