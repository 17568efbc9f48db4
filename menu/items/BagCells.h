#pragma once
// The cells of the equipment bag, shared with the blacksmith's god-item bag and the dragon cave's
// feeding panel: ItemNotEquip (one unworn item), MaterialBag (one material, tool or currency) and
// DetailMaterialController (the panel of one material).
//
// Material kinds (typeMat): 0 class material, 1 level-up material, 2 item-upgrade material, 3 tool,
// 4 currency (0 coins, 1 gems, 2 soul stones, 3 medals, 4 summon keys, 5 wheel tickets, 6 raid
// tickets, 7 talent points).
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "menu/items/ItemEquipHero.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "state/records/ItemController.h"

class SystemBagController;

// What the bag screens share: cells made from a template under a list, lists emptied, tab pages.
struct CellKit {
  // A cell at local scale 1 and position 0 under `parent`; nullptr (logged) when it cannot be made.
  static gk::GameObject* Create(const std::string& path, const gk::Ref<gk::GameObject>& parent);
  static void DestroyChildren(const gk::Ref<gk::GameObject>& parent);
  // Page i shown only for i = tab; its button white and deaf to taps, the others grey 0.6.
  template <size_t N>
  static void Tabs(const std::array<gk::Ref<gk::GameObject>, N>& pages, const std::array<gk::Ref<gk::Image>, N>& buttons,
                   int tab) {
    for (size_t i = 0; i < N; ++i) Tab(pages[i].Get(), buttons[i].Get(), static_cast<int>(i) == tab);
  }
  static void Tab(gk::GameObject* page, gk::Image* button, bool selected);
};

// What the five kinds read from and how they look.
struct MaterialKinds {
  static constexpr int kKinds = 5;
  static constexpr int kCurrencies = 8;
  static int Count(int typeMat);                    // number of indices of the kind
  static int Number(int typeMat, int index);        // the count held; 0 out of range
  static std::string Icon(int typeMat, int index);  // "" out of range
};

class ItemNotEquip : public gk::Component {
 public:
  int ItemID = 0, typeOfItem = 0, colorItem = 0, levelID = 0;
  bool isSell = false;
  std::shared_ptr<ItemController> items;
  gk::Ref<gk::Image> imgItem, frameItem;
  gk::Ref<gk::GameObject> imgAwake, imgTick;
  gk::Ref<SystemBagController> systemBag;
  // The god-item bag's tap (that bag lives with the blacksmith); empty in the equipment bag.
  std::function<void(std::shared_ptr<ItemController>)> onPickGodItem;
  std::array<std::string, 6> framesGodItem = ItemFrames::Paths();

  void SetInfo(std::shared_ptr<ItemController> item, SystemBagController* bag);
  void SetImage();
  void SetInfoGodItem(std::shared_ptr<ItemController> item, std::function<void(std::shared_ptr<ItemController>)> pick);
  void SetImageGodItem();
  void OnclickMyseft();
  void OnclickMyseftGodItem();
  void HideTick();

 private:
  void Bind(std::shared_ptr<ItemController> item);
  void Paint(const std::array<std::string, 6>& frames);
};

class MaterialBag : public gk::Component {
 public:
  static constexpr int kExpClass = 60;
  static constexpr int kExpLevelUp = 300;

  int typeMat = 0, typeMatClass = 0, number = 0, exp = 0;
  gk::Ref<gk::Image> imgMaterial;
  gk::Ref<gk::Text> textNumber;
  gk::Ref<gk::GameObject> imgLa;
  gk::Ref<SystemBagController> systemBag;
  // The dragon cave's feeding panel receives (kind, index, this cell) on a tap.
  std::function<void(int, int, MaterialBag*)> eatMaterial;

  void SetInfo(int type, int index, int count, SystemBagController* bag);
  void SetInfoMaterialDragon(int type, int index, int count, std::function<void(int, int, MaterialBag*)> feed);
  void SetImage();
  void OnclickMyseft();
  void OnclickMyseftDragon();
  int GetNumber() const { return number; }
  int GetPointExp() const { return exp; }
  // Takes `count` of a class or level-up material, never below 0; other kinds change nothing. The
  // cell's own number and text stay as they were.
  void MinusMaterial(int count);
};

class DetailMaterialController : public gk::Component {
 public:
  int typeMat = 0, typeMatClass = 0;
  gk::Ref<gk::Image> imgMaterial;
  gk::Ref<gk::Text> textName, textDes;
  gk::Ref<gk::GameObject> imgLa;
  std::array<std::string, 5> nameTermForType{"MaterialClass", "MaterialLevelUp", "MaterialUpgradeItem", "Tool", "Res"};

  void SetInfo(int type, int index);
  void SetText();
  void SetImage();
};
