#pragma once
// The pack shop ("Main/systemPackage"), one tab per group: 0 soldier and hero packs (eleven, each
// once: a sale badge until taken, then a disabled button with a sold-out mark), 1 material packs,
// 2 talent packs, 3 dragon packs (those three repeatable). It opens on tab 2. A slide panel; every
// take is a store purchase granted by OfferGrants.
#include <array>
#include <vector>

#include "economy/offers/OfferGrants.h"
#include "economy/offers/OfferPanel.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"

class SystemPack : public OfferPanel {
 public:
  static constexpr int kTabs = 4;
  static constexpr int kHeroPacks = 11;
  static constexpr int kOpeningTab = 2;
  std::array<gk::Ref<gk::GameObject>, kTabs> systemAll;  // one page per tab
  std::array<gk::Ref<gk::Image>, kTabs> imgBtnAll;       // the tab buttons' images
  std::array<gk::Ref<gk::Button>, kHeroPacks> btnPackage;
  std::array<gk::Ref<gk::GameObject>, kHeroPacks> bgSale, soldOut;
  std::array<int, kHeroPacks> typeClassHero = OfferGrants::kPackHeroClass;
  std::array<int, kHeroPacks> typeInClassHero = OfferGrants::kPackHeroKind;
  int selectedTab = -1;

  void OnclickBtnAll(int id);
  void SetBtn();
  void OnclickBuyPackSoldier(int _idBuy);   // 0..10
  void OnclickBuyPackMaterial(int _idBuy);  // 0..5
  void OnclickBuyPackTech(int _idBuy);      // talent packs 0..3
  void OnclickBuyPackOther(int _idBuy);     // dragon packs 0..1

 protected:
  void Opened() override;
  void Refresh() override { SetBtn(); }
};
