#pragma once
// The archer family's rules, written once for the stage heroes and the arena fighters (F is either
// form; what differs comes from Sides.h). "Attack value" is damage + damageConnect.
//
//   SetAnim(archer_rules::RangeAnim(*this), false);          "attack" from 1.4 on, else "attack1"
//   archer_rules::Arrow(*this, effAttack);                   the bow sound and one aimed arrow
//   archer_rules::Fan(*this, effAttack, 5, value);           a fan of 5 around the target
//   StartCoroutine(archer_rules::Volley(*this, path, dir, 500, [this] { return damage / 3; }));
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Repeat.h"
#include "heroes/rules/Sides.h"
#include "heroes/rules/Sound.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace archer_rules {

inline constexpr float kMeleeRange = 1.4f;
inline constexpr int kVolley = 8;           // arrows of a volley
inline constexpr float kVolleyGap = 0.04f;  // seconds before each
inline constexpr int kVolleyEvery = 7;      // the machine bow's volley: every 7th attack event
inline constexpr float kGunFlashX = 0.5f;

// [SECTION] Shots (F: target, trans, checkDamage, isOnTree, isOnFireAltar)

// "attack" when the target is 1.4 or more away (or the hero stands on a tree or the fire altar,
// which no arena fighter does), else "attack1".
template <class F>
const char* RangeAnim(const F& f) {
  gk::GameObject* t = hero_rules::TargetObject(f);
  float d = t != nullptr ? gk::Vector2::Distance(t->transform().position().xy(), f.trans->position().xy()) : kMeleeRange;
  return d >= kMeleeRange || f.isOnTree || f.isOnFireAltar ? "attack" : "attack1";
}

// `path` created at the fighter, turned and pushed at the target; none without a target (or template).
template <class F>
auto ShootAtTarget(F& f, const std::string& path) -> decltype(hero_rules::ShotFor(f, path, {}, {})) {
  gk::GameObject* t = hero_rules::TargetObject(f);
  if (t == nullptr) return nullptr;
  gk::Vector3 from = f.trans->position();
  return hero_rules::ShotFor(f, path, from, (t->transform().position() - from).xy());
}

// The plain arrow: with a target, the bow sound and an arrow with checkDamage(attack value).
template <class F>
void Arrow(F& f, const std::string& path) {
  if (!hero_rules::TargetObject(f)) return;
  hero_rules::Play(&AudioController::SoundBow);
  if (auto* arrow = ShootAtTarget(f, path)) arrow->SetDamage(f.checkDamage(hero_rules::AttackValue(f)), hero_rules::ShotOwner(f));
}

// The poison arrow: as the plain one, leaving `poison` a tick on the fighter it hits.
template <class F>
void PoisonArrow(F& f, const std::string& path, int poison) {
  if (!hero_rules::TargetObject(f)) return;
  hero_rules::Play(&AudioController::SoundBow);
  if (auto* arrow = ShootAtTarget(f, path))
    arrow->SetDamagePoison(f.checkDamage(hero_rules::AttackValue(f)), poison, hero_rules::ShotOwner(f));
}

// The poison a tier-2 poison arrow leaves each tick: trunc(stat0 + 16 + stat1).
inline constexpr int kPoisonBase = 16;
inline int PoisonPerTick(float stat0, float stat1) { return static_cast<int>(std::trunc(stat0 + kPoisonBase + stat1)); }

// The close hit: `sound` (even without a target), then checkDamage(attack value x 0.5) on the target.
template <class F>
void Strike(F& f, void (AudioController::*sound)()) {
  if (sound != nullptr) hero_rules::Play(sound);
  if (hero_rules::TargetObject(f)) hero_rules::StrikeTarget(f, f.checkDamage(hero_rules::AttackValue(f) * 0.5f));
}

// What each arrow of a fan carries: two thirds of the attack value.
inline float FanShare(float attack) { return attack * 2.0f / 3.0f; }

// A fan of n arrows around the target, each with its own checkDamage(value); one sound per fan.
template <class F>
void Fan(F& f, const std::string& path, int n, float value) {
  gk::GameObject* t = hero_rules::TargetObject(f);
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundBowMachine);
  gk::Vector3 from = f.trans->position();
  for (gk::Vector2 v : hero_rules::FanDirections((t->transform().position() - from).xy(), n)) {
    float x = f.checkDamage(value);
    if (auto* arrow = hero_rules::ShotFor(f, path, from, v)) arrow->SetDamage(x, hero_rules::ShotOwner(f));
  }
}

// [SECTION] Volleys (routines of the fighter: they end with it)

// The plain archer's volley: 8 arrows of `path`, one every 0.04 s, along `dir` fixed when it
// starts (no target needed), pushed with `force`, each with checkDamage(value()) as it flies.
template <class F, class Value>
gk::Routine Volley(F& f, std::string path, gk::Vector2 dir, float force, Value value) {
  return hero_rules::Repeat(kVolley, kVolleyGap, [&f, path, dir, force, value] {
    hero_rules::Play(&AudioController::SoundBow);
    if (auto* arrow = hero_rules::ShotFor(f, path, f.trans->position(), dir, true, force))
      arrow->SetDamage(f.checkDamage(value()), hero_rules::ShotOwner(f));
    return true;
  });
}

// An event of the plain archer's "skill" clip: the draw back to 0 and, with a target, the volley
// along the direction to it now (F: randomAttack, dir2, angle2, ShowSkill(), StartCoroutine).
template <class F>
void VolleyEvent(F& f) {
  f.randomAttack = 0;
  gk::GameObject* t = hero_rules::TargetObject(f);
  if (t == nullptr) return;
  f.dir2 = t->transform().position().xy() - f.trans->position().xy();
  f.angle2 = hero_rules::Aim(f.dir2);
  f.StartCoroutine(f.ShowSkill());
}

// The machine bow's volley: 8 arrows of `path` at the target from the fighter's position + (u, w)
// (u in [-0.2, 0.2], w in [-0.1, 0.2]), one every 0.04 s, each with checkDamage(attack value / 3);
// none without a target, and it ends at once when the target is gone.
template <class F>
gk::Routine TargetVolley(F& f, std::string path) {
  const int arrows = hero_rules::TargetObject(f) != nullptr ? kVolley : 0;
  return hero_rules::Repeat(arrows, kVolleyGap, [&f, path] {
    gk::GameObject* t = hero_rules::TargetObject(f);
    if (t == nullptr) return false;
    hero_rules::Play(&AudioController::SoundBow);
    gk::Vector3 from = f.trans->position() + gk::Vector3{gk::Random::Range(-0.2f, 0.2f), gk::Random::Range(-0.1f, 0.2f), 0};
    if (auto* arrow = hero_rules::ShotFor(f, path, from, (t->transform().position() - from).xy()))
      arrow->SetDamage(f.checkDamage(hero_rules::AttackValue(f) / 3.0f), hero_rules::ShotOwner(f));
    return true;
  });
}

// [SECTION] The machine bow's attack event (F: countAttack, statSkill, levelSkill, isOnTree,
// ShowSkill(), StartCoroutine, Shoot4Bullet/5/6)

// Every 7th counted event is the volley (the counter back to 1, nothing else); otherwise a fan of 4,
// or of 5 from the top skill-1 % of a draw (5 or 6 from a tree), and with skill 3 learnt one more
// counted event. `drawUnlearnt`: draw also while skill 1 is worth 0 (the arena form always draws).
template <class F>
void MachineEvent(F& f, bool drawUnlearnt) {
  if (f.countAttack % kVolleyEvery == 0) {
    f.StartCoroutine(f.ShowSkill());
    f.countAttack = 1;
    return;
  }
  bool big = (drawUnlearnt || f.statSkill[1] > 0) && hero_rules::ChanceFromTop(f.statSkill[1]);
  if (f.isOnTree) {
    big ? f.Shoot6Bullet() : f.Shoot5Bullet();
  } else {
    big ? f.Shoot5Bullet() : f.Shoot4Bullet();
  }
  if (f.levelSkill[2] > 0) ++f.countAttack;
}

// [SECTION] Guns (F: effAttack, isRight, target, countGun, targetGun, randomAttack, isSkill,
// timeAtk, crrTimeAtk, statSkill, ShowAttack())

// Whole-number gun damage: base = trunc(attack + flat), boosted = trunc(base + base x bonus %),
// plus a tenth of boosted per stacked shot (integer division).
inline int GunDamage(float attack, float flat, float bonusPercent, int countGun) {
  int base = static_cast<int>(std::trunc(attack + flat));
  int boosted = static_cast<int>(std::trunc(static_cast<float>(base) + static_cast<float>(base) * bonusPercent / 100.0f));
  return boosted + boosted * countGun / 10;
}

// The gun sound, the muzzle flash (a child half a unit before the barrel on the side faced) and the
// stack: it restarts at 0 on a new target, else grows up to `cap`.
template <class F>
void GunFire(F& f, int cap) {
  hero_rules::Play(&AudioController::SoundGun);
  if (gk::GameObject* flash = gk::Instantiate(f.effAttack, &f.transform())) {
    flash->transform().localPosition = {f.isRight ? kGunFlashX : -kGunFlashX, 0, 0};
    if (!f.isRight) flash->transform().localScale = {-1, 1, 1};
  }
  gk::GameObject* t = hero_rules::TargetObject(f);
  if (t != f.targetGun.Get()) {
    f.countGun = 0;
    f.targetGun = t;
  } else if (f.countGun < cap) {
    ++f.countGun;
  }
}

// After a shot: with the top skill-2 % of a draw the next attack comes at once as the burst.
// `drawUnlearnt`: a skill worth 0 may still burst on a draw of exactly 100 (the arena form).
template <class F>
void GunBurstDraw(F& f, bool drawUnlearnt) {
  f.randomAttack = hero_rules::Roll();
  if ((drawUnlearnt || f.statSkill[1] > 0) && f.randomAttack >= 100 - f.statSkill[1]) {
    f.timeAtk = 0;
    f.isSkill = true;
  }
}

// One shot of the burst (each event of the "skill" clip); the first ends the burst state.
template <class F>
void GunBurstShot(F& f) {
  if (hero_rules::TargetObject(f)) f.ShowAttack();
  f.isSkill = false;
  f.timeAtk = f.crrTimeAtk;
}

// [SECTION] Companions

// Where companion i stands on the hunter (right, left, right ...).
inline gk::Vector3 CompanionSpot(size_t i) { return i % 2 == 0 ? gk::Vector3{0.3f, 0.12f, 0} : gk::Vector3{-0.3f, 0.12f, 0}; }

// A companion of `path` created on the hunter at `spot`, as component C; empty (logged) when the
// template is missing or carries no C. The hunter fights on alone.
template <class C>
gk::Ref<C> MakeCompanion(gk::Transform& hunter, const char* path, gk::Vector3 spot) {
  gk::GameObject* go = gk::Templates::Exists(path) ? gk::Instantiate(path, &hunter) : nullptr;
  if (go == nullptr) {
    gk::LogWarning("Hunter companion \"" + std::string(path) + "\" is missing; the hunter fights alone");
    return {};
  }
  go->transform().localPosition = spot;
  auto* c = go->GetComponent<C>();
  if (c == nullptr) {
    gk::LogError("Hunter companion \"" + std::string(path) + "\" is no fighting unit; removed");
    gk::Destroy(go);
  }
  return c;
}

// The companions of `paths`, in order, each on its spot; the missing ones are left out (logged).
template <class C>
void MakeCompanions(gk::Transform& hunter, std::initializer_list<const char*> paths, std::vector<gk::Ref<C>>& out) {
  size_t i = 0;
  for (const char* path : paths)
    if (auto c = MakeCompanion<C>(hunter, path, CompanionSpot(i++))) out.push_back(c);
}

// A hunter's companions (unless it has them) and its bear's template (unless set), from the paths
// of its form (F: allChild, bear, trans).
template <class F>
void BringCompanions(F& hunter, const char* bearPath, std::initializer_list<const char*> paths) {
  if (hunter.bear.empty()) hunter.bear = bearPath;
  if (hunter.allChild.empty()) MakeCompanions(*hunter.trans, paths, hunter.allChild);
}

// visit(companion, index) for each companion that still exists, in order.
template <class C, class Visit>
void ForEachCompanion(std::vector<gk::Ref<C>>& all, Visit visit) {
  for (size_t i = 0; i < all.size(); ++i)
    if (C* c = all[i].Get()) visit(*c, i);
}

// A companion's arrow: with a target, the bow sound; with `type` 100 a new draw, and from 80 on the
// strong arrow `effAttack2` with damage + dmgAdd, else `effAttack` with damage (F: type,
// randomAttack, effAttack, effAttack2, damage, dmgAdd). `credit`: what the shot reports to.
inline constexpr int kStrongDraw = 100;
inline constexpr float kStrongFrom = 80.0f;
template <class F, class Credit>
void CompanionArrow(F& f, Credit credit) {
  if (!hero_rules::TargetObject(f)) return;
  hero_rules::Play(&AudioController::SoundBow);
  if (f.type == kStrongDraw) f.randomAttack = hero_rules::Roll();
  bool strong = f.type == kStrongDraw && f.randomAttack >= kStrongFrom;
  if (auto* arrow = ShootAtTarget(f, strong ? f.effAttack2 : f.effAttack))
    arrow->SetDamage(f.checkDamage(strong ? f.damage + f.dmgAdd : f.damage), credit);
}

// A further companion's arrow: with a target, the bow sound and `effAttack` with damage.
template <class F, class Credit>
void PlainCompanionArrow(F& f, Credit credit) {
  if (!hero_rules::TargetObject(f)) return;
  hero_rules::Play(&AudioController::SoundBow);
  if (auto* arrow = ShootAtTarget(f, f.effAttack)) arrow->SetDamage(f.checkDamage(f.damage), credit);
}

// Destroys every companion that still exists and forgets them.
template <class C>
void RemoveCompanions(std::vector<gk::Ref<C>>& all) {
  for (auto& r : all)
    if (C* c = r.Get()) gk::Destroy(c->gameObject());
  all.clear();
}

}  // namespace archer_rules
