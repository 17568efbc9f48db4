/*
 * Builds and runs the ring of buttons shown around a chosen hero. Awake creates the controls, and
 * ShowUITypeUpgrade stores the hero, fills the option slots by its build type and level, and
 * places the ring. A tap on an option goes to its UpgradeItem, while upgrades, sales and hammer
 * skills are passed on to the battle controller. The hammer levels and marks set through
 * SetLevelSkill, HaveSkill and DontHaveSkill take effect on the buttons at the next showing.
 */
#include "battle/panels/CircleUpgrade.h"

#include <algorithm>
#include <string>

#include "battle/panels/DialogInfo.h"
#include "battle/panels/PanelKit.h"
#include "battle/panels/UpgradeItem.h"
#include "battle/placement/Placement.h"
#include "battle/scene/UIGamePlayController.h"
#include "heroes/base/HeroesController.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "state/ui/UiKit.h"

void CircleUpgrade::Awake() {
  // A ring that already has its UIUpgrade is not built a second time.
  if (!UIUpgrade) Build();
  panels::MoveToWorldCanvas(gameObject());
}

// Five options on an arc above the hero, the awakening and hammer buttons below them, the sell
// button on the far side.
void CircleUpgrade::Build() {
  gk::GameObject* self = gameObject();
  UIUpgrade = self;
  // The button callbacks hold this reference and test it, so a tap does nothing once the ring is
  // gone.
  gk::Ref<CircleUpgrade> ref(this);
  gk::GameObject* radius = UiKit::Picture(self, "CircleRadius", "UIGamePlay/circle_range", {0, 0}, {200, 200})->gameObject();
  // The circle is only a picture; as a raycast target it would catch touches meant for what lies
  // under it.
  radius->GetComponent<gk::Image>()->raycastTarget = false;
  CircleRadius = gk::EnsureRect(radius);
  // The shown options stand side by side, centred.
  gk::GameObject* row = UiKit::Node(self, "Options", {0, 0}, {600, 130});
  auto* layout = row->AddComponent<gk::HorizontalLayoutGroup>();
  layout->spacing = 10;
  layout->childAlignment = gk::TextAnchor::MiddleCenter;
  for (int i = 0; i < 5; ++i) {
    gk::GameObject* go = UiKit::Node(row, "Upgrade" + std::to_string(i), {0, 0}, {105, 130});
    gk::Button* icon = UiKit::ImageButton(go, "Icon", "", {0, 12}, {96, 96}, [ref, i] {
      if (CircleUpgrade* c = ref.Get()) c->OnclickUpgrade(i);
    });
    const std::string noName;  // named once the option shows a form
    const panels::ItemFace face = panels::MakeItemFace(go, &noName, true);
    auto* item = go->AddComponent<UpgradeItem>();
    item->typeItem = i;
    item->iconBuild = icon->gameObject()->GetComponent<gk::Image>();
    item->selected = face.selected;
    item->bgCost = face.bgCost;
    item->textUpgrade = face.cost;
    item->textName = face.name;
    item->locked = face.locked;
    item->circleUpgrade = ref;
    // Slots start hidden, and each showing turns on those that fit the hero.
    go->SetActive(false);
    upgradeItemAll.emplace_back(item);
  }
  gk::Button* awake = UiKit::TextButton(self, "AwakeHero", "Placement/UI_Awake", {0, -100}, {200, 56},
                                        [ref] { if (CircleUpgrade* c = ref.Get()) c->OnclickAwake(); });
  uiAwakeHero = awake->gameObject();
  haveStoneAwake = UiKit::Picture(uiAwakeHero.Get(), "Stone", "UIGamePlay/icon_treasure", {90, 20}, {36, 36})->gameObject();
  for (int i = 0; i < 3; ++i) {
    // The three buttons stand at x -130, 0 and 130.
    gk::Button* b = UiKit::TextButton(self, "SkillHammer" + std::to_string(i), "Placement/UI_Hammer" + std::to_string(i),
                                      {-130.0f + 130.0f * i, -100}, {120, 56},
                                      [ref, i] { if (CircleUpgrade* c = ref.Get()) c->OnclickUseSkillHammer(i); });
    uiSkillHammer[static_cast<size_t>(i)] = b->gameObject();
    b->gameObject()->SetActive(false);
  }
  gk::Button* sell = UiKit::TextButton(self, "SellHero", "Placement/UI_Sell", {0, 120}, {140, 56},
                                       [ref] { if (CircleUpgrade* c = ref.Get()) c->OnclickSell(); });
  sellHero = gk::EnsureRect(sell->gameObject());
}

void CircleUpgrade::ShowItem(int i, bool shown) {
  // An index outside the list is ignored, so callers can name slot 4 without checking that it
  // exists.
  if (i < 0 || i >= static_cast<int>(upgradeItemAll.size())) return;
  if (UpgradeItem* item = upgradeItemAll[static_cast<size_t>(i)].Get()) item->gameObject()->SetActive(shown);
}

bool CircleUpgrade::ItemShown(int i) const {
  if (i < 0 || i >= static_cast<int>(upgradeItemAll.size())) return false;
  UpgradeItem* item = upgradeItemAll[static_cast<size_t>(i)].Get();
  // Reads the slot's own flag, which does not depend on whether its parents are active.
  return item != nullptr && item->gameObject()->activeSelf();
}

void CircleUpgrade::ShowUITypeUpgrade(HeroesController* h, gk::Vector3 position) {
  if (h == nullptr) return;
  // Awake may have to fill upgradeItemAll, so this comes before the list is used.
  gameObject()->SetActive(true);  // wakes the ring the first time
  UIGamePlayController* battle = panels::Battle(UIGamePlay);
  DialogInfo* info = battle != nullptr ? battle->dialogInfo.Get() : nullptr;
  for (auto& item : upgradeItemAll)
    if (UpgradeItem* u = item.Get(); u != nullptr && !u->dialogInfo) u->dialogInfo = info;
  countShow = 0;
  hero = h;
  posHero = position;
  panels::SetShown(UIUpgrade, true);
  if (gk::RectTransform* sell = sellHero.Get()) sell->gameObject()->SetActive(true);
  CloseBuildAll();
  // The range is a radius and the size a diameter: range 150 gives a circle 300 wide.
  if (gk::RectTransform* circle = CircleRadius.Get()) circle->SetSizeDelta({2 * h->range, 2 * h->range});

  float limit = 5;
  int count = static_cast<int>(upgradeItemAll.size());
  // Named heroes and defence builds use slot 4 alone, up to level 1. Beyond that no option shows
  // here; a named hero at level 2 gets its forms through OnclickAwake.
  if (h->typeBuild != 0) {
    for (int i = 0; i < count; ++i) ShowItem(i, false);
    if (h->level <= 1) {
      ShowItem(4, true);
      if (UpgradeItem* item = count > 4 ? upgradeItemAll[4].Get() : nullptr) item->UpdateInfo(h->typeBuild, h->typeClass, h->level);
    }
    limit = 4.5f * GameManager::aspectRatio;
  } else if (h->level == 0) {
    // A class outside 0 to 4 has no options, which also keeps the index inside kOptionCount.
    int options = h->typeClass >= 0 && h->typeClass < 5 ? kOptionCount[static_cast<size_t>(h->typeClass)] : 0;
    for (int i = 0; i < count; ++i) {
      // The slot is switched on before UpdateInfo, which may hide it again; ItemShown then leaves
      // it out of countShow, and the limit below follows what is really visible.
      ShowItem(i, i < options);
      if (i >= options) continue;
      int tier = h->typeClass == 4 && i == 2 ? 1 : 0;  // the assassin's third kind starts at its second form
      upgradeItemAll[static_cast<size_t>(i)]->UpdateInfo(0, h->typeClass, tier);
      if (ItemShown(i)) ++countShow;  // locked kinds hid themselves
    }
    limit = panels::ClampedFor(countShow) * GameManager::aspectRatio;
  } else if (h->level == 1) {
    // The kind is settled by level 1, so only its own slot stays: kind 2 leaves slot 2.
    for (int i = 0; i < count; ++i) ShowItem(i, i == h->typeInClass);
    if (h->typeInClass >= 0 && h->typeInClass < count) upgradeItemAll[static_cast<size_t>(h->typeInClass)]->UpdateInfo(0, h->typeClass, 1);
    limit = 5 * GameManager::aspectRatio;
  } else {
    for (int i = 0; i < count; ++i) ShowItem(i, false);
  }
  // The stone tells whether a treasure is at hand. The awakening button shows without one too, but
  // OnclickAwake then returns at once.
  panels::SetShown(haveStoneAwake, GameManager::treasure > 0);
  bool awakening = h->typeBuild == 1 && h->level == 2;
  panels::SetShown(uiAwakeHero, awakening);
  if (awakening) limit = 5 * GameManager::aspectRatio;
  bool hammer = h->typeBuild == 1 && h->typeInClass == 4;
  // A hammer needs a level of at least 1 and no mark in isSkill: levels {1, 0, 2} with mark 2 set
  // show only button 0.
  for (size_t i = 0; i < 3; ++i) panels::SetShown(uiSkillHammer[i], hammer && levelSkill[i] >= 1 && !isSkill[i]);

  transform().SetPosition(panels::PanelPosition(position, limit));
  // The circle is a child of the ring and moves with it, so it is put back on the hero after the
  // ring has been placed; the other order would carry it off.
  if (gk::RectTransform* circle = CircleRadius.Get()) circle->transform().SetPosition(position);  // around the hero
  if (gk::RectTransform* sell = sellHero.Get()) sell->SetAnchoredPosition({0, panels::SideButtonY(position)});

  // The first tutorial battles keep the ring to what the lesson shows.
  if (GameManager::tutorial == 0 || GameManager::tutorial == 11) {
    if (gk::RectTransform* sell = sellHero.Get()) sell->gameObject()->SetActive(false);
    // Tutorial 0 up to step 17 and tutorial 11 at step 0 hide the options as well; later steps
    // hide only the sell button.
    if ((GameManager::tutorial == 0 && GameManager::tutorialNoSave <= 17) ||
        (GameManager::tutorial == 11 && GameManager::tutorialNoSave == 0))
      for (int i = 0; i < count; ++i) ShowItem(i, false);
  }
}

void CircleUpgrade::HideUITypeUpgrade() {
  CloseBuildAll();
  // With no hero stored, OnclickAwake does nothing until the next showing.
  hero.Reset();
  gameObject()->SetActive(false);
}

void CircleUpgrade::OnclickUpgrade(int i) {
  if (i < 0 || i >= static_cast<int>(upgradeItemAll.size())) return;
  if (UpgradeItem* item = upgradeItemAll[static_cast<size_t>(i)].Get()) item->OnclickMySeft();
}

void CircleUpgrade::OnclickAwake() {
  HeroesController* h = hero.Get();
  if (h == nullptr || GameManager::treasure <= 0) return;
  panels::SetShown(uiAwakeHero, false);
  // Kind 5 has one awakened form and the others two. For a hero at level 2, slots 0 and 1 offer
  // forms 2 and 3.
  int forms = h->typeInClass == 5 ? 1 : 2;
  int count = static_cast<int>(upgradeItemAll.size());
  for (int i = 0; i < count; ++i) {
    // Slots past the last form are switched off, so no earlier option stays beside the awakened
    // ones.
    ShowItem(i, i < forms);
    if (i < forms) upgradeItemAll[static_cast<size_t>(i)]->UpdateInfoHero(h->typeInClass, i + h->level);
  }
}

void CircleUpgrade::OnclickUseSkillHammer(int id) {
  panels::ButtonSound();
  if (UIGamePlayController* battle = panels::Battle(UIGamePlay)) battle->ShowUIGridHammer(id);
}

void CircleUpgrade::OnclickSell() {
  if (UIGamePlayController* battle = panels::Battle(UIGamePlay)) battle->OnclickSell();
}

void CircleUpgrade::UpgradeHero(int option, bool isConfirm) {
  if (UIGamePlayController* battle = panels::Battle(UIGamePlay)) battle->UpgradeHero(option, isConfirm);
}

bool CircleUpgrade::CanUpgrade(int option) {
  UIGamePlayController* battle = panels::Battle(UIGamePlay);
  // Without a battle controller the answer is no.
  return battle != nullptr && placement::CanUpgrade(*battle, option);
}

// Clears the selection of every slot but does not switch the slots or the ring off; showing and
// hiding both call it, so no selection carries over to another hero.
void CircleUpgrade::CloseBuildAll() {
  for (auto& item : upgradeItemAll)
    if (UpgradeItem* u = item.Get()) u->HideSelected();
}

void CircleUpgrade::SetLevelSkill(const std::array<int, 3>& _levelSkill, const std::array<float, 3>& _statSkill,
                                  float damage, float radius) {
  levelSkill = _levelSkill;
  statSkill = _statSkill;
  radiusHammer = radius;
  // These two stats are percentages of the damage: a stat of 40 with damage 250 gives 100.
  damageBaseGun = statSkill[1] * damage / 100;
  damageHeater = statSkill[2] * damage / 100;
}

void CircleUpgrade::HaveSkill(int id) {
  // An id outside 0 to 2 is ignored. The mark hides that hammer button from the next showing on.
  if (id >= 0 && id < 3) isSkill[static_cast<size_t>(id)] = true;
}

// Clears all three marks together, so each hammer with a level can show again.
void CircleUpgrade::DontHaveSkill() { isSkill = {}; }
