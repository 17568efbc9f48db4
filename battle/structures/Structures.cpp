/*
 * Runs the structures that act during a battle. BaseGun::Update collects the enemies in range,
 * holds a target and calls Attack when the timer is full; Heater replaces just the attack and
 * strikes the collected list. RecoverTemple alternates between waiting and lending, with its
 * trigger box as the busy mark.
 */
#include "battle/structures/Structures.h"
#include "state/events/EventKeys.h"

#include <cmath>

#include "battle/grid/GridCell.h"
#include "enemies/EnemiesController.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

namespace structures {

// The cache belongs to the caller: StormBase and ConnectMelee each pass their own static one. The
// result can be null, when there is no main camera.
gk::Camera* CachedMainCamera(gk::Ref<gk::Camera>& cache) {
  // A scene change destroys the camera the cache points at: look it up again then.
  if (!cache) cache = gk::Camera::main();
  return cache.Get();
}

}  // namespace structures

namespace {

EnemiesController* EnemyOf(gk::Collider2D* c) {
  return c != nullptr ? c->gameObject()->GetComponent<EnemiesController>() : nullptr;
}

}  // namespace

// [SECTION] Base gun and heater

void BaseGun::SetData(float _damage, float _radius, GridCell* cell) {
  gridCell = cell;
  SetData(_damage, _radius);
}

void BaseGun::SetData(float _damage, float _radius) {
  // Drops the fraction towards zero, which keeps damage whole: 12.9 becomes 12.
  damage = std::trunc(_damage);
  radius = _radius;
}

void BaseGun::Update() {
  if (GameManager::isStop || !GameManager::isStartGame) return;
  // Time adds up without a target too. With timeAtk 5 and crrTime at 8, a target found in this
  // update is attacked in the next one, as choosing a target returns early.
  crrTime += gk::Time::deltaTime;
  hit.clear();
  for (gk::Collider2D* c :
       gk::Physics2D::OverlapCircleAll(transform().position().xy(), radius, gk::LayerMask::GetMask("Enemy")))
    hit.emplace_back(c);
  // An empty reference means no target yet or one that is gone. Hidden enemies are passed over
  // here, in the choice alone.
  if (!target) {
    for (const auto& h : hit) {
      EnemiesController* e = EnemyOf(h.Get());
      if (e != nullptr && !e->isHide) {
        target = h->gameObject();
        break;
      }
    }
    return;
  }
  if (crrTime >= timeAtk) {
    Attack();
    // Starts again from zero, so time beyond timeAtk is not carried into the next shot.
    crrTime = 0;
  }
}

void BaseGun::Attack() {
  gk::GameObject* t = target.Get();
  if (EnemiesController* e = t != nullptr ? t->GetComponent<EnemiesController>() : nullptr) e->get_hit(damage, false, nullptr);
}

// The target decides just when this fires; the damage goes to `hit`, filled earlier in the same
// update. An enemy that goes during the loop reads as null and is skipped.
void Heater::Attack() {
  if (!effAttack.empty()) gk::Instantiate(effAttack, transform().position());
  for (const auto& h : hit)
    if (EnemiesController* e = EnemyOf(h.Get())) e->get_hit(damage, false, nullptr);
}

// [SECTION] Temple

void RecoverTemple::Awake() {
  if (box == nullptr) box = gameObject()->GetComponentInChildren<gk::BoxCollider2D>(true);
}

void RecoverTemple::StartSpawnSoldier() {
  // While lending, the trigger is off: a second enemy cannot start the temple again.
  if (box != nullptr && !box->enabled()) return;
  if (gk::GameObject* jewel = LightJewel.Get()) jewel->SetActive(true);
  if (box != nullptr) box->SetEnabled(false);
  // The box stays off until this delayed call, so EndSpawnSoldier is what makes the temple ready
  // again.
  GK_INVOKE(EndSpawnSoldier, kLendTime);
}

void RecoverTemple::EndSpawnSoldier() {
  EventManager::TriggerEvent(EventKeys::kSpawnHeroTemple, &transform());
  if (gk::GameObject* jewel = LightJewel.Get()) jewel->SetActive(false);
  if (box != nullptr) box->SetEnabled(true);
}

// [SECTION] Chain label

void ConnectMelee::Awake() {
  if (gk::Canvas* c = canvas.Get()) c->worldCamera = structures::CachedMainCamera(MainCamera);
}

void ConnectMelee::SetText(int count) {
  // Smaller counts leave the label's previous text in place.
  if (count < 3) return;
  if (gk::Text* t = textNumber.Get()) t->text = "x" + std::to_string(count);
}
