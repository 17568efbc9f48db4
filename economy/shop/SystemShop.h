#pragma once
// The item shop ("Main/systemShop"): three shops of six offers, each drawn at random from a fixed
// kind per slot, each offer sold once per drawing. Page 0 is the item shop (coins and gems), page 1
// the medal shop, page 2 the arena-coin shop.
//
//   drawing     every slot of the three shops anew: on the first opening, on opening when the last
//               scheduled refresh is two hours or more behind the trusted clock (once, however far
//               behind), when the 1 s countdown runs out, and after a rewarded video ("shop_time",
//               which leaves the countdown alone)
//   the grid    the stamp GameManager::saveTimeRefresh only moves in whole two-hour steps
//   a purchase  pays through the currency's check, grants, marks the slot sold out and raises the
//               shop's missions; a second or queued tap on the same offer buys nothing
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "state/ui/VideoRequester.h"
#include "menu/hub/HubScreen.h"
#include "platform/clock/DateTime.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "state/records/ItemsRefresh.h"

class SetDataItems;
class SystemShop;

// [SECTION] Rules: offer kinds, slot kinds, the refresh grid
struct ShopOffer {
  int typeShop = 0, type = 0, typeInClass = 0, idPrice = 0, valuePrice = 0;
};

class ShopRules {
 public:
  static constexpr int kShops = 3;  // 0 item shop, 1 medal shop, 2 arena-coin shop
  static constexpr int kSlots = 6;
  static constexpr int kStepSeconds = 7200;  // the refresh grid
  enum Price { kCoin = 0, kGem = 1, kMedal = 2, kCoinPVP = 3 };

  // The kind of slot `slot` of `shop`; a slot past the sixth repeats the sixth's kind.
  static int SlotKind(int shop, int slot);
  static RecordList<ItemsRefresh>& List(int shop);
  // The price of a kind with its drawn content; false for a kind the shop does not sell.
  static bool PriceOf(int typeShop, int type, ShopOffer& out);
  // A kind's content drawn with gk::Random; `last` keeps the content of kinds that draw nothing.
  static ShopOffer Draw(int typeShop, const ShopOffer& last = {});

  // Opening's catch-up: `last` the stored stamp, `now` the trusted clock.
  struct CatchUp {
    bool redraw = false;
    gk::DateTime stamp;  // the new stamp
    int timeCD = 0;      // seconds until the next refresh
  };
  static CatchUp CatchUpAt(gk::DateTime last, gk::DateTime now);

  // "UIText/txt_RefreshTime" and " h:mm:ss" of the seconds left.
  static std::string CountdownText(int timeCD);
  // The slot's picture for a kind and its content, and whether the soul badge shows on it.
  static std::string Picture(int typeShop, int type, int typeInClass);
  static bool Badge(int typeShop);
  static bool SoulOverlay(int typeShop) { return typeShop == 1 || typeShop == 6 || typeShop == 103; }
  static bool PieceOverlay(int typeShop) { return typeShop == 8 || typeShop == 101; }
  // The name shown under a slot's picture, in the current language.
  static std::string Name(int typeShop, int type, int typeInClass);
  static const char* CurrencyPicture(int idPrice);  // spriteBonus[idPrice]
  static const char* ShortToast(int idPrice);         // the toast of a currency the player lacks
};

// [SECTION] One slot
class ItemShop : public gk::Component {
 public:
  std::shared_ptr<ItemsRefresh> ItemRf;
  gk::Ref<gk::Image> imgItem, imgPrice;
  gk::Ref<gk::Text> textPrice, textName, textBadge;
  gk::Ref<gk::Button> btnBuy;
  gk::Ref<gk::GameObject> btnSoldOut, soulHeroes;
  gk::Ref<SystemShop> systemShop;

  void SetImage(std::shared_ptr<ItemsRefresh> _itemRf);  // any of the three shops
  void SetBtnSoldOut();
  void SetPrice();
  void OnclickMySefl();
};

// [SECTION] The panel
class SystemShop : public VideoRequester, public HubScreen {
 public:
  std::array<std::vector<gk::Ref<ItemShop>>, ShopRules::kShops> slots;  // itemShop, itemShopMedal, itemShopPVP
  std::array<gk::Ref<gk::GameObject>, ShopRules::kShops> systemShop;       // the pages
  std::array<gk::Ref<gk::GameObject>, 2> arrow;                             // next, previous
  int count = 0;
  int countMax = 2;

  gk::Ref<gk::RectTransform> board;
  gk::Ref<gk::GameObject> infoBuy, soulHeroesOverlay, pieceEquipmentOverlay;
  gk::Ref<gk::Image> imgItem, imgPrice;
  gk::Ref<gk::Text> textPrice, textName, textTimeRefresh, textMedal, textCoinPVP;
  gk::Ref<SetDataItems> setDataItems;
  std::shared_ptr<ItemsRefresh> itemRf;  // the offer being confirmed

  gk::DateTime Timenow;
  int timeCD = 0;
  // The offer being drawn.
  int typeShop = 0, type = 0, typeInClass = 0, idPrice = 0, valuePrice = 0;

  void Start() override;
  void Update() override;

  void OnclickArrowNext();
  void OnclickArrowBack();
  void ShowUIBuyItem(const std::shared_ptr<ItemsRefresh>& _itemRf);
  void OnclickOK();
  void OnclickCancel();
  void OnclickRefreshShop();
  void WatchVideoSuccess() override;
  void OnclickClose();

  void OnclickRefresh();  // all three shops anew
  void InstanceItem() { InstanceShop(0); }
  void InstanceItemMedal() { InstanceShop(1); }
  void InstanceItemPVP() { InstanceShop(2); }
  void getIdType(int _typeRefresh, int _typeShop, int i);

  void checkItemRefreshStart();
  void SetDay();
  void RunTimeInvokeShop();
  void RunTimeSingle();
  void SetTextTimeItem();
  void CheckBtnBuy();
  void AfterSuccess();
  void NotificeShow(int id);
  void AddEquipment(int _type);
  void MissionBuyInMaterialShop();

  static void BuildTemplate(gk::GameObject& root);  // HubPaths::kShop

 private:
  void InstanceShop(int shop);
  void ShowSlots(int shop);
  void SetArrows();
  bool Pay(const ItemsRefresh& offer);
  void Grant(const ItemsRefresh& offer);
  bool OnSale(const std::shared_ptr<ItemsRefresh>& offer) const;
  void CatchUpNow();  // the stamp against the trusted clock; a redraw when it is behind
  gk::Transform* Parent();
  ScreenSlide slide_;
};
