/*
 * Fills one hero card with a tappable row for each item that hero wears, picked out of the whole
 * bag by class and kind. Start fills the card once or hides it, and the screen calls
 * InstanceItemEquiped again after an awakening.
 */
#include "menu/smith/InfoItemCraftAndHero.h"

#include <string>

#include "menu/items/BagCells.h"
#include "menu/items/ItemEquipHero.h"
#include "menu/smith/SystemCraft.h"
#include "state/DataController.h"

void InfoItemCraftAndHero::Start() {
  auto hero = DataController::GetInfoHeroByType(typeClass, typeInClass, 2);
  if (hero == nullptr || hero->isUnlock != 1) {
    gameObject()->SetActive(false);
    return;
  }
  InstanceItemEquiped();
}

void InfoItemCraftAndHero::InstanceItemEquiped() {
  for (const auto& slot : bgItemEquipped) CellKit::DestroyChildren(slot);
  isHaveItem = false;
  for (const auto& item : DataController::ItemBags) {
    if (item == nullptr || item->typeClassHero != typeClass || item->typeInClassHero != typeInClass) continue;
    // The item type is the slot index, 0 to 2; a type of 3 would run past the array, so such an
    // item is left out.
    if (item->type < 0 || item->type >= static_cast<int>(bgItemEquipped.size())) continue;
    gk::GameObject* row = CellKit::Create(itemCraft, bgItemEquipped[static_cast<size_t>(item->type)]);
    if (row == nullptr) return;
    isHaveItem = true;
    row->name = "Item" + std::to_string(item->id);
    if (auto* icon = row->GetComponent<ItemEquippedHero>())
      icon->SetInfoCraft(item, [screen = systemCraft](std::shared_ptr<ItemController> picked) {
        if (SystemCraft* s = screen.Get()) s->ShowInfoitem(std::move(picked));
      });
  }
}
