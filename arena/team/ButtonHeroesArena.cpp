/*
 * Ties a draggable button to its hero's tier-2 record, hides it when that hero is missing or
 * locked, and passes a drop on a grid cell to the team panel.
 */
#include "arena/team/ButtonHeroesArena.h"

#include "arena/service/ArenaSnapshot.h"
#include "arena/team/IndexController.h"
#include "arena/team/SelectMyTeam.h"
#include "state/DataController.h"

void ButtonHeroesArena::Start() { SetInfoHero(); }

void ButtonHeroesArena::SetInfoHero() {
  int family = 0, kind = 0;
  // infoHero must be set before SetStar, which reads the star count from it.
  infoHero = ArenaSnapshot::FamilyKind(id, &family, &kind) ? DataController::GetInfoHeroByType(family, kind, 2) : nullptr;
  if (!infoHero || infoHero->isUnlock != 1) {
    locked_ = true;
    gameObject()->SetActive(false);
    return;
  }
  SetStar();
}

void ButtonHeroesArena::Dropped(IndexController* cell) {
  // A drop off the grid changes nothing, since this hero was not taken from a slot.
  if (cell == nullptr) return;
  if (SelectMyTeam* panel = selectMyTeam.Get()) panel->SetInfoBattle(cell->index, id);
}
