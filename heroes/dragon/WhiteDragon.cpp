#include "heroes/dragon/WhiteDragon.h"

#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "battle/effects/StormPriestForest.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Spawn.h"
#include "platform/core/Time.h"

void WhiteDragon::RunUpdate() {
  crrTimeTornado += gk::Time::deltaTime;
  if (crrTimeTornado > kTornadoEvery) SpawnTornado();
}

void WhiteDragon::SpawnTornado() {
  // Without a target the tornado waits, asked again on every running frame.
  gk::GameObject* go = target.Get();
  if (go == nullptr) return;
  if (auto* storm = hero_rules::SpawnWith<StormPriestForest>(tornado, go->transform().position(), "StormPriestForest"))
    storm->SetAttributeExplode(damage, kTornadoRadius, nullptr);
  crrTimeTornado = 0;
}

void WhiteDragon::DealDamage() {
  // With no star the roll stays 0: every attack is a bolt.
  if (stars > 0) rdBomb = hero_rules::Roll();
  gk::GameObject* go = target.Get();
  if (go == nullptr) return;
  if (rdBomb >= kBombFrom) {
    if (auto* e = hero_rules::SpawnWith<EffectHitTargetHaveEvent>(bomb, go->transform().position(), "EffectHitTargetHaveEvent"))
      e->SetAttributeExplodeSock(damage, kBombRadius, nullptr);
    return;
  }
  ShootBolt(go->transform().position());
}
