/*
 * Paints a recipe row's ingredients once its talent is bought and opens the recipe on a tap.
 * SetTalent, run from Start, stores the talent record that Unlocked then reads, so without a
 * record the tap only brings the toast.
 */
#include "menu/smith/RecipeGodItem.h"

#include "menu/items/ItemEquipHero.h"
#include "menu/smith/SystemCraft.h"
#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "state/DataController.h"
#include "state/GameManager.h"

void RecipeGodItem::SetTalent() {
  talentInfo = DataController::GetInfoTalentByType(kTalentTree, id);
  if (talentInfo == nullptr) {
    gk::LogWarning("Blacksmith: recipe " + std::to_string(id) + " has no talent record; it stays locked");
    return;
  }
  if (!Unlocked() || id < 0 || id >= SystemCraft::kRecipes) return;
  const auto& row = GameManager::DataCraftGodItem[static_cast<size_t>(id)];
  // Stops at the shorter of the two lists, so a picture beyond the recipe's ingredients keeps the
  // sprite the template gave it.
  for (size_t j = 0; j < imageGodItem.size() && j < row.size(); ++j)
    if (gk::Image* img = imageGodItem[j].Get())
      img->SetSprite(ItemFrames::Icon(GameManager::NameGodItemFollowId[static_cast<size_t>(row[j])]));
}

void RecipeGodItem::OnclickViewItem() {
  SystemCraft* screen = systemCraft.Get();
  if (screen == nullptr) return;
  if (!Unlocked()) {
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_ReachedScrollRepice"), screen->GetPointParent());
    return;
  }
  const auto g = static_cast<size_t>(id);
  screen->ShowInfoItemCraft(id, GameManager::typeGodItem[g], GameManager::classInTypeGodItem[g], 0);
}
