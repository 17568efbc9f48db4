#pragma once
// The priest rules both forms of a kind use, written once over a unit F (a stage hero or an arena
// fighter, with the members each rule names); what differs by side comes from heroes/rules/Sides.h.
//
//   auto* h = priest_rules::PickWeakest(hero_rules::AlliesInReach(*this), [](const auto& o) { return o.isShield; });
//   int n = priest_rules::Blast(*this, damage + statSkill[1]);     every foe in `hit` takes it
//   priest_rules::StartTotems(*this);                               the wolf priest's two totems
#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/effects/StormPriestForest.h"
#include "heroes/rules/Anim.h"
#include "heroes/rules/Circle.h"
#include "heroes/rules/Sides.h"
#include "heroes/rules/Sound.h"
#include "heroes/rules/Spawn.h"
#include "heroes/rules/Streak.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace priest_rules {

// [SECTION] Who is in reach, who is hurt

// The component T behind each of a query's colliders, in query order, each once.
template <class T>
std::vector<T*> ComponentsOf(const std::vector<gk::Ref<gk::Collider2D>>& hits) {
  std::vector<T*> out;
  for (const auto& h : hits) {
    gk::Collider2D* c = h.Get();
    T* t = c != nullptr ? c->gameObject()->template GetComponent<T>() : nullptr;
    if (t != nullptr && std::ranges::find(out, t) == out.end()) out.push_back(t);
  }
  return out;
}

template <class U>
bool IsHurt(const U& h) {
  return h.currentHealth < h.healthMax;
}

// Heals by the whole part of `amount`, with the heal effect.
template <class U>
void Heal(U& h, float amount) {
  h.Buff(static_cast<int>(std::trunc(amount)));
}

// The pulse target: the lowest health fraction strictly below 1 among the units `skip` lets
// through (the first on ties), else the first unit of the list; nullptr for an empty list.
template <class U, class Skip>
U* PickWeakest(const std::vector<U*>& units, Skip&& skip) {
  U* best = nullptr;
  float bestFraction = 1;
  for (U* h : units) {
    if (skip(*h) || h->healthMax <= 0) continue;
    float fraction = h->currentHealth / h->healthMax;
    if (fraction < bestFraction) {
      best = h;
      bestFraction = fraction;
    }
  }
  if (best != nullptr) return best;
  return units.empty() ? nullptr : units.front();
}

// `give` on the weakest ally in reach that `skip` lets through (see PickWeakest).
template <class F, class Skip, class Give>
void GiveWeakest(F& f, Skip&& skip, Give&& give) {
  if (auto* h = PickWeakest(hero_rules::AlliesInReach(f), skip)) give(*h);
}

// [SECTION] Healer and blast (F: damage, checkDamage, effAttack, trans, hit, levelSkill, statSkill,
// targetBuff)

// The healer's heal of `damage` on `ally` (a missed roll or no ally: none). True when it healed.
template <class F, class U>
bool HealTarget(F& f, U* ally) {
  if (f.checkDamage(f.damage) == 0 || ally == nullptr) return false;
  hero_rules::Play(&AudioController::SoundHeal);
  Heal(*ally, f.damage);
  return true;
}

// The holy blast: its effect at the priest, then every foe of the last query takes checkDamage(value)
// (each its own roll). Returns how many it hit.
template <class F>
int Blast(F& f, float value) {
  hero_rules::Play(&AudioController::SoundHolyAttack);
  if (!f.effAttack.empty()) gk::Instantiate(f.effAttack, f.trans->position());
  int n = 0;
  for (auto* e : hero_rules::FoesInReach(f)) {
    hero_rules::Strike(*e, f.checkDamage(value), f);
    ++n;
  }
  return n;
}

// With skill 2 learnt, skill 2 % of a blast of `count` hits of `value` heals the first hurt ally in
// reach, or, with nobody hurt, the ally of an earlier blast wherever it is now. True when it healed.
template <class F>
bool Drain(F& f, int count, float value) {
  if (f.levelSkill[2] <= 0) return false;
  for (auto* h : hero_rules::AlliesInReach(f))
    if (IsHurt(*h)) {
      f.targetBuff = h;
      break;
    }
  auto* h = f.targetBuff.Get();
  if (h == nullptr) return false;
  Heal(*h, value * static_cast<float>(count) * f.statSkill[2] / 100);
  return true;
}

// [SECTION] Forest (F: target, effAttack, storm, timeStorm, levelSkill, statSkill)

inline constexpr float kBlessingEvery = 15;
inline constexpr float kStormEvery = 20;  // seconds, strictly more
inline constexpr float kStormRadius = 1.2f;

// The star fall on the target: its effect there and checkDamage(value) on it.
template <class F>
void StarFall(F& f, float value) {
  auto* t = f.target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundStarFall);
  if (!f.effAttack.empty()) gk::Instantiate(f.effAttack, t->transform().position());
  hero_rules::StrikeTarget(f, f.checkDamage(value));
}

// With skill 2 learnt, the frame's time counts toward the storm; once more than 20 s passed it
// drops on the target, or waits for one.
template <class F>
void StormStep(F& f) {
  if (f.levelSkill[2] <= 0) return;
  f.timeStorm += gk::Time::deltaTime;
  if (f.timeStorm <= kStormEvery) return;
  auto* t = f.target.Get();
  if (t == nullptr) return;
  if (auto* s = hero_rules::SpawnWith<StormPriestForest>(f.storm, t->transform().position(), "StormPriestForest"))
    hero_rules::SetUpArea(*s, f.statSkill[2], kStormRadius, hero_rules::ShotOwner(f));
  f.timeStorm = 0;
}

// [SECTION] Seer (F: levelSkill, statSkill, damage, checkDamage, hit2, trans, radius)

// The aura on every ally of `allies`: `mark` on it, skill 0 % damage and, with skill 2, skill 2
// armour.
template <class F, class U, class Mark>
void GiveAura(const F& f, const std::vector<U*>& allies, Mark&& mark) {
  for (U* h : allies) {
    mark(*h);
    if (f.levelSkill[2] > 0) h->IncreaseArmor(f.statSkill[2]);
    h->IncreaseDamagePercent(f.statSkill[0]);
  }
}

// The seer's heal: unless the first roll misses, every hurt ally in reach (the query kept in hit2)
// heals by its own roll of `damage`. Returns how many it healed.
template <class F>
int HealAllHurt(F& f) {
  if (f.checkDamage(f.damage) == 0) return 0;
  f.hit2 = hero_rules::CircleHits(f.trans->position().xy(), f.radius, hero_rules::OwnLayer(f));
  using Ally = std::remove_pointer_t<typename decltype(hero_rules::AlliesInReach(f))::value_type>;
  int n = 0;
  for (Ally* h : ComponentsOf<Ally>(f.hit2))
    if (IsHurt(*h)) {
      Heal(*h, f.checkDamage(f.damage));
      ++n;
    }
  return n;
}

// [SECTION] Wolf (F: hit, target, effAttack, trans, damage, checkDamage, DealDamage, totemHp,
// totemFire, tarBuff, damageBuff, intell, levelSkill, statSkill, BuffHpTeammate, FireOnTarget)

inline constexpr float kStreakLength = 1.4f;  // world length of the lightning picture at scale 1
inline constexpr float kHealEvery = 6;
inline constexpr float kFireEvery = 5;

// A skill used by `user`: when it is one of the foes of the last query, it becomes the target and
// the lightning strikes it at once.
template <class F>
void StrikeCaster(F& f, gk::GameObject* user) {
  if (user == nullptr) return;
  for (auto* e : hero_rules::FoesInReach(f))
    if (e->gameObject() == user) {
      hero_rules::TakeTarget(f, e);
      f.DealDamage();
      return;
    }
}

// The lightning: checkDamage(damage) on the target and the streak laid from the priest to it.
template <class F>
void Lightning(F& f) {
  auto* t = f.target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundLightingWolf);
  hero_rules::StrikeTarget(f, f.checkDamage(f.damage));
  hero_rules::SpawnStreak(f.effAttack, f.trans->position(), t->transform().position(), kStreakLength);
}

// The totems shown and their pulses started, each with its skill: the heal of 1.96 x skill 1 every
// 6 s and the fire every 5 s, the first after one period.
template <class F>
void StartTotems(F& f) {
  if (f.levelSkill[1] > 0) {
    float s = f.statSkill[1];
    f.damageBuff = s + 3 * s / 5 + (3 * s / 5) * 3 / 5;
    if (gk::GameObject* totem = f.totemHp.Get()) totem->SetActive(true);
    f.Invoke("BuffHpTeammate", kHealEvery, [&f] { f.BuffHpTeammate(); });
  }
  if (f.levelSkill[2] > 0) {
    if (gk::GameObject* totem = f.totemFire.Get()) totem->SetActive(true);
    f.Invoke("FireOnTarget", kFireEvery, [&f] { f.FireOnTarget(); });
  }
}

// The heal totem's pulse: the last hurt ally in reach takes the totem's heal (no effect); nobody
// hurt, no heal. True when it healed. The next pulse comes 6 s later.
template <class F>
bool TotemHeal(F& f) {
  f.tarBuff.Reset();
  for (auto* h : hero_rules::AlliesInReach(f))
    if (IsHurt(*h)) f.tarBuff = h;
  auto* h = f.tarBuff.Get();
  if (h != nullptr) h->BuffNoEff(static_cast<int>(std::trunc(f.damageBuff)));
  f.Invoke("BuffHpTeammate", kHealEvery, [&f] { f.BuffHpTeammate(); });
  return h != nullptr;
}

// The fire totem's pulse: every foe of the last query takes checkDamage(intelligence + skill 2).
template <class F>
void TotemFire(F& f) {
  for (auto* e : hero_rules::FoesInReach(f)) hero_rules::Strike(*e, f.checkDamage(f.intell + f.statSkill[2]), f);
  f.Invoke("FireOnTarget", kFireEvery, [&f] { f.FireOnTarget(); });
}

// The two totems of a priest, hidden children `offsetX` left and right of it.
template <class F>
void AddTotems(F& f, float offsetX, const char* hpSprite, const char* fireSprite) {
  auto add = [&](const char* name, const char* sprite, float x) {
    gk::GameObject* totem = gk::GameObject::Create(name, &f.transform());
    totem->transform().localPosition = {x, 0, 0};
    totem->template AddComponent<gk::SpriteRenderer>()->SetSprite(sprite);
    totem->SetActive(false);
    return totem;
  };
  f.totemHp = add("TotemHp", hpSprite, -offsetX);
  f.totemFire = add("TotemFire", fireSprite, offsetX);
}

}  // namespace priest_rules
