/*
 * Shows one option of the upgrade ring and turns its taps into a purchase. UpdateInfo or
 * UpdateInfoHero first loads the table price, icon, name and hero record; both then call
 * SetTextCoin before SetBuildItem, because the second compares the coins with the costUpgrade that
 * the first refreshes. CoinsChanged repeats that pair. A tap selects the option while isComfirm is
 * false, and otherwise tries to buy it through the ring, which is asked whether the upgrade can be
 * placed before any coins are taken.
 */
#include "battle/panels/UpgradeItem.h"

#include <string>

#include "battle/panels/CircleUpgrade.h"
#include "battle/panels/DialogInfo.h"
#include "battle/panels/PanelKit.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/Graphic.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/HeroInfo.h"
#include "state/ui/Names.h"

namespace {
// A price from a coin table, 0 (logged) when the indexes fall outside it.
int TablePrice(const std::vector<int>* row, int i) {
  if (row == nullptr || i < 0 || i >= static_cast<int>(row->size())) {
    gk::LogWarning("Battle: no upgrade price for option " + std::to_string(i));
    return 0;
  }
  return (*row)[static_cast<size_t>(i)];
}
// The table is indexed by tier, then class, then option. The result points into the shared table,
// and an index out of range gives null, which TablePrice turns into price 0.
const std::vector<int>* CostRow(int tier, int typeClass) {
  const auto& table = GameManager::DataCostUpgrade;
  if (tier < 0 || tier >= static_cast<int>(table.size())) return nullptr;
  if (typeClass < 0 || typeClass >= static_cast<int>(table[static_cast<size_t>(tier)].size())) return nullptr;
  return &table[static_cast<size_t>(tier)][static_cast<size_t>(typeClass)];
}
}  // namespace

void UpgradeItem::CoinsChanged() {
  SetTextCoin();
  SetBuildItem();
}

void UpgradeItem::UpdateInfo(int typeBuild, int _typeClass, int _tier) {
  tier = _tier;
  typeClass = _typeClass;
  // The price row uses the current tier, while the record, icon and name use _tier + 1, the form
  // the upgrade leads to.
  heroInfo = DataController::GetInfoHeroByType(_typeClass, typeItem, _tier + 1);
  int price = 0;
  if (typeBuild != 0) {
    iconPath = std::string(_typeClass == 0 ? "IconSoldier/Image0_4_" : "IconSoldier/Image4_4_") + std::to_string(_tier + 1);
    price = TablePrice(CostRow(_tier, _typeClass), 4);
    panels::SetNameTerm(textName.Get(), Names::HeroTerm(_typeClass == 0 ? 0 : 4, 4, _tier + 1));
  } else {
    iconPath = "IconSoldier/Image" + std::to_string(_typeClass) + "_" + std::to_string(typeItem) + "_" +
               std::to_string(_tier + 1);
    price = TablePrice(CostRow(_tier, _typeClass), typeItem);
    panels::SetNameTerm(textName.Get(), Names::HeroTerm(_typeClass, typeItem, _tier + 1));
  }
  crrCostUpgrade = price;
  costUpgrade = price;
  if (gk::Image* icon = iconBuild.Get()) icon->sprite = gk::Resources::LoadSprite(iconPath);
  SetTextCoin();
  SetBuildItem();
}

void UpgradeItem::UpdateInfoHero(int _typeInClass, int _tier) {
  typeClass = 5;
  typeInClass = _typeInClass;
  tier = _tier;
  iconPath = "IconSoldier/ImageHero" + std::to_string(_typeInClass) + "_" + std::to_string(_tier - 1);
  const auto& table = GameManager::DataCostUpgradeHero;
  const std::vector<int>* row = _typeInClass >= 0 && _typeInClass < static_cast<int>(table.size())
                                    ? &table[static_cast<size_t>(_typeInClass)]
                                    : nullptr;
  // Awakening prices start at tier 2: tier 2 reads column 0 and tier 3 reads column 1. A lower
  // tier gives a negative index and so price 0.
  crrCostUpgrade = TablePrice(row, _tier - 2);
  costUpgrade = crrCostUpgrade;
  heroInfo = DataController::GetInfoHeroByType(5, _typeInClass, 2);  // the named hero's record
  panels::SetNameTerm(textName.Get(), Names::HeroTerm(5, _typeInClass, 2));
  if (gk::Image* icon = iconBuild.Get()) icon->sprite = gk::Resources::LoadSprite(iconPath);
  SetTextCoin();
  SetBuildItem();
}

bool UpgradeItem::AwakeningUnlocked() const {
  if (tier < 3) return true;  // the first awakened form is always there
  if (typeInClass < 0 || typeInClass >= static_cast<int>(idSkinHero.size())) return false;
  return DataController::CheckUnlockTalentInfo(2, idSkinHero[static_cast<size_t>(typeInClass)]) != 0;
}

void UpgradeItem::SetTextCoin() {
  // Recomputed from the table price on each call, so repeated calls can't stack the changes
  // ShownPrice makes.
  costUpgrade = panels::ShownPrice(crrCostUpgrade);
  if (gk::Text* t = textUpgrade.Get()) t->text = std::to_string(costUpgrade);
}

void UpgradeItem::SetBuildItem() {
  // An awakening asks the talent check; other options need a record whose isUnlock is not zero.
  if (!ShowAvailable(typeClass == 5 ? AwakeningUnlocked() : heroInfo != nullptr && heroInfo->isUnlock != 0)) return;
  panels::SetTappable(iconBuild.Get(), GameManager::totalCoinStage >= costUpgrade);
}

void UpgradeItem::OnclickMySeft() {
  panels::ButtonSound();
  CircleUpgrade* ring = circleUpgrade.Get();
  if (ring == nullptr) return;
  if (!isComfirm) {
    // Closing comes before Select, so whatever it resets can't undo this selection.
    ring->CloseBuildAll();
    Select();
    if (DialogInfo* info = dialogInfo.Get()) info->ShowInformation(heroInfo, ring->GetPosHero());
    return;
  }
  int price = panels::ShownPrice(crrCostUpgrade);
  // CanUpgrade must pass before Pay, or coins could go for a form that can't be placed. An
  // awakening also needs one treasure.
  bool canPay = GameManager::totalCoinStage >= price && (typeClass != 5 || GameManager::treasure > 0) &&
                ring->CanUpgrade(typeItem);
  if (canPay) {
    if (typeClass == 5) GameManager::treasure -= 1;
    panels::Pay(price);
    ring->UpgradeHero(typeItem, true);
    AfterFreeUpgrade();
  } else {
    ring->UpgradeHero(typeItem, false);
  }
  HideSelected();
}

void UpgradeItem::AfterFreeUpgrade() {
  SetTextCoin();
  panels::UseFreeUpgrade();
}

// Ignores the coins; the next SetBuildItem decides again.
void UpgradeItem::OpenBoxHero() { panels::SetTappable(iconBuild.Get(), true); }
