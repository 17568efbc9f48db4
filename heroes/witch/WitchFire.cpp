#include "heroes/witch/WitchFire.h"

#include "battle/effects/FirePillar.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Sound.h"
#include "heroes/rules/Spawn.h"
#include "heroes/witch/WitchCast.h"
#include "platform/core/Time.h"

namespace {

// The roll comes before the bolt's own hit roll; below `chance` the bolt burns.
void CastFireBolt(HeroesController& witch, float chance, float burnDamage, float burnValue) {
  gk::GameObject* t = witch.target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundFireBall);
  float r = hero_rules::Roll();
  BulletHeroes* bolt = witch_rules::CastBolt(witch, witch.effAttack, t->transform().position());
  if (bolt == nullptr) return;
  bolt->SetDamage(witch.checkDamage(witch.damage), &witch);
  if (r < chance) bolt->SetFireBurn(burnDamage, burnValue, &witch);
}

}  // namespace

void WitchFire1::Attack() { SetAnim("attack", false); }

void WitchFire1::DealDamage() { CastFireBolt(*this, kBurnChance, kBurnDamage, 0); }

void WitchFire2::Attack() { SetAnim("attack", false); }

void WitchFire2::DealDamage() { CastFireBolt(*this, kBurnChance, statSkill[0], statSkill[2]); }

void WitchFire2::Update() {
  HeroesController::Update();
  if (levelSkill[1] <= 0) return;
  timeFirePillar += gk::Time::deltaTime;
  if (timeFirePillar > kPillarEvery) FirePillar();
}

void WitchFire2::FirePillar() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  timeFirePillar = 0;
  if (auto* pillar = hero_rules::SpawnWith<::FirePillar>(firePillar, t->transform().position(), "FirePillar"))
    pillar->SetAttributeExplode(statSkill[1], kPillarRadius, this);
}
