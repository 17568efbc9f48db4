#include "heroes/soldier/SoldierAxe.h"

#include "heroes/arena/ArenaTeams.h"
#include "heroes/rules/Soldiers.h"

void SoldierAxe1::DealDamage() {
  hero_rules::Play(&AudioController::SoundAxe);
  soldier_rules::AxeSwing(*this);
}
void SoldierAxe1::HitTeammate(const EventParam&) { soldier_rules::StartAnger(*this, 2.0f, kAngerSeconds); }
void SoldierAxe1::EndAngry() { soldier_rules::StopAnger(*this); }

// Without skill 0 (shadow copies have no skills) the interval stays as it is.
void SoldierAxe2::HitTeammate(const EventParam&) { soldier_rules::StartAngerTwo(*this); }
void SoldierAxe2::EndAngry() { soldier_rules::StopAngerTwo(*this); }

// Announced only when it starts: a hit during the anger changes nothing.
void SoldierAxeArena::HitTeammate(const EventParam&) {
  if (soldier_rules::StartAngerTwo(*this)) arena_teams::ShowSkill(*this);
}
void SoldierAxeArena::EndAngry() { soldier_rules::StopAngerTwo(*this); }
