#pragma once
// The blacksmith ("Main/systemCraft"). Page 0 lists the ten god-item recipes (a recipe opens once
// its forge talent of tree 4 is bought); three unworn items of the recipe's kinds and 5 craft stones
// make a colour-5 item. Page 1 lists the items heroes wear, one sub-page per hero class: a worn item
// of colour 1 and up can have its sub-stats rerolled, one of colour 2 and up can be awakened once
// (its third sub-stat counts from then on). Rerolls and awakenings cost a row of five prices by the
// item's colour: three item-upgrade materials, coins (colours 0-2) or gems (3-5), skill books.
//
// Every handler checks its precondition again when it runs, so a double or queued tap has one effect.
#include <array>
#include <memory>
#include <string>

#include "menu/hub/HubScreen.h"
#include "menu/items/DetailItemController.h"
#include "menu/smith/SmithPaths.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/records/ItemController.h"

class SetDataItems;
class CurrencyManager;

class SystemCraft : public gk::Component, public HubScreen {
 public:
  static constexpr int kPages = 2;         // 0 recipes, 1 worn items
  static constexpr int kClasses = 6;       // sub-pages of the worn-items page
  static constexpr int kSlots = 3;         // ingredients of a recipe
  static constexpr int kPrices = 5;        // material 0, 1, 2, money, skill books
  static constexpr int kColours = 6;
  static constexpr int kRecipes = 10;
  static constexpr int kStonesPerCraft = 5;
  using PriceRow = std::array<int, kPrices>;

  // [SECTION] Fields (the template sets the widgets)
  gk::Ref<gk::RectTransform> board;  // slides in and out
  bool isReroll = false;  // the confirmation is for a reroll, else for an awakening
  gk::Ref<gk::Image> imgCoinGem;
  std::array<gk::Ref<gk::Image>, kPages> imgBtnAll;
  std::array<gk::Ref<gk::Image>, kSlots> imgGodItemCraft;
  std::array<gk::Ref<gk::GameObject>, kPages> systemAll;
  std::array<gk::Ref<gk::GameObject>, kClasses> systemEquipmentAndHero, OnEquipmentAndHero, OffEquipmentAndHero,
      allBtnEquipmentAnd;
  std::array<gk::Ref<gk::GameObject>, kPrices> allMaterial;
  gk::Ref<gk::GameObject> btnAwake, btnReroll, btnCraft;
  gk::Ref<gk::GameObject> question;
  gk::Ref<DetailItemController> detailItem;
  gk::Ref<gk::Text> textStoneCraft;
  std::array<gk::Ref<gk::Text>, kPrices> textMaterial;
  std::array<std::string, 2> spriteCoinGem{"IconMaterial/coin", "IconMaterial/gem"};
  gk::Ref<SetDataItems> setDataItems;
  gk::Ref<CurrencyManager> currency;
  std::shared_ptr<gk::Material> materialGray = gk::Material::Grey();
  std::shared_ptr<ItemController> itemPick;
  std::array<std::array<int, kPrices>, kColours> idMaterial{
      {{0, 1, 2, 3, 5}, {0, 1, 2, 3, 5}, {0, 1, 2, 3, 5}, {0, 1, 2, 4, 5}, {0, 1, 2, 4, 5}, {0, 1, 2, 4, 5}}};
  std::array<PriceRow, kColours> priceMaterialReroll{{{0, 0, 0, 0, 0},
                                                     {5, 0, 0, 100, 0},
                                                     {3, 2, 0, 100, 0},
                                                     {5, 3, 1, 5, 0},
                                                     {10, 5, 3, 10, 0},
                                                     {25, 10, 5, 25, 1}}};
  std::array<PriceRow, kColours> priceMaterialAwake{{{0, 0, 0, 0, 0},
                                                    {0, 0, 0, 0, 0},
                                                    {15, 5, 0, 500, 0},
                                                    {25, 15, 5, 20, 0},
                                                    {100, 40, 15, 100, 3},
                                                    {300, 120, 40, 300, 5}}};
  int idGod = -1;        // the recipe shown, -1 before one is opened
  int idPosGodItem = 0;  // the ingredient slot being filled
  std::array<std::shared_ptr<ItemController>, kSlots> allItems{};

  void Start() override;

  // [SECTION] Pages
  void OnclickBtnAll(int page);
  void OnclickBtnEquipmentAndHero(int subPage);
  void OnclickBack();

  // [SECTION] God-item craft
  void ShowInfoItemCraft(int g, int type, int classInType, int levelID);
  void OnclickPickItemCraft(int slot);
  void AddGodItemToList(std::shared_ptr<ItemController> item);
  void OnclickCraft();
  void SetTextStoneCraft();
  void AddEquipment();
  static void SortPostList();
  void Setchild(gk::GameObject* child);

  // [SECTION] Reroll and awakening of a worn item
  void ShowInfoitem(std::shared_ptr<ItemController> item);
  void OnclickReroll();
  void OnclickAwake();
  void OnclickOK();
  void OnclickCancel();
  void SetMaterialReroll();
  void SetMaterialAwake();
  bool checkMaterialReroll();
  bool checkMaterialAwake();
  bool checkMaterialCraftGodItem() const;  // three fitting ingredients and enough stones

  gk::Transform* GetPointParent() const;

  // What a worn item of that colour offers (a colour outside 0..5 offers nothing).
  static bool OffersReroll(int colour) { return colour >= 1 && colour < kColours; }
  static bool OffersAwake(const ItemController& item) {
    return item.colour >= 2 && item.colour < kColours && item.levelAwake <= 0;
  }
  // The ingredient kind of slot j of recipe g, or -1.
  static int IngredientKind(int g, int slot);
  // Whether `item` may fill slot j of recipe g: in the bag, unworn, of the slot's kind.
  static bool Fits(const std::shared_ptr<ItemController>& item, int g, int slot);

 private:
  void SetMaterial(const PriceRow& row, int colour);
  bool Pay(const PriceRow& row, int colour);
  void EmptySlots();
  void Toast(const std::string& term);
  void RefreshButtons();
  ScreenSlide slide_;
  gk::Ref<gk::GameObject> picker_;  // the ingredient picker while it is open
};
