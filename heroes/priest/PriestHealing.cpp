/*
 * Heals the target on each attack, and for tier 2 adds a repeating shield and a damage
 * amplification on enemies in the circle. Each Update queries the circle afresh, marks the enemies
 * found and compares them with listEnemies, the record of those already affected. CheckDestroy
 * releases that record when the priest goes.
 */
#include "heroes/priest/PriestHealing.h"
#include "state/events/EventKeys.h"

#include "enemies/EnemiesController.h"
#include "heroes/priest/PriestRules.h"
#include "heroes/rules/Sound.h"
#include "heroes/rules/Circle.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

namespace {

// The roll only decides whether the heal misses; it is made with or without a target.
void HealTarget(HeroesController& priest) {
  if (priest_rules::HealTarget(priest, priest.TargetHero())) priest.NoteAct(HeroesController::Act::Heal);
}

void OutTakeDamage(EnemiesController& e) { e.OutTakeDamage(); }

}  // namespace

void HealingPriest::DealDamage() { HealTarget(*this); }

// Damage 20 with 30 % becomes 26. It changes the field itself, so a second call would compound.
void PriestHealing2::CheckStat() { damage += damage * statSkill[0] / 100; }

void PriestHealing2::Init() {
  if (isShadowCreate) return;
  EventManager::TriggerEvent(EventKeys::kInfuseGodWater);
  if (levelSkill[1] > 0) GK_INVOKE(SpawnShield, statSkill[1]);
}

void PriestHealing2::SpawnShield() {
  priest_rules::GiveWeakest(*this, [](const HeroesController& o) { return o.isShield; }, [](HeroesController& h) { h.BuffShield(); });
  // The delay is read from the skill again each round, so a changed value takes effect from the
  // next shield on.
  GK_INVOKE(SpawnShield, statSkill[1]);
}

void PriestHealing2::Update() {
  HeroesController::Update();
  // The amplification follows the circle even while the priest is knocked out or frozen.
  if (isShadowCreate || GameManager::isStop || levelSkill[2] <= 0) return;
  hit3 = hero_rules::CircleHits(trans->position().xy(), radius, "Enemy");
  FindTargetReduceDamage();
}

void PriestHealing2::FindTargetReduceDamage() {
  // Written on every update, so an enemy that has just entered is amplified before the list is
  // brought up to date.
  for (EnemiesController* e : priest_rules::EnemiesOf(hit3)) e->takeDamage = statSkill[2];
  checkTargetReduce();
}

void PriestHealing2::checkTargetReduce() { priest_rules::FollowCircle(listEnemies, priest_rules::EnemiesOf(hit3), &OutTakeDamage); }

// Without this release, enemies still in the circle would keep the amplification after the priest
// is gone. Shadow copies never mark any, as their Update returns early.
void PriestHealing2::CheckDestroy() {
  if (isShadowCreate) return;
  priest_rules::ReleaseAll(listEnemies, &OutTakeDamage);
}

void PriestHealingArena::Init() {
  if (levelSkill[1] > 0) GK_INVOKE(SpawnShield, statSkill[1]);
}

void PriestHealingArena::CheckStat() { damage += damage * statSkill[0] / 100; }

// The arena form passes its own target to the shared heal and records no act.
void PriestHealingArena::DealDamage() { priest_rules::HealTarget(*this, target.Get()); }

void PriestHealingArena::SpawnShield() {
  priest_rules::GiveWeakest(*this, [](const HeroesArena& o) { return o.isShield; }, [](HeroesArena& h) { h.BuffShield(); });
  GK_INVOKE(SpawnShield, statSkill[1]);
}
