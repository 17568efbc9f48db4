#include "heroes/witch/WitchPurple.h"

#include "heroes/witch/WitchRules.h"

void WitchPurple1::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundArcane);
  witch_rules::CastArcaneBolt(*this, t->transform().position());
}

void WitchPurple2::DealDamage() { witch_rules::PurpleCast(*this); }

void WitchPurple2::Update() {
  witch_rules::ChargeFreeUpgrade(*this);
  HeroesController::Update();
}

void WitchPurple2::OnEnable() { witch_rules::ListenResetCooldown(*this, true); }

void WitchPurple2::OnDisable() { witch_rules::ListenResetCooldown(*this, false); }

void WitchPurple2::Init() { MinusAddIntell(0); }

void WitchPurple2::CheckDestroy() { witch_rules::WithdrawPurple(*this); }

void WitchPurple2::Fake() { isClone = true; }

void WitchPurple2::MinusAddIntell(int type) { witch_rules::IntellAura<HeroesController>(*this, type, "Heroes"); }
