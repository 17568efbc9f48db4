/*
 * Connects three axe soldiers to the shared axe rules. A kHitTeammate event reaches HitTeammate,
 * which starts the anger, and the EndAngry that StartAnger schedules takes it back. Two flags run
 * side by side: isAngry lasts for the whole anger, isAngrying only for the roar, during which
 * AxeAttack starts no swing. The classes differ in how strong the anger is, in the swing sound and
 * in whether the anger is announced.
 */
#include "heroes/soldier/SoldierAxe.h"
#include "state/events/EventKeys.h"

#include "heroes/arena/ArenaTeams.h"
#include "heroes/rules/Soldiers.h"
#include "state/events/EventManager.h"

// The base is set up first. The flame is made only when none is held, so another SetAwake does not
// add a second overlay.
void SoldierAxe1::SetAwake() {
  HeroesController::SetAwake();
  if (!skeletonFlame) skeletonFlame = soldier_rules::MakeFlame(transform());
}
// OnDisable must name the same key, object and method as this registration, or the listener would
// outlast the active phase.
void SoldierAxe1::OnEnable() { EventManager::RegisterListener(EventKeys::kHitTeammate, this, &SoldierAxe1::HitTeammate); }
void SoldierAxe1::OnDisable() { EventManager::RemoveListener(EventKeys::kHitTeammate, this, &SoldierAxe1::HitTeammate); }
// Ends only the roar set by StartAnger, so swings resume at the shortened interval; isAngry stays
// set until EndAngry.
void SoldierAxe1::EndAnimation() { isAngrying = false; }
void SoldierAxe1::DealDamage() { AttackTarget9(); }
void SoldierAxe1::DealDamage1() { AttackTarget9(); }
void SoldierAxe1::Idle() { soldier_rules::AxeIdle(*this); }
void SoldierAxe1::Attack() { soldier_rules::AxeAttack(*this); }
// The factor 2 divides timeAtk: an interval of 1.2 s becomes 0.6 s until StopAnger copies
// crrTimeAtk back.
void SoldierAxe1::HitTeammate(const EventParam&) { soldier_rules::StartAnger(*this, 2.0f, kAngerSeconds); }
void SoldierAxe1::EndAngry() { soldier_rules::StopAnger(*this); }
// AxeSwing raises countAtk even without a target, so the next Attack changes clip: count 0 plays
// "attack", count 1 "attack1".
void SoldierAxe1::AttackTarget9() {
  hero_rules::Play(&AudioController::SoundAxe);
  soldier_rules::AxeSwing(*this);
}

void SoldierAxe2::SetAwake() {
  HeroesController::SetAwake();
  if (!skeletonFlame) skeletonFlame = soldier_rules::MakeFlame(transform());
}
void SoldierAxe2::OnEnable() { EventManager::RegisterListener(EventKeys::kHitTeammate, this, &SoldierAxe2::HitTeammate); }
void SoldierAxe2::OnDisable() { EventManager::RemoveListener(EventKeys::kHitTeammate, this, &SoldierAxe2::HitTeammate); }
void SoldierAxe2::EndAnimation() { isAngrying = false; }
void SoldierAxe2::DealDamage() { AttackTarget9(); }
void SoldierAxe2::DealDamage1() { AttackTarget9(); }
void SoldierAxe2::Idle() { soldier_rules::AxeIdle(*this); }
void SoldierAxe2::Attack() { soldier_rules::AxeAttack(*this); }
// Without skill 0 (shadow copies have no skills) the interval stays as it is.
void SoldierAxe2::HitTeammate(const EventParam&) { soldier_rules::StartAngerTwo(*this); }
// Puts back the reach as well as the interval, so growth does not pile up over several angers.
// With crrRadius 1.5 and skill 2 at 20, the radius is 1.8 while angry and 1.5 afterwards.
void SoldierAxe2::EndAngry() { soldier_rules::StopAngerTwo(*this); }
void SoldierAxe2::AttackTarget9() { soldier_rules::AxeSwing(*this); }

void SoldierAxeArena::Attack() { soldier_rules::AxeAttack(*this); }
void SoldierAxeArena::DealDamage() { soldier_rules::AxeSwing(*this); }
void SoldierAxeArena::Idle() { soldier_rules::AxeIdle(*this); }

void SoldierAxeArena::SetAwake() {
  HeroesArena::SetAwake();
  if (!skeletonFlame) skeletonFlame = soldier_rules::MakeFlame(transform());
}
void SoldierAxeArena::OnEnable() { EventManager::RegisterListener(EventKeys::kHitTeammate, this, &SoldierAxeArena::HitTeammate); }
void SoldierAxeArena::OnDisable() { EventManager::RemoveListener(EventKeys::kHitTeammate, this, &SoldierAxeArena::HitTeammate); }
// Announced only when it starts: a hit during the anger changes nothing.
void SoldierAxeArena::HitTeammate(const EventParam&) {
  if (soldier_rules::StartAngerTwo(*this)) arena_teams::ShowSkill(*this);
}
void SoldierAxeArena::EndAngry() { soldier_rules::StopAngerTwo(*this); }
