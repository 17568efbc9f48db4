#pragma once
// The item detail panel of the bag, the god-item bag and the blacksmith: icon, colour frame, name,
// required level, main stats, sub-stats, awakened mark and (bag only) the sell price. Also the
// grid that places item and material cells, and the panel text shared with the piece detail.
#include <array>
#include <memory>
#include <string>

#include "menu/items/ItemEquipHero.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "state/records/ItemController.h"
#include "state/records/ItemInfo.h"

// Text every item panel writes the same way.
struct ItemPanelText {
  static void Show(gk::Text* t, bool on);
  static void Show(const gk::Ref<gk::GameObject>& go, bool on);
  // Name ("Items/Name_" + nameImage) and "Required: Lv.N".
  static void Other(const ItemInfo& info, gk::Text* name, gk::Text* required);
  // Hides the second and third lines, then writes the definition's main stats (attack speed "% ").
  static void MainStats(const ItemInfo& info, gk::Text* cs1, gk::Text* cs2, gk::Text* cs3);
  static void MainLine(const ItemInfo& info, int statId, gk::Text* line);
};

class DetailItemController : public gk::Component {
 public:
  static constexpr float kBoardFrom = 0.3f;
  static constexpr float kBoardSeconds = 0.25f;

  // [SECTION] Fields (the template sets the widgets)
  gk::Ref<gk::Text> textSubStat, textSubStat2, textSubStat3;
  gk::Ref<gk::Text> textLevelRequiedInfo;
  gk::Ref<gk::Text> textCs1, textCs2, textCs3;
  gk::Ref<gk::Text> nameItem;
  gk::Ref<gk::Text> textPriceSell;
  gk::Ref<gk::Image> imageItem, imageFrameItem;
  gk::Ref<gk::GameObject> board;
  gk::Ref<gk::GameObject> imgAwake;
  std::array<std::string, 6> spriteFrameItem = ItemFrames::Paths();
  std::shared_ptr<ItemInfo> itemInfo;
  std::shared_ptr<ItemController> itemPick;
  std::array<std::string, 6> priceSell{"100", "300", "600", "1500", "3000", "8000"};

  // Opening animation, on every showing of the panel.
  void OnEnable() override;

  // [SECTION] Entries. An item without a definition is logged and shows its icon and frame only.
  void SetInfomationItem(std::shared_ptr<ItemController> item);       // the bag
  void SetInfomationGodItem(std::shared_ptr<ItemController> item);    // the god-item bag
  void SetInfomationItemAwake(std::shared_ptr<ItemController> item);  // the blacksmith
  void SetInfomationItemCraft(int type, int classInType, int levelID);  // preview of a definition

  void SetImage();
  void SetImageCraft();
  void SetTextOther();
  void SetTextPriceSell();
  void SetStat();
  void MainStat();
  void SetMainStat(int statId, gk::Text* line);
  void SetSubStat(int kind, gk::Text* line);
  void RunBoard();

 private:
  bool Fill(std::shared_ptr<ItemController> item);
  gk::Tween tween_;
};

// Places the active children of its object in rows, in sibling order, and sizes the object to them
// (top-anchored content of a scroll view).
class CellGrid : public gk::Component {
 public:
  int columns = 5;
  gk::Vector2 cell{110, 110};
  void LateUpdate() override;
};
