#pragma once
// The named heroes' rules, written once for the stage hero and its arena form. F is either form's
// class: both carry the members each rule names under the same names, and the side helpers of
// heroes/rules/Sides.h give what differs (the shot component, whom it is armed for, how the
// target is hit, whether an attack can miss). Each form's class keeps only what is its own.
//
//   void HeroSwordArena::DealDamage() { named_rules::SwordSwing(*this); }
#include <algorithm>
#include <string>
#include <vector>

#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/ArcPath.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Sides.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "heroes/rules/Streak.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"

namespace named_rules {

inline constexpr int kSwordSkillEvery = 4;   // four swings, then the skill swing
inline constexpr float kSwordReach = 0.4f;   // the skill blow reaches radius + 0.4
inline constexpr float kMeleeDistance = 1.2f;
inline constexpr int kPoison = 25;
inline constexpr float kBombChance = 10;
inline constexpr int kGroupStrike = 5;
inline constexpr float kBeamLength = 2.6f;  // the beam picture's length at scale 1
inline constexpr int kFan = 8;
inline constexpr float kDaggerPercent = 4;

// [SECTION] Awakening (F: level, damageAwake)

inline bool IsAwake(int level) { return level > 2; }

template <class F>
void Awaken(F& f, float bonus) {
  if (IsAwake(f.level)) f.damageAwake = bonus;
}

// [SECTION] Skill draws (hero assassin, soul mage; F: randomAttack)

// The clip of the next attack: the skill once the last draw is at least 100 - stat0.
inline const char* DrawnAttack(float randomAttack, float stat0) { return randomAttack >= 100 - stat0 ? "skill" : "attack"; }

// On an event of the fighter's clip: during "skill" the draw goes back to 0 and true comes back
// (the caller runs its skill); otherwise a new draw, at every event, or with `onlyAttack` only
// during "attack".
template <class F>
bool SkillEventDraw(F& f, const gk::TrackEntry& entry, bool onlyAttack) {
  const std::string& anim = entry.animationName();
  if (anim == "skill") {
    f.randomAttack = 0;
    return true;
  }
  if (!onlyAttack || anim == "attack") f.randomAttack = hero_rules::Roll();
  return false;
}

// The event routing of those kinds: the draw, then `skill()` during the skill clip, else `base()`
// (the fighter's usual routing of "attack" events).
template <class F, class Skill, class Base>
void RouteSkillEvent(F& f, const gk::TrackEntry& entry, bool onlyAttack, Skill&& skill, Base&& base) {
  if (SkillEventDraw(f, entry, onlyAttack)) {
    skill();
  } else {
    base();
  }
}

// [SECTION] Sword (F: countAtk, damage, damageAwake, damageConnect, statSkill, levelSkill, radius)

inline bool SwordSkillDue(int countAtk) { return countAtk > 0 && countAtk % kSwordSkillEvery == 0; }

template <class F>
float SwordBase(const F& f) {
  return f.damage + f.damageAwake + f.damageConnect;
}

// A swing counts, with a target or not; the first after a skill swing adds the skill-3 bonus.
template <class F>
void SwordSwing(F& f) {
  ++f.countAtk;
  hero_rules::Play(&AudioController::SoundSword);
  if (!f.target) return;
  float x = SwordBase(f);
  x += x * f.statSkill[1] / 100;
  if (f.levelSkill[2] > 0 && f.countAtk == 1) x += x * f.statSkill[2] / 100;
  hero_rules::StrikeTarget(f, f.checkDamage(x));
}

// The skill blow at the hero: base + base x (stat0 + bonusPercent) / 100 within radius + reach.
template <class F>
gk::GameObject* SwordBlow(F& f, float bonusPercent, float reach) {
  const float a = SwordBase(f);
  return hero_rules::ExplodeEffect(f, f.effAttack, f.trans->position(), f.checkDamage(a + a * (f.statSkill[0] + bonusPercent) / 100),
                                   f.radius + reach);
}

// [SECTION] Horse (F: skeletonHero, isRight)

template <class F>
void SetSkeletonAlpha(F& f, float alpha) {
  if (f.skeletonHero == nullptr) return;
  gk::Color c = f.skeletonHero->skeleton().GetColor();
  c.a = alpha;
  f.skeletonHero->skeleton().SetColor(c);
}

// The rider leaves as the charge: hidden until its attack clip completes.
template <class F>
void HorseCharge(F& f) {
  if (!f.target) return;
  hero_rules::Play(&AudioController::SoundHorse);
  SetSkeletonAlpha(f, 0);
  gk::GameObject* go = f.effAttack.empty() ? nullptr : gk::Instantiate(f.effAttack, f.trans->position(), 0.0f);
  if (go == nullptr) return;
  if (!f.isRight) go->transform().localScale = {-1, 1, 1};
  auto* charge = hero_rules::ShotOn(f, go);
  if (charge == nullptr) return;
  const float d = f.damage + f.damageAwake + f.damageConnect;
  charge->MoveBulletHeroHorse(f.checkDamage(d + d * f.statSkill[1] / 100), f.statSkill[0], f.target->transform().position().y,
                              f.isRight, f.statSkill[2], hero_rules::ShotOwner(f));
}

// [SECTION] Poison archer (F: max, pointPath, bulletPoisonExplode, damageSpecial)

// Ranged from 1.2 on (or when `alwaysRanged`), the melee strike closer.
inline const char* ArcherClip(float distance, bool alwaysRanged) {
  return distance >= kMeleeDistance || alwaysRanged ? "attack" : "attack1";
}

// The poison arrow `path` at the target, if any; then, target or not, the bombs' roll.
template <class F>
void PoisonArrow(F& f, const std::string& path) {
  if (f.target) {
    hero_rules::Play(&AudioController::SoundBow);
    if (auto* b = hero_rules::ShootTarget(f, path))
      b->SetDamagePoison(f.checkDamage(f.damage + f.damageAwake), kPoison, hero_rules::ShotOwner(f));
  }
  f.AttackPoisonExplode();
}

// A 10 % roll for `max` bombs (2 once awakened), each lobbed at a different one of the objects
// `candidates()` lists, picked at random; they burst where that one stood.
template <class F, class Candidates>
void PoisonBombs(F& f, Candidates&& candidates) {
  if (IsAwake(f.level)) f.max = 2;
  if (!hero_rules::Chance(kBombChance)) return;
  std::vector<gk::GameObject*> left = candidates();
  for (int i = 0; i < f.max && !left.empty(); ++i) {
    const int j = gk::Random::Range(0, static_cast<int>(left.size()));
    const gk::Vector3 p = left[static_cast<size_t>(j)]->transform().position();
    left.erase(left.begin() + j);
    f.pointPath = hero_rules::LobPath(f.trans->position(), p);
    gk::GameObject* go = f.bulletPoisonExplode.empty() ? nullptr : gk::Instantiate(f.bulletPoisonExplode, f.trans->position(), 0.0f);
    if (auto* b = hero_rules::ShotOn(f, go)) b->DoToPathPoison(f.checkDamage(f.damageSpecial), f.pointPath, hero_rules::ShotOwner(f));
  }
}

// The melee strike: half the attack.
template <class F>
void PoisonStab(F& f) {
  hero_rules::Play(&AudioController::SoundAssassin);
  if (f.target) hero_rules::StrikeTarget(f, f.checkDamage((f.damage + f.damageAwake) * 0.5f));
}

// [SECTION] Soul mage (F: countTarget, hit)

// The beam: `soulBonus` more than the attack; with skill 3 learned a draw from the top of stat1
// multiplies it by stat2.
template <class F>
void SoulBeam(F& f, float soulBonus) {
  if (!f.target) return;
  hero_rules::Play(&AudioController::SoundArcane);
  const float r = hero_rules::Roll();
  float x = f.damage + f.damageAwake + soulBonus;
  if (r >= 100 - f.statSkill[1] && f.levelSkill[2] > 0) x *= f.statSkill[2];
  const gk::Vector3 at = f.target->transform().position();
  hero_rules::StrikeTarget(f, f.checkDamage(x));
  hero_rules::SpawnStreak(f.effAttack, f.trans->position(), at, kBeamLength);
}

// The group attack: the first five entries of the last query, each its own beam; the last one
// stays the target.
template <class F>
void GroupStrike(F& f) {
  f.countTarget = 0;
  const std::vector<gk::Ref<gk::Collider2D>> struck = f.hit;  // a kill may change the query's list
  for (const auto& h : struck) {
    if (f.countTarget > kGroupStrike - 1) break;
    gk::Collider2D* c = h.Get();
    if (c == nullptr) continue;
    hero_rules::SetTargetTo(f, c->gameObject());
    f.DealDamage();
    ++f.countTarget;
  }
}

// [SECTION] Hammer (F: pointPath)

// Lobbed along the arc at `level` 4 (it bursts where the target stood), else a thrown hammer.
template <class F>
void HammerThrow(F& f) {
  if (!f.target) return;
  const float x = f.checkDamage(f.damage + f.damageAwake + f.damageConnect);
  if (f.level == 4) {
    f.pointPath = hero_rules::LobPath(f.trans->position(), f.target->transform().position());
    gk::GameObject* go = f.effAttack.empty() ? nullptr : gk::Instantiate(f.effAttack, f.trans->position(), 0.0f);
    if (auto* b = hero_rules::ShotOn(f, go)) b->DoToPath(x, f.pointPath, hero_rules::ShotOwner(f));
    return;
  }
  hero_rules::Play(&AudioController::SoundHammer);
  if (auto* b = hero_rules::ShootTarget(f, f.effAttack)) b->SetDamage(x, hero_rules::ShotOwner(f));
}

// [SECTION] Pike

template <class F>
float PikeThrust(const F& f) {
  return f.damage + f.damageAwake + f.damageConnect + f.statSkill[0];
}

// [SECTION] Hero assassin

// The dagger's damage: doubled on a draw below 80 - stat2 (x 2.5 with skill 3 learned).
inline float DaggerDamage(float d, float roll, float stat2, bool skill3) {
  if (roll >= 80 - stat2) return d;
  return skill3 ? d * 2.5f : d * 2;
}

// A dagger at the target that takes 4 % of its health too; a missed stage dagger flies unarmed.
template <class F>
void Dagger(F& f) {
  if (!f.target) return;
  hero_rules::Play(&AudioController::SoundBow);
  const float r = hero_rules::Roll();
  const gk::Vector2 dir = hero_rules::ToTarget(f);
  gk::GameObject* go = hero_rules::SpawnAimed(f.effAttack, f.trans->position(), dir);
  if (go == nullptr) return;
  const float d = f.damage + f.damageAwake;
  if (hero_rules::Lands(f, d))
    if (auto* b = hero_rules::ShotOn(f, go))
      b->SetDamagePercent(DaggerDamage(d, r, f.statSkill[2], f.levelSkill[2] > 0), kDaggerPercent, hero_rules::ShotOwner(f));
  hero_rules::Push(go, dir);
}

// The skill: a fan of eight daggers across the line of fire, each 7/10 of the attack.
template <class F>
void DaggerFan(F& f) {
  if (!f.target) return;
  const gk::Vector2 d = hero_rules::ToTarget(f);
  const float base = f.damage + f.damageAwake;
  for (gk::Vector2 v : hero_rules::FanDirections(d, kFan)) {
    gk::GameObject* go = hero_rules::SpawnAimed(f.effAttack, f.trans->position(), v);
    if (go == nullptr) return;
    if (hero_rules::Lands(f, base))
      if (auto* b = hero_rules::ShotOn(f, go)) b->SetDamagePercent(f.checkDamage(base * 7 / 10), kDaggerPercent, hero_rules::ShotOwner(f));
    hero_rules::Push(go, v);
  }
}

}  // namespace named_rules
