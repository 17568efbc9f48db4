/*
 * Runs the blacksmith's two jobs, crafting god items and changing worn ones. For a craft,
 * ShowInfoItemCraft sets idGod, a slot tap opens the picker, the picker answers through
 * AddGodItemToList, and OnclickCraft checks everything again before it takes the stones and
 * ingredients. For a worn item, ShowInfoitem sets itemPick, the reroll or awake button sets
 * isReroll and opens the question, and OnclickOK takes the price and changes the item. Both jobs
 * share the detail view and work on the items in DataController::ItemBags.
 */
#include "menu/smith/SystemCraft.h"

#include <algorithm>

#include "menu/items/BagCells.h"
#include "menu/smith/InfoItemCraftAndHero.h"
#include "menu/smith/RecipeGodItem.h"
#include "menu/smith/SystemBagGodItem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/sound/AudioController.h"
#include "state/stats/SetDataItems.h"

namespace {

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

bool Shown(const gk::Ref<gk::GameObject>& go) { return go.Get() != nullptr && go->activeSelf(); }

const gk::Color kRed{1, 0, 0, 1};

// Owning 3 at a price of 5 reads "3/5" in red; an exact match is already white.
void Counter(gk::Text* t, int owned, int price) {
  if (t == nullptr) return;
  t->text = std::to_string(owned) + "/" + std::to_string(price);
  t->color = owned < price ? kRed : gk::Color::white();
}

// Compares pointers, not contents: an item that has left the bag fails even when a similar one is
// still there.
bool InBag(const std::shared_ptr<ItemController>& item) {
  return item != nullptr && std::ranges::find(DataController::ItemBags, item) != DataController::ItemBags.end();
}

bool ValidRecipe(int g) { return g >= 0 && g < SystemCraft::kRecipes; }

}  // namespace

// [SECTION] Screen and pages

void SystemCraft::Start() {
  slide_.In(board.Get(), this);
  OnclickBtnAll(0);
}

gk::Transform* SystemCraft::GetPointParent() const { return PointParent(); }

void SystemCraft::Toast(const std::string& term) {
  GameManager::ShowNotification(gk::Localization::Get(term), PointParent());
}

void SystemCraft::OnclickBtnAll(int page) {
  // The detail view is shared by the pages, so it is closed here rather than left showing
  // something from the page before.
  if (DetailItemController* d = detailItem.Get()) d->gameObject()->SetActive(false);
  for (int i = 0; i < kPages; ++i) CellKit::Tab(systemAll[i].Get(), imgBtnAll[i].Get(), i == page);
  if (page == 1) OnclickBtnEquipmentAndHero(0);
}

void SystemCraft::OnclickBtnEquipmentAndHero(int subPage) {
  if (DetailItemController* d = detailItem.Get()) d->gameObject()->SetActive(false);
  for (int i = 0; i < kClasses; ++i) {
    const bool on = i == subPage;
    Show(systemEquipmentAndHero[i], on);
    Show(OnEquipmentAndHero[i], on);
    Show(allBtnEquipmentAnd[i], on);
    Show(OffEquipmentAndHero[i], !on);
  }
}

void SystemCraft::OnclickBack() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  slide_.Out(board.Get(), this, main_handle());
}

// [SECTION] God-item craft

int SystemCraft::IngredientKind(int g, int slot) {
  // Answers -1 for a bad recipe or slot; callers test for a negative kind before they index the
  // ingredient tables with it.
  if (!ValidRecipe(g) || slot < 0 || slot >= kSlots) return -1;
  return GameManager::DataCraftGodItem[static_cast<size_t>(g)][static_cast<size_t>(slot)];
}

bool SystemCraft::Fits(const std::shared_ptr<ItemController>& item, int g, int slot) {
  const int k = IngredientKind(g, slot);
  // The order matters: the kind is checked before it is used as an index, and InBag turns away
  // null before the item is read. A typeClassHero other than -1 means a hero wears it.
  if (k < 0 || !InBag(item) || item->typeClassHero != -1) return false;
  return item->type == GameManager::typePieceEquipment[static_cast<size_t>(k)] &&
         item->classInType == GameManager::classInTypePieceEquipment[static_cast<size_t>(k)];
}

void SystemCraft::ShowInfoItemCraft(int g, int type, int classInType, int levelID) {
  if (!ValidRecipe(g)) {
    gk::LogError("Blacksmith: no recipe " + std::to_string(g));
    return;
  }
  // Must be set before EmptySlots, which picks the slot pictures by idGod.
  idGod = g;
  Show(btnAwake, false);
  Show(btnReroll, false);
  Show(btnCraft, true);
  SetTextStoneCraft();
  EmptySlots();
  if (DetailItemController* d = detailItem.Get()) {
    d->gameObject()->SetActive(true);
    d->SetInfomationItemCraft(type, classInType, levelID);
  }
}

void SystemCraft::EmptySlots() {
  for (int j = 0; j < kSlots; ++j) {
    allItems[j] = nullptr;
    gk::Image* img = imgGodItemCraft[j].Get();
    if (img == nullptr) continue;
    const int k = IngredientKind(idGod, j);
    if (k >= 0) img->SetSprite(ItemFrames::Icon(GameManager::NameGodItemFollowId[static_cast<size_t>(k)]));
    // Grey over the wanted ingredient's picture marks an empty slot; AddGodItemToList clears the
    // material when the slot is filled.
    img->material = materialGray;
  }
}

void SystemCraft::SetTextStoneCraft() {
  gk::Text* t = textStoneCraft.Get();
  if (t == nullptr) return;
  t->text = std::to_string(GameManager::totalStoneCraft) + "/" + std::to_string(kStonesPerCraft);
  t->color = GameManager::totalStoneCraft >= kStonesPerCraft ? gk::Color::white() : kRed;
}

void SystemCraft::OnclickPickItemCraft(int slot) {
  if (IngredientKind(idGod, slot) < 0) return;
  // One picker at a time: a second tap on a slot while it is open does nothing.
  if (gk::GameObject* open = picker_.Get(); open != nullptr && !open->IsDestroying()) return;
  // The picker hands back only an item, so the slot it was opened for is remembered here for
  // AddGodItemToList.
  idPosGodItem = slot;
  gk::GameObject* go = gk::Instantiate(SmithPaths::kSystemBagGodItem);
  if (go == nullptr) return;
  picker_ = go;
  if (auto* picker = go->GetComponent<SystemBagGodItem>()) picker->InstanceItem(this, IngredientKind(idGod, slot));
  Setchild(go);
}

void SystemCraft::Setchild(gk::GameObject* child) {
  if (child == nullptr) return;
  gk::Transform* parent = PointParent();
  // Falls back to this screen's own transform when there is no point parent. The local scale and
  // position are set after the parent, because they are relative to it.
  child->transform().SetParent(parent != nullptr ? parent : &transform(), false);
  child->transform().SetAsLastSibling();
  child->transform().localScale = {GameManager::aspectRatio, 1, 1};
  child->transform().localPosition = gk::Vector3::zero();
  if (auto* rt = child->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

void SystemCraft::AddGodItemToList(std::shared_ptr<ItemController> item) {
  // Fits also checks the range of the slot, so the indexing further down cannot go outside the
  // arrays.
  if (!Fits(item, idGod, idPosGodItem)) {
    gk::LogWarning("Blacksmith: the picked item does not fit slot " + std::to_string(idPosGodItem));
    return;
  }
  // One item fills one slot: picking it again for another slot moves it there.
  for (auto& other : allItems)
    if (other == item) other = nullptr;
  allItems[idPosGodItem] = std::move(item);
  if (gk::Image* img = imgGodItemCraft[idPosGodItem].Get()) img->material = nullptr;
}

bool SystemCraft::checkMaterialCraftGodItem() const {
  // Checks the recipe, its talent, every slot and the stones anew at the moment of crafting, since
  // an item may have left the bag or been put on after it was picked.
  if (!ValidRecipe(idGod) || DataController::CheckUnlockTalentInfo(RecipeGodItem::kTalentTree, idGod) != 1) return false;
  for (int j = 0; j < kSlots; ++j)
    if (!Fits(allItems[j], idGod, j)) return false;
  return GameManager::totalStoneCraft >= kStonesPerCraft;
}

void SystemCraft::OnclickCraft() {
  // One slot must be free beforehand, even though the ingredients leave the bag: with totalSlotBag
  // at 50, a count of 49 passes and 50 is refused.
  if (DataController::GetSlotInItem() > GameManager::totalSlotBag - 1) return Toast("Notification/Notifice_BagFull");
  if (!checkMaterialCraftGodItem()) return Toast("Notification/Notifice_DontHaveMaterial");
  if (DetailItemController* d = detailItem.Get()) d->gameObject()->SetActive(false);
  CurrencyManager::Spend(GameManager::totalStoneCraft, kStonesPerCraft);  // checked above
  AddEquipment();
  auto& bag = DataController::ItemBags;
  for (const auto& used : allItems) {
    auto it = std::ranges::find(bag, used);
    if (it != bag.end()) bag.erase(it);
  }
  // Erasing shifts the items behind, so the stored positions are renumbered. In a bag of 10 the
  // new item gets position 10, and after three ingredients are gone it stands at 7.
  SortPostList();
  // The slots name consumed items no more: a second tap finds them empty.
  EmptySlots();
  SetTextStoneCraft();
}

void SystemCraft::AddEquipment() {
  const auto g = static_cast<size_t>(idGod);
  auto info = DataController::GetInfoItemByType(GameManager::typeGodItem[g], GameManager::classInTypeGodItem[g], 0);
  if (info == nullptr) {
    gk::LogError("Blacksmith: god item " + std::to_string(idGod) + " has no definition");
    return;
  }
  SetDataItems* roll = setDataItems.Get();
  int sub1 = 0, sub2 = 0, sub3 = 0;
  if (roll != nullptr) {
    // The roll leaves its result in the roller's own fields, from which it is copied here; without
    // a roller the three values stay 0.
    roll->RandomStatItem(info, 5);
    sub1 = roll->idSubStat;
    sub2 = roll->idSubStat2;
    sub3 = roll->idSubStat3;
  }
  auto& bag = DataController::ItemBags;
  // countListItem goes into the item before it is advanced below, so the next item gets a
  // different number. The bag size is read before the push and is therefore the new item's index.
  bag.push_back(ItemController::Create(GameManager::countListItem, info->type, info->classInType, 0, 5, -1, -1,
                                       static_cast<int>(bag.size()), info->nameImage, sub1, sub2, sub3, 0));
  CurrencyManager::Add(GameManager::countListItem, 1);
  GameManager::ShowNotificationBonusItem(info->nameImage, 5, PointParent());
}

void SystemCraft::SortPostList() {
  auto& bag = DataController::ItemBags;
  for (size_t i = 0; i < bag.size(); ++i)
    if (bag[i] != nullptr) bag[i]->posList = static_cast<int>(i);
}

// [SECTION] Reroll and awakening

void SystemCraft::RefreshButtons() {
  // Awakening is offered only where a reroll is offered too; with no picked item both buttons are
  // hidden.
  const bool reroll = itemPick != nullptr && OffersReroll(itemPick->colour);
  Show(btnReroll, reroll);
  Show(btnAwake, reroll && OffersAwake(*itemPick));
}

void SystemCraft::ShowInfoitem(std::shared_ptr<ItemController> item) {
  if (item == nullptr) return;
  itemPick = std::move(item);
  if (itemPick->colour < 0 || itemPick->colour >= kColours)
    gk::LogWarning("Blacksmith: item " + std::to_string(itemPick->id) + " has colour " + std::to_string(itemPick->colour) +
                   "; no reroll or awakening");
  if (DetailItemController* d = detailItem.Get()) {
    d->gameObject()->SetActive(true);
    d->SetInfomationItemAwake(itemPick);
  }
  Show(btnCraft, false);
  RefreshButtons();
}

void SystemCraft::OnclickReroll() {
  if (itemPick == nullptr || !OffersReroll(itemPick->colour)) return;
  // OnclickOK has just this flag to tell which of the two actions the question is about.
  isReroll = true;
  Show(question, true);
  SetMaterialReroll();
}

void SystemCraft::OnclickAwake() {
  if (itemPick == nullptr || !OffersAwake(*itemPick)) return;
  isReroll = false;
  Show(question, true);
  SetMaterialAwake();
}

void SystemCraft::OnclickCancel() { Show(question, false); }

void SystemCraft::SetMaterialReroll() {
  if (itemPick != nullptr && OffersReroll(itemPick->colour))
    SetMaterial(priceMaterialReroll[static_cast<size_t>(itemPick->colour)], itemPick->colour);
}

void SystemCraft::SetMaterialAwake() {
  if (itemPick != nullptr && OffersReroll(itemPick->colour))
    SetMaterial(priceMaterialAwake[static_cast<size_t>(itemPick->colour)], itemPick->colour);
}

void SystemCraft::SetMaterial(const PriceRow& row, int colour) {
  for (int i = 0; i < kPrices; ++i) {
    // A price below 1 hides its slot. Materials and books read as owned/price, money as the price
    // alone: a row of 2, 0, 1, 500, 0 shows slots 0, 2 and 3, the last as "x500".
    Show(allMaterial[i], row[i] >= 1);
    gk::Text* t = textMaterial[i].Get();
    if (i < 3)
      Counter(t, GameManager::materialItemUpgrade[static_cast<size_t>(i)], row[i]);
    else if (i == 3 && t != nullptr)
      t->text = "x" + std::to_string(row[i]);
    else if (i == 4)
      Counter(t, GameManager::totalBookSkills, row[i]);
  }
  // Turns the table entry into a picture index: 3 gives 0 and 4 gives 1, while other values leave
  // the picture as it was.
  const int money = idMaterial[static_cast<size_t>(colour)][3] - 3;
  if (gk::Image* img = imgCoinGem.Get(); img != nullptr && money >= 0 && money < 2)
    img->SetSprite(spriteCoinGem[static_cast<size_t>(money)]);
}

// Takes a whole price or nothing. Materials and books are compared first, so a shortage there
// returns before the money call is reached.
bool SystemCraft::Pay(const PriceRow& row, int colour) {
  auto& mats = GameManager::materialItemUpgrade;
  for (size_t i = 0; i < 3; ++i)
    if (mats[i] < row[i]) return false;
  if (GameManager::totalBookSkills < row[4]) return false;
  // Colours 3 and up are paid in gems, lower ones in coins.
  const bool paid = colour >= 3 ? CurrencyManager::checkGem(row[3]) : CurrencyManager::checkCoin(row[3]);
  if (!paid) return false;
  // Every amount was checked above: each spend takes it.
  for (size_t i = 0; i < 3; ++i) CurrencyManager::Spend(mats[i], row[i]);
  CurrencyManager::Spend(GameManager::totalBookSkills, row[4]);
  return true;
}

// More than a check: when it returns true the price has been taken through Pay, so call it once
// for each confirmed reroll. checkMaterialAwake works the same way.
bool SystemCraft::checkMaterialReroll() {
  return itemPick != nullptr && OffersReroll(itemPick->colour) &&
         Pay(priceMaterialReroll[static_cast<size_t>(itemPick->colour)], itemPick->colour);
}

bool SystemCraft::checkMaterialAwake() {
  return itemPick != nullptr && OffersAwake(*itemPick) &&
         Pay(priceMaterialAwake[static_cast<size_t>(itemPick->colour)], itemPick->colour);
}

void SystemCraft::OnclickOK() {
  // A queued tap after the dialog closed confirms nothing.
  if (!Shown(question)) return;
  // Closed before anything is decided, so each way out below leaves the question shut. The picked
  // item must still be in the bag, as it may have gone while the question was open.
  Show(question, false);
  if (itemPick == nullptr || !InBag(itemPick)) return;
  if (isReroll) {
    if (!OffersReroll(itemPick->colour)) return;
    if (!checkMaterialReroll()) return Toast("Notification/Notifice_DontHaveMaterial");
    if (SetDataItems* roll = setDataItems.Get()) {
      // Only the three sub stats are replaced; the item stays the same object in the bag with its
      // other values untouched.
      roll->RefreshSubItem(itemPick->colour);
      itemPick->idSubStat = roll->idSubStat;
      itemPick->idSubStat2 = roll->idSubStat2;
      itemPick->idSubStat3 = roll->idSubStat3;
    }
  } else {
    if (!OffersAwake(*itemPick)) return;
    if (!checkMaterialAwake()) return Toast("Notification/Notifice_DontHaveMaterial");
    itemPick->levelAwake = 1;
    // The worn-item rows show the awakened mark from now on.
    for (auto* card : gameObject()->GetComponentsInChildren<InfoItemCraftAndHero>(false)) card->InstanceItemEquiped();
  }
  // Reached after either action has gone through, so the view and the buttons are drawn again from
  // the changed item.
  if (DetailItemController* d = detailItem.Get()) d->SetInfomationItemAwake(itemPick);
  RefreshButtons();
}
