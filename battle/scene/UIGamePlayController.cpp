#include "battle/scene/UIGamePlayController.h"

#include "heroes/base/HeroesController.h"
#include "platform/core/Object.h"

void UIGamePlayController::CheckDestroyHero(HeroesController* hero) {
  if (hero != nullptr) gk::Destroy(hero->gameObject());
}
