/*
 * Adds freezing to the breath dragon: a bolt from BoltWithBurst is marked to freeze its target,
 * and from 3 stars CastSkillAll reaches the enemies on a timer of its own.
 */
#include "heroes/dragon/FrostDragon.h"

#include "enemies/EnemiesController.h"
#include "heroes/named/HeroNamed.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "platform/core/Time.h"

void FrostDragon::InitStart() {
  BreathDragon::InitStart();
  if (stars > 2) GK_INVOKE(CastSkillAll, kStormAt);
}

void FrostDragon::AfterSetData() {
  if (stars > 1)
    if (HeroPike* pike = heroPike.Get()) pike->AttackSlowIce();
}

void FrostDragon::RunUpdate() {
  crrTimeBlow += gk::Time::deltaTime;
  if (crrTimeBlow >= kBlowEvery) BlowEffect();
}

void FrostDragon::DealDamage() {
  if (BulletHeroes* b = BoltWithBurst()) b->SetFrezze();
}

void FrostDragon::CastSkillAll() {
  ForEachEnemy([](EnemiesController* enemy) {
    enemy->ShowEffectFreeze(kFreezeSeconds);
    enemy->ExplodeHealth(kFreezeSeconds);
  });

  // Each cast queues the next, so the single Invoke in InitStart keeps the frost going.
  GK_INVOKE(CastSkillAll, kStormEvery);
}
