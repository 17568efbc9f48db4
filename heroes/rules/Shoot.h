#pragma once
// Shots: create a projectile template turned towards where it flies, push it once, hit a target.
//
//   auto* b = hero_rules::Shoot(effAttack, from, target - from);   created, turned, pushed 300
//   if (b) b->SetDamage(checkDamage(AttackValue()), this);
//   for (Vector2 v : hero_rules::FanDirections(d, 5)) ...          a fan of 5 arrows
//   hero_rules::HitTarget(target, X, this);                          get_hit(X, false, this)
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

class BulletHeroes;
class ChildFirstTrigger;
class HeroesController;

namespace hero_rules {

inline constexpr float kPushForce = 300.0f;

// Creates `path` at `from`, turned about z by the aim of `dir` unless `turn` is false; nullptr
// (logged) when the template is missing.
gk::GameObject* SpawnAimed(const std::string& path, gk::Vector3 from, gk::Vector2 dir, bool turn = true);
// One push of the object's body along dir normalised; a missing body is logged.
void Push(gk::GameObject* shot, gk::Vector2 dir, float force = kPushForce);
// Spawn aimed and pushed; the shot component Bullet (a stage BulletHeroes, an arena BulletHeroesArena,
// a dragon's shot: `what` names it in the log), or nullptr (logged) when the template or its component
// is missing (the object is then removed).
template <class Bullet>
Bullet* ShootAs(const std::string& path, gk::Vector3 from, gk::Vector2 dir, bool turn = true, float force = kPushForce,
                const char* what = "shot component of its form") {
  gk::GameObject* shot = SpawnAimed(path, from, dir, turn);
  if (shot == nullptr) return nullptr;
  auto* bullet = shot->GetComponent<Bullet>();
  if (bullet == nullptr) {
    gk::LogError("Projectile template \"" + path + "\" has no " + what + ": removed");
    gk::Destroy(shot);
    return nullptr;
  }
  Push(shot, dir, force);
  return bullet;
}
BulletHeroes* Shoot(const std::string& path, gk::Vector3 from, gk::Vector2 dir, bool turn = true,
                    float force = kPushForce);
// The directions of a fan of n arrows around d: offsets -0.3(n-1) + 0.6 i, added to y when the
// shot is more horizontal than vertical, else to x.
std::vector<gk::Vector2> FanDirections(gk::Vector2 d, int n);
// get_hit(damage, false, hero) on the target's enemy component; false when there is none.
bool HitTarget(gk::GameObject* target, float damage, HeroesController* hero);
// A shot's split: two strikes of `child` at `at` + (0, -0.2) and `at`, each handed to setUp; a
// missing template or striker is logged (`shot` names the shot that split).
void SpawnSplit(const std::string& child, const std::string& shot, gk::Vector3 at,
                const std::function<void(ChildFirstTrigger&)>& setUp);

}  // namespace hero_rules
