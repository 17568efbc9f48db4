#include "enemies/land/Fighters.h"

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

// A shedder's death: `spawn` sheds the child first (so a focus on the shedder passes to it), and a
// child that took over leaves the shedder without kill gold. Already removed: nothing at all.
template <class Spawn>
void DieShedding(EnemiesController& e, bool isAddGold, bool sheds, Spawn spawn) {
  if (e.isRemoved) return;
  if (sheds && spawn()) isAddGold = false;
  e.EnemiesController::Death(isAddGold);
}

void DropItem(EnemiesController& e, const std::string& itemDrop) {
  if (!itemDrop.empty()) gk::Instantiate(itemDrop, e.transform().position());
}

bool DashRoll(const EnemiesController& e, float timeJump, float above) {
  return !e.isRemoved && timeJump > above && !e.isTaunt && gk::Random::Range(0.0f, 100.0f) < kDashChance;
}

}  // namespace

// [SECTION] Shedders

void SkeletonSword::Death(bool isAddGold) {
  DieShedding(*this, isAddGold, type == 1 || type == 2, [this] { return type == 1 ? SpawnSwordNormal() : SpawnSwordHeavy(); });
}

bool SkeletonSword::SpawnSwordHeavy() {
  if (Shed(*this, LandPaths::kSkeletonSwordA, 100) == nullptr) return false;
  InstanceItemDrop();
  return true;
}

bool SkeletonSword::SpawnSwordNormal() {
  if (Shed(*this, LandPaths::kSkeletonSword, 100) == nullptr) return false;
  InstanceItemDrop();
  return true;
}

void SkeletonSword::InstanceItemDrop() { DropItem(*this, itemDrop); }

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

void Exploder::Death(bool isAddGold) {
  DieShedding(*this, isAddGold, type == 1, [this] { return SpawnNormal(); });
}

bool Exploder::SpawnNormal() {
  if (Shed(*this, LandPaths::kExploder, 100) == nullptr) return false;
  InstanceItemDrop();
  return true;
}

void Exploder::InstanceItemDrop() { DropItem(*this, itemDrop); }

void Cateran::Death(bool isAddGold) {
  DieShedding(*this, isAddGold, type == 1, [this] { return SpawnNormal(); });
}
bool Cateran::SpawnNormal() { return Shed(*this, LandPaths::kCateran, 100) != nullptr; }

void Gang::Death(bool isAddGold) {
  DieShedding(*this, isAddGold, type == 1, [this] { return SpawnNormal(); });
}
bool Gang::SpawnNormal() { return Shed(*this, LandPaths::kGang, 100) != nullptr; }

void WoodMachine::Death(bool isAddGold) {
  DieShedding(*this, isAddGold, true, [this] { return SpawnNormal(); });
}
bool WoodMachine::SpawnNormal() { return Shed(*this, LandPaths::kOperator, 100) != nullptr; }

void ShakeMachine::Death(bool isAddGold) {
  DieShedding(*this, isAddGold, true, [this] { return SpawnNormal(); });
}
bool ShakeMachine::SpawnNormal() { return Shed(*this, LandPaths::kOperator, 100) != nullptr; }

void GuardMan::Death(bool isAddGold) {
  DieShedding(*this, isAddGold, true, [this] { return SpawnWolf(); });
}
bool GuardMan::SpawnWolf() { return Shed(*this, LandPaths::kWolf, 100) != nullptr; }

void Centurion::Death(bool isAddGold) {
  DieShedding(*this, isAddGold, true, [this] { return SpawnWolf(); });
}
bool Centurion::SpawnWolf() { return Shed(*this, LandPaths::kWolf, 100) != nullptr; }

void GuardFete::Death(bool isAddGold) {
  DieShedding(*this, isAddGold, true, [this] { return SpawnWolf(); });
}
bool GuardFete::SpawnWolf() { return Shed(*this, LandPaths::kWolf, 100) != nullptr; }

void Officer::Death(bool isAddGold) {
  DieShedding(*this, isAddGold, true, [this] { return type == 1 ? SpawnOfficer() : SpawnWolf(); });
}
bool Officer::SpawnOfficer() { return Shed(*this, LandPaths::kOfficer, 100) != nullptr; }
bool Officer::SpawnWolf() { return Shed(*this, LandPaths::kWolf, 100) != nullptr; }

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

// Frame step, hit and burst of the dashing kinds: the timer grows every frame (also while the base
// step does nothing), and a dash carries the enemy as far in 0.1 s as 6 s of walking.
struct DashSteps {
  template <class T>
  static void Update(T& e) {
    e.EnemiesController::Update();
    e.timeJump += gk::Time::deltaTime;
  }
  template <class T>
  static void Hit(T& e, float above) {
    if (!DashRoll(e, e.timeJump, above)) return;
    e.Jump();
    e.timeJump = 0;
  }
  template <class T>
  static void Jump(T& e) {
    if (e.isJump) return;
    EventManager::TriggerEvent("ShowSkill", e.gameObject());
    if (e.movementEnemies != nullptr) e.movementEnemies->Jump();
    e.isJump = true;
    e.Invoke("EndJump", kDashTime, [&e] { e.EndJump(); });
  }
  template <class T>
  static void EndJump(T& e) {
    e.isJump = false;
    if (e.movementEnemies != nullptr) e.movementEnemies->EndJump();
  }
};

void SkeletonPriest::Update() { DashSteps::Update(*this); }
void SkeletonPriest::get_hit(float _damage, bool isEffect, HeroesController* heroCon) {
  // One chance only: the first hit that finds the timer past 5 and the cooldown off spends it,
  // whether or not the roll succeeds.
  if (!isRemoved && countJump == 0 && timeJump > 5 && !isTaunt) {
    countJump = 1;
    DashSteps::Hit(*this, 5);
  }
  EnemiesController::get_hit(_damage, isEffect, heroCon);
}
void SkeletonPriest::Jump() { DashSteps::Jump(*this); }
void SkeletonPriest::EndJump() { DashSteps::EndJump(*this); }

void Apprentice::Update() { DashSteps::Update(*this); }
void Apprentice::get_hit(float _damage, bool isEffect, HeroesController* heroCon) {
  DashSteps::Hit(*this, 5);
  EnemiesController::get_hit(_damage, isEffect, heroCon);
}
void Apprentice::Jump() { DashSteps::Jump(*this); }
void Apprentice::EndJump() { DashSteps::EndJump(*this); }

void BlinkMage::Update() { DashSteps::Update(*this); }
void BlinkMage::get_hit(float _damage, bool isEffect, HeroesController* heroCon) {
  DashSteps::Hit(*this, 10);
  EnemiesController::get_hit(_damage, isEffect, heroCon);
}
void BlinkMage::Jump() { DashSteps::Jump(*this); }
void BlinkMage::EndJump() { DashSteps::EndJump(*this); }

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
  EventManager::TriggerEvent("CoinFly", &transform(), coinDrop);
}

// [SECTION] The repair worker

void Repairer::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  if (entry.animationName() == "attack") EnemiesController::ActiveSkill(entry, e);
}
