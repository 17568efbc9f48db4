// [SECTION] Placement, upgrade and sale. In this build the taps only select: a tapped cell becomes
// the selected build cell, a tapped hero the selected hero, a tapped anvil opens its dialog. The
// placement work adds the building, upgrading, selling and structures.
#include "battle/grid/GridCell.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/widgets/CircleUpgrade.h"
#include "battle/widgets/DialogBuild.h"
#include "battle/widgets/DialogInfo.h"
#include "battle/widgets/DialogUpgradePower.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Log.h"
#include "platform/ui/Graphic.h"

// Keeps the player's current selection on the battle map and shows the widget that goes with it. A
// tapped cell is held in gridCellOld and a tapped hero in heroOld; each new tap replaces the
// earlier one, and HideUpgrade drops the hero but leaves the cell. The operations at the end of
// the list change no battle state.
void UIGamePlayController::CheckGridCell(GridCell* cell) {
  if (cell == nullptr) return;
  // The previous cell is switched off before the new one is stored, since gridCellOld is the sole
  // record of it here. A second tap on the same cell skips this and just activates it again.
  if (GridCell* old = gridCellOld.Get(); old != nullptr && old != cell) old->DeactiveGridCell();
  gridCellOld = cell;
  cell->ActiveGridCell();
  if (DialogBuild* build = dialogBuild.Get()) build->gameObject()->SetActive(true);
}

// The hero is remembered even when no ring is set. The ring takes the hero's position once, at the
// tap; nothing here makes it follow a hero that moves later.
void UIGamePlayController::CheckUpgradeHero(HeroesController* hero) {
  if (hero == nullptr) return;
  heroOld = hero;
  if (CircleUpgrade* ring = circleUpgrade.Get()) {
    ring->gameObject()->SetActive(true);
    ring->transform().SetPosition(hero->transform().position());
  }
}

void UIGamePlayController::CheckUpgradePower(gk::Vector3 anvilPosition) {
  if (DialogUpgradePower* power = dialogUpgradePower.Get()) power->gameObject()->SetActive(true);
}

// The ring closes through its own HideCircle, while the radius image is simply switched off.
void UIGamePlayController::HideUpgrade() {
  heroOld.Reset();
  if (CircleUpgrade* ring = circleUpgrade.Get()) ring->HideCircle();
  if (gk::Image* radius = circleRadius.Get()) radius->gameObject()->SetActive(false);
}

// Both fields are set before the grid is shown, so whatever ShowGridNoDefense runs already finds
// the structure's id.
void UIGamePlayController::ShowUIGridHammer(int idStructure) {
  isHammer = true;
  idSkillHammer = idStructure;
  ShowGridNoDefense();
}

// Operations the placement work completes; until then a call only leaves a line in the log.
namespace {
// The text is joined through std::string, so `what` must not be null; the callers below pass
// literals.
void NotYet(const char* what) { gk::LogDebug(std::string("Battle: ") + what + " is not part of this build yet"); }
}  // namespace

void UIGamePlayController::SpawnHeroes(int, int, bool) { NotYet("SpawnHeroes"); }
void UIGamePlayController::SpawnHeroOnGidCellOld(int, int) { NotYet("SpawnHeroOnGidCellOld"); }
void UIGamePlayController::UpgradeHero(int, bool) { NotYet("UpgradeHero"); }
void UIGamePlayController::UpgradeSeen() { NotYet("UpgradeSeen"); }
void UIGamePlayController::UpradePower(int) { NotYet("UpradePower"); }
void UIGamePlayController::OnclickSell() { NotYet("OnclickSell"); }
void UIGamePlayController::CheckSellHeroes(HeroesController*) { NotYet("CheckSellHeroes"); }
void UIGamePlayController::CheckDestroyHero(HeroesController*) { NotYet("CheckDestroyHero"); }
void UIGamePlayController::SpawnHeroTemple(const EventParam&) { NotYet("SpawnHeroTemple"); }
void UIGamePlayController::SpawnHeroTempleFinish(GridCell*, int, int, int) { NotYet("SpawnHeroTempleFinish"); }
void UIGamePlayController::CreateShadow(float, float, gk::Vector3, int, int, int) { NotYet("CreateShadow"); }
void UIGamePlayController::InstanceDragon(HeroesController*) { NotYet("InstanceDragon"); }
void UIGamePlayController::ChangeHeroesPrepare(int, int, int) { NotYet("ChangeHeroesPrepare"); }
void UIGamePlayController::SpawnAnvil(GridCell*) { NotYet("SpawnAnvil"); }
void UIGamePlayController::SpawnBaseGun(GridCell*) { NotYet("SpawnBaseGun"); }
void UIGamePlayController::SpawnHeater(GridCell*) { NotYet("SpawnHeater"); }
