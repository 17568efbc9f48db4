#include "heroes/dragon/DragonController.h"

#include "battle/scene/UIGamePlayController.h"
#include "enemies/EnemiesController.h"
#include "heroes/dragon/DragonPaths.h"
#include "heroes/named/HeroNamed.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Anim.h"
#include "heroes/rules/AreaHit.h"
#include "heroes/rules/Shoot.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "state/GameManager.h"

void DragonController::SetData(float _healthMax, float _damage, float _radius, int _stars, UIGamePlayController* _UIGamePlay,
                               HeroPike* _heroPike) {
  healthMax = _healthMax;
  radius = _radius;
  stars = _stars;
  UIGamePlay = _UIGamePlay;
  heroPike = _heroPike;
  crrTimeAtk = timeAtk;
  damage = static_cast<float>(static_cast<int>(_damage));
  AfterSetData();
}

void DragonController::ForceFlip(bool _isRight) {
  isRight = _isRight;
  if (skeletonDragon != nullptr) skeletonDragon->skeleton().scaleX = _isRight ? 1.0f : -1.0f;
}

void DragonController::Awake() { trans = &transform(); }

void DragonController::Start() {
  if (skeletonDragon != nullptr) {
    skeletonDragon->state().AddCompleteListener([this](gk::TrackEntry& e) { AnimationComplete(e); }, this);
    skeletonDragon->state().AddEventListener([this](gk::TrackEntry& e, const gk::AnimEvent& ev) { ActiveSkill(e, ev); },
                                             this);
  }
  InitStart();
}

void DragonController::Update() {
  if (GameManager::isStop || !GameManager::isStartGame || isBlow) return;
  crrTime += gk::Time::deltaTime;
  hit.clear();
  for (gk::Collider2D* c :
       gk::Physics2D::OverlapCircleAll(trans->position().xy(), radius, gk::LayerMask::GetMask("Enemy")))
    hit.emplace_back(c);
  FindTarget();
  RunUpdate();
}

// [SECTION] Targeting and attack

void DragonController::FindTarget() {
  if (target) {
    AttackTarget();
    checkTarget();
    return;
  }
  for (const auto& h : hit) {
    gk::Collider2D* c = h.Get();
    if (c == nullptr) continue;
    auto* enemy = c->gameObject()->GetComponent<EnemiesController>();
    if (enemy == nullptr || enemy->isHide) continue;
    target = c->gameObject();
    return;
  }
}

void DragonController::checkTarget() {
  EnemiesController* enemy = TargetEnemy();
  // Out of the radius the target is kept; once hidden (or no enemy at all) it is let go.
  if (target && (enemy == nullptr || enemy->isHide)) target.Reset();
}

EnemiesController* DragonController::TargetEnemy() const {
  gk::GameObject* go = target.Get();
  return go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
}

void DragonController::AttackTarget() {
  if (crrTime < timeAtk) return;
  FlipDragons();
  Attack();
  crrTime = 0;
}

void DragonController::FlipDragons() {
  gk::GameObject* go = target.Get();
  if (go == nullptr) return;
  ForceFlip(go->transform().position().x >= trans->position().x);
}

void DragonController::ActiveSkill(gk::TrackEntry&, const gk::AnimEvent& e) {
  if (e.name == "attack") DealDamage();
}

// [SECTION] Area skills

void DragonController::ForEachEnemy(const std::function<void(EnemiesController*)>& f) {
  for (const auto& ref : hero_rules::EnemySnapshot()) {
    gk::GameObject* go = ref.Get();
    auto* enemy = go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
    if (enemy != nullptr) f(enemy);
  }
}

void DragonController::ForEachEnemyCollider(gk::Vector2 center, float radius,
                                            const std::function<void(EnemiesController*)>& f) {
  std::vector<gk::Ref<EnemiesController>> reached;
  for (EnemiesController* e : hero_rules::QueryComponents<EnemiesController>(center, radius, gk::LayerMask::GetMask("Enemy")))
    reached.emplace_back(e);
  // A hit may end an enemy met earlier in the query: what is gone by its turn is skipped.
  for (const auto& e : reached)
    if (EnemiesController* enemy = e.Get()) f(enemy);
}

// [SECTION] Clips

void DragonController::SetAnim(const std::string& nameAnim, bool loop) {
  hero_rules::PlayUnlessCurrent(skeletonDragon, nameAnim, loop);
}

void DragonController::Attack() {
  // A size outside the table plays nothing, and so never shoots.
  if (const char* prefix = dragon_paths::SizePrefix(level)) SetAnim(std::string(prefix) + "attack", false);
}

void DragonController::Idle() {
  if (const char* prefix = dragon_paths::SizePrefix(level)) SetAnim(std::string(prefix) + "idle", true);
}

void DragonController::Breath() {
  if (const char* prefix = dragon_paths::SizePrefix(level)) SetAnim(std::string(prefix) + "breath", true);
}

void DragonController::AnimationComplete(gk::TrackEntry& entry) {
  const std::string& name = entry.animationName();
  for (int l = 0; l <= dragon_paths::kMaxStars; ++l)
    if (name == std::string(dragon_paths::SizePrefix(l)) + "idle") return;
  Idle();
}

// [SECTION] Bolts

BulletHeroes* DragonController::ShootBolt(gk::Vector3 point, float force) {
  gk::Vector3 from = trans->position();
  from.x += isRight ? kBoltOffset : -kBoltOffset;
  // Aimed from the dragon's body, not from the side it leaves by.
  BulletHeroes* b = hero_rules::Shoot(effAttack, from, (point - trans->position()).xy(), true, force);
  if (b != nullptr) b->SetDamage(damage, nullptr);
  return b;
}

BulletHeroes* DragonController::ShootBoltFrom(gk::Vector3 from, gk::Vector3 point, float force) {
  BulletHeroes* b = hero_rules::Shoot(effAttack, from, (point - from).xy(), true, force);
  if (b != nullptr) b->SetDamage(damage, nullptr);
  return b;
}

// [SECTION] Rapid attacks

void DragonController::AttackFast(const Rapid& r) {
  timeAtk = r.interval;
  Invoke("EndAttackFast", r.length, [this, r] { EndAttackFast(r); });
}

void DragonController::EndAttackFast(const Rapid& r) {
  timeAtk = crrTimeAtk;
  Invoke("AttackFast", r.pause, [this, r] { AttackFast(r); });
}
