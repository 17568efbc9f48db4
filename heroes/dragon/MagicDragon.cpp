/*
 * Fires three bolts an attack and, from 3 stars, alternates between a held black hole and a pause.
 * LastSkill and EndLastSkill each schedule the other, and blHole keeps the hole between them.
 */
#include "heroes/dragon/MagicDragon.h"

#include "enemies/EnemiesController.h"
#include "heroes/named/HeroNamed.h"
#include "platform/core/Scene.h"

void MagicDragon::InitStart() {
  Invoke("AttackFast", kRapidFrom, [this] { AttackFast(kRapid); });
  if (stars > 2) GK_INVOKE(LastSkill, kBlackHoleAt);
}

void MagicDragon::OnDestroy() {
  // The hole is spawned without a parent, so a dragon destroyed during the hold has to remove it
  // here.
  if (gk::GameObject* go = blHole.Get()) gk::Destroy(go);
}

void MagicDragon::AfterSetData() {
  if (stars > 1)
    if (HeroPike* pike = heroPike.Get()) pike->AttackMagic();
}

void MagicDragon::LastSkill() {
  blHole = gk::Instantiate(blackHole, {0, 0, 0}, 0.0f);
  ForEachEnemyCollider({0, 0}, kReach, [this](EnemiesController* enemy) { enemy->StopBlackHole(kHoldSeconds, damage * kFactor); });
  GK_INVOKE(EndLastSkill, kHoldSeconds);
}

void MagicDragon::EndLastSkill() {
  if (gk::GameObject* go = blHole.Get()) gk::Destroy(go);
  blHole.Reset();
  // Queued when the hold ends, so two holes start kHoldSeconds + kBlackHoleEvery apart.
  GK_INVOKE(LastSkill, kBlackHoleEvery);
}

void MagicDragon::DealDamage() {
  gk::GameObject* go = target.Get();
  if (go == nullptr) return;
  gk::Vector3 at = go->transform().position();
  ShootBolt(at);
  // The side bolts leave from the dragon's body.
  ShootBoltFrom(trans->position(), {at.x - kSpread, at.y - kSpread, at.z});
  ShootBoltFrom(trans->position(), {at.x + kSpread, at.y + kSpread, at.z});
}
