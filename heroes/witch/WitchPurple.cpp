#include "heroes/witch/WitchPurple.h"

#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/AreaHit.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Sound.h"
#include "heroes/witch/WitchCast.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

namespace {

void CastArcaneBolt(HeroesController& witch, gk::Vector3 point) {
  if (BulletHeroes* bolt = witch_rules::CastBolt(witch, witch.effAttack, point)) bolt->SetDamage(witch.checkDamage(witch.damage), &witch);
}

}  // namespace

void WitchPurple1::Attack() { SetAnim("attack", false); }

void WitchPurple1::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundArcane);
  CastArcaneBolt(*this, t->transform().position());
}

void WitchPurple2::Attack() { SetAnim("attack", false); }

void WitchPurple2::DealDamage() {
  float r = hero_rules::Roll();  // drawn even when there is nobody to cast at
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundArcane);
  gk::Vector3 at = t->transform().position();
  CastArcaneBolt(*this, at);
  if (r <= 100 - statSkill[2]) return;
  CastArcaneBolt(*this, at + gk::Vector3{-kSideBolt, -kSideBolt, 0});
  CastArcaneBolt(*this, at + gk::Vector3{kSideBolt, kSideBolt, 0});
}

void WitchPurple2::Update() {
  // A witch without skill 0 grants nothing: its interval would be 0, a free build every frame.
  if (!isClone && !GameManager::isFreeUpgrade && GameManager::isStartGame && levelSkill[0] > 0) {
    crrTimeUpgradeFree += gk::Time::deltaTime;
    if (crrTimeUpgradeFree >= statSkill[0]) {
      crrTimeUpgradeFree = 0;
      GameManager::isFreeUpgrade = true;
      EventManager::TriggerEvent("ChangeCoin");
    }
  }
  HeroesController::Update();
}

void WitchPurple2::ResetCooldown(const EventParam&) { crrTimeUpgradeFree = 0; }

void WitchPurple2::OnEnable() {
  if (listening_) return;
  EventManager::RegisterListener("ResetCooldown", this, &WitchPurple2::ResetCooldown);
  listening_ = true;
}

void WitchPurple2::OnDisable() {
  if (!listening_) return;
  EventManager::RemoveListener("ResetCooldown", this, &WitchPurple2::ResetCooldown);
  listening_ = false;
}

void WitchPurple2::Init() { MinusAddIntell(0); }

void WitchPurple2::CheckDestroy() {
  GameManager::isFreeUpgrade = false;
  MinusAddIntell(1);
}

void WitchPurple2::Fake() { isClone = true; }

void WitchPurple2::MinusAddIntell(int type) {
  if (levelSkill[1] <= 0) return;
  for (HeroesController* h :
       hero_rules::QueryComponents<HeroesController>(trans->position().xy(), radius, gk::LayerMask::GetMask("Heroes"))) {
    if (h->typeWeapon != kAuraWeapon) continue;
    if (type == 1) {
      h->MinusIntell(statSkill[1]);
    } else {
      h->AddIntell(statSkill[1]);
    }
  }
}
