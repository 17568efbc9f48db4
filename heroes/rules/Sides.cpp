#include "heroes/rules/Sides.h"

#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "enemies/EnemiesController.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Shoot.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace hero_rules {

namespace {

template <class Shot>
Shot* ShotComponent(gk::GameObject* shot, const char* what) {
  if (shot == nullptr) return nullptr;
  auto* b = shot->GetComponent<Shot>();
  if (b == nullptr) {
    gk::LogError("Shot \"" + shot->name + "\" lacks its " + what + " component: removed");
    gk::Destroy(shot);
  }
  return b;
}

// The effect created at `at` and its exploding hit (none, logged, when it lacks one).
gk::GameObject* EffectAt(const std::string& path, gk::Vector3 at, EffectHitTargetHaveEvent*& hit) {
  hit = nullptr;
  gk::GameObject* go = path.empty() ? nullptr : gk::Instantiate(path, at, 0.0f);
  if (go == nullptr) return nullptr;
  hit = go->GetComponent<EffectHitTargetHaveEvent>();
  if (hit == nullptr) gk::LogError("Effect \"" + path + "\" has no exploding hit");
  return go;
}

}  // namespace

BulletHeroes* ShotOf(HeroesController&, gk::GameObject* shot) { return ShotComponent<BulletHeroes>(shot, "BulletHeroes"); }

BulletHeroesArena* ShotOf(HeroesArena&, gk::GameObject* shot) {
  return ShotComponent<BulletHeroesArena>(shot, "BulletHeroesArena");
}

void PercentOnTarget(HeroesController& h, float damage, float percent) {
  if (EnemiesController* e = h.TargetEnemy()) e->HitPercent(damage, percent, &h);
}

void PercentOnTarget(HeroesArena& f, float damage, float percent) {
  if (HeroesArena* t = f.target.Get()) t->HitPercent(damage, percent);
}

void SetTargetTo(HeroesController& h, gk::GameObject* go) { h.target = go; }

void SetTargetTo(HeroesArena& f, gk::GameObject* go) {
  f.target = go != nullptr ? go->GetComponent<HeroesArena>() : nullptr;
}

gk::GameObject* ExplodeEffect(HeroesController& h, const std::string& path, gk::Vector3 at, float damage, float radius) {
  EffectHitTargetHaveEvent* e = nullptr;
  gk::GameObject* go = EffectAt(path, at, e);
  if (e != nullptr) e->SetAttributeExplode(damage, radius, &h);
  return go;
}

gk::GameObject* ExplodeEffect(HeroesArena& f, const std::string& path, gk::Vector3 at, float damage, float radius) {
  EffectHitTargetHaveEvent* e = nullptr;
  gk::GameObject* go = EffectAt(path, at, e);
  if (e != nullptr) e->SetAttributeExplodeArena(damage, radius, f.teamID);
  return go;
}

}  // namespace hero_rules
