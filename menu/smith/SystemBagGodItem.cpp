/*
 * Lists the bag items that match one ingredient kind and hands the chosen one back to the
 * blacksmith. The blacksmith calls InstanceItem right after creating the picker; a tapped row
 * reaches SetInfoItem, and OnclickSelect passes itemPick on and closes.
 */
#include "menu/smith/SystemBagGodItem.h"

#include "menu/items/BagCells.h"
#include "menu/smith/SystemCraft.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "state/DataController.h"
#include "state/GameManager.h"

void SystemBagGodItem::DeleteChild() {
  CellKit::DestroyChildren(content);
  ListAllItem.clear();
}

void SystemBagGodItem::InstanceItem(SystemCraft* screen, int kind) {
  systemCraft = screen;
  DeleteChild();
  if (kind < 0 || kind >= static_cast<int>(GameManager::typePieceEquipment.size())) {
    gk::LogError("God-item bag: no ingredient kind " + std::to_string(kind));
    return;
  }
  const int type = GameManager::typePieceEquipment[static_cast<size_t>(kind)];
  const int classInType = GameManager::classInTypePieceEquipment[static_cast<size_t>(kind)];
  for (const auto& item : DataController::ItemBags) {
    // A typeClassHero of -1 means unworn. SystemCraft::Fits asks for the same class, type and
    // kind, so a row listed here also suits the open slot.
    if (item == nullptr || item->typeClassHero != -1 || item->type != type || item->classInType != classInType) continue;
    gk::GameObject* row = CellKit::Create(Item, content);
    if (row == nullptr) return;
    if (auto* cell = row->GetComponent<ItemNotEquip>()) {
      cell->framesGodItem = spriteFrameItem;
      cell->SetInfoGodItem(item, [self = gk::Ref<SystemBagGodItem>(this)](std::shared_ptr<ItemController> picked) {
        if (SystemBagGodItem* bag = self.Get()) bag->SetInfoItem(std::move(picked));
      });
    }
    ListAllItem.emplace_back(row);
  }
}

void SystemBagGodItem::SetInfoItem(std::shared_ptr<ItemController> item) {
  itemPick = std::move(item);
  if (DetailItemController* d = detailItem.Get()) {
    d->gameObject()->SetActive(true);
    d->SetInfomationGodItem(itemPick);
  }
}

void SystemBagGodItem::OnclickSelect() {
  // After the first select or back, closing_ stops further taps, so an item is handed over once
  // even if the object outlives the call to Destroy.
  if (closing_ || itemPick == nullptr) return;
  if (SystemCraft* screen = systemCraft.Get()) screen->AddGodItemToList(itemPick);
  OnclickBack();
}

void SystemBagGodItem::OnclickBack() {
  if (closing_) return;
  closing_ = true;
  gk::Destroy(gameObject());
}
