/*
 * Tier 1 casts one arcane bolt per call; tier 2 gives its intelligence aura on Init, searching the
 * "Heroes" layer for HeroesController components.
 */
#include "heroes/witch/WitchPurple.h"

#include "heroes/witch/WitchRules.h"

void WitchPurple1::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundArcane);
  witch_rules::CastArcaneBolt(*this, t->transform().position());
}

void WitchPurple2::Init() { MinusAddIntell(0); }

void WitchPurple2::MinusAddIntell(int type) { witch_rules::IntellAura<HeroesController>(*this, type, "Heroes"); }
