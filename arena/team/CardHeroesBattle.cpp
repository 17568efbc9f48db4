/*
 * Shows the hero of one grid slot and turns a finished drag into a change of the edited team,
 * which the SelectMyTeam panel carries out.
 */
#include "arena/team/CardHeroesBattle.h"

#include "arena/service/ArenaSnapshot.h"
#include "arena/team/IndexController.h"
#include "arena/team/SelectMyTeam.h"
#include "state/DataController.h"

void CardHeroesBattle::SetInfoFollowId(int _id) {
  id = _id;
  int family = 0, kind = 0;
  if (!ArenaSnapshot::FamilyKind(id, &family, &kind)) {
    // Any id outside 0..31, such as the -1 of an empty slot, clears the old hero and hides the
    // card.
    infoHero = nullptr;
    gameObject()->SetActive(false);
    return;
  }
  SetInfoHero(family, kind);
  // Runs even when SetInfoHero has just hidden the card, so the picture matches the id either way.
  SetImage(id);
}

void CardHeroesBattle::SetInfoHero(int typeClass, int typeInClass) {
  infoHero = DataController::GetInfoHeroByType(typeClass, typeInClass, 2);
  // A hero locked again after it was placed keeps its slot; only its card hides.
  if (!infoHero || infoHero->isUnlock != 1) {
    gameObject()->SetActive(false);
    return;
  }
  SetStar();
}

void CardHeroesBattle::SetImage(int idSol) {
  if (gk::Image* img = imgIcon.Get()) img->SetSprite(ArenaSnapshot::HeroIcon(idSol));
}

void CardHeroesBattle::Dropped(IndexController* cell) {
  SelectMyTeam* panel = selectMyTeam.Get();
  if (panel == nullptr) return;
  // The panel gets the source slot, the target slot and the hero id; without a cell the source
  // slot alone is enough.
  if (cell != nullptr)
    panel->SetInfoChange(index, cell->index, id);
  else
    panel->RemoveBattle(index);
}
