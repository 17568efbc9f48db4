#pragma once
// The blacksmith's ingredient picker ("Main/systemBagGodItem"): every unworn item of one ingredient
// kind, at any colour and level, in bag order. A tapped row shows in the detail view; select hands it
// to the blacksmith's open slot and closes the picker.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "menu/bag/BagPaths.h"
#include "menu/items/DetailItemController.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "state/records/ItemController.h"

class SystemCraft;

class SystemBagGodItem : public gk::Component {
 public:
  std::string Item = BagPaths::kItemNotEquip;  // row template
  gk::Ref<gk::GameObject> content;
  gk::Ref<DetailItemController> detailItem;
  std::array<std::string, 6> spriteFrameItem = ItemFrames::Paths();
  std::vector<gk::Ref<gk::GameObject>> ListAllItem;
  gk::Ref<SystemCraft> systemCraft;
  std::shared_ptr<ItemController> itemPick;

  void InstanceItem(SystemCraft* screen, int kind);
  void DeleteChild();
  void SetInfoItem(std::shared_ptr<ItemController> item);
  void OnclickSelect();
  void OnclickBack();

 private:
  bool closing_ = false;
};
