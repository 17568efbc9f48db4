#pragma once
// The gem pack panel ("Main/buyGem"): seven packs of gems with VIP points; the first taking of each
// pack gives double gems (its badge shows while that is so). A slide panel; every take is a store
// purchase, granted by OfferGrants::GemPack.
#include <array>

#include "economy/offers/OfferPanel.h"
#include "platform/ui/Graphic.h"

class BuyGem : public OfferPanel {
 public:
  static constexpr int kPacks = 7;
  std::array<gk::Ref<gk::Text>, kPacks> textGem, textVIP, textPrice;
  std::array<gk::Ref<gk::GameObject>, kPacks> firstPurchase;  // the "x2" badges

  void OnclickBuyGem(int _idBuy);
  void SetFirstPurchaseGem();

 protected:
  void Opened() override;
  void Refresh() override { SetFirstPurchaseGem(); }
};
