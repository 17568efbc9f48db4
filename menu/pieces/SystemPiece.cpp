/*
 * Lists the hero souls and equipment pieces the player holds, and combines pieces into an item.
 * Start creates the cells; a tapped cell calls back into the screen, which remembers the choice
 * and fills the matching detail panel. The craft tap works on the remembered piece: it checks bag
 * room, count and definition, takes the pieces, redraws panel and cell, and then makes the item.
 * The real counts live in GameManager::pieceEquipment, while cells and panels hold copies, so code
 * that changes a count must hand the new one to them.
 */
#include "menu/pieces/SystemPiece.h"

#include "menu/heroes/HeroRules.h"
#include "menu/items/BagCells.h"
#include "menu/items/DetailItemController.h"
#include "menu/items/ItemEquipHero.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/ItemController.h"
#include "state/stats/SetDataItems.h"
#include "state/currency/CurrencyManager.h"
#include "state/ui/Names.h"

namespace {

// Checks the length of the held-count list as well as the number of kinds, since callers index
// that list with the id.
bool ValidPiece(int pieceId) {
  return pieceId >= 0 && pieceId < SystemPiece::kPieceKinds &&
         pieceId < static_cast<int>(GameManager::pieceEquipment.size());
}


}  // namespace

// [SECTION] Rules

std::string SystemPiece::HeroIcon(const HeroInfo& hero) { return HeroRules::IconPath(hero.typeClass, hero.typeInClass, hero.tier); }

std::string SystemPiece::HeroTerm(const HeroInfo& hero) {
  return Names::HeroTerm(hero.typeClass, hero.typeInClass, hero.tier);
}

// Two parallel tables turn the piece id into a type and a class in type, and the level is fixed at
// 0. Null means an id out of range or a lookup without a result, so callers must test for it.
std::shared_ptr<ItemInfo> SystemPiece::PieceItem(int pieceId) {
  if (pieceId < 0 || pieceId >= kPieceKinds) return nullptr;
  const auto i = static_cast<size_t>(pieceId);
  return DataController::GetInfoItemByType(GameManager::typePieceEquipment[i], GameManager::classInTypePieceEquipment[i], 0);
}

// [SECTION] Cells

void PieceHeroes::SetInfo(std::shared_ptr<HeroInfo> hero, SystemPiece* screen) {
  // Stored even when null: a tap then passes null to ShowInfoHero, which returns before it opens
  // the panel.
  heroInfo = std::move(hero);
  systemPiece = screen;
  if (heroInfo == nullptr) return;
  if (gk::Image* i = imgHero.Get()) i->SetSprite(SystemPiece::HeroIcon(*heroInfo));
  if (gk::Text* t = textSoulHero.Get()) t->text = std::to_string(heroInfo->soul);
}

void PieceHeroes::OnclickMySelf() {
  if (SystemPiece* s = systemPiece.Get()) s->ShowInfoHero(heroInfo);
}

// Also called after crafting to show the lower count. A cell that drops to 0 stays in the list and
// reads "0".
void PieceItems::SetInfo(int pieceId, int count, SystemPiece* screen) {
  id = pieceId;
  number = count;
  systemPiece = screen;
  gameObject()->name = "Piece" + std::to_string(pieceId);
  if (pieceId >= 0 && pieceId < SystemPiece::kPieceKinds)
    if (gk::Image* i = imgItem.Get()) i->SetSprite(ItemFrames::Icon(GameManager::NameGodItemFollowId[static_cast<size_t>(pieceId)]));
  if (gk::Text* t = textNumberPiece.Get()) t->text = std::to_string(count);
}

void PieceItems::OnclickMySelf() {
  if (SystemPiece* s = systemPiece.Get()) s->ShowInfoPieceItem(id, number, this);
}

// [SECTION] Piece detail

void DetailPieceItemController::SetInfomationItem(int pieceId, int count) {
  id = pieceId;
  number = count;
  itemInfo = SystemPiece::PieceItem(pieceId);
  if (itemInfo == nullptr) {
    gk::LogError("Piece detail: piece " + std::to_string(pieceId) + " combines into no known item");
  } else {
    SetImage();
    SetTextOther();
    MainStat();
  }
  // Runs without a definition too, because the progress text and bar need just the id and the
  // count.
  SetClipPiece();
}

void DetailPieceItemController::SetImage() {
  if (itemInfo == nullptr) return;
  if (gk::Image* i = imageItem.Get()) {
    i->SetSprite(ItemFrames::Icon(itemInfo->nameImage));
    i->SetNativeSize();
  }
}

void DetailPieceItemController::SetTextOther() {
  if (itemInfo != nullptr) ItemPanelText::Other(*itemInfo, nameItem.Get(), textLevelRequiedInfo.Get());
}

void DetailPieceItemController::SetStat() { MainStat(); }

void DetailPieceItemController::MainStat() {
  if (itemInfo != nullptr) ItemPanelText::MainStats(*itemInfo, textCs1.Get(), textCs2.Get(), textCs3.Get());
}

void DetailPieceItemController::SetMainStat(int statId, gk::Text* line) {
  if (itemInfo != nullptr) ItemPanelText::MainLine(*itemInfo, statId, line);
}

void DetailPieceItemController::SetClipPiece() {
  if (id < 0 || id >= SystemPiece::kPieceKinds) return;
  const int need = GameManager::maxPieceEquipment[static_cast<size_t>(id)];
  if (gk::Text* t = textPiece.Get()) t->text = std::to_string(number) + "/" + std::to_string(need);
  // Holding 15 of 20 fills the bar to 0.75. A need of zero or less counts as full, which avoids
  // dividing by zero.
  if (gk::Image* c = clipPiece.Get()) c->fillAmount = need > 0 ? static_cast<float>(number) / static_cast<float>(need) : 1.0f;
}

// [SECTION] Screen

void SystemPiece::Start() {
  InstancePieceHero();
  InstancePieceItems();
}

void SystemPiece::InstancePieceHero() {
  for (const auto& hero : DataController::ListHeroInfo) {
    // Heroes without souls get no cell, and neither do tier 1 heroes, whatever their soul count.
    if (hero == nullptr || hero->soul < 1 || hero->tier == 1) continue;
    if (gk::GameObject* go = CellKit::Create(pieceHero, content)) {
      go->name = "Soul" + std::to_string(hero->typeClass) + "_" + std::to_string(hero->typeInClass) + "_" +
                 std::to_string(hero->tier);
      if (auto* cell = go->GetComponent<PieceHeroes>()) cell->SetInfo(hero, this);
    }
  }
}

void SystemPiece::InstancePieceItems() {
  // ValidPiece is part of the loop condition, so a held-count list shorter than kPieceKinds ends
  // the loop instead of being read past its end.
  for (int i = 0; i < kPieceKinds && ValidPiece(i); ++i) {
    const int n = GameManager::pieceEquipment[static_cast<size_t>(i)];
    if (n <= 0) continue;
    if (gk::GameObject* go = CellKit::Create(pieceItems, contentItems))
      if (auto* cell = go->GetComponent<PieceItems>()) cell->SetInfo(i, n, this);
  }
}

void SystemPiece::ShowInfoHero(std::shared_ptr<HeroInfo> hero) {
  heroInfo = std::move(hero);
  if (heroInfo == nullptr) return;
  if (gk::GameObject* d = detailPiece.Get()) d->SetActive(true);
  // The translated name is used twice: before the resource's name in the title, and after its text
  // in the description.
  const std::string name = gk::Localization::Get(HeroTerm(*heroInfo));
  if (gk::Text* t = textNameHero.Get()) t->text = name + " " + gk::Localization::Get("Items/Name_Res_2");
  if (gk::Text* t = textDesHero.Get()) t->text = gk::Localization::Get("Items/Des_Res_2") + " " + name;
  if (gk::Image* i = imgHero.Get()) i->SetSprite(HeroIcon(*heroInfo));
}

void SystemPiece::ShowInfoPieceItem(int pieceId, int count, PieceItems* cell) {
  id = pieceId;
  number = count;
  // The cell is kept so that crafting can write the new count into it without rebuilding the list.
  pieceI = cell;
  if (DetailPieceItemController* d = detailItemPiece.Get()) {
    d->gameObject()->SetActive(true);
    d->SetInfomationItem(pieceId, count);
  }
}

void SystemPiece::OnclickCraftItems() {
  if (!ValidPiece(id)) return;
  // With totalSlotBag at 50, a slot count of 49 goes on and 50 stops here, before any piece is
  // taken.
  if (DataController::GetSlotInItem() > GameManager::totalSlotBag - 1) {
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_BagFull"), PointParent());
    return;
  }
  const auto i = static_cast<size_t>(id);
  // A reference into the stored list: the subtraction below changes the player's count itself, not
  // a copy.
  int& held = GameManager::pieceEquipment[i];
  if (held < GameManager::maxPieceEquipment[i]) {
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_DontHaveMaterial"), PointParent());
    return;
  }
  // The definition first: a piece kind without an item keeps its pieces.
  if (PieceItem(id) == nullptr) {
    gk::LogError("Piece bag: piece " + std::to_string(id) + " combines into no known item; nothing taken");
    return;
  }
  // All checks that can refuse are done by now. With 25 held and 20 needed, 5 remain, and the
  // panel and the cell are both given that 5.
  held -= GameManager::maxPieceEquipment[i];
  number = held;
  if (DetailPieceItemController* d = detailItemPiece.Get()) d->SetInfomationItem(id, held);
  if (PieceItems* cell = pieceI.Get()) cell->SetInfo(id, held, this);
  // Reads the piece from id, which must still be the one just paid for.
  AddEquipment();
}

std::shared_ptr<ItemController> SystemPiece::MakeItem(int pieceId, SetDataItems& roll) {
  auto info = PieceItem(pieceId);
  if (info == nullptr) {
    gk::LogError("Piece bag: piece " + std::to_string(pieceId) + " combines into no known item; no item made");
    return nullptr;
  }
  // Must come before Create, which takes the three sub-stat ids from roll.
  roll.RandomStatItem(info, kColour);
  // countListItem is used at its current value and counted up after the item is in the bag, so the
  // next item gets another number. The bag's size is read before push_back and therefore equals
  // the index the new item will have.
  auto item = ItemController::Create(GameManager::countListItem, info->type, info->classInType, 0, kColour, -1, -1,
                                     static_cast<int>(DataController::ItemBags.size()), info->nameImage, roll.idSubStat,
                                     roll.idSubStat2, roll.idSubStat3, 0);
  DataController::ItemBags.push_back(item);
  CurrencyManager::Add(GameManager::countListItem, 1);
  return item;
}

void SystemPiece::AddEquipment() {
  SetDataItems* roll = setDataItems.Get();
  // The roller component is added on the first craft and kept in setDataItems, so later crafts
  // reuse it instead of adding another. The bonus notice appears only if MakeItem returned an
  // item.
  if (roll == nullptr) roll = gameObject()->AddComponent<SetDataItems>();
  setDataItems = roll;
  if (auto item = MakeItem(id, *roll)) GameManager::ShowNotificationBonusItem(item->nameImage, kColour, PointParent());
}

void SystemPiece::OnclickBtnAll(int tab) {
  // Both detail panels are closed on a tab change, because an open one would describe a choice
  // from the tab just left.
  if (gk::GameObject* d = detailPiece.Get()) d->SetActive(false);
  if (DetailPieceItemController* d = detailItemPiece.Get()) d->gameObject()->SetActive(false);
  CellKit::Tabs(systemAll, imgBtnAll, tab);
}

// The screen is destroyed rather than hidden, so its cells and its remembered choice go with it.
void SystemPiece::OnclickBack() { gk::Destroy(gameObject()); }
