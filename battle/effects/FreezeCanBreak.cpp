/*
 * Times the end of a freeze: SetParam names the hero, Start arms the delay, and BreakFreeze frees
 * a hero that still exists and leaves an effect.
 */
#include "battle/effects/FreezeCanBreak.h"

#include "heroes/HeroesPaths.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Scene.h"

void FreezeCanBreak::SetParam(HeroesController* hero) { heroCon = hero; }

void FreezeCanBreak::Start() { GK_INVOKE(BreakFreeze, kHold); }

void FreezeCanBreak::BreakFreeze() {
  if (HeroesController* hero = heroCon.Get()) hero->EndFrezze();
  gk::Instantiate(heroes_paths::kFreezeBreak, transform().position(), 0.0f);
  gk::Destroy(gameObject());
}
