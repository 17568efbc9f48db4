#include "heroes/witch/WitchIce.h"

#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Sound.h"
#include "heroes/rules/Spawn.h"
#include "heroes/witch/WitchCast.h"

void WitchIce1::Attack() { SetAnim("attack", false); }

void WitchIce1::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundIceBall);
  if (BulletHeroes* bolt = witch_rules::CastBolt(*this, effAttack, t->transform().position(), false))
    bolt->SetDamage(checkDamage(damage), this);
}

void WitchIce2::Init() {
  if (levelSkill[1] > 0) random = kFreezeChance;
}

void WitchIce2::Attack() { SetAnim("attack", false); }

void WitchIce2::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  ++countAtk;
  gk::Vector3 at = t->transform().position();
  if (countAtk % kExplosionEvery == 0) {
    hero_rules::Play(&AudioController::SoundIceBall);
    if (auto* blast = hero_rules::SpawnWith<EffectHitTargetHaveEvent>(effSkill, at, "EffectHitTargetHaveEvent"))
      blast->SetAttributeExplode(statSkill[0] + intell, kExplosionRadius, this);
    return;
  }
  if (hero_rules::ChanceFromTop(random)) {
    if (BulletHeroes* bolt = witch_rules::CastBolt(*this, effAttack2, at))
      bolt->SetDamageIceObsess(checkDamage(damage), statSkill[1] + intell, this);
  } else if (BulletHeroes* bolt = witch_rules::CastBolt(*this, effAttack, at)) {
    bolt->SetDamageIce(checkDamage(damage), statSkill[2], this);
  }
}
