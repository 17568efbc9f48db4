/*
 * Runs the seers' cycle: a stage seer queries its circle each active frame, reveals the ghosts in
 * it, follows them in listEnemies and heals when its timer is full. Tier 2 and the arena form add
 * an aura at Init and a shield step that reschedules itself. CheckDestroy undoes what a stage seer
 * left on others: revealed ghosts, aura values and marks.
 */
#include "heroes/priest/PriestSeen.h"

#include "enemies/EnemiesController.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/priest/PriestPaths.h"
#include "heroes/priest/PriestRules.h"
#include "heroes/rules/Anim.h"
#include "heroes/rules/Circle.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"

namespace {

void OutSeen(EnemiesController& e) { e.OutSeen(); }

}  // namespace

// [SECTION] Both seers

void SeerPriest::Update() {
  if (GameManager::isStop) return;
  if (checksArrow_ && isHaveArrow) CheckArrow();
  // These states stop the timer and the query as well, so listEnemies stays unchanged until the
  // seer acts again. The arrow check above still runs.
  if (isDeath || isFrezze || isRope || isShake) return;
  crrTime += gk::Time::deltaTime;
  hit = hero_rules::CircleHits(trans->position().xy(), radius, "Enemy");
  FindTarget();
}

void SeerPriest::FindTarget() {
  for (EnemiesController* e : priest_rules::EnemiesOf(hit))
    if (e->isInvi) e->ShowGhost();
  checkTargetSeen();
  AttackTarget();
}

// The flag is read again after ShowGhost. An enemy still in the circle but no longer isInvi is
// missing from `ghosts`, so it is released just like one that walked out.
void SeerPriest::checkTargetSeen() {
  std::vector<EnemiesController*> ghosts;
  for (EnemiesController* e : priest_rules::EnemiesOf(hit))
    if (e->isInvi) ghosts.push_back(e);
  priest_rules::FollowCircle(listEnemies, ghosts, &OutSeen);
}

void SeerPriest::AttackTarget() {
  if (crrTime < timeAtk) return;
  Attack();
  // Time beyond timeAtk is dropped, and the timer restarts even when the attack healed nobody.
  crrTime = 0;
}

void SeerPriest::Attack() {
  if (priest_rules::HealAllHurt(*this) > 0) NoteAct(Act::Heal);
}

void SeerPriest::CheckDestroy() { priest_rules::ReleaseAll(listEnemies, &OutSeen); }

// [SECTION] Tier 2

void PriestSeen2::Init() {
  if (levelSkill[0] > 0)
    priest_rules::GiveAura(*this, priest_rules::HeroesInReach(*this), [this](HeroesController& h) { SpawnEffect(h.transform()); });
  if (levelSkill[1] > 0) GK_INVOKE(SpawnShield, statSkill[1]);
}

void PriestSeen2::SpawnEffect(gk::Transform& hero) {
  // Only marks that were really created are kept, since CheckDestroy later removes exactly these.
  if (gk::GameObject* mark = hero_rules::AttachChild(hero, priest_paths::kDoubleSword)) marks_.emplace_back(mark);
}

void PriestSeen2::SpawnShield() {
  const float hp = statSkill[1];
  priest_rules::GiveWeakest(*this, [](const HeroesController& o) { return o.isShieldRecover; },
                            [hp](HeroesController& h) { h.BuffShieldRecoverHp(hp); });
  // Each run books the next one, so the chain goes on even when no hero could take a shield.
  GK_INVOKE(SpawnShield, statSkill[1]);
}

void PriestSeen2::CheckDestroy() {
  // This override replaces the base step, so it has to call it or the revealed ghosts would never
  // be released.
  SeerPriest::CheckDestroy();
  for (HeroesController* h : priest_rules::HeroesInReach(*this)) {
    if (levelSkill[2] > 0) h->MinusArmor(statSkill[2]);
    h->MinusDamagePercent(statSkill[0]);
  }
  // The marks go with the aura, so no hero shows one it no longer has.
  for (const auto& m : marks_)
    if (gk::GameObject* mark = m.Get()) gk::Destroy(mark);
  marks_.clear();
}

// [SECTION] Arena

void PriestSeenArena::Init() {
  if (levelSkill[0] > 0)
    priest_rules::GiveAura(*this, SideWithinReach(), [](HeroesArena& h) { hero_rules::AttachChild(h.transform(), priest_paths::kDoubleSword); });
  if (levelSkill[1] > 0) GK_INVOKE(SpawnShield, statSkill[1]);
}

std::vector<HeroesArena*> PriestSeenArena::SideWithinReach() const {
  std::vector<HeroesArena*> out;
  // The comparison is strict: with radius 3, an ally at exactly 3 is left out. The seer itself is
  // at distance 0.
  for (const auto& ref : arena_teams::List(teamID))
    if (HeroesArena* f = ref.Get(); f != nullptr && gk::Vector2::Distance(f->transform().position().xy(), trans->position().xy()) < radius)
      out.push_back(f);
  return out;
}

void PriestSeenArena::AttackTarget() {
  if (crrTime < timeAtk) return;
  Attack();
  crrTime = 0;
}

void PriestSeenArena::Attack() { priest_rules::HealAllHurt(*this); }

void PriestSeenArena::SpawnShield() {
  const float hp = statSkill[1];
  priest_rules::GiveWeakest(*this, [](const HeroesArena& o) { return o.isShieldRecover; }, [hp](HeroesArena& h) { h.BuffShieldRecoverHp(hp); });
  GK_INVOKE(SpawnShield, statSkill[1]);
}
