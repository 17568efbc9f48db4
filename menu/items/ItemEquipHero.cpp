/*
 * Fills the hero detail's item cards and worn-item icons, and passes equip and unequip taps on to
 * the hero screen. SetInfomationItem stores the item and looks up its definition by type, class in
 * type and level; the image, text, stat and button steps then read those two fields, so they must
 * run after it. The item's colour picks the frame and the sub-stat lines, while a typeClassHero of
 * -1 means nobody wears the item and decides the button. The worn-item icon uses the same icon and
 * frame helpers but looks its definition up on every redraw.
 */
#include "menu/items/ItemEquipHero.h"

#include "menu/heroes/InfoHero.h"
#include "menu/items/ItemStatLines.h"
#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "state/DataController.h"

std::array<std::string, 6> ItemFrames::Paths() {
  std::array<std::string, 6> p;
  for (int i = 0; i < 6; ++i) p[i] = "UI/frameItem" + std::to_string(i);
  return p;
}

namespace {

void Show(gk::Text* t, bool on) {
  if (t != nullptr) t->gameObject()->SetActive(on);
}

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

// Clamps the colour so that the index stays inside the array: -1 gives frame 0 and 7 gives frame
// 5. The result refers into the caller's array, which must outlive its use.
const std::string& Frame(const std::array<std::string, 6>& frames, int colour) {
  return frames[colour < 0 ? 0 : colour > 5 ? 5 : colour];
}

// The icon comes from the item's definition (every item the game makes shares its definition's
// image); an item without one falls back to its own.
std::string IconOf(const ItemController& item, const ItemInfo* info) {
  return ItemFrames::Icon(info != nullptr ? info->nameImage : item.nameImage);
}

}  // namespace

// [SECTION] Item board card

void ItemEquipHero::SetInfomationItem(std::shared_ptr<ItemController> item, InfoHero* hero) {
  itemPick = std::move(item);
  infoHero = hero;
  if (itemPick == nullptr) return;
  itemInfo = DataController::GetInfoItemByType(itemPick->type, itemPick->classInType, itemPick->levelID);
  ItemID = itemPick->id;
  colorItem = itemPick->colour;
  levelID = itemPick->levelID;
  SetImage();
  // SetImage has already run, so the card still has an icon and a frame. Equip is hidden because
  // the required level comes from the missing definition, yet a worn item keeps Unequip so it can
  // be taken off.
  if (itemInfo == nullptr) {
    gk::LogError("Item card: item " + std::to_string(itemPick->id) + " has no definition (" +
                 std::to_string(itemPick->type) + ", " + std::to_string(itemPick->classInType) + ", " +
                 std::to_string(itemPick->levelID) + "); it cannot be equipped");
    Show(btnEquip, false);
    Show(btnUnequip, itemPick->typeClassHero != -1);
    return;
  }
  SetTextOther();
  SetStat();
  SetButton();
}

void ItemEquipHero::SetImage() {
  if (itemPick == nullptr) return;
  if (gk::Image* i = imageItem.Get()) i->SetSprite(IconOf(*itemPick, itemInfo.get()));
  if (gk::Image* f = imageFrameItem.Get()) f->SetSprite(Frame(spriteFrameItem, itemPick->colour));
}

void ItemEquipHero::SetTextOther() {
  if (itemInfo == nullptr) return;
  if (gk::Text* t = nameItem.Get())
    t->text = " " + gk::Localization::Get("UIText/txt_Required") + ": " + gk::Localization::Get("UIText/Attribute_Level") +
              std::to_string(itemInfo->required);
}

void ItemEquipHero::SetMainStat(int statId, gk::Text* line) {
  if (line == nullptr || itemInfo == nullptr) return;
  Show(line, true);
  line->text = ItemStatLines::MainLine(*itemInfo, statId, false);
}

void ItemEquipHero::SetSubStat(int kind, gk::Text* line) {
  if (line == nullptr || itemInfo == nullptr) return;
  line->text = ItemStatLines::SubLine(*itemInfo, kind);
}

void ItemEquipHero::MainStat() {
  if (itemInfo == nullptr) return;
  // Lines two and three are hidden first because SetMainStat shows just the lines it fills; a card
  // refilled from three stats to one would otherwise keep the old texts.
  Show(textCs2.Get(), false);
  Show(textCs3.Get(), false);
  gk::Text* lines[3] = {textCs1.Get(), textCs2.Get(), textCs3.Get()};
  const std::vector<int> ids = ItemStatLines::MainStats(itemInfo->type, itemInfo->classInType);
  for (size_t k = 0; k < ids.size() && k < 3; ++k) SetMainStat(ids[k], lines[k]);
}

void ItemEquipHero::SetStat() {
  if (itemPick == nullptr || itemInfo == nullptr) return;
  MainStat();
  const int colour = itemPick->colour;
  if (colour <= 0) {
    Show(textSubStat.Get(), false);
    Show(textSubStat2.Get(), false);
    Show(textSubStat3.Get(), false);
    return;
  }
  SetSubStat(itemPick->idSubStat, textSubStat.Get());
  if (colour == 1) return;
  // Colour 2 hides the second sub-stat and colour 3 or more fills it. The third depends on
  // levelAwake instead: colour 3 with levelAwake 0 shows two lines and hides the third together
  // with the awakened mark.
  if (colour >= 3) {
    Show(textSubStat2.Get(), true);
    SetSubStat(itemPick->idSubStat2, textSubStat2.Get());
  } else {
    Show(textSubStat2.Get(), false);
  }
  const bool awake = itemPick->levelAwake > 0;
  Show(textSubStat3.Get(), awake);
  Show(imgAwake, awake);
  if (awake) SetSubStat(itemPick->idSubStat3, textSubStat3.Get());
}

void ItemEquipHero::SetButton() {
  if (itemPick == nullptr) return;
  const bool unworn = itemPick->typeClassHero == -1;
  Show(btnEquip, unworn);
  Show(btnUnequip, !unworn);
}

void ItemEquipHero::OnclickEquip() {
  InfoHero* hero = infoHero.Get();
  if (hero == nullptr || itemPick == nullptr || itemInfo == nullptr) return;
  hero->EquipItem(itemPick, itemInfo->required);
}

void ItemEquipHero::OnclickUnequip() {
  InfoHero* hero = infoHero.Get();
  if (itemPick == nullptr || itemPick->typeClassHero == -1) return;  // a queued tap: already off
  // Both worn marks are cleared before the hero is told, so UneEquipItem runs with the item
  // already unworn. They are cleared even when the hero screen is gone.
  itemPick->typeClassHero = -1;
  itemPick->typeInClassHero = -1;
  if (hero != nullptr) hero->UneEquipItem();
}

// [SECTION] Worn-item icon

void ItemEquippedHero::SetInfo(std::shared_ptr<ItemController> item) {
  items = std::move(item);
  SetImage();
}

void ItemEquippedHero::SetInfoCraft(std::shared_ptr<ItemController> item,
                                    std::function<void(std::shared_ptr<ItemController>)> pick) {
  items = std::move(item);
  onPick = std::move(pick);
  SetImage();
}

void ItemEquippedHero::SetImage() {
  if (items == nullptr) return;
  auto info = DataController::GetInfoItemByType(items->type, items->classInType, items->levelID);
  if (gk::Image* i = imgItem.Get()) i->SetSprite(IconOf(*items, info.get()));
  if (gk::Image* f = frameItem.Get()) f->SetSprite(Frame(spriteFrameItem, items->colour));
  Show(imgAwake, items->levelAwake > 0);
}

void ItemEquippedHero::OnclickMySeft() {
  if (onPick && items != nullptr) onPick(items);
}
