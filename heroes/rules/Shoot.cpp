/*
 * Creates shots from templates, pushes them through their physics body and delivers plain hits to
 * stage enemies. A shot goes through SpawnAimed and then Push, and Shoot is the stage-typed form
 * of ShootAs, which chains the two. Missing paths, bodies or components are logged and end that
 * step alone.
 */
#include "heroes/rules/Shoot.h"

#include <cmath>

#include "battle/effects/ChildFirstTrigger.h"
#include "enemies/EnemiesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"

namespace hero_rules {

gk::GameObject* SpawnAimed(const std::string& path, gk::Vector3 from, gk::Vector2 dir, bool turn) {
  if (path.empty()) {
    gk::LogError("A shot without a projectile template was skipped");
    return nullptr;
  }
  return gk::Instantiate(path, from, turn ? Aim(dir) : 0.0f);
}

void Push(gk::GameObject* shot, gk::Vector2 dir, float force) {
  // A null shot returns quietly, so a SpawnAimed result can be passed straight in.
  if (shot == nullptr) return;
  auto* body = shot->GetComponent<gk::Rigidbody2D>();
  if (body == nullptr) {
    gk::LogError("Projectile \"" + shot->name + "\" has no body to push");
    return;
  }
  // Normalising keeps the distance to the target out of the push: only `force` sets its strength.
  body->AddForce(dir.normalized() * force);
}

BulletHeroes* Shoot(const std::string& path, gk::Vector3 from, gk::Vector2 dir, bool turn, float force) {
  return ShootAs<BulletHeroes>(path, from, dir, turn, force);
}

std::vector<gk::Vector2> FanDirections(gk::Vector2 d, int n) {
  std::vector<gk::Vector2> out;
  bool horizontal = std::fabs(d.x) > std::fabs(d.y);
  for (int i = 0; i < n; ++i) {
    // With d = (4, 1) and n = 3 the offsets are -0.6, 0 and 0.6, giving (4, 0.4), (4, 1) and (4,
    // 1.6). The offsets are absolute, so a longer d makes a narrower fan.
    float o = -0.3f * static_cast<float>(n - 1) + 0.6f * static_cast<float>(i);
    out.push_back(horizontal ? gk::Vector2{d.x, d.y + o} : gk::Vector2{d.x + o, d.y});
  }
  return out;
}

bool HitTarget(gk::GameObject* target, float damage, HeroesController* hero) {
  if (target == nullptr) return false;
  auto* enemy = target->GetComponent<EnemiesController>();
  if (enemy == nullptr) {
    gk::LogWarning("Hit on \"" + target->name + "\" skipped: it is no enemy");
    return false;
  }
  enemy->get_hit(damage, false, hero);
  return true;
}

void SpawnSplit(const std::string& child, const std::string& shot, gk::Vector3 at,
                const std::function<void(ChildFirstTrigger&)>& setUp) {
  if (child.empty()) {
    gk::LogError("Projectile \"" + shot + "\" spawns children but names no child template");
    return;
  }
  for (int k = 0; k < 2; ++k) {
    gk::GameObject* c = gk::Instantiate(child, at + gk::Vector3{0, -0.2f + 0.2f * static_cast<float>(k), 0}, 0.0f);
    auto* striker = c != nullptr ? c->GetComponent<ChildFirstTrigger>() : nullptr;
    if (striker == nullptr) {
      gk::LogError("Child template \"" + child + "\" lacks its striker component");
      // One failed strike does not cancel the other.
      continue;
    }
    setUp(*striker);
  }
}

}  // namespace hero_rules
