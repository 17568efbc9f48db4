#pragma once
// The equipment bag ("Main/systemBag"): every unworn item, and every material, tool and currency
// held, with the item and material panels, single sale and decomposition, and the multi-select
// mode of quick sale and quick decomposition. No slide: the close destroys it at once.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "menu/bag/BagPaths.h"
#include "menu/hub/HubScreen.h"
#include "menu/items/BagCells.h"
#include "menu/items/DetailItemController.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "state/records/ItemController.h"

class SystemBagController : public gk::Component, public HubScreen {
 public:
  static constexpr int kTabs = 2;  // 0 items, 1 materials
  static constexpr int kUpgradeKinds = 3;

  // Cell order: negative when a comes first in the sorted list (which shows reversed).
  class Sort {
   public:
    int operator()(const ItemNotEquip& a, const ItemNotEquip& b) const;
  };

  // [SECTION] Fields (the template sets the widgets)
  std::string Item = BagPaths::kItemNotEquip;
  std::string Material = BagPaths::kMaterialBag;
  gk::Ref<gk::GameObject> questionDecays;
  std::array<gk::Ref<gk::GameObject>, kUpgradeKinds> materialDecays;
  std::array<gk::Ref<gk::GameObject>, kTabs> systemAll;
  gk::Ref<gk::GameObject> allbtnQuickSell, allConfirmQuickSell;
  gk::Ref<gk::GameObject> content, contentMaterial;
  gk::Ref<gk::Text> textSlot;
  std::array<gk::Ref<gk::Text>, kUpgradeKinds> textPriceDecays;
  std::array<gk::Ref<gk::Image>, kTabs> imgBtnAll;
  gk::Ref<DetailItemController> detailItem;
  gk::Ref<DetailMaterialController> detailMaterial;
  gk::Ref<gk::GameObject> iconItem;
  std::array<std::string, 6> spriteFrameItem = ItemFrames::Paths();
  std::shared_ptr<ItemController> itemPick;
  std::vector<gk::Ref<gk::GameObject>> ListAllItem;
  int isQuickSell = 0;  // 0 normal, 1 quick sell, 2 quick decompose
  std::array<int, 6> priceSellItem{100, 300, 600, 1500, 3000, 8000};
  std::array<std::array<int, kUpgradeKinds>, 6> priceDecaysItem{
      {{1, 0, 0}, {3, 0, 0}, {5, 3, 0}, {10, 5, 2}, {20, 10, 3}, {50, 20, 5}}};
  std::vector<std::shared_ptr<ItemController>> _listQuickSell;

  void Start() override;

  // [SECTION] Lists
  void InstanceItem();
  void SapXep();
  void DeleteChild();
  void InstanceMaterial();
  void SetChildMaterial(gk::GameObject* cell, int type, int index, int count);
  void DeleteChildMaterial();
  void SetTextSlot();
  void SortPostList();
  // Unworn items with a colour 0..5 and a definition; others stay in the save, unlisted (logged once).
  static bool Listed(const ItemController& item);

  // [SECTION] Picking and tabs
  void OnclickBtnAll(int tab);
  void SetInfoItem(std::shared_ptr<ItemController> item, gk::GameObject* cell);
  void SetInfoMaterial(int type, int index);

  // [SECTION] Single sale and decomposition
  void OnclickSell();
  void OnclickDecays();
  void OnclickCancelDecays();
  void OnclickOKDecays();
  void AfterDeleteItem();

  // [SECTION] Multi-select mode
  void OnclickQuickSell();
  void OnclickQuickDecays();
  void OnclickOKQuick();
  void OnclickCancelQuick();
  void AfterCancelQuick();
  void HideShowQuickSell(int flag);
  void SetInfoItemBuyQuickSell(std::shared_ptr<ItemController> item);
  void HideInfoItem(std::shared_ptr<ItemController> item);

  void OnclickBack();

 private:
  // The picked item while it still lies unworn in the bag, else nullptr (and the pick is cleared).
  std::shared_ptr<ItemController> LivePick();
  static bool InBag(const std::shared_ptr<ItemController>& item);
  static void RemoveFromBag(const std::shared_ptr<ItemController>& item);
  void HideItemPanel();
};
