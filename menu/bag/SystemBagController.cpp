/*
 * Fills the bag's two lists from the held items and materials, and turns picked items into coins
 * or upgrade materials. Start builds both lists and the slot count; a sale or decomposition throws
 * the item list away and builds it again from DataController::ItemBags. SetInfoItem stores a pick,
 * which the single actions check again through LivePick before paying. The quick mode gathers
 * items in _listQuickSell instead, and isQuickSell decides what OnclickOKQuick does with them.
 * Both ways pay out and remove the items, then renumber posList and refresh the widgets.
 */
#include "menu/bag/SystemBagController.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/popups/Reward.h"
#include "state/currency/CurrencyManager.h"

namespace {

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

// [SECTION] Order

int SystemBagController::Sort::operator()(const ItemNotEquip& a, const ItemNotEquip& b) const {
  // Colour runs upward while the other three keys run downward. SapXep turns the order round on
  // screen, so the highest colour shows first and, within a colour, the lowest type, level and id.
  // Colour 4 against colour 2 returns 1: later in the list, earlier on screen.
  if (a.colorItem != b.colorItem) return a.colorItem < b.colorItem ? -1 : 1;
  if (a.typeOfItem != b.typeOfItem) return b.typeOfItem < a.typeOfItem ? -1 : 1;
  if (a.levelID != b.levelID) return b.levelID < a.levelID ? -1 : 1;
  if (a.ItemID != b.ItemID) return b.ItemID < a.ItemID ? -1 : 1;
  return 0;
}

// [SECTION] Lists

void SystemBagController::Start() {
  InstanceItem();
  InstanceMaterial();
  SetTextSlot();
}

bool SystemBagController::Listed(const ItemController& item) {
  // Any value but -1 marks a worn item; that is normal, so it leaves without a log entry.
  if (item.typeClassHero != -1) return false;
  const bool known = item.colour >= 0 && item.colour <= 5 &&
                     DataController::GetInfoItemByType(item.type, item.classInType, item.levelID) != nullptr;
  if (!known) {
    // Static, so that neither a rebuild of the list nor a bag opened again logs the same id twice.
    static std::set<int> logged;
    if (logged.insert(item.id).second)
      gk::LogError("Bag: item " + std::to_string(item.id) + " (colour " + std::to_string(item.colour) +
                   ") has no definition or colour; it is kept but not listed");
  }
  return known;
}

void SystemBagController::InstanceItem() {
  DeleteChild();
  // These refs belong to the cells just destroyed, so they must go before new ones are added.
  ListAllItem.clear();
  for (const auto& item : DataController::ItemBags) {
    if (item == nullptr || !Listed(*item)) continue;
    gk::GameObject* go = CellKit::Create(Item, content);
    if (go == nullptr) continue;
    if (auto* cell = go->GetComponent<ItemNotEquip>()) cell->SetInfo(item, this);
    ListAllItem.push_back(go);
  }
  SapXep();
}

void SystemBagController::SapXep() {
  const Sort sort;
  // The stable sort keeps cells that compare equal in bag order.
  std::ranges::stable_sort(ListAllItem, [&](const gk::Ref<gk::GameObject>& a, const gk::Ref<gk::GameObject>& b) {
    auto* ca = a.Get() != nullptr ? a->GetComponent<ItemNotEquip>() : nullptr;
    auto* cb = b.Get() != nullptr ? b->GetComponent<ItemNotEquip>() : nullptr;
    // Entries without a cell go to the end; two of them compare as equal, which keeps the ordering
    // valid for the sort.
    if (ca == nullptr || cb == nullptr) return ca != nullptr;
    return sort(*ca, *cb) < 0;
  });
  // Each cell in turn moves to the front, so the last one handled ends up first: sorted colours 0,
  // 2, 5 show as 5, 2, 0.
  for (const auto& go : ListAllItem)
    if (go.Get() != nullptr) go->transform().SetAsFirstSibling();
}

void SystemBagController::DeleteChild() { CellKit::DestroyChildren(content); }

void SystemBagController::DeleteChildMaterial() { CellKit::DestroyChildren(contentMaterial); }

void SystemBagController::InstanceMaterial() {
  DeleteChildMaterial();
  for (int type = 0; type < MaterialKinds::kKinds; ++type) {
    for (int i = 0; i < MaterialKinds::Count(type); ++i) {
      const int n = MaterialKinds::Number(type, i);
      // A kind the player has none of gets no cell.
      if (n <= 0) continue;
      if (gk::GameObject* go = CellKit::Create(Material, contentMaterial)) SetChildMaterial(go, type, i, n);
    }
  }
}

void SystemBagController::SetChildMaterial(gk::GameObject* cell, int type, int index, int count) {
  if (cell == nullptr) return;
  cell->transform().localScale = {1, 1, 1};
  cell->transform().localPosition = gk::Vector3::zero();
  if (auto* m = cell->GetComponent<MaterialBag>()) m->SetInfo(type, index, count, this);
}

void SystemBagController::SetTextSlot() {
  if (gk::Text* t = textSlot.Get())
    t->text = std::to_string(DataController::GetSlotInItem()) + "/" + std::to_string(GameManager::totalSlotBag);
}

// posList mirrors the index in ItemBags and goes stale on removal: when the item at 1 of 0, 1, 2
// leaves, the last one must change from 2 to 1.
void SystemBagController::SortPostList() {
  for (size_t i = 0; i < DataController::ItemBags.size(); ++i)
    if (DataController::ItemBags[i] != nullptr) DataController::ItemBags[i]->posList = static_cast<int>(i);
}

// [SECTION] Picking and tabs

void SystemBagController::OnclickBtnAll(int tab) {
  HideItemPanel();
  if (DetailMaterialController* m = detailMaterial.Get()) m->gameObject()->SetActive(false);
  CellKit::Tabs(systemAll, imgBtnAll, tab);
}

// Keeps the cell along with the item, because AfterDeleteItem destroys the one and removes the
// other.
void SystemBagController::SetInfoItem(std::shared_ptr<ItemController> item, gk::GameObject* cell) {
  itemPick = std::move(item);
  iconItem = cell;
  if (DetailMaterialController* m = detailMaterial.Get()) m->gameObject()->SetActive(false);
  if (DetailItemController* d = detailItem.Get()) {
    d->gameObject()->SetActive(true);
    d->SetInfomationItem(itemPick);
  }
}

void SystemBagController::SetInfoMaterial(int type, int index) {
  HideItemPanel();
  if (DetailMaterialController* m = detailMaterial.Get()) {
    m->gameObject()->SetActive(true);
    m->SetInfo(type, index);
  }
}

// Hides the panel only; itemPick keeps its value until LivePick, AfterDeleteItem or OnclickOKQuick
// clears it.
void SystemBagController::HideItemPanel() {
  if (DetailItemController* d = detailItem.Get()) d->gameObject()->SetActive(false);
}

// [SECTION] Single sale and decomposition

bool SystemBagController::InBag(const std::shared_ptr<ItemController>& item) {
  if (item == nullptr || item->typeClassHero != -1) return false;
  // Compares pointers, so an equal copy of an item does not count as being in the bag.
  return std::ranges::find(DataController::ItemBags, item) != DataController::ItemBags.end();
}

// Pass a pointer held outside ItemBags: std::remove shifts the elements while it still compares
// against this reference.
void SystemBagController::RemoveFromBag(const std::shared_ptr<ItemController>& item) {
  auto& bag = DataController::ItemBags;
  bag.erase(std::remove(bag.begin(), bag.end(), item), bag.end());
}

std::shared_ptr<ItemController> SystemBagController::LivePick() {
  // The colour range is tested here because the callers index the six-entry price tables with it
  // unchecked.
  if (InBag(itemPick) && itemPick->colour >= 0 && itemPick->colour <= 5) return itemPick;
  itemPick = nullptr;
  return nullptr;
}

void SystemBagController::OnclickSell() {
  auto item = LivePick();
  if (item == nullptr) return;  // a double or queued tap: already sold
  // Colour 3 pays 1500. AfterDeleteItem then clears the pick, which is what makes a second tap
  // stop above.
  CurrencyManager::AddCoin(priceSellItem[static_cast<size_t>(item->colour)]);
  AfterDeleteItem();
}

void SystemBagController::OnclickDecays() {
  auto item = LivePick();
  if (item == nullptr) return;
  Show(questionDecays, true);
  for (int k = 0; k < kUpgradeKinds; ++k) {
    // Colour 2 has the row 5, 3, 0: the first two materials show x5 and x3, and the third is
    // hidden.
    const int amount = priceDecaysItem[static_cast<size_t>(item->colour)][static_cast<size_t>(k)];
    Show(materialDecays[static_cast<size_t>(k)], amount >= 1);
    if (amount >= 1)
      if (gk::Text* t = textPriceDecays[static_cast<size_t>(k)].Get()) t->text = "x" + std::to_string(amount);
  }
}

void SystemBagController::OnclickCancelDecays() { Show(questionDecays, false); }

void SystemBagController::OnclickOKDecays() {
  Show(questionDecays, false);
  // Checked again, since the pick may have changed or left the bag while the question was open.
  auto item = LivePick();
  if (item == nullptr) return;
  auto& mats = GameManager::materialItemUpgrade;
  for (size_t k = 0; k < mats.size() && k < static_cast<size_t>(kUpgradeKinds); ++k)
    CurrencyManager::Add(mats[k], priceDecaysItem[static_cast<size_t>(item->colour)][k]);
  AfterDeleteItem();
  // AfterDeleteItem rebuilds only the item list, so the new material counts need their own
  // refresh.
  InstanceMaterial();
}

void SystemBagController::AfterDeleteItem() {
  // Has to come before the pick is cleared, as the pick is what names the item to remove.
  RemoveFromBag(itemPick);
  itemPick = nullptr;
  if (gk::GameObject* cell = iconItem.Get()) gk::Destroy(cell);
  iconItem = nullptr;
  SortPostList();
  DeleteChild();
  InstanceItem();
  SetTextSlot();
  HideItemPanel();
}

// [SECTION] Multi-select mode

void SystemBagController::OnclickQuickSell() {
  isQuickSell = 1;
  HideShowQuickSell(0);
}

void SystemBagController::OnclickQuickDecays() {
  isQuickSell = 2;
  HideShowQuickSell(0);
}

// Flag 0 shows the confirm buttons, any other value the two mode buttons' group. The selection is
// emptied either way, so a caller must be done with _listQuickSell first.
void SystemBagController::HideShowQuickSell(int flag) {
  _listQuickSell.clear();
  Show(allbtnQuickSell, flag != 0);
  Show(allConfirmQuickSell, flag == 0);
  HideItemPanel();
}

// Serves quick decomposition as well as quick sale; an item already selected is not added twice.
void SystemBagController::SetInfoItemBuyQuickSell(std::shared_ptr<ItemController> item) {
  if (item != nullptr && std::ranges::find(_listQuickSell, item) == _listQuickSell.end()) _listQuickSell.push_back(item);
}

void SystemBagController::HideInfoItem(std::shared_ptr<ItemController> item) {
  _listQuickSell.erase(std::remove(_listQuickSell.begin(), _listQuickSell.end(), item), _listQuickSell.end());
}

// The cells are not rebuilt on cancel, so their ticks are taken off one by one.
void SystemBagController::OnclickCancelQuick() {
  AfterCancelQuick();
  for (const auto& go : ListAllItem)
    if (go.Get() != nullptr)
      if (auto* cell = go->GetComponent<ItemNotEquip>()) cell->HideTick();
}

void SystemBagController::AfterCancelQuick() {
  isQuickSell = 0;
  HideShowQuickSell(1);
}

void SystemBagController::OnclickOKQuick() {
  if (isQuickSell == 0) return;  // a queued tap after the mode ended
  // Only items still lying unworn in the bag count, each once.
  std::vector<std::shared_ptr<ItemController>> picked;
  // The full selection is checked before anything is removed; a duplicate would otherwise be paid
  // twice.
  for (const auto& item : _listQuickSell)
    if (InBag(item) && item->colour >= 0 && item->colour <= 5 && std::ranges::find(picked, item) == picked.end())
      picked.push_back(item);
  if (picked.empty()) {
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_NoPickItems"), PointParent());
  } else if (isQuickSell == 1) {
    // Summed in 64 bits, then paid in one call: colours 1 and 4 give 300 + 3000 = 3300. The notice
    // shows the clamped sum.
    int64_t sum = 0;
    for (const auto& item : picked) {
      sum += priceSellItem[static_cast<size_t>(item->colour)];
      RemoveFromBag(item);
    }
    CurrencyManager::AddCoin(sum);
    GameManager::ShowNotificationBonusGeneralList(std::vector<Reward>{{0, 0, 0, 0, CurrencyManager::Clamp(sum), ""}},
                                                  PointParent());
  } else {
    // Adds up each material over all items: colours 2 and 3 give 5 + 10, 3 + 5 and 0 + 2, so 15, 8
    // and 2.
    std::array<int64_t, kUpgradeKinds> sum{};
    for (const auto& item : picked) {
      for (size_t k = 0; k < sum.size(); ++k) sum[k] += priceDecaysItem[static_cast<size_t>(item->colour)][k];
      RemoveFromBag(item);
    }
    auto& mats = GameManager::materialItemUpgrade;
    std::vector<Reward> rewards;
    for (size_t k = 0; k < sum.size(); ++k) {
      if (k < mats.size()) CurrencyManager::Add(mats[k], sum[k]);
      rewards.push_back({10, static_cast<int>(k), 0, 0, CurrencyManager::Clamp(sum[k]), ""});
    }
    GameManager::ShowNotificationBonusGeneralList(rewards, PointParent());
    InstanceMaterial();
  }
  if (!picked.empty()) {
    // The single pick may have been among the items just removed.
    if (itemPick != nullptr && !InBag(itemPick)) itemPick = nullptr;
    SortPostList();
    InstanceItem();
    SetTextSlot();
  }
  // Also reached when nothing valid was picked, so confirming ends the mode in either case.
  isQuickSell = 0;
  HideShowQuickSell(1);
}

void SystemBagController::OnclickBack() { gk::Destroy(gameObject()); }
