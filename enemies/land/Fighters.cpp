#include "enemies/land/Fighters.h"
#include "state/events/EventKeys.h"

#include <cmath>

#include "battle/grid/StoneChan.h"
#include "enemies/BulletEnemies.h"
#include "enemies/land/LandPaths.h"
#include "enemies/land/LandSupport.h"
#include "enemies/movement/MovementEnemies.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

using land_kinds::Shed;

namespace {

constexpr float kDashTime = 0.1f;
constexpr float kDashChance = 30;  // percent per hit
constexpr float kShotForce = 300;
constexpr float kRadToDeg = 57.29578f;

void DropItem(EnemiesController& e, const std::string& itemDrop) {
  if (!itemDrop.empty()) gk::Instantiate(itemDrop, e.transform().position());
}

bool DashRoll(const EnemiesController& e, float timeJump, float above) {
  return !e.isRemoved && timeJump > above && !e.isTaunt && gk::Random::Range(0.0f, 100.0f) < kDashChance;
}

}  // namespace

// [SECTION] Shedders

// The child sheds first, so a focus on the shedder passes to it, and a child that took over leaves
// the shedder without kill gold. Already removed: nothing at all.
void Shedder::Death(bool isAddGold) {
  if (isRemoved) return;
  if (SpawnChild()) isAddGold = false;
  EnemiesController::Death(isAddGold);
}

bool Shedder::SpawnChild() {
  if (child.empty() || Shed(*this, child, 100) == nullptr) return false;
  DropItem(*this, itemDrop);
  return true;
}

void Exploder::OnTriggerEnter2D(gk::Collider2D* other) {
  if (other == nullptr || isRemoved) return;
  gk::GameObject* zone = other->gameObject();
  if (!zone->CompareTag("Stone")) {
    EnemiesController::OnTriggerEnter2D(other);
    return;
  }
  if (type != 1) return;  // a plain exploder walks past stones
  if (auto* stone = zone->GetComponentInParent<StoneChan>()) stone->BreakStone();
  if (!effAttack.empty()) gk::Instantiate(effAttack, transform().position());
  DeathDestroy(false);  // no death effect, no child, no gold, no heart
}

// [SECTION] The archer

void SkeletonArcher::DealDamage() {
  gk::GameObject* hero = targetTaunt.Get();
  if (hero == nullptr || hero->IsDestroying() || effAttack.empty()) return;
  gk::Vector3 me = transform().position();
  gk::Vector3 him = hero->transform().position();
  gk::Vector2 dir{him.x - me.x, him.y - me.y};
  gk::GameObject* shot = gk::Instantiate(effAttack, me, std::atan2(dir.y, dir.x) * kRadToDeg);
  if (shot == nullptr) return;
  if (auto* bullet = shot->GetComponent<BulletEnemies>()) bullet->SetDamage(damage);
  if (auto* body = shot->GetComponent<gk::Rigidbody2D>()) body->AddForce(dir.normalized() * kShotForce);
}

// [SECTION] Dash on hit

// The timer grows every frame (also while the base step does nothing), and a dash carries the
// enemy as far in 0.1 s as 6 s of walking.
void Dasher::Update() {
  EnemiesController::Update();
  timeJump += gk::Time::deltaTime;
}

void Dasher::get_hit(float _damage, bool isEffect, HeroesController* heroCon) {
  bool mayRoll = true;
  if (rule->oneChance) {
    mayRoll = !isRemoved && !chanceSpent && timeJump > rule->mark && !isTaunt;
    if (mayRoll) chanceSpent = true;
  }
  if (mayRoll && DashRoll(*this, timeJump, rule->mark)) {
    Jump();
    timeJump = 0;
  }
  EnemiesController::get_hit(_damage, isEffect, heroCon);
}

void Dasher::Jump() {
  if (isJump) return;
  EventManager::TriggerEvent(EventKeys::kShowSkill, gameObject());
  if (movementEnemies != nullptr) movementEnemies->Jump();
  isJump = true;
  Invoke("EndJump", kDashTime, [this] { EndJump(); });
}

void Dasher::EndJump() {
  isJump = false;
  if (movementEnemies != nullptr) movementEnemies->EndJump();
}

// [SECTION] Coins and treasure

void TreasureGlobin::Death(bool isAddGold) {
  (void)isAddGold;
  if (isRemoved) return;
  EnemiesController::Death(false);
  GameManager::treasure += 1;
}

// Hits never bring the jester down, so a taunting hero beside its road would take it again after
// every cooldown and hold it there for good, the wave never ending. Once its first taunt has
// ended it keeps the cooldown and walks on to a way out.
void Joker::Update() {
  if (isTaunt) CancelInvoke("AfterEndTaunt");
  EnemiesController::Update();
}

void Joker::get_hit(float _damage, bool isEffect, HeroesController* heroCon) {
  if (isRemoved) return;
  if (!isShield) EnemiesController::get_hit(_damage, isEffect, heroCon);
  coinDrop = isEffect ? gk::Random::Range(2, 5) : gk::Random::Range(5, 11);
  EventManager::TriggerEvent(EventKeys::kCoinFly, &transform(), coinDrop);
}

// [SECTION] The repair worker

void Repairer::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  if (entry.animationName() == "attack") EnemiesController::ActiveSkill(entry, e);
}
