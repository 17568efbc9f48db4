#pragma once
// The monthly gem package panel ("Main/gemPackage"): 750 gems, 15 talent points, 15 raid tickets
// and 300 VIP points at once, then 175 gems on each of the next 30 days (paid by the hub's day
// reset). The take button shows while no package runs; otherwise the days left. A slide panel.
#include "economy/offers/OfferPanel.h"
#include "platform/ui/Graphic.h"

class GemPackage : public OfferPanel {
 public:
  gk::Ref<gk::GameObject> btnBuyMonthly;
  gk::Ref<gk::Text> textDayMonthlyPackage, textPrice;

  void OnclickBuyPackGem();
  void CheckGemPackage();

 protected:
  void Opened() override;
  void Refresh() override { CheckGemPackage(); }
};
