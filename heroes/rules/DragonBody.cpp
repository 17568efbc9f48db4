/*
 * Runs a dragon's frame: while the battle is on, it refreshes the colliders in reach, keeps or
 * picks a target, then runs the kind's own timers. An attack here only starts a clip; the damage
 * comes later, when that clip's "attack" event reaches DealDamage, and the clip's end leads back
 * to idle. Awake must have set trans before any step reads it.
 */
#include "heroes/rules/DragonBody.h"

#include <cmath>

#include "heroes/dragon/DragonPaths.h"
#include "heroes/rules/Anim.h"
#include "heroes/rules/Circle.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"

void DragonBody::Awake() { trans = &transform(); }

void DragonBody::Start() {
  if (skeletonDragon != nullptr) {
    skeletonDragon->state().AddCompleteListener([this](gk::TrackEntry& e) { AnimationComplete(e); }, this);
    skeletonDragon->state().AddEventListener([this](gk::TrackEntry& e, const gk::AnimEvent& ev) { ActiveSkill(e, ev); },
                                             this);
  }
  InitStart();
}

void DragonBody::StoreStats(float _healthMax, float _damage, float _radius, int _stars) {
  healthMax = _healthMax;
  radius = _radius;
  stars = _stars;
  damage = std::trunc(_damage);
}

void DragonBody::Update() {
  if (GameManager::isStop || !GameManager::isStartGame || isBlow) return;
  // Grows without a target too: with timeAtk 1.5, a dragon that waited 3 s strikes on the first
  // running frame after it picks one.
  crrTime += gk::Time::deltaTime;
  hero_rules::CircleHitsInto(trans->position().xy(), radius, masks.Of(TargetLayer()), hit);
  FindTarget();
  RunUpdate();
}

// [SECTION] Targeting and attack

void DragonBody::FindTarget() {
  // A held target is not looked up in hit again, so leaving the radius frees it only if the form's
  // KeepTarget does so.
  if (target) {
    AttackTarget();
    KeepTarget();
    return;
  }
  // The first acceptable hit; the first attack on it comes on a later frame.
  for (const auto& h : hit) {
    gk::Collider2D* c = h.Get();
    if (c == nullptr || !Targetable(c->gameObject())) continue;
    target = c->gameObject();
    return;
  }
}

void DragonBody::AttackTarget() {
  if (crrTime < timeAtk) return;
  FaceTarget();
  Attack();
  crrTime = 0;
}

void DragonBody::ForceFlip(bool _isRight) {
  isRight = _isRight;
  if (skeletonDragon != nullptr) skeletonDragon->skeleton().scaleX = _isRight ? 1.0f : -1.0f;
}

void DragonBody::FaceTarget() {
  if (gk::GameObject* go = target.Get()) ForceFlip(go->transform().position().x >= trans->position().x);
}

gk::Vector3 DragonBody::BoltOrigin() const {
  gk::Vector3 from = trans->position();
  // Uses the facing set when the attack began: at x 3 facing left, the bolt leaves from 2.8.
  from.x += isRight ? kBoltOffset : -kBoltOffset;
  return from;
}

void DragonBody::ActiveSkill(gk::TrackEntry&, const gk::AnimEvent& e) {
  if (e.name == "attack") DealDamage();
}

// [SECTION] Clips

void DragonBody::SetAnim(const std::string& nameAnim, bool loop) { hero_rules::PlayUnlessCurrent(skeletonDragon, nameAnim, loop); }

// A size outside the table plays nothing (and so never shoots).
void DragonBody::Attack() {
  if (const char* prefix = dragon_paths::SizePrefix(level)) SetAnim(std::string(prefix) + "attack", false);
}

void DragonBody::Idle() {
  if (const char* prefix = dragon_paths::SizePrefix(level)) SetAnim(std::string(prefix) + "idle", true);
}

void DragonBody::Breath() {
  if (const char* prefix = dragon_paths::SizePrefix(level)) SetAnim(std::string(prefix) + "breath", true);
}

void DragonBody::AnimationComplete(gk::TrackEntry& entry) {
  const std::string& name = entry.animationName();
  // Idle loops and completes on each pass, so it returns here for any size; other clips, breath
  // included, hand over to idle.
  for (int l = 0; l <= dragon_paths::kMaxStars; ++l)
    if (name == std::string(dragon_paths::SizePrefix(l)) + "idle") return;
  Idle();
}
