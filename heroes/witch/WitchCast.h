#pragma once
// What the two forms of a witch (the stage hero and the arena fighter) do differently with the same
// step, and the bolt both cast. A rule over either form asks SideOf(witch) for:
//   Bullet          the shot component (BulletHeroes on the stage, BulletHeroesArena in the arena)
//   Shooter()       what the shot and effect setters take last (the hero, or the fighter's side)
//   Arm(effect...)  arms a fire pillar or an area-hit effect for that form
//   Hit(target, d)  an ordinary hit on the form's target
//   Announce()      a skill cast is announced ("ShowSkillArena" in the arena; nothing on the stage)
//
//   if (auto* bolt = witch_rules::CastBolt(*this, effAttack, at)) bolt->SetDamage(d, witch_rules::SideOf(*this).Shooter());
#include <string>

#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "battle/effects/FirePillar.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Shoot.h"
#include "platform/core/Math.h"

namespace witch_rules {

struct StageSide {
  using Bullet = BulletHeroes;
  HeroesController* hero;
  HeroesController* Shooter() const { return hero; }
  void Arm(FirePillar& p, float damage, float radius) const { p.SetAttributeExplode(damage, radius, hero); }
  void Arm(EffectHitTargetHaveEvent& e, float damage, float radius) const { e.SetAttributeExplode(damage, radius, hero); }
  void Hit(gk::GameObject* target, float damage) const { hero_rules::HitTarget(target, damage, hero); }
  void Announce() const {}
};

struct ArenaSide {
  using Bullet = BulletHeroesArena;
  HeroesArena* fighter;
  int Shooter() const { return fighter->teamID; }
  void Arm(FirePillar& p, float damage, float radius) const { p.SetAttributeExplodeArena(damage, radius, fighter->teamID); }
  void Arm(EffectHitTargetHaveEvent& e, float damage, float radius) const {
    e.SetAttributeExplodeArena(damage, radius, fighter->teamID);
  }
  void Hit(HeroesArena* target, float damage) const { target->get_hit(damage, false); }
  void Announce() const;  // "ShowSkillArena" with the witch's object and its side
};

inline StageSide SideOf(HeroesController& hero) { return {&hero}; }
inline ArenaSide SideOf(HeroesArena& fighter) { return {&fighter}; }

// The bolt `path` cast from the witch at `point`: created at the witch, turned towards the point
// (unless told), pushed once towards it; nullptr (logged) when the template or its shot is missing.
// The caller then sets its damage.
template <class W>
typename decltype(SideOf(std::declval<W&>()))::Bullet* CastBolt(const W& witch, const std::string& path, gk::Vector3 point,
                                                                bool turn = true) {
  using Bullet = typename decltype(SideOf(std::declval<W&>()))::Bullet;
  gk::Vector3 from = witch.trans->position();
  return hero_rules::ShootAs<Bullet>(path, from, (point - from).xy(), turn);
}

}  // namespace witch_rules
