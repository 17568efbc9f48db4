#pragma once
// Steps the assassins share, and the rules each kind's stage form and arena form both follow
// (written once as templates over the unit F: both forms carry the members each rule names; the
// side helpers of heroes/rules/Sides.h give what differs).
#include <string>
#include <vector>

#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Sides.h"
#include "heroes/rules/Sound.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

class HeroesController;

namespace assassin_rules {

inline constexpr int kTheftChance = 17;  // a roll in [0, 100) at most this: 18 %
inline constexpr float kSlashOffset = 0.5f;
inline constexpr float kSpecialSeconds = 20;  // pirate: a strong hit once this long has passed
inline constexpr float kPiranhaSeconds = 4;
inline constexpr float kSpecialRadius = 0.8f, kPlainRadius = 0.55f;
inline constexpr float kBackStabChance = 15;  // boss killer
inline constexpr float kFocusSeconds = 5;
inline constexpr float kFocusPercent = 3;
inline constexpr float kAuraSeconds = 5;  // singer
inline constexpr int kAssassinWeapon = 4;

// Rolls the theft of `coins` from `target` unless it is `targetMoney`; a theft raises "CoinFly"
// and makes `target` the last robbed. True when coins were stolen.
bool TrySteal(gk::GameObject* target, gk::Ref<gk::GameObject>& targetMoney, int coins);

// The hero's effect template created at `target`'s position (nullptr when the path is empty or missing).
gk::GameObject* EffectAt(const std::string& path, gk::GameObject* target);

// [SECTION] The slash (F: effAttack, trans, isRight)

// The slash effect `f.effAttack` slides to `target` from 0.5 before it on the unit's side
// (mirrored when it faces left); it only shows.
template <class F>
void Slash(F& f, gk::GameObject* target) {
  if (target == nullptr || f.effAttack.empty()) return;
  const gk::Vector3 at = target->transform().position();
  gk::GameObject* slash = gk::Instantiate(f.effAttack, f.trans->position(), 0.0f);
  auto* bullet = hero_rules::ShotOn(f, slash);
  if (bullet == nullptr) return;
  hero_rules::ShowOnly(*bullet);
  bullet->MoveBulletStealGold(at.x);
  if (f.isRight) {
    slash->transform().SetPosition(at - gk::Vector3{kSlashOffset, 0, 0});
  } else {
    slash->transform().SetPosition(at + gk::Vector3{kSlashOffset, 0, 0});
    slash->transform().localScale = {-1, 1, 1};
  }
}

// The assassin's sound, `before(target)`, an ordinary hit of `damage`, then the slash where the
// target stood (none once the hit has removed it).
template <class F, class Before>
void HitAndSlash(F& f, float damage, Before&& before) {
  gk::GameObject* t = hero_rules::TargetObject(f);
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundAssassin);
  before(t);
  gk::Ref<gk::GameObject> keep(t);
  hero_rules::StrikeTarget(f, f.checkDamage(damage));
  if (keep) Slash(f, keep.Get());
}

// [SECTION] Boss killer (F: timeFocus, effBackStab, levelSkill, statSkill)

// Focus gathers on every frame once skill 2 is learned.
template <class F>
void GatherFocus(F& f) {
  if (f.levelSkill[1] > 0) f.timeFocus += gk::Time::deltaTime;
}

// 15 %: a back stab of stat0 percent; otherwise a percent hit of 3 with stat2 added, stat1 percent
// more on the first such hit after 5 s of focus. Then the slash, in every case.
template <class F>
void BossKillerStrike(F& f) {
  gk::GameObject* t = hero_rules::TargetObject(f);
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundAssassin);
  gk::Ref<gk::GameObject> keep(t);
  const float attack = f.damage + f.damageConnect;
  if (f.checkDamage(attack) != 0) {
    if (hero_rules::Roll() < kBackStabChance) {
      const gk::Vector3 at = t->transform().position();
      hero_rules::StrikeTarget(f, attack * f.statSkill[0] / 100);
      if (!f.effBackStab.empty()) gk::Instantiate(f.effBackStab, at, 0.0f);
    } else {
      float d = attack + f.statSkill[2];
      if (f.timeFocus >= kFocusSeconds) {
        d += d * f.statSkill[1] / 100;
        f.timeFocus = 0;
      }
      hero_rules::PercentOnTarget(f, d, kFocusPercent);
    }
  }
  if (keep) Slash(f, keep.Get());
}

// [SECTION] Pirate (F: timeSpecial, timePiranha, effAttackSpecial, effAttackPiranha, PiranhaEatMeat())

// The strong-hit clock, and the piranha every 4 s once skill 3 is learned.
template <class F>
void PirateClock(F& f) {
  f.timeSpecial += gk::Time::deltaTime;
  if (f.levelSkill[2] <= 0) return;
  f.timePiranha += gk::Time::deltaTime;
  if (f.timePiranha > kPiranhaSeconds) {
    f.PiranhaEatMeat();
    f.timePiranha = 0;
  }
}

template <class F>
void PiranhaBite(F& f) {
  gk::GameObject* t = hero_rules::TargetObject(f);
  if (t == nullptr) return;
  EffectAt(f.effAttackPiranha, t);
  hero_rules::StrikeTarget(f, f.checkDamage(f.statSkill[2] + f.damageConnect));
}

// A blow that bursts at the target: the strong one once 20 s have passed since the last (only the
// bonus is scaled by stat0, not the whole attack), else the plain one.
template <class F>
void PirateBlow(F& f) {
  gk::GameObject* t = hero_rules::TargetObject(f);
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundPrick);
  const gk::Vector3 at = t->transform().position();
  if (f.timeSpecial >= kSpecialSeconds) {
    hero_rules::ExplodeEffect(f, f.effAttackSpecial, at, f.checkDamage(f.damage + f.damageConnect * f.statSkill[0] / 100),
                              kSpecialRadius);
    f.timeSpecial = 0;
  } else {
    hero_rules::ExplodeEffect(f, f.effAttack, at, f.checkDamage(f.damage + f.damageConnect), kPlainRadius);
  }
}

// [SECTION] Ninja

// A dart at the target for `owner`, with no roll: it never misses nor crits.
template <class F, class Owner>
void Dart(F& f, Owner owner) {
  if (!f.target) return;
  hero_rules::Play(&AudioController::SoundDart);
  if (auto* dart = hero_rules::ShootTarget(f, f.effAttack)) dart->SetDamage(f.damage + f.damageConnect, owner);
}

// [SECTION] Singer (F: levelSkill, statSkill; U: typeWeapon, damageConnect and the attribute steps)

// Type 0 grants the aura to the assassin-type units (weapon 4) among `found`, type 1 takes it back.
template <class F, class U>
void SingerAura(const F& f, const std::vector<U*>& found, int type) {
  for (U* u : found) {
    if (u->typeWeapon != kAssassinWeapon) continue;
    if (type == 0) {
      u->damageConnect = f.statSkill[0];
      if (f.levelSkill[1] > 0) u->AddStrength(f.statSkill[1]);
      if (f.levelSkill[2] > 0) u->AddAgile(f.statSkill[2]);
    } else {
      u->damageConnect = 0;
      if (f.levelSkill[1] > 0) u->MinusStrength(f.statSkill[1]);
      if (f.levelSkill[2] > 0) u->MinusAgile(f.statSkill[2]);
    }
  }
}

}  // namespace assassin_rules
