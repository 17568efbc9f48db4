/*
 * Fills the item detail panel from an owned item or from a bare definition, and lays out cell
 * grids. The entry points for an owned item go through Fill, which stores the item, looks up its
 * definition and reports whether the stat lines can be written. The craft preview skips Fill, as
 * it has a definition but no item. ItemPanelText holds the text code that needs no panel state,
 * and CellGrid works independently of the panel. Panels are reused, so lines that do not apply are
 * switched off explicitly.
 */
#include "menu/items/DetailItemController.h"

#include <vector>

#include "menu/items/ItemStatLines.h"
#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"

// [SECTION] Shared panel text

void ItemPanelText::Show(gk::Text* t, bool on) {
  if (t != nullptr) t->gameObject()->SetActive(on);
}

void ItemPanelText::Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

void ItemPanelText::Other(const ItemInfo& info, gk::Text* name, gk::Text* required) {
  if (name != nullptr) name->text = gk::Localization::Get("Items/Name_" + info.nameImage);
  if (required != nullptr)
    required->text = gk::Localization::Get("UIText/txt_Required") + ": " + gk::Localization::Get("UIText/Attribute_Level") +
                     std::to_string(info.required);
}

void ItemPanelText::MainLine(const ItemInfo& info, int statId, gk::Text* line) {
  if (line == nullptr) return;
  // A line may have been hidden for an earlier item, so it is switched on before it is written.
  Show(line, true);
  line->text = ItemStatLines::MainLine(info, statId, true);
}

void ItemPanelText::MainStats(const ItemInfo& info, gk::Text* cs1, gk::Text* cs2, gk::Text* cs3) {
  // The second and third lines are hidden first and come back only if there is a stat for them.
  // With two ids, cs1 and cs2 are written and cs3 stays hidden; ids past the third are dropped.
  Show(cs2, false);
  Show(cs3, false);
  gk::Text* lines[3] = {cs1, cs2, cs3};
  const std::vector<int> ids = ItemStatLines::MainStats(info.type, info.classInType);
  for (size_t k = 0; k < ids.size() && k < 3; ++k) MainLine(info, ids[k], lines[k]);
}

namespace {
// Picks one of six entries by colour, clamped to 0..5. The sell prices use it too, as they are
// stored the same way.
const std::string& Frame(const std::array<std::string, 6>& frames, int colour) {
  return frames[colour < 0 ? 0 : colour > 5 ? 5 : colour];
}

void Sprite(const gk::Ref<gk::Image>& img, const std::string& path) {
  if (gk::Image* i = img.Get()) {
    i->SetSprite(path);
    // Comes after SetSprite so that the size is taken from the new picture.
    i->SetNativeSize();
  }
}
}  // namespace

// [SECTION] Item detail panel

void DetailItemController::OnEnable() { RunBoard(); }

void DetailItemController::RunBoard() {
  gk::GameObject* b = board.Get();
  if (b == nullptr) return;
  // Re-enabling the panel during the opening would otherwise leave two tweens driving the same
  // scale.
  tween_.Kill();
  b->transform().localScale = {1, kBoardFrom, 1};
  // Linking the tween to this component ends it when the panel is destroyed.
  tween_ = gk::DOScaleY(b->transform(), 1, kBoardSeconds).SetEase(gk::Ease::OutSine).SetLink(this);
}

bool DetailItemController::Fill(std::shared_ptr<ItemController> item) {
  itemPick = std::move(item);
  if (itemPick == nullptr) return false;
  itemInfo = DataController::GetInfoItemByType(itemPick->type, itemPick->classInType, itemPick->levelID);
  // Painted before the definition is checked, so an item without one still shows its picture and
  // frame. The false result then stops the caller from writing stats.
  SetImage();
  if (itemInfo == nullptr) {
    gk::LogError("Item detail: item " + std::to_string(itemPick->id) + " has no definition");
    return false;
  }
  SetTextOther();
  return true;
}

void DetailItemController::SetInfomationItem(std::shared_ptr<ItemController> item) {
  if (!Fill(std::move(item))) return;
  // Of the three entry points for an owned item, this is the one that writes a sell price.
  SetTextPriceSell();
  SetStat();
}

void DetailItemController::SetInfomationGodItem(std::shared_ptr<ItemController> item) {
  if (Fill(std::move(item))) SetStat();
}

void DetailItemController::SetInfomationItemAwake(std::shared_ptr<ItemController> item) {
  if (Fill(std::move(item))) SetStat();
}

void DetailItemController::SetInfomationItemCraft(int type, int classInType, int levelID) {
  itemInfo = DataController::GetInfoItemByType(type, classInType, levelID);
  if (itemInfo == nullptr) {
    gk::LogError("Item detail: no definition (" + std::to_string(type) + ", " + std::to_string(classInType) + ", " +
                 std::to_string(levelID) + ") to preview");
    return;
  }
  // These steps read itemInfo alone, so the preview works without an item.
  SetImageCraft();
  SetTextOther();
  MainStat();
  // A definition has no sub-stats yet (the craft draws them): nothing of an item shown before stays.
  ItemPanelText::Show(textSubStat.Get(), false);
  ItemPanelText::Show(textSubStat2.Get(), false);
  ItemPanelText::Show(textSubStat3.Get(), false);
  ItemPanelText::Show(imgAwake, false);
}

void DetailItemController::SetImage() {
  if (itemPick == nullptr) return;
  // Every item the game makes shares its definition's image; without one it falls back to its own.
  Sprite(imageItem, ItemFrames::Icon(itemInfo != nullptr ? itemInfo->nameImage : itemPick->nameImage));
  Sprite(imageFrameItem, Frame(spriteFrameItem, itemPick->colour));
}

void DetailItemController::SetImageCraft() {
  if (itemInfo == nullptr) return;
  Sprite(imageItem, ItemFrames::Icon(itemInfo->nameImage));
  // A preview has no colour of its own and takes the last frame.
  Sprite(imageFrameItem, spriteFrameItem[5]);
}

void DetailItemController::SetTextOther() {
  if (itemInfo != nullptr) ItemPanelText::Other(*itemInfo, nameItem.Get(), textLevelRequiedInfo.Get());
}

void DetailItemController::SetTextPriceSell() {
  if (itemPick == nullptr) return;
  // The price depends on the colour alone, not on the item's level or type.
  if (gk::Text* t = textPriceSell.Get()) t->text = Frame(priceSell, itemPick->colour);
}

void DetailItemController::MainStat() {
  if (itemInfo != nullptr) ItemPanelText::MainStats(*itemInfo, textCs1.Get(), textCs2.Get(), textCs3.Get());
}

void DetailItemController::SetMainStat(int statId, gk::Text* line) {
  if (itemInfo != nullptr) ItemPanelText::MainLine(*itemInfo, statId, line);
}

void DetailItemController::SetSubStat(int kind, gk::Text* line) {
  if (line == nullptr || itemInfo == nullptr) return;
  ItemPanelText::Show(line, true);
  line->text = ItemStatLines::SubLine(*itemInfo, kind);
}

void DetailItemController::SetStat() {
  if (itemPick == nullptr || itemInfo == nullptr) return;
  MainStat();
  const int colour = itemPick->colour;
  // Colour decides the first two sub-stats: 0 shows none, 1 and 2 show one, 3 and above show both.
  if (colour <= 0) {
    ItemPanelText::Show(textSubStat.Get(), false);
    ItemPanelText::Show(textSubStat2.Get(), false);
  } else if (colour <= 2) {
    SetSubStat(itemPick->idSubStat, textSubStat.Get());
    ItemPanelText::Show(textSubStat2.Get(), false);
  } else {
    SetSubStat(itemPick->idSubStat, textSubStat.Get());
    SetSubStat(itemPick->idSubStat2, textSubStat2.Get());
  }
  // The third sub-stat depends on awakening, whatever the colour: colour 2 with levelAwake 1 shows
  // the first and third lines.
  const bool awake = itemPick->levelAwake > 0;
  if (awake)
    SetSubStat(itemPick->idSubStat3, textSubStat3.Get());
  else
    ItemPanelText::Show(textSubStat3.Get(), false);
  ItemPanelText::Show(imgAwake, awake);
}

// [SECTION] Cell grid

void CellGrid::LateUpdate() {
  // Runs each frame after the updates, so cells added, removed or hidden are regrouped without
  // anyone asking for it.
  gk::Transform& t = transform();
  int n = 0;
  // At least one column, since the count is used as a divisor below.
  const int cols = columns > 0 ? columns : 1;
  for (int i = 0; i < t.childCount(); ++i) {
    gk::Transform* c = t.GetChild(i);
    // Hidden cells take no slot, so the visible ones close up.
    if (c == nullptr || !c->gameObject()->activeSelf()) continue;
    if (auto* rt = c->gameObject()->GetComponent<gk::RectTransform>()) {
      const float width = cell.x * static_cast<float>(cols);
      // Anchors go to the parent's top middle before the position is set, because the position is
      // measured from them.
      if (rt->anchorMin.y != 1 || rt->anchorMax.y != 1) rt->SetAnchors({0.5f, 1}, {0.5f, 1});
      // Gives the centre of slot n. With 4 columns of 100 x 100 cells, n = 5 is column 1, row 1: x
      // = -200 + 150 = -50, y = -150.
      rt->SetAnchoredPosition({-width / 2 + cell.x * (static_cast<float>(n % cols) + 0.5f),
                               -cell.y * (static_cast<float>(n / cols) + 0.5f)});
    }
    ++n;
  }
  if (auto* self = gameObject()->GetComponent<gk::RectTransform>()) {
    // Rounds up: 9 cells in 4 columns need 3 rows, and no cells give height 0.
    const int rows = (n + cols - 1) / cols;
    // Written only on a change, so a settled grid does not resize itself every frame.
    if (self->sizeDelta.y != cell.y * static_cast<float>(rows)) self->SetSizeDelta({self->sizeDelta.x, cell.y * static_cast<float>(rows)});
  }
}
