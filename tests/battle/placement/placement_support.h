#pragma once
// A battle scene on a stage with the panels, plus test heroes put at the real paths of hero forms
// in place of the shipped ones, so that prices and levels are the test's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/grid/GridCell.h"
#include "battle/panels/BuildItem.h"
#include "battle/panels/CircleUpgrade.h"
#include "battle/panels/DialogBuild.h"
#include "battle/panels/DialogInfo.h"
#include "battle/panels/DialogUpgradePower.h"
#include "battle/panels/PanelKit.h"
#include "battle/panels/UpgradeItem.h"
#include "battle/panels/UpgradePowerItem.h"
#include "battle/placement/Placement.h"
#include "heroes/HeroesPaths.h"
#include "heroes/base/HeroesController.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "tests/battle/battle_support.h"

namespace placementtest {

using panels::IsTappable;

// A hero whose clone and clean-up steps are counted.
class CountingHero : public HeroesController {
 public:
  int clones = 0, grids = 0, removes = 0, destroys = 0;
  size_t lastClone = 0;
  void CreateClone(const std::vector<gk::Ref<GridCell>>& cells) override {
    ++clones;
    lastClone = cells.size();
  }
  void AddGrid(const std::vector<gk::Ref<GridCell>>&) override { ++grids; }
  void RemoveClone() override { ++removes; }
  void CheckDestroy() override { ++destroys; }
};

struct HeroSpec {
  int typeBuild = 0, typeClass = 0, typeInClass = 0, level = 0, typeWeapon = 0;
  int priceSell = 0, priceSellStart = 0;
};

// Puts a test hero template at `path` (in place of a real one there), with a body like the real
// heroes' on layer "Heroes".
inline void RegisterHero(const std::string& path, HeroSpec s) {
  gk::Templates::Replace(path, [s](gk::GameObject& root) {
    root.tag = "Heroes";
    root.layer = gk::LayerMask::NameToLayer("Heroes");
    auto* box = root.AddComponent<gk::BoxCollider2D>();
    box->size = {0.5f, 0.7f};
    box->offset = {0, 0.35f};
    auto* h = root.AddComponent<CountingHero>();
    h->typeBuild = s.typeBuild;
    h->typeClass = s.typeClass;
    h->typeInClass = s.typeInClass;
    h->level = s.level;
    h->typeWeapon = s.typeWeapon;
    h->priceSell = s.priceSell;
    h->priceSellStart = s.priceSellStart;
  });
}

// Unlocks (or locks) the player's record of a form.
inline void Unlock(int typeClass, int typeInClass, int tier, bool on = true) {
  if (auto r = DataController::GetInfoHeroByType(typeClass, typeInClass, tier)) r->isUnlock = on ? 1 : 0;
}

inline gk::Button* ButtonOf(gk::Image* icon) { return icon != nullptr ? icon->gameObject()->GetComponent<gk::Button>() : nullptr; }

// Presses an icon as a finger would: refused when it is grey or hidden.
inline bool Tap(gk::Image* icon) {
  gk::Button* b = ButtonOf(icon);
  return b != nullptr && b->Click();
}

class PlacementTest : public battletest::BattleTest {
 protected:
  UIGamePlayController* ui = nullptr;

  void OpenStage(int stage = 0) {
    GameManager::tutorial = 20;  // the tutorials are over: the panels show everything
    ui = Open(stage);
    ASSERT_NE(ui, nullptr);
    gk::Engine::StepFrames(1);  // the panels' Start
  }

  // Build cells of `kind`, in creation order.
  std::vector<GridCell*> Cells(int kind = 1) const {
    std::vector<GridCell*> out;
    for (auto& c : ui->listGridCell)
      if (GridCell* cell = c.Get(); cell != nullptr && cell->idCell == kind && cell->gameObject()->activeSelf() &&
                                    !cell->heroCon)
        out.push_back(cell);
    return out;
  }

  // Touch routing with the finger on `picked` (nullptr: bare ground).
  void TouchOn(gk::GameObject* picked) {
    gk::TouchStart t;
    t.collider = picked;
    if (picked != nullptr) t.worldPosition = picked->transform().position();
    ui->On_TouchStart(t);
  }

  // Selects `cell` by taps: ground first (the grid shows), then the cell.
  void SelectCell(GridCell* cell) {
    if (!ui->isActiveGrid) TouchOn(nullptr);
    TouchOn(cell->gameObject());
  }

  // A hero set down at once on `cell` without a purchase, with the build's set-up, as it stands
  // once it has joined the layer "Heroes" (which a new hero does a moment after it starts).
  HeroesController* Place(GridCell* cell, int typeClass, int typeInClass, int tier) {
    ui->SpawnHeroTempleFinish(cell, typeClass, typeInClass, tier);
    HeroesController* h = cell->heroCon.Get();
    if (h != nullptr) h->SetLayer();
    return h;
  }

  BuildItem* Soldier(int family) const { return ui->dialogBuild->buildItemSoldier[static_cast<size_t>(family)].Get(); }
  UpgradeItem* Option(int i) const { return ui->circleUpgrade->upgradeItemAll[static_cast<size_t>(i)].Get(); }
  static bool Shown(gk::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
};

}  // namespace placementtest
