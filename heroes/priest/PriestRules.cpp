#include "heroes/priest/PriestRules.h"

#include <algorithm>
#include <cmath>

#include "enemies/EnemiesController.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/Circle.h"

namespace priest_rules {

namespace {

template <class T>
std::vector<T*> ComponentsOf(const std::vector<gk::Ref<gk::Collider2D>>& hits) {
  std::vector<T*> out;
  for (const auto& h : hits) {
    gk::Collider2D* c = h.Get();
    T* t = c != nullptr ? c->gameObject()->GetComponent<T>() : nullptr;
    if (t != nullptr && std::ranges::find(out, t) == out.end()) out.push_back(t);
  }
  return out;
}

}  // namespace

std::vector<HeroesController*> HeroesInReach(const HeroesController& priest) {
  return HeroesOf(hero_rules::CircleHits(priest.trans->position().xy(), priest.radius, "Heroes"));
}

std::vector<HeroesController*> HeroesOf(const std::vector<gk::Ref<gk::Collider2D>>& hits) { return ComponentsOf<HeroesController>(hits); }

std::vector<EnemiesController*> EnemiesOf(const std::vector<gk::Ref<gk::Collider2D>>& hits) { return ComponentsOf<EnemiesController>(hits); }

bool IsHurt(const HeroesController& h) { return h.currentHealth < h.healthMax; }

void Heal(HeroesController& h, float amount) { h.Buff(static_cast<int>(std::trunc(amount))); }

HeroesController* PickWeakest(const std::vector<HeroesController*>& heroes, const std::function<bool(const HeroesController&)>& skip) {
  HeroesController* best = nullptr;
  float bestFraction = 1;
  for (HeroesController* h : heroes) {
    if (skip(*h) || h->healthMax <= 0) continue;
    float fraction = h->currentHealth / h->healthMax;
    if (fraction < bestFraction) {
      best = h;
      bestFraction = fraction;
    }
  }
  if (best != nullptr) return best;
  return heroes.empty() ? nullptr : heroes.front();
}

void FollowCircle(std::vector<gk::Ref<EnemiesController>>& listed, const std::vector<EnemiesController*>& circle,
                  const std::function<void(EnemiesController&)>& release) {
  for (EnemiesController* e : circle)
    if (std::ranges::find_if(listed, [e](const gk::Ref<EnemiesController>& r) { return r.Get() == e; }) == listed.end())
      listed.emplace_back(e);
  std::erase_if(listed, [&](const gk::Ref<EnemiesController>& r) {
    EnemiesController* e = r.Get();
    if (e == nullptr) return true;
    if (std::ranges::find(circle, e) != circle.end()) return false;
    release(*e);
    return true;
  });
}

void ReleaseAll(const std::vector<gk::Ref<EnemiesController>>& listed, const std::function<void(EnemiesController&)>& release) {
  for (const auto& r : listed)
    if (EnemiesController* e = r.Get()) release(*e);
}

}  // namespace priest_rules
