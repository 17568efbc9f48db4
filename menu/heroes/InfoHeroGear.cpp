// The hero detail's skills board and equipment: skill levels, values and upgrades; the worn items in
// their slots and the item board of one item type with its equip and unequip answers.
#include <algorithm>

#include "menu/heroes/HeroPaths.h"
#include "state/events/EventKeys.h"
#include "menu/heroes/HeroRules.h"
#include "menu/heroes/InfoHero.h"
#include "menu/items/ItemEquipHero.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"

namespace {

void SetText(const gk::Ref<gk::Text>& t, const std::string& s) {
  if (gk::Text* text = t.Get()) text->text = s;
}

// The row keeps its values in eleven separate fields; the array lets a level pick one, so level 3
// gives statlevel3. A level outside 0 to 10 gives 0.
float SkillValue(const HeroSkill& row, int level) {
  const float values[11] = {row.statlevel0, row.statlevel1, row.statlevel2, row.statlevel3,
                            row.statlevel4, row.statlevel5, row.statlevel6, row.statlevel7,
                            row.statlevel8, row.statlevel9, row.statlevel10};
  return level >= 0 && level <= 10 ? values[level] : 0.0f;
}

// An item's owner is the pair of class and type in class; both must match. Tier and star play no
// part, so an awakened hero keeps its items.
bool WornBy(const ItemController& item, const HeroInfo& hero) {
  return item.typeClassHero == hero.typeClass && item.typeInClassHero == hero.typeInClass;
}

// Walks from the last child to the first, so an index stays valid even if a child leaves the list.
// Each one is switched off before it is destroyed, so that it cannot show beside its replacement.
void DestroyChildren(gk::GameObject* parent) {
  if (parent == nullptr) return;
  gk::Transform& t = parent->transform();
  for (int i = t.childCount() - 1; i >= 0; --i) {
    gk::GameObject* child = t.GetChild(i)->gameObject();
    child->SetActive(false);
    gk::Destroy(child);
  }
  t.DetachChildren();  // the rebuilt cards are the only children from now on
}

}  // namespace

// [SECTION] Skills

void InfoHero::SetSkill() {
  if (infoHero == nullptr) return;
  const int c = infoHero->typeClass, i = infoHero->typeInClass;
  const std::string kind = std::to_string(c) + "_" + std::to_string(i);
  for (int k = 0; k < 3; ++k) {
    // A record with fewer than three saved skill levels counts the absent ones as level 0, not yet
    // learned.
    const int L = k < static_cast<int>(infoHero->levelSkill.size()) ? infoHero->levelSkill[k] : 0;
    auto row = DataController::GetSkillHeroByType(c, i, k);
    if (row == nullptr) gk::LogError("Hero detail: no skill row " + kind + " skill " + std::to_string(k));
    // Without a row the value is 0, and the name, icon and button are still drawn.
    const float v = row != nullptr ? SkillValue(*row, L) : 0.0f;
    const std::string icon = HeroPaths::kSkillIconPrefix + kind + "_" + std::to_string(k);
    for (const auto& img : {imgSkill[k], imgSkillBig[k]})
      if (gk::Image* im = img.Get()) im->SetSprite(icon);
    // Levels 0 and 1 carry the same label. What tells them apart is the grey icon and the button
    // sprite set below.
    SetText(textNameSkill[k], gk::Localization::Get("Skill/Name_Skill" + kind + "_2_" + std::to_string(k)) + " " +
                                  gk::Localization::Get("UIText/Attribute_Level") + std::to_string(std::max(L, 1)));
    SetText(textDesSkill[k], gk::Localization::Format("Skill/Des_Skill" + kind + "_2_" + std::to_string(k),
                                                      {HeroRules::Number(v)}));
    if (infoHero->isUnlock != 0) {
      if (gk::GameObject* up = upgradeSkill[k].Get()) up->SetActive(HeroRules::SkillOffered(k, L));
      // A negative price means there is no price to show, and the text is left blank.
      const int price = HeroRules::SkillPrice(k, L);
      SetText(textPriceSkill[k], price >= 0 ? std::to_string(price) : std::string());
      const bool learned = L >= 1;
      for (const auto& img : {imgSkill[k], imgSkillBig[k]})
        if (gk::Image* im = img.Get()) im->material = learned ? nullptr : materialGray;
      if (gk::Image* b = btnUpgradeSkill[k].Get()) b->SetSprite(spriteBtnUpgradeSkill[learned ? 1 : 0]);
    } else {
      for (const auto& img : {imgSkill[k], imgSkillBig[k]})
        if (gk::Image* im = img.Get()) im->material = materialGray;
      if (gk::GameObject* up = upgradeSkill[k].Get()) up->SetActive(false);
    }
  }
}

void InfoHero::SetTextBook() { SetText(textBookSkill, std::to_string(GameManager::totalBookSkills)); }

void InfoHero::OnclickSkillHero() { ShowSideBoard(boardSkills.Get()); }

void InfoHero::OnclickUpgradeSkill(int k) {
  if (infoHero == nullptr || closed_) return;
  // Tested against the saved list as well as 0 to 2, because k indexes both levelSkill and the
  // three entries of levelRequiredSkill.
  if (k < 0 || k > 2 || k >= static_cast<int>(infoHero->levelSkill.size())) {
    gk::LogError("Hero detail: no skill " + std::to_string(k));
    return;
  }
  const int L = infoHero->levelSkill[k];
  if (infoHero->isUnlock == 0) return Toast("Notification/Notifice_DontHaveHeroes");
  // A saved level past the cap (or below 0) offers nothing and reads no cost past its row.
  if (!HeroRules::SkillOffered(k, L)) {
    gk::LogError("Hero detail: skill " + std::to_string(k) + " at level " + std::to_string(L) + " cannot be upgraded");
    return;
  }
  // Each skill level asks for one more hero level on top of the skill's starting requirement. With
  // the default 1, 5 and 6, skill 1 at level 2 needs hero level 7, and skill 0 at level 0 needs
  // level 1.
  const int need = L + levelRequiredSkill[k];
  if (infoHero->level < need) {
    GameManager::ShowNotification(gk::Localization::Format("Notification/Notifice_ReachedLevel", {std::to_string(need)}),
                                  PointParent());
    return;
  }
  // Coins and book are both tested before either is spent, so a refusal never takes just one of
  // them.
  const int price = HeroRules::SkillPrice(k, L);
  if (price < 0 || GameManager::totalCoin < price || GameManager::totalBookSkills <= 0)
    return Toast("Notification/Notifice_DontHaveMaterial");
  // The effect is decoration: if the icon or the template is absent, the upgrade goes on without
  // it.
  if (gk::Image* big = imgSkillBig[k].Get()) {
    if (gk::GameObject* fx = gk::Instantiate(HeroPaths::kEffUpgradeSkill, &big->transform())) {
      fx->transform().localScale = {1, 1, 1};
      if (auto* rt = fx->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 1});
    }
  }
  CurrencyManager::Spend(GameManager::totalCoin, price);
  CurrencyManager::Spend(GameManager::totalBookSkills, 1);
  CurrencyManager::Add(infoHero->levelSkill[k], 1);
  // Redrawn after the level has changed, so the text, the value and the next price belong to the
  // new level.
  SetSkill();
  SetTextBook();
  EventManager::TriggerEvent(EventKeys::kMissionSystem, SystemMissionId::kSkillsRaised, 1);
}

// [SECTION] Equipment slots

void InfoHero::DeleteChildEquiped() {
  for (const auto& slot : bgItemEquipped) DestroyChildren(slot.Get());
}

// Rebuilds the slots from the bag, where the owner fields on each item are the record of who wears
// it. Call it after those fields change.
void InfoHero::InstanceItemEquiped() {
  if (infoHero == nullptr) return;
  DeleteChildEquiped();
  for (const auto& item : DataController::ItemBags) {
    if (item == nullptr || !WornBy(*item, *infoHero)) continue;
    // The item type doubles as the slot index. An item with no slot is logged and passed over, but
    // it stays worn.
    if (item->type < 0 || item->type >= static_cast<int>(bgItemEquipped.size()) || bgItemEquipped[item->type] == nullptr) {
      gk::LogError("Hero detail: worn item " + std::to_string(item->id) + " has no slot for type " +
                   std::to_string(item->type));
      continue;
    }
    gk::GameObject* go = gk::Instantiate(itemEquipedHero, &bgItemEquipped[item->type]->transform());
    if (go == nullptr) continue;
    go->transform().localScale = {1, 1, 1};
    go->transform().localPosition = gk::Vector3::zero();
    if (auto* icon = go->GetComponent<ItemEquippedHero>()) icon->SetInfo(item);
  }
}

// [SECTION] Item board

void InfoHero::OnclickItems(int itemType) {
  if (infoHero == nullptr) return;
  if (infoHero->isUnlock == 0) return Toast("Notification/Notifice_DontHaveHeroes");
  // Must be set before InstanceItem, which lists only items of this type.
  typeItem = itemType;
  ShowSideBoard(boardItems.Get());
  InstanceItem();
}

void InfoHero::DeleteChild() { DestroyChildren(contentItem.Get()); }

// Throws away the cards and builds them again for typeItem, so references to earlier cards go
// stale. Listed are the free items and those this hero wears.
void InfoHero::InstanceItem() {
  if (infoHero == nullptr) return;
  DeleteChild();
  ListAllItem.clear();
  itemOld.reset();
  gk::GameObject* content = contentItem.Get();
  if (content == nullptr) return;
  for (const auto& item : DataController::ItemBags) {
    if (item == nullptr) continue;
    // An owner class of -1 marks a free item. One worn by another hero is left out, so it cannot
    // be taken from here.
    if (item->typeClassHero != -1 && !WornBy(*item, *infoHero)) continue;
    if (item->type != typeItem) continue;
    gk::GameObject* go = gk::Instantiate(itemEquipHero, &content->transform());
    if (go == nullptr) continue;
    go->transform().localScale = {1, 1, 1};
    go->transform().localPosition = gk::Vector3::zero();
    auto* card = go->GetComponent<ItemEquipHero>();
    // Only the first card made is kept for the tutorial. countItem is not put back to 0 here, so a
    // later rebuild leaves itemTutorial as it was.
    if (countItem == 0 && card != nullptr) {
      itemTutorial = card;
      countItem = 1;
    }
    if (card != nullptr) card->SetInfomationItem(item, this);
    if (WornBy(*item, *infoHero)) {
      itemOld = item;
      go->transform().SetAsFirstSibling();
    }
    ListAllItem.push_back(go);
  }
  // Sorting reads the level, colour and id from the cards, so it waits until each has been given
  // its item.
  SapXep();
}

// At the same level and colour, id 12 comes before id 7. An object without a card comes before one
// that has it, and two without are equal, which keeps the order consistent for the sort.
int InfoHero::Sort::Compare(gk::GameObject* a, gk::GameObject* b) const {
  auto* x = a != nullptr ? a->GetComponent<ItemEquipHero>() : nullptr;
  auto* y = b != nullptr ? b->GetComponent<ItemEquipHero>() : nullptr;
  if (x == nullptr || y == nullptr) return x == y ? 0 : (x == nullptr ? -1 : 1);
  if (x->levelID != y->levelID) return x->levelID < y->levelID ? -1 : 1;
  if (x->colorItem != y->colorItem) return x->colorItem < y->colorItem ? -1 : 1;
  if (x->ItemID != y->ItemID) return x->ItemID > y->ItemID ? -1 : 1;
  return 0;
}

void InfoHero::SapXep() {
  Sort sort;
  std::stable_sort(ListAllItem.begin(), ListAllItem.end(), [&](const gk::Ref<gk::GameObject>& a, const gk::Ref<gk::GameObject>& b) {
    return sort.Compare(a.Get(), b.Get()) < 0;
  });
  // Each card in turn is moved to the front, so the last one sorted ends on top: levels sorted as
  // 1, 3, 5 are shown as 5, 3, 1.
  for (const auto& card : ListAllItem)
    if (gk::GameObject* go = card.Get()) go->transform().SetAsFirstSibling();
  // The column takes the new order now, so the first card is the one on top this frame.
  if (gk::GameObject* content = contentItem.Get())
    if (auto* rt = content->GetComponent<gk::RectTransform>()) gk::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

// [SECTION] Equip and unequip

void InfoHero::EquipItem(std::shared_ptr<ItemController> item, int requiredLevel) {
  if (infoHero == nullptr || item == nullptr || closed_) return;
  // The pick is remembered even when the level test below refuses it.
  itemPick = item;
  if (infoHero->level < requiredLevel) return Toast("Notification/Notifice_NotEnoughLevel");
  // Whatever this hero wears of the same type is freed, whether or not the board listed it.
  for (const auto& other : DataController::ItemBags)
    if (other != nullptr && other != item && other->type == item->type && WornBy(*other, *infoHero))
      other->typeClassHero = other->typeInClassHero = -1;
  // Written after the loop has freed the other items of this type, so the hero ends with one item
  // per type. The bag holds these same records, so the redraw finds the new owner.
  itemPick->typeClassHero = infoHero->typeClass;
  itemPick->typeInClassHero = infoHero->typeInClass;
  AfterEquipAndUnequip();
}

// Clears no owner itself. The caller must already have freed the item, or the redraw shows it as
// still worn.
void InfoHero::UneEquipItem() { AfterEquipAndUnequip(); }

// InstanceItem destroys every card on the board, so a card that leads here from its own handler
// must not rely on itself afterwards.
void InfoHero::AfterEquipAndUnequip() {
  InstanceItem();
  InstanceItemEquiped();
  SetStat();
}

void InfoHero::OnclickEquipItemTutorial() {
  if (ItemEquipHero* card = itemTutorial.Get()) {
    card->OnclickEquip();
    return;
  }
  // Written before the load, so the scene starts with the tutorial already at this value.
  GameManager::tutorial = 20;
  gk::SceneManager::LoadScene("Main");
}
