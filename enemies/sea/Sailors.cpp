/*
 * Runs the sailors' timed skills and the trade between a sailor and its box. Both directions go
 * through Replace, which instantiates a template and hands it to the old enemy's SummonChild;
 * boxing then removes the sailor, while freeing happens inside the box's own death. The throwers
 * count time in Update, start an attack animation from DontHaveTargetTaunt and let the bottle go
 * in DealDamage. A bucket learns of its sailor through a child sensor that passes touches on to
 * it.
 */
#include "enemies/sea/Sailors.h"

#include "battle/waves/SpawnEnemies.h"
#include "enemies/BulletEnemies.h"
#include "enemies/land/LandSupport.h"
#include "enemies/movement/MovementEnemies.h"
#include "enemies/sea/SeaPaths.h"
#include "enemies/sea/SeaSupport.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"

using sea_kinds::ShowSkill;
using sea_kinds::ThrowDue;

namespace {

constexpr float kRedSailorEvery = 5;
constexpr float kBarmanEvery = 8;
constexpr float kBarmanRedAt = 8;
constexpr float kThrowReach = 1.5f;
constexpr float kRageReach = 1;
constexpr float kBucketStartX = -6;

// The child's straight run survives the hand-over: a sailor lowered by the boss's rope walks
// straight to a side with no waypoints, and its box or freed form must walk on the same way.
void KeepStraightRun(EnemiesController& from, EnemiesController& to) {
  MovementEnemies* a = from.movementEnemies;
  MovementEnemies* b = to.movementEnemies;
  if (a == nullptr || b == nullptr || a->typeMove == MovementEnemies::kMovePath) return;
  // Only a child still in path mode is switched, so one that already has another mode keeps it.
  if (b->typeMove == MovementEnemies::kMovePath) b->typeMove = a->typeMove;
}

// Makes the new form but does not remove the old one; that is left to the caller. Null means
// nothing usable was made, and the cause has been logged.
EnemiesController* Replace(EnemiesController& from, const char* path, float percentHp) {
  if (!from.spawnEnemies) {
    gk::LogWarning(from.gameObject()->name + " makes no " + path + ": it has no spawner");
    return nullptr;
  }
  gk::GameObject* go = gk::Instantiate(path, from.transform().position());
  auto* child = go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
  if (child == nullptr) {
    gk::LogError(from.gameObject()->name + " could not make " + path + ": no such enemy template");
    // An object without an enemy component would otherwise stay in the scene with nothing driving
    // it.
    if (go != nullptr) gk::Destroy(go);
    return nullptr;
  }
  from.SummonChild(from.movementEnemies, child, percentHp);
  // Comes after SummonChild so that the copied mode has the last word over what the hand-over set.
  KeepStraightRun(from, *child);
  return child;
}

// The throw of the red sailor and the barman at the "attack" event: a bottle on an arc at the
// picked hero, or nothing (and the enemy walks on) when that hero is gone.
void ThrowBottle(EnemiesController& e, std::array<gk::Vector3, 3>& pointPath, bool harmless) {
  HeroesController* hero = land_kinds::HeldHero(e);
  if (hero == nullptr) {
    e.targetOther.Reset();
    return;
  }
  gk::GameObject* target = hero->gameObject();
  // The arc is aimed at where the hero stands when the bottle leaves, not where it stood when the
  // throw began.
  pointPath = BulletEnemies::ArcPath(e.transform().position(), target->transform().position());
  if (BulletEnemies* bottle = sea_kinds::MakeBullet(e.effAttack, e.transform().position(), e.gameObject()->name)) {
    if (harmless) {
      bottle->DoToPathMiss(pointPath, target);
    } else {
      bottle->DoToPath(e.damage, pointPath, target);
    }
  }
  // Cleared even if no bottle could be made, so a failed throw does not keep hold of the hero.
  e.targetOther.Reset();
}


}  // namespace

namespace sea_kinds {

// The box is made first and the sailor removed only on success, so a missing template leaves the
// sailor in play. If checkPercentHp gives 40, the box is set up with 40. A box is of the same
// class as its sailor, and the id test keeps it from being boxed again.
bool BoxSailor(EnemiesController& sailor, const char* boxPath) {
  if (sailor.isRemoved || sailor.isDeath || sailor.id == kBucketId) return false;
  if (Replace(sailor, boxPath, sailor.checkPercentHp()) == nullptr) return false;
  sailor.DeathDestroy(false);
  return true;
}

// Reached from SailorDeath through BreakBucket, before the base death, while the box's position
// and movement can still be read. If Replace fails, the box dies all the same and nobody comes
// out.
void FreeSailor(EnemiesController& box, const char* freePath) {
  // The summoner's id is the bucket's, so the freed sailor comes back at full health.
  Replace(box, freePath, 100);
}

}  // namespace sea_kinds

// [SECTION] Black sailor

void BlackSailor::TriggerBucket() {
  // The no-gold sailor has its own pair of templates. BreakBucket makes the same choice on the way
  // back, so both must test the same flag.
  sea_kinds::BoxSailor(*this, isDropGold ? SeaPaths::kBlackSailorBoxNoGold : SeaPaths::kBlackSailorBox);
}

// The boss's lowered sailors and their boxes pay nothing.
void BlackSailor::Death(bool isAddGold) { sea_kinds::SailorDeath(*this, isAddGold && !isDropGold); }

void BlackSailor::BreakBucket() {
  sea_kinds::FreeSailor(*this, isDropGold ? SeaPaths::kBlackSailorNoGold : SeaPaths::kBlackSailor);
}

// [SECTION] Blue sailor

void BlueSailor::Update() {
  EnemiesController::Update();
  timeSkill += gk::Time::deltaTime;
}

// The call waits for a hit, not just for the timer: from 3 at creation, 5.1 s bring it to 8.1, and
// the next hit taken while not taunted calls the bucket. The damage is applied afterwards, so even
// a killing hit can call one.
void BlueSailor::get_hit(float _damage, bool isEffect, HeroesController* heroCon) {
  if (!isRemoved && timeSkill > kCallAfter && !isTaunt) {
    // The call's "ShowSkill" can bring a hit back at once (the wolf priest answers it): the timer
    // is reset first, so that hit calls no second bucket and recurses no further.
    timeSkill = 0;
    CallBox();
  }
  EnemiesController::get_hit(_damage, isEffect, heroCon);
}

// The timer is already back at zero here, so a failed call also waits more than 8 s before the
// next try.
void BlueSailor::CallBox() {
  if (!spawnEnemies) {
    gk::LogWarning(gameObject()->name + " calls no bucket: it has no spawner");
    return;
  }
  // Only the row is taken from the sailor: one at y 1.5 gets its bucket at (-6, 1.5).
  gk::Vector3 at{kBucketStartX, transform().position().y, 0};
  gk::GameObject* go = effAttack.empty() ? nullptr : gk::Instantiate(effAttack, at);
  auto* bucket = go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
  if (bucket == nullptr) {
    gk::LogError(gameObject()->name + " could not call its bucket \"" + effAttack + "\"");
    if (go != nullptr) gk::Destroy(go);
    return;
  }
  SummonBucket(bucket);
  ShowSkill(*this);
}

// Set up by the bucket's own id at 100 percent rather than through SummonChild, so nothing of the
// caller's health or path is passed on.
void BlueSailor::SummonBucket(EnemiesController* bucket) {
  if (SpawnEnemies* spawner = spawnEnemies.Get()) spawner->SetDataEnemiesFollowId(bucket->id, bucket, 100);
}

void BlueSailor::TriggerBucket() { sea_kinds::BoxSailor(*this, SeaPaths::kBlueSailorBox); }

void BlueSailor::Death(bool isAddGold) { sea_kinds::SailorDeath(*this, isAddGold); }

void BlueSailor::BreakBucket() { sea_kinds::FreeSailor(*this, SeaPaths::kBlueSailor); }

// [SECTION] Red sailor

void RedSailor::Update() {
  crrTimeSkill += gk::Time::deltaTime;
  EnemiesController::Update();
}

// The timer is reset only when a throw starts. While ThrowDue refuses, it keeps growing, so the
// throw stays ready instead of waiting another full period.
void RedSailor::DontHaveTargetTaunt() {
  if (!ThrowDue(*this, crrTimeSkill, kRedSailorEvery, kThrowReach)) return;
  ShowSkill(*this);
  SetAnim("attack", false);
  crrTimeSkill = 0;
}

void RedSailor::DealDamage() { ThrowBottle(*this, pointPath, false); }

void RedSailor::TriggerBucket() { sea_kinds::BoxSailor(*this, SeaPaths::kRedSailorBox); }

void RedSailor::Death(bool isAddGold) { sea_kinds::SailorDeath(*this, isAddGold); }

void RedSailor::BreakBucket() { sea_kinds::FreeSailor(*this, SeaPaths::kRedSailor); }

// [SECTION] Barman

void Barman::Update() {
  crrTimeSkill += gk::Time::deltaTime;
  EnemiesController::Update();
}

// The same sequence as the red sailor's with a longer period; the two differ in effect only in
// DealDamage.
void Barman::DontHaveTargetTaunt() {
  if (!ThrowDue(*this, crrTimeSkill, kBarmanEvery, kThrowReach)) return;
  ShowSkill(*this);
  SetAnim("attack", false);
  crrTimeSkill = 0;
}

// The harmless throw goes through DoToPathMiss, which is given no damage value at all.
void Barman::DealDamage() { ThrowBottle(*this, pointPath, true); }

void Barman::TriggerBucket() { sea_kinds::BoxSailor(*this, SeaPaths::kBarmanBox); }

void Barman::Death(bool isAddGold) { sea_kinds::SailorDeath(*this, isAddGold); }

void Barman::BreakBucket() { sea_kinds::FreeSailor(*this, SeaPaths::kBarman); }

// [SECTION] Red barman

void BarmanRed::Update() {
  crrTimeSkill += gk::Time::deltaTime;
  EnemiesController::Update();
}

// isSkill is set at the start of the rage and blocks every later try, so resetting the timer does
// not bring a second one. No hero needs to be near.
void BarmanRed::DontHaveTargetTaunt() {
  if (isRemoved || isSkill || crrTimeSkill < kBarmanRedAt) return;
  stopMove = true;
  SetAnim("attack", false);
  crrTimeSkill = 0;
  isSkill = true;
  ShowSkill(*this);
}

void BarmanRed::DealDamage() {
  // Tested again because the barman may have been removed between the start of the animation and
  // this moment.
  if (isRemoved) return;
  gk::Vector3 at = transform().position();
  if (!effAttack.empty()) gk::Instantiate(effAttack, at);
  BuffSpeed();  // its own collider is on the layer too, but it is rushed once, not skipped
  for (EnemiesController* e : sea_kinds::EnemiesAround(at, kRageReach, this)) e->BuffSpeed();
}

void BarmanRed::AnimationComplete(gk::TrackEntry& entry) {
  // Undoes the stop made when the rage began; without it the barman would stay where it raged.
  if (entry.animationName() == "attack") stopMove = false;
  EnemiesController::AnimationComplete(entry);
}

void BarmanRed::TriggerBucket() { sea_kinds::BoxSailor(*this, SeaPaths::kBarmanRedBox); }

void BarmanRed::Death(bool isAddGold) { sea_kinds::SailorDeath(*this, isAddGold); }

void BarmanRed::BreakBucket() { sea_kinds::FreeSailor(*this, SeaPaths::kBarmanRed); }

// [SECTION] Bucket

void Bucket::OnTriggerEnter2D(gk::Collider2D* other) {
  if (isRemoved || other == nullptr) return;
  gk::GameObject* go = other->gameObject();
  if (go == nullptr || go->IsDestroying() || !go->CompareTag("Enemy")) return;
  auto* sailor = go->GetComponent<EnemiesController>();
  if (sailor == nullptr || sailor->isRemoved || sailor->isDeath) return;
  // A box carries id 65, outside the range, so a bucket passes over it without being used up.
  if (sailor->id < sea_kinds::kFirstBoxable || sailor->id > sea_kinds::kLastBoxable) return;
  // The bucket goes after this call whether or not a box was really made, since TriggerBucket
  // returns no result.
  sailor->TriggerBucket();
  DeathDestroy(false);
}

// The argument is dropped on purpose of the rule: any removal by this route passes false for gold.
void Bucket::DeathDestroy(bool) { EnemiesController::DeathDestroy(false); }

// Call it once the root has its body box and its Bucket. Size and offset are copied at that
// moment, so a later change to the body is not followed. The sensor sits on a child because a
// layer belongs to a whole object, and the body must keep its own.
void Bucket::AddSensor(gk::GameObject& root) {
  auto* body = root.GetComponent<gk::BoxCollider2D>();
  auto* bucket = root.GetComponent<Bucket>();
  if (body == nullptr || bucket == nullptr) {
    gk::LogError(root.name + ": a bucket needs its body box and its rule before its sensor");
    return;
  }
  gk::GameObject* ear = gk::GameObject::Create("Sensor", &root.transform());
  ear->layer = gk::LayerMask::NameToLayer("EnemySensor");
  auto* box = ear->AddComponent<gk::BoxCollider2D>();
  box->size = body->size;
  box->offset = body->offset;
  box->isTrigger = true;
  ear->AddComponent<BucketSensor>()->bucket = gk::Ref<Bucket>(bucket);
}

void BucketSensor::OnTriggerEnter2D(gk::Collider2D* other) {
  Bucket* b = bucket.Get();
  // The sensor has a collider of its own, so switching off the bucket's box would not silence it;
  // this test does.
  if (b == nullptr || b->box == nullptr || !b->box->isActiveAndEnabled() || !b->isActiveAndEnabled()) return;
  b->OnTriggerEnter2D(other);
}
