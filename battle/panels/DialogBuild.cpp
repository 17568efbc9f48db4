/*
 * Lays out the rows of build buttons over a selected cell, shows one page at a time and passes a
 * player's choice on to the battle controller. Awake builds the rows if the scene gave none, then
 * counts the unlocked forms. A tap goes from a button's index through Tap to its BuildItem.
 * BuildIconHero and BuildHero hand the form to the battle. posHero, the unlock counts and
 * isHeroAndSoldier are shared state: CheckClamped reads them to place the dialog, so they must be
 * set before it runs.
 */
#include "battle/panels/DialogBuild.h"

#include <string>

#include "battle/panels/BuildItem.h"
#include "battle/panels/DialogInfo.h"
#include "battle/panels/PanelKit.h"
#include "battle/placement/Placement.h"
#include "battle/scene/UIGamePlayController.h"
#include "heroes/units/HeroUnits.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/HeroInfo.h"
#include "state/ui/Names.h"
#include "state/ui/UiKit.h"

namespace {

// Both the counting loop in CountShown and the seven entries of the heroes row in Build cover
// kinds 0 to 6; a new kind needs both changed.
constexpr int kNamedHeroes = 7;

// Every build price comes from the unit tables; a form without a template cannot be built, so it
// shows no price.
int PriceOf(int typeBuild, int n) {
  std::string path = placement::BuildTemplate(n, typeBuild);
  // The template is looked up first, so BuildPrice is asked here just for a path that exists. A
  // missing template gives -1, and the next line turns this, like any other negative price, into
  // 0.
  int price = gk::Templates::Exists(path) ? hero_units::BuildPrice(path) : -1;
  return price >= 0 ? price : 0;
}

// For build type 2, n is a family and the picture is that of its form 4_1, so n = 4 gives
// "IconSoldier/Image4_4_1". Type 1 takes n as a named-hero kind, and other types show the family's
// first form.
std::string IconOf(int typeBuild, int n) {
  switch (typeBuild) {
    case 1: return "IconSoldier/ImageHero" + std::to_string(n) + "_0";
    case 2: return "IconSoldier/Image" + std::to_string(n) + "_4_1";
    default: return "IconSoldier/Image" + std::to_string(n) + "_0_0";
  }
}

}  // namespace

// Pages given by the scene are kept: an empty allTypeBuild is the sign that nothing was wired. The
// move to the world canvas matters because CheckClamped later sets a world position.
void DialogBuild::Awake() {
  if (allTypeBuild.empty()) Build();
  CountShown();
  panels::MoveToWorldCanvas(gameObject());
}

// The pages as the battle scene shows them: one row of buttons per half.
void DialogBuild::Build() {
  gk::GameObject* self = gameObject();
  gk::EnsureRect(self)->SetSizeDelta({820, 160});  // room for the seven named heroes
  gk::GameObject* page0 = UiKit::Node(self, "TypeBuild0", {0, 0}, {760, 150});
  gk::GameObject* page1 = UiKit::Node(self, "TypeBuild1", {0, 0}, {760, 150});
  allTypeBuild = {page0, page1};
  UISoldier = UiKit::Node(page0, "UISoldier", {0, 0}, {760, 150});
  UIHeroes = UiKit::Node(page0, "UIHeroes", {0, 0}, {760, 150});
  gk::Ref<DialogBuild> ref(this);
  auto makeRow = [&](gk::GameObject* parent, int typeBuild, std::vector<int> items, std::vector<gk::Ref<BuildItem>>& out,
                     void (DialogBuild::*tap)(int)) {
    // The shown buttons stand side by side, centred: locked forms leave no gap.
    gk::GameObject* row = UiKit::Node(parent, "Row", {0, 0}, {820, 130});
    // The widest row sets the sizes: seven buttons of 105 with six gaps of 10 take 795, which fits
    // the row's 820.
    auto* layout = row->AddComponent<gk::HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = gk::TextAnchor::MiddleCenter;
    for (size_t i = 0; i < items.size(); ++i) {
      int n = items[i];
      gk::GameObject* go = UiKit::Node(row, "Build" + std::to_string(i), {0, 0}, {105, 130});
      int index = static_cast<int>(i);
      // The handler outlives Build, so it copies ref, tap and index instead of using the lambda's
      // captured references, and does nothing once the dialog is gone. index is the place in the
      // list, not n: the second defence button has index 1 but n = 4.
      gk::Button* icon = UiKit::ImageButton(go, "Icon", IconOf(typeBuild, n), {0, 12}, {96, 96}, [ref, tap, index] {
        if (DialogBuild* d = ref.Get()) (d->*tap)(index);
      });
      const auto [c, k, t] = BuildItem::Form(typeBuild, n);
      const std::string name = Names::HeroTerm(c, k, t);
      const panels::ItemFace face = panels::MakeItemFace(go, &name, true);
      auto* item = go->AddComponent<BuildItem>();
      item->iconBuild = icon->gameObject()->GetComponent<gk::Image>();
      item->selected = face.selected;
      item->bgCost = face.bgCost;
      item->textCost = face.cost;
      item->locked = face.locked;
      item->dialogBuild = ref;
      // The item joins its list in the order of `items`, which keeps its position equal to the
      // index its tap handler holds. SetUp runs last, when the icon, frame, price and lock are
      // already assigned.
      out.emplace_back(item);
      item->SetUp(typeBuild, n, PriceOf(typeBuild, n));
    }
  };
  makeRow(UISoldier.Get(), 0, {0, 1, 2, 3, 4}, buildItemSoldier, &DialogBuild::OnclickBuildSoldier);
  makeRow(UIHeroes.Get(), 1, {0, 1, 2, 3, 4, 5, 6}, buildItemHero, &DialogBuild::OnclickBuildHero);
  // Just families 0 and 4 have a defence build, so this list has two entries and must be indexed
  // by 0 and 1, not by family.
  makeRow(page1, 2, {0, 4}, buildItemDefense, &DialogBuild::OnclickBuildDefense);
  gk::Button* toHero = UiKit::TextButton(UISoldier.Get(), "OpenHero", "Placement/UI_OpenHero", {0, 120}, {200, 56},
                                         [ref] { if (DialogBuild* d = ref.Get()) d->OnclickOpenHero(); });
  gk::Button* toSoldier = UiKit::TextButton(UIHeroes.Get(), "OpenSoldier", "Placement/UI_OpenSoldier", {0, 120},
                                            {200, 56}, [ref] { if (DialogBuild* d = ref.Get()) d->OnclickOpenSoldier(); });
  // The order counts: ShowUITypeBuild takes entry 0 as the switch to the heroes and may hide it.
  OpenSolandHero = {gk::EnsureRect(toHero->gameObject()), gk::EnsureRect(toSoldier->gameObject())};
  UIHeroes->SetActive(false);
  page1->SetActive(false);
}

// A family counts when its first form is unlocked, a named hero when its class 5, tier 2 record
// is; a missing record counts as locked. Showing the dialog does not recount, so call this again
// after an unlock for the horizontal limit to follow.
void DialogBuild::CountShown() {
  countShow = 0;
  countShowHero = 0;
  for (int c = 0; c < 5; ++c)
    if (auto r = DataController::GetInfoHeroByType(c, 0, 0); r && r->isUnlock == 1) ++countShow;
  for (int i = 0; i < kNamedHeroes; ++i)
    if (auto r = DataController::GetInfoHeroByType(5, i, 2); r && r->isUnlock == 1) ++countShowHero;
}

DialogInfo* DialogBuild::Info() {
  UIGamePlayController* battle = panels::Battle(UIGamePlay);
  return battle != nullptr ? battle->dialogInfo.Get() : nullptr;
}

// The position is stored before anything else because the placement reads it. Activation comes
// next, so that a first Awake can build the pages before they are switched.
void DialogBuild::ShowUITypeBuild(int page, gk::Vector3 position) {
  posHero = position;
  gameObject()->SetActive(true);
  if (page == 0) {
    // Page 0 opens on the soldiers even if the heroes were showing last time; this call also
    // clears selections.
    OnclickOpenSoldier();
  } else {
    CloseBuildAll();
  }
  // Page 1 has not been placed at this point, since just the two page 0 switches call CheckClamped
  // themselves.
  CheckClamped();
  for (size_t i = 0; i < allTypeBuild.size(); ++i) panels::SetShown(allTypeBuild[i], static_cast<int>(i) == page);
  // The switch to the heroes stays hidden while tutorial is 0 and tutorialNoSave is 21 or less; at
  // 22 it appears.
  if (!OpenSolandHero.empty())
    if (gk::RectTransform* first = OpenSolandHero[0].Get())
      first->gameObject()->SetActive(GameManager::tutorial != 0 || GameManager::tutorialNoSave > 21);
}

void DialogBuild::OnclickOpenSoldier() {
  panels::SetShown(UISoldier, true);
  panels::SetShown(UIHeroes, false);
  CloseBuildAll();
  // Must be set before CheckClamped, which picks the soldiers' or the heroes' count by it.
  isHeroAndSoldier = 0;
  CheckClamped();
}

void DialogBuild::OnclickOpenHero() {
  panels::SetShown(UIHeroes, true);
  panels::SetShown(UISoldier, false);
  CloseBuildAll();
  isHeroAndSoldier = 1;
  CheckClamped();
}

void DialogBuild::CheckClamped() {
  // More buttons make a wider row, so the centre may move less far sideways. With five unlocked
  // families the table gives 3, and at an aspectRatio of 1 a cell at x = 4 puts the dialog at x =
  // 3.
  float limit = panels::ClampedFor(isHeroAndSoldier == 1 ? countShowHero : countShow) * GameManager::aspectRatio;
  transform().SetPosition(panels::PanelPosition(posHero, limit));
  for (auto& button : OpenSolandHero)
    if (gk::RectTransform* rect = button.Get()) rect->SetAnchoredPosition({0, panels::SideButtonY(posHero)});
}

// An index outside the list or an item that is gone makes the tap do nothing, so the three public
// handlers need no checks of their own.
void DialogBuild::Tap(std::vector<gk::Ref<BuildItem>>& items, int i) {
  if (i < 0 || i >= static_cast<int>(items.size())) return;
  if (BuildItem* item = items[static_cast<size_t>(i)].Get()) item->OnclickMySeft();
}

void DialogBuild::OnclickBuildSoldier(int i) { Tap(buildItemSoldier, i); }
void DialogBuild::OnclickBuildHero(int i) { Tap(buildItemHero, i); }
void DialogBuild::OnclickBuildDefense(int i) { Tap(buildItemDefense, i); }

// Selections are dropped before hiding, so the next opening starts again at the first tap and
// cannot buy with a single one.
void DialogBuild::HideUITypeBuild() {
  CloseBuildAll();
  for (auto& page : allTypeBuild) panels::SetShown(page, false);
  gameObject()->SetActive(false);
}

// Goes through all three lists, hidden halves included; otherwise a button selected on one half
// would still be waiting for its second tap after a switch.
void DialogBuild::CloseBuildAll() {
  for (auto* list : {&buildItemSoldier, &buildItemHero, &buildItemDefense})
    for (auto& item : *list)
      if (BuildItem* b = item.Get()) b->HideSelected();
}

void DialogBuild::OpenBoxHero(int typeInClass) {
  if (typeInClass < 0 || typeInClass >= static_cast<int>(buildItemHero.size())) return;
  if (BuildItem* b = buildItemHero[static_cast<size_t>(typeInClass)].Get()) b->OpenBoxHero();
}

// n is passed as both class and kind; the preview then reads the one that fits typeBuild.
void DialogBuild::BuildIconHero(int n, int typeBuild) {
  if (UIGamePlayController* battle = panels::Battle(UIGamePlay)) battle->ChangeHeroesPrepare(n, n, typeBuild);
}

void DialogBuild::BuildHero(int n, int typeBuild, bool isConfirm) {
  if (UIGamePlayController* battle = panels::Battle(UIGamePlay)) battle->SpawnHeroes(n, typeBuild, isConfirm);
}

// Without a battle controller nothing can be placed, so the answer is false.
bool DialogBuild::CanBuild(int n, int typeBuild) {
  UIGamePlayController* battle = panels::Battle(UIGamePlay);
  return battle != nullptr && placement::CanBuild(*battle, n, typeBuild);
}
