#pragma once
// The item cards of the hero detail: ItemEquipHero, one card of the item board (the item's icon,
// frame, required level, stat lines and an equip or unequip button), and ItemEquippedHero, the icon
// of a worn item in one of the hero's slots (the blacksmith lists worn items with it too).
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "state/records/ItemController.h"
#include "state/records/ItemInfo.h"

class InfoHero;

// Frame sprites by colour 0..5.
struct ItemFrames {
  static std::array<std::string, 6> Paths();
  static std::string Icon(const std::string& nameImage) { return "IconItem/" + nameImage; }
};

class ItemEquipHero : public gk::Component {
 public:
  // [SECTION] Fields (the template sets the widgets)
  int ItemID = 0, colorItem = 0, levelID = 0;  // copies of the item's, read by the board's order
  gk::Ref<gk::Text> textSubStat, textSubStat2, textSubStat3;
  gk::Ref<gk::Text> textCs1, textCs2, textCs3;
  gk::Ref<gk::Text> nameItem;
  gk::Ref<gk::Image> imageItem, imageFrameItem;
  gk::Ref<gk::GameObject> btnEquip, btnUnequip;
  gk::Ref<gk::GameObject> imgAwake;
  std::array<std::string, 6> spriteFrameItem = ItemFrames::Paths();
  std::shared_ptr<ItemInfo> itemInfo;
  std::shared_ptr<ItemController> itemPick;
  gk::Ref<InfoHero> infoHero;

  // Fills the card. An item without a definition shows its icon and frame only, and offers no
  // equip (logged).
  void SetInfomationItem(std::shared_ptr<ItemController> item, InfoHero* hero);
  void SetImage();
  void SetTextOther();
  void SetStat();
  void MainStat();
  void SetMainStat(int statId, gk::Text* line);
  void SetSubStat(int kind, gk::Text* line);
  void SetButton();
  void OnclickEquip();
  void OnclickUnequip();
};

class ItemEquippedHero : public gk::Component {
 public:
  std::shared_ptr<ItemController> items;
  gk::Ref<gk::Image> imgItem, frameItem;
  gk::Ref<gk::GameObject> imgAwake;
  std::array<std::string, 6> spriteFrameItem = ItemFrames::Paths();
  // The blacksmith's tap on a worn item; empty for the hero detail's slots, whose tap does nothing.
  std::function<void(std::shared_ptr<ItemController>)> onPick;

  void SetInfo(std::shared_ptr<ItemController> item);
  // The blacksmith's list of worn items: `pick` receives the item on a tap.
  void SetInfoCraft(std::shared_ptr<ItemController> item, std::function<void(std::shared_ptr<ItemController>)> pick);
  void SetImage();
  void OnclickMySeft();
};
