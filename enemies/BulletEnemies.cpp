/*
 * Moves an enemy's projectile and settles what it does to heroes. A straight shot hurts whichever
 * hero its trigger touches, while arcs and ink blobs are carried by a tween whose end callback
 * affects the hero chosen at launch, wherever that hero stands by then. FlyArc and FlyStraight
 * take the landing step as a member pointer, and landed_ lets only the first landing count. Launch
 * calls store the target before the flight starts, because the landing step reads it from the
 * fields.
 */
#include "enemies/BulletEnemies.h"

#include <algorithm>

#include "enemies/EnemyPaths.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/Shoot.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"

void BulletEnemies::Awake() { trans = &transform(); }

// isBossMachine and isOneHit are read once here, so setting them after Start has no effect on the
// lifetime.
void BulletEnemies::Start() {
  if (isBossMachine) {
    GK_INVOKE(OpenBox, kLaserDelay);
  } else {
    // Arcs and ink blobs get this lifetime too. Their 0.5 s flight fits within the 0.8 s; a
    // kFlightTime above kShortLife would remove them before they land.
    gk::Destroy(gameObject(), isOneHit ? kLongLife : kShortLife);
  }
}

void BulletEnemies::OpenBox() {
  if (auto* box = GetComponent<gk::BoxCollider2D>()) box->SetEnabled(true);
}

void BulletEnemies::OnTriggerEnter2D(gk::Collider2D* other) {
  // Destruction is deferred, so a shot that has already hit can still meet another collider.
  // Without the IsDestroying test, an isDestroy shot touching two heroes at once would hurt both.
  if (other == nullptr || gameObject()->IsDestroying() || !other->gameObject()->CompareTag("Heroes")) return;
  auto* heroCon = other->gameObject()->GetComponent<HeroesController>();
  if (heroCon == nullptr) return;
  heroCon->get_hitEnemy(damage, false, false);
  // Without isDestroy the shot flies on and can hurt further heroes until its lifetime ends.
  if (isDestroy) gk::Destroy(gameObject());
}

void BulletEnemies::SetDamage(float _damage) { damage = _damage; }

BulletEnemies* BulletEnemies::Shoot(const std::string& path, gk::Vector3 from, gk::Vector3 to, float damage) {
  gk::Vector2 dir{to.x - from.x, to.y - from.y};
  gk::GameObject* shot = hero_rules::SpawnAimed(path, from, dir);
  if (shot == nullptr) return nullptr;
  auto* bullet = shot->GetComponent<BulletEnemies>();
  if (bullet == nullptr) {
    gk::LogError("Projectile template \"" + path + "\" has no BulletEnemies: removed");
    // The lifetime timer belongs to the absent component, so the object is removed here instead of
    // being left in the scene.
    gk::Destroy(shot);
    return nullptr;
  }
  bullet->damage = damage;
  hero_rules::Push(shot, dir);
  return bullet;
}

std::array<gk::Vector3, 3> BulletEnemies::ArcPath(gk::Vector3 from, gk::Vector3 to) {
  // From (0, 2) to (4, 3) the apex is (2, 4): halfway across, and 1 above the higher end.
  gk::Vector3 apex{(from.x + to.x) / 2, std::max(from.y, to.y) + 1, 0};
  return {from, apex, to};
}

// [SECTION] Arcs and ink

void BulletEnemies::FlyArc(const std::array<gk::Vector3, 3>& pointPath, void (BulletEnemies::*onLand)()) {
  // Kept for the landing effect, which appears at the planned end even if the hero has moved on.
  pos = pointPath[2];
  // The callback holds a Ref, not a bare pointer, since the bullet may be gone before the tween
  // ends.
  gk::Ref<BulletEnemies> self(this);
  gk::DOPath(*trans, {pointPath[0], pointPath[1], pointPath[2]}, kFlightTime, gk::PathType::CatmullRom,
             gk::PathMode::TopDown2D, 10)
      .SetEase(gk::Ease::Linear)
      .OnComplete([self, onLand] {
        if (BulletEnemies* b = self.Get()) (b->*onLand)();
      });
}

void BulletEnemies::FlyStraight(gk::Vector3 to, void (BulletEnemies::*onLand)()) {
  gk::Ref<BulletEnemies> self(this);
  gk::DOMove(*trans, to, kFlightTime).SetEase(gk::Ease::Linear).OnComplete([self, onLand] {
    if (BulletEnemies* b = self.Get()) (b->*onLand)();
  });
}

void BulletEnemies::DoToPath(float _damage, const std::array<gk::Vector3, 3>& pointPath, gk::GameObject* _target) {
  damage = _damage;
  target = _target;
  FlyArc(pointPath, &BulletEnemies::CompletePath);
}

// Carries no damage, because its landing reports a miss to the hero instead of a hit.
void BulletEnemies::DoToPathMiss(const std::array<gk::Vector3, 3>& pointPath, gk::GameObject* _target) {
  target = _target;
  FlyArc(pointPath, &BulletEnemies::CompletePathMiss);
}

void BulletEnemies::DoMoveInkTo(gk::Vector3 pointPath, HeroesController* _hero) {
  hero = _hero;
  FlyStraight(pointPath, &BulletEnemies::ExplodeInk);
}

void BulletEnemies::DoMoveInkSepiaTo(gk::Vector3 pointPath, HeroesController* _hero) {
  hero = _hero;
  FlyStraight(pointPath, &BulletEnemies::ExplodeInk2);
}

namespace {
// The hero an arc was thrown at, if it is still in the battle.
HeroesController* LiveHero(gk::GameObject* go) {
  // A hero marked for destruction still has a pointer for a while, so the mark is tested as well
  // as null.
  if (go == nullptr || go->IsDestroying()) return nullptr;
  return go->GetComponent<HeroesController>();
}
}  // namespace

void BulletEnemies::CompletePath() {
  if (landed_) return;
  landed_ = true;
  // With the hero gone the hit is skipped, but the explosion still shows and the bullet is still
  // removed.
  if (HeroesController* h = LiveHero(target.Get())) h->get_hitEnemy(damage, false, false);
  gk::Instantiate(EnemyPaths::kEffectExplodeBombRedSailor, pos);
  gk::Destroy(gameObject());
}

void BulletEnemies::CompletePathMiss() {
  if (landed_) return;
  landed_ = true;
  if (HeroesController* h = LiveHero(target.Get())) h->HitMiss();
  gk::Instantiate(EnemyPaths::kEffectExplodeBarman, pos);
  gk::Destroy(gameObject());
}

void BulletEnemies::ExplodeInk() {
  if (landed_) return;
  landed_ = true;
  if (HeroesController* h = hero.Get(); h != nullptr && !h->gameObject()->IsDestroying()) h->HitMissAll();
  InstanceEffInk();
}

void BulletEnemies::ExplodeInk2() {
  if (landed_) return;
  landed_ = true;
  if (HeroesController* h = hero.Get(); h != nullptr && !h->gameObject()->IsDestroying()) h->HitDesAttackSpeed();
  InstanceEffInk();
}

void BulletEnemies::InstanceEffInk() {
  // Straight flights do not set pos, so the splash takes the blob's current position.
  gk::Instantiate(EnemyPaths::kEffectExplodeInk, trans->position());
  gk::Destroy(gameObject());
}

void BulletEnemies::DestroyObject() { gk::Destroy(gameObject()); }
