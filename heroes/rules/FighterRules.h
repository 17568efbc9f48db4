#pragma once
// Rules the stage heroes and the arena fighters share, written once: the damage a hit leaves, the
// attack timer, facing, the dispatch of animation events, skill copies, attribute changes and the
// timed buffs. The templates take any fighter F with the members named in each comment (both
// forms carry them under the same names); what differs is passed in as a callable.
//
//   float d = hero_rules::DamageTaken(100, 10, 20, false);      // 72 before truncation
//   hero_rules::AttackWhenDue(*this);                            // Attack() when crrTime >= timeAtk
//   hero_rules::PoisonTick(*this, [this](float d) { get_hit(d, true); });
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "heroes/HeroesPaths.h"
#include "heroes/rules/ArcPath.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace hero_rules {

// [SECTION] Numbers

// What a hit of `damage` leaves after a percent reduction (kept within 0..100: more would heal,
// less would amplify) and, unless skipped, armour measured as 80 / (armour + 80). Not truncated.
inline float DamageTaken(float damage, float reducePercent, float armor, bool skipArmor) {
  float reduce = std::clamp(reducePercent, 0.0f, 100.0f);
  float d = damage - damage * reduce / 100.0f;
  if (!skipArmor) d = d * 80.0f / (armor + 80.0f);
  return d;
}

// Health after a heal of `hp`, never above `max`.
inline float Healed(float current, float max, float hp) { return std::min(max, current + hp); }

// The hit sound and the spark `effHit` (none when empty) at `at` + (random x in +-0.15, -0.2).
void HitFeedback(const std::string& effHit, gk::Vector3 at);

// Destroys the object a status keeps, if it still exists, and empties the reference.
inline void DestroyRef(gk::Ref<gk::GameObject>& ref) {
  if (gk::GameObject* go = ref.Get()) gk::Destroy(go);
  ref.Reset();
}

// [SECTION] Attack cycle (F: crrTime, timeAtk, target, trans, isRight, skeletonHero, Attack(),
// FlipHeroes(), Idle(), EndAnimation(), DealDamage(), DealDamage1(), Skill(), isDeath)

template <class F>
void AttackWhenDue(F& f) {
  if (f.crrTime < f.timeAtk) return;
  f.FlipHeroes();
  f.Attack();
  f.crrTime = 0;
}

// Faces the target: right when it stands at or right of the fighter; the skeleton is mirrored.
template <class F>
void FaceTarget(F& f) {
  auto* t = f.target.Get();
  if (t == nullptr) return;
  f.isRight = t->transform().position().x >= f.trans->position().x;
  if (f.skeletonHero != nullptr) f.skeletonHero->skeleton().scaleX = f.isRight ? 1.0f : -1.0f;
}

// An "attack" event calls the damage step of the clip playing: "attack" DealDamage, "attack1"
// DealDamage1, "skill" Skill; other events and clips do nothing.
template <class F>
void DispatchAttackEvent(F& f, const gk::TrackEntry& entry, const gk::AnimEvent& e) {
  if (e.name != "attack") return;
  const std::string& anim = entry.animationName();
  if (anim == "attack") {
    f.DealDamage();
  } else if (anim == "attack1") {
    f.DealDamage1();
  } else if (anim == "skill") {
    f.Skill();
  }
}

// A clip other than "idle" that completes sends a fighter that is not down back to idle.
template <class F>
void OnClipComplete(F& f, const gk::TrackEntry& entry) {
  if (entry.animationName() == "idle" || f.isDeath) return;
  f.Idle();
  f.EndAnimation();
}

// Installs the completion and event hooks of the fighter's skeleton (none: nothing).
template <class F>
void ListenToClips(F& f) {
  if (f.skeletonHero == nullptr) return;
  f.skeletonHero->state().AddCompleteListener([&f](gk::TrackEntry& e) { f.AnimationComplete(e); }, &f);
  f.skeletonHero->state().AddEventListener([&f](gk::TrackEntry& e, const gk::AnimEvent& ev) { f.ActiveSkill(e, ev); }, &f);
}

// [SECTION] Set-up and attributes (F: levelSkill, statSkill, str, agi, intell, crrStr, crrAgi,
// crrIntell, damageConnect)

template <class F>
void CopySkills(F& f, const std::vector<int>& levels, const std::vector<float>& stats, float str, float agi, float intell) {
  for (size_t k = 0; k < f.levelSkill.size() && k < levels.size(); ++k) f.levelSkill[k] = levels[k];
  for (size_t k = 0; k < f.statSkill.size() && k < stats.size(); ++k) f.statSkill[k] = stats[k];
  f.str = f.crrStr = str;
  f.agi = f.crrAgi = agi;
  f.intell = f.crrIntell = intell;
}

// An attribute raised to its set-up value + x, or lowered by x but never below the set-up value.
inline void RaiseFrom(float& value, float base, float x) { value = base + x; }
inline void LowerTo(float& value, float base, float x) { value = std::max(value - x, base); }

// Agility also adds the raised value to the bonus damage, cumulatively over calls.
template <class F>
void AddAgile(F& f, float x) {
  RaiseFrom(f.agi, f.crrAgi, x);
  f.damageConnect += f.crrAgi + x;
}

// [SECTION] Timed buffs (F: SetChild(path), CancelInvoke, Invoke; the fields named per buff)

inline constexpr float kShieldTime = 5.0f;
inline constexpr float kShieldRecoverTime = 3.0f;
inline constexpr int kHeals = 12;
inline constexpr int kPoisonTicks = 10;

// isShield, effShield, EndBuffShield(): ignored while shielded; every hit stopped for 5 s.
template <class F>
void StartShield(F& f) {
  if (f.isShield) return;
  f.isShield = true;
  if (!f.effShield) f.effShield = f.SetChild(heroes_paths::kShieldHeal);
  ScheduleEnd(f, "EndBuffShield", kShieldTime, false, [&f] { f.EndBuffShield(); });
}

template <class F>
void EndShield(F& f) {
  f.isShield = false;
  DestroyRef(f.effShield);
}

// isShieldRecover, hpRecover, effShieldRecover, EndBuffShieldRecover(), BuffNoEff(int): a heal of
// the whole part of the value 3 s later; ignored while one is pending.
template <class F>
void StartShieldRecover(F& f, float hp) {
  if (f.isShieldRecover) return;
  f.isShieldRecover = true;
  f.hpRecover = hp;
  if (!f.effShieldRecover) f.effShieldRecover = f.SetChild(heroes_paths::kShieldRecover);
  ScheduleEnd(f, "EndBuffShieldRecover", kShieldRecoverTime, false, [&f] { f.EndBuffShieldRecover(); });
}

template <class F>
void EndShieldRecover(F& f) {
  f.isShieldRecover = false;
  f.BuffNoEff(static_cast<int>(std::trunc(f.hpRecover)));
  DestroyRef(f.effShieldRecover);
}

// hpBuff, countBuff, effBuff, HpPerSecond(), BuffNoEff(int): 12 heals a second apart, the first
// 1 s later; a new call restarts the series.
template <class F>
void StartHpPerSecond(F& f, int hp) {
  f.hpBuff = hp;
  f.countBuff = 0;
  if (!f.effBuff) f.effBuff = f.SetChild(heroes_paths::kPriestForestBuffHp);
  ScheduleEnd(f, "HpPerSecond", 1.0f, true, [&f] { f.HpPerSecond(); });
}

template <class F>
void HpPerSecondTick(F& f) {
  f.BuffNoEff(f.hpBuff);
  ++f.countBuff;
  if (f.countBuff < kHeals) {
    f.Invoke("HpPerSecond", 1.0f, [&f] { f.HpPerSecond(); });
  } else {
    DestroyRef(f.effBuff);
  }
}

// countPoison, dmgPoison, effPoison, HitPoison(): 10 ticks a second apart (the caller's first at
// once), each `hit(dmgPoison)`; the effect goes 1 s after the last.
template <class F, class Hit>
void PoisonTick(F& f, Hit&& hit) {
  if (f.countPoison > kPoisonTicks - 1) {
    DestroyRef(f.effPoison);
    f.CancelInvoke("HitPoison");
    return;
  }
  f.Invoke("HitPoison", 1.0f, [&f] { f.HitPoison(); });
  ++f.countPoison;
  hit(static_cast<float>(f.dmgPoison));
}

// A new poison series: the pending tick cancelled, the first tick now.
template <class F>
void RestartPoison(F& f) {
  f.countPoison = 0;
  f.CancelInvoke("HitPoison");
  f.HitPoison();
}

}  // namespace hero_rules
