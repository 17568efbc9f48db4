/*
 * Fires a laser at a steady interval once its fortress has started it, and reports its destruction
 * back. StartShoot puts it on the live list, releases its timer and turns its collider on. Both
 * ways out run through Death.
 */
#include "enemies/bosses/Gunner.h"
#include "state/events/EventKeys.h"

#include "enemies/BulletEnemies.h"
#include "enemies/bosses/BossMachine.h"
#include "enemies/bosses/BossSupport.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

using boss_support::JoinLiveList;
using boss_support::Wreck;

void Gunner::Awake() {
  SetParam();
  if (box != nullptr) box->SetEnabled(false);
}

void Gunner::Start() {
  // The timer stands still while isStart holds, so this phase lasts until the start. With an
  // interval of 3 s and a phase of 2, the first laser comes 1 s after it.
  crrTime = gk::Random::Range(0.0f, timeAtk);
  EnemiesController::Start();
}

void Gunner::Update() {
  if (GameManager::isStop || isDeath || isRemoved || isFreeze || isStart || isExplode) return;
  crrTime += gk::Time::deltaTime;
  if (crrTime >= timeAtk) {
    ShowLaser();
    // Reset to zero rather than reduced by the interval, so a long frame gives one laser and not a
    // burst.
    crrTime = 0;
  }
}

void Gunner::ShowLaser() {
  if (effAttack.empty()) return;
  gk::Vector3 p = transform().position();
  gk::GameObject* laser = gk::Instantiate(effAttack, gk::Vector3{p.x - kLaserOffsetX, p.y - kLaserOffsetY, p.z}, 0.0f);
  if (laser == nullptr) return;
  if (auto* b = laser->GetComponent<BulletEnemies>()) b->SetDamage(damage);
}

void Gunner::StartShoot() {
  JoinLiveList(gameObject());
  isStart = false;
  if (box != nullptr) box->SetEnabled(true);
}

void Gunner::Death(bool) {
  if (isExplode || isRemoved) return;
  // Set before the calls below, so that a Death coming back through them returns at once.
  isExplode = true;
  Wreck(*this, sprite, spriteDeath);
  if (BossMachine* boss = bossMachine.Get()) boss->GunnerBreak();
  // No gold and no kill mission, but the battle's win check must hear of it.
  EventManager::TriggerEvent(EventKeys::kEnemyKiller, false, gameObject());
  gk::Destroy(gameObject());
}

void Gunner::DeathDestroy(bool isAddGold) { Death(isAddGold); }
