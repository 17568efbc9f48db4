/*
 * Turns skeleton events into area hits on one side of the striker. SetDamage, or SetDamageArena
 * for a team fight, supplies damage and side; Start subscribes to the skeleton, and ActiveSkill
 * then sends its "attack" events to the stage or the arena hit. isArena picks that branch, so the
 * setter has to run before the first event.
 */
#include "battle/effects/ChildFirstTrigger.h"

#include "enemies/EnemiesController.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/rules/AreaHit.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"

void ChildFirstTrigger::SetDamage(float _damage, bool _isRight) {
  isRight = _isRight;
  damage = _damage;
  if (skeletonChild == nullptr) skeletonChild = GetComponent<gk::SkeletonAnimation>();
  // The sign of scaleX mirrors the drawing, so it faces the side that the hits test.
  if (skeletonChild != nullptr) skeletonChild->skeleton().scaleX = isRight ? 1.0f : -1.0f;
}

void ChildFirstTrigger::SetDamageArena(float _damage, bool _isRight, int _teamID) {
  SetDamage(_damage, _isRight);
  isArena = true;
  teamID = _teamID;
}

void ChildFirstTrigger::Start() {
  if (skeletonChild == nullptr) skeletonChild = GetComponent<gk::SkeletonAnimation>();
  if (skeletonChild == nullptr) return;
  skeletonChild->state().AddEventListener([this](gk::TrackEntry& t, const gk::AnimEvent& e) { ActiveSkill(t, e); }, this);
  skeletonChild->state().AddCompleteListener([this](gk::TrackEntry& t) { AnimationComplete(t); }, this);
}

void ChildFirstTrigger::ActiveSkill(gk::TrackEntry&, const gk::AnimEvent& e) {
  // Each matching event hits anew: a clip with two of them damages an opponent in reach twice.
  if (e.name != "attack") return;
  if (isArena) {
    DealDamageArena();
  } else {
    DealDamage();
  }
}

void ChildFirstTrigger::AnimationComplete(gk::TrackEntry&) { gk::Destroy(gameObject()); }

namespace {
// Equality counts on both sides, so an opponent at the same x is hit whichever way the striker
// faces. Facing right from x 2, opponents at 2 and 2.5 are hit and one at 1.9 is not.
bool OnFacingSide(bool right, float ownX, float otherX) { return right ? otherX >= ownX : otherX <= ownX; }
}  // namespace

void ChildFirstTrigger::DealDamage() {
  gk::Vector3 here = transform().position();
  hero_rules::ForEachEnemyWithin(here.xy(), kReach, [&](EnemiesController* e) {
    if (OnFacingSide(isRight, here.x, e->transform().position().x)) e->get_hit(damage, false, nullptr);
  });
}

void ChildFirstTrigger::DealDamageArena() {
  gk::Vector3 here = transform().position();
  arena_teams::ForEachOpponentWithin(teamID, here.xy(), kReachArena, [&](HeroesArena* f) {
    if (OnFacingSide(isRight, here.x, f->transform().position().x)) f->get_hit(damage, false);
  });
}
