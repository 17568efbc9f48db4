#pragma once
// Resource paths of the blacksmith: its screen, the ingredient picker and the worn-item row.
#include "menu/hub/HubPaths.h"

struct SmithPaths {
  static constexpr const char* kSystemCraft = HubPaths::kCraft;
  static constexpr const char* kSystemBagGodItem = "Main/systemBagGodItem";
  static constexpr const char* kItemCraft = "Main/itemCraftEquipped";  // a worn item that can be tapped
  static constexpr const char* kStoneCraft = "IconItem/itemPic20000";   // the craft stone's picture
};
