/*
 * Fills the bag's item and material cells and the material panel, and routes their taps.
 * MaterialKinds maps a (kind, index) pair to a live GameManager counter and to an icon path, so
 * cells and panel agree on what a pair means. A cell is created, then given its data by one of the
 * SetInfo calls, which also paints it. Its tap goes to the bag if it has one and otherwise to the
 * callback it was given, which is how other screens reuse the same cells.
 */
#include "menu/items/BagCells.h"

#include "menu/bag/SystemBagController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "state/DataController.h"
#include "state/GameManager.h"

// [SECTION] Material kinds

namespace {

// Returns the address of the live total, not a copy. The cases must cover 0 to kCurrencies - 1,
// since Number dereferences the result for any index in that range.
int* Currency(int index) {
  switch (index) {
    case 0: return &GameManager::totalCoin;
    case 1: return &GameManager::totalGem;
    case 2: return &GameManager::totalSoulStone;
    case 3: return &GameManager::totalMedal;
    case 4: return &GameManager::totalKeySummon;
    case 5: return &GameManager::totalTicketLuckyWheel;
    case 6: return &GameManager::totalTicketRaid;
    case 7: return &GameManager::totalPointTalent;
    default: return nullptr;
  }
}

// Currencies have no vector, so kind 4 gives null just as an unknown kind does.
std::vector<int>* Counters(int typeMat) {
  switch (typeMat) {
    case 0: return &GameManager::materialClass;
    case 1: return &GameManager::materialLevelUp;
    case 2: return &GameManager::materialItemUpgrade;
    case 3: return &GameManager::toolGame;
    default: return nullptr;
  }
}

void SetIcon(const gk::Ref<gk::Image>& img, const std::string& path, bool nativeSize) {
  gk::Image* i = img.Get();
  // An empty path keeps the sprite already there.
  if (i == nullptr || path.empty()) return;
  i->SetSprite(path);
  if (nativeSize) i->SetNativeSize();
}

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

// [SECTION] Cell kit

gk::GameObject* CellKit::Create(const std::string& path, const gk::Ref<gk::GameObject>& parent) {
  gk::GameObject* p = parent.Get();
  if (p == nullptr) return nullptr;
  gk::GameObject* go = gk::Instantiate(path, &p->transform());
  if (go == nullptr) return nullptr;  // logged by Instantiate
  // Overrides whatever scale and position the template or the parenting brought along.
  go->transform().localScale = {1, 1, 1};
  go->transform().localPosition = gk::Vector3::zero();
  return go;
}

void CellKit::DestroyChildren(const gk::Ref<gk::GameObject>& parent) {
  gk::GameObject* p = parent.Get();
  if (p == nullptr) return;
  gk::Transform& t = p->transform();
  // Runs from the last child down, because detaching one shifts the indices of those after it.
  for (int i = t.childCount() - 1; i >= 0; --i) {
    gk::Transform* c = t.GetChild(i);
    // Detached at once, so that a rebuild in the same frame orders only the new cells.
    c->SetParent(nullptr, false);
    gk::Destroy(c->gameObject());
  }
}

void CellKit::Tab(gk::GameObject* page, gk::Image* button, bool selected) {
  if (page != nullptr) page->SetActive(selected);
  if (button == nullptr) return;
  button->color = selected ? gk::Color{1, 1, 1, 1} : gk::Color{0.6f, 0.6f, 0.6f, 1};
  // The open tab ignores taps, so its page is not opened again by its own button.
  button->raycastTarget = !selected;
}

int MaterialKinds::Count(int typeMat) {
  if (typeMat == 4) return kCurrencies;
  std::vector<int>* v = Counters(typeMat);
  return v != nullptr ? static_cast<int>(v->size()) : 0;
}

int MaterialKinds::Number(int typeMat, int index) {
  // This check also protects both lines below: an unknown kind has a count of 0, so every index is
  // rejected before a null pointer could be used.
  if (index < 0 || index >= Count(typeMat)) return 0;
  if (typeMat == 4) return *Currency(index);
  return (*Counters(typeMat))[static_cast<size_t>(index)];
}

std::string MaterialKinds::Icon(int typeMat, int index) {
  if (index < 0) return {};
  const std::string n = std::to_string(index);
  switch (typeMat) {
    case 0: return "IconMaterial/materialClass" + n;
    case 1: return "IconMaterial/materialLevelUp" + n;
    case 2: return "IconMaterial/materialUpgradeItem" + n;
    // Tool pictures are numbered from 1, unlike the other kinds: index 0 is "ToolGame/tool1".
    case 3: return "ToolGame/tool" + std::to_string(index + 1);
    case 4: return "IconMaterial/new_res_icon" + n;
    default: return {};
  }
}

// [SECTION] Item cell

void ItemNotEquip::Bind(std::shared_ptr<ItemController> item) {
  items = std::move(item);
  // With a null item the copied fields and the object name keep their earlier values, while
  // painting and taps do nothing.
  if (items == nullptr) return;
  ItemID = items->id;
  colorItem = items->colour;
  typeOfItem = items->type;
  levelID = items->levelID;
  gameObject()->name = "Item" + std::to_string(items->id);
}

void ItemNotEquip::Paint(const std::array<std::string, 6>& frames) {
  if (items == nullptr) return;
  auto info = DataController::GetInfoItemByType(items->type, items->classInType, items->levelID);
  // The definition's image comes first; the item's own name is used only when no definition is
  // found.
  SetIcon(imgItem, ItemFrames::Icon(info != nullptr ? info->nameImage : items->nameImage), true);
  // Limits the colour to the six frames: -1 uses frame 0 and 9 uses frame 5.
  const int c = items->colour < 0 ? 0 : items->colour > 5 ? 5 : items->colour;
  SetIcon(frameItem, frames[static_cast<size_t>(c)], true);
  if (items->levelAwake > 0) Show(imgAwake, true);
}

void ItemNotEquip::SetInfo(std::shared_ptr<ItemController> item, SystemBagController* bag) {
  // Set before SetImage runs, which takes the frames from the bag.
  systemBag = bag;
  Bind(std::move(item));
  SetImage();
}

void ItemNotEquip::SetImage() {
  SystemBagController* bag = systemBag.Get();
  Paint(bag != nullptr ? bag->spriteFrameItem : ItemFrames::Paths());
}

void ItemNotEquip::SetInfoGodItem(std::shared_ptr<ItemController> item,
                                  std::function<void(std::shared_ptr<ItemController>)> pick) {
  // No bag is set on this path, and its absence is what sends a tap to the callback.
  onPickGodItem = std::move(pick);
  Bind(std::move(item));
  SetImageGodItem();
}

void ItemNotEquip::SetImageGodItem() { Paint(framesGodItem); }

void ItemNotEquip::OnclickMyseft() {
  SystemBagController* bag = systemBag.Get();
  if (bag == nullptr) return OnclickMyseftGodItem();
  if (items == nullptr) return;
  // Outside quick sell a tap opens the item's details. During quick sell it flips the tick and
  // tells the bag to add or drop the item.
  if (bag->isQuickSell == 0) return bag->SetInfoItem(items, gameObject());
  isSell = !isSell;
  Show(imgTick, isSell);
  if (isSell)
    bag->SetInfoItemBuyQuickSell(items);
  else
    bag->HideInfoItem(items);
}

void ItemNotEquip::OnclickMyseftGodItem() {
  // Calling an empty std::function would throw.
  if (onPickGodItem && items != nullptr) onPickGodItem(items);
}

void ItemNotEquip::HideTick() {
  // Clears this cell only; the bag is not told.
  isSell = false;
  Show(imgTick, false);
}

// [SECTION] Material cell

void MaterialBag::SetInfo(int type, int index, int count, SystemBagController* bag) {
  typeMat = type;
  typeMatClass = index;
  number = count;
  systemBag = bag;
  gameObject()->name = "Material" + std::to_string(type) + "_" + std::to_string(index);
  SetImage();
  if (gk::Text* t = textNumber.Get()) t->text = "x" + std::to_string(count);
}

void MaterialBag::SetInfoMaterialDragon(int type, int index, int count, std::function<void(int, int, MaterialBag*)> feed) {
  eatMaterial = std::move(feed);
  // The null bag makes OnclickMyseft fall through to the feed callback.
  SetInfo(type, index, count, nullptr);
}

void MaterialBag::SetImage() {
  SetIcon(imgMaterial, MaterialKinds::Icon(typeMat, typeMatClass), false);
  if (typeMat == 0 || typeMat == 1) {
    Show(imgLa, true);
    // Feeding value of one piece: 60 for class material, 300 for level-up material. Other kinds
    // leave exp as it was, 0 in a new cell.
    exp = typeMat == 0 ? kExpClass : kExpLevelUp;
  }
}

void MaterialBag::OnclickMyseft() {
  // A cell of the dragon cave's feeding panel has no bag.
  SystemBagController* bag = systemBag.Get();
  if (bag == nullptr) return OnclickMyseftDragon();
  bag->SetInfoMaterial(typeMat, typeMatClass);
}

void MaterialBag::OnclickMyseftDragon() {
  if (eatMaterial) eatMaterial(typeMat, typeMatClass, this);
}

void MaterialBag::MinusMaterial(int count) {
  // Besides limiting the kinds, this ensures that Counters returns a vector, which is used below
  // without a null check.
  if (typeMat != 0 && typeMat != 1) return;
  std::vector<int>* v = Counters(typeMat);
  if (typeMatClass < 0 || typeMatClass >= static_cast<int>(v->size()) || count <= 0) return;
  // A reference into GameManager's vector, so the assignment below changes the player's stock
  // directly.
  int& held = (*v)[static_cast<size_t>(typeMatClass)];
  if (count > held) gk::LogWarning("Material cell: taking " + std::to_string(count) + " of " + std::to_string(held));
  // Holding 3, taking 2 leaves 1; taking 5 logs the warning and leaves 0.
  held = count > held ? 0 : held - count;
}

// [SECTION] Material detail panel

void DetailMaterialController::SetInfo(int type, int index) {
  typeMat = type;
  typeMatClass = index;
  SetText();
  SetImage();
}

void DetailMaterialController::SetText() {
  if (typeMat < 0 || typeMat >= MaterialKinds::kKinds) return;
  // The index stays zero-based here: kind 3, index 2 reads "Items/Name_Tool_2", although its
  // picture is tool3.
  const std::string key = nameTermForType[static_cast<size_t>(typeMat)] + "_" + std::to_string(typeMatClass);
  if (gk::Text* t = textName.Get()) t->text = gk::Localization::Get("Items/Name_" + key);
  if (gk::Text* t = textDes.Get()) t->text = gk::Localization::Get("Items/Des_" + key);
}

void DetailMaterialController::SetImage() {
  SetIcon(imgMaterial, MaterialKinds::Icon(typeMat, typeMatClass), false);
  if (typeMat == 0 || typeMat == 1) Show(imgLa, true);
}
