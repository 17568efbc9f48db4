#include "heroes/arena/HeroesArena.h"

#include <cmath>

#include "heroes/HeroesPaths.h"
#include "heroes/rules/Anim.h"
#include "platform/core/Scene.h"


void HeroesArena::get_hit(float damage, bool) {
  if (isDeath) return;
  currentHealth -= std::trunc(damage);
  if (currentHealth <= 0) {
    currentHealth = 0;
    isDeath = true;
  }
}

void HeroesArena::ShowEffectFire() {
  if (!effFire) effFire = hero_rules::AttachChild(transform(), heroes_paths::kFireBurn);
  countFire = 0;
  CancelInvoke("Burn");
  GK_INVOKE(Burn, 0.1f);
}

void HeroesArena::Burn() {
  get_hit(kBurnDamage, true);
  ++countFire;
  if (countFire < kBurnTicks) {
    GK_INVOKE(Burn, 1.0f);
    return;
  }
  if (gk::GameObject* go = effFire.Get()) gk::Destroy(go);
  effFire.Reset();
}

void HeroesArena::Stun(float time) {
  if (isStun) return;
  speedFactor = 0;
  isStun = true;
  effStun = hero_rules::AttachChild(transform(), heroes_paths::kStunning);
  Invoke("EndStun", time, [this] { EndStun(); });
}

void HeroesArena::EndStun() {
  speedFactor = 1;
  isStun = false;
  if (gk::GameObject* go = effStun.Get()) gk::Destroy(go);
  effStun.Reset();
}
