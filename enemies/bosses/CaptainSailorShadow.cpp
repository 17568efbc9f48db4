/*
 * Reports a shadow's exit to its captain once, whichever way it leaves, and makes the true one
 * pause when weakened.
 */
#include "enemies/bosses/CaptainSailorShadow.h"

#include "enemies/bosses/CaptainSailor.h"

void CaptainSailorShadow::get_hit(float _damage, bool isEffect, HeroesController* heroCon) {
  if (isRemoved) return;
  // Health is read before this hit lands: a hit from 60 to 45 percent does not tire it, the next
  // one does.
  if (!realizeTruth && isTruth && checkPercentHp() < kTellBelow) {
    stopMove = true;
    realizeTruth = true;
    SetAnim("tired", true);
    GK_INVOKE(EndTired, kTiredTime);
  }
  EnemiesController::get_hit(_damage, isEffect, heroCon);
}

void CaptainSailorShadow::EndTired() {
  stopMove = false;
  if (!isRemoved) Run();
}

void CaptainSailorShadow::AnimationComplete(gk::TrackEntry& entry) {
  if (entry.animationName() == "tired") return;
  EnemiesController::AnimationComplete(entry);
}

void CaptainSailorShadow::Leave(bool killed) {
  // Death, DeathDestroy and the trigger handler may overlap for one exit; the first to arrive
  // decides whether it counts as a kill.
  if (counted_) return;
  counted_ = true;
  CaptainSailor* captain = captainSailor.Get();
  if (captain == nullptr) return;
  if (killed && isTruth) captain->BossTruthDie();
  captain->BossDie();
}

void CaptainSailorShadow::Death(bool) {
  if (isRemoved) return;
  Leave(true);
  EnemiesController::Death(false);
}

void CaptainSailorShadow::DeathDestroy(bool) {
  if (isRemoved) return;
  Leave(false);
  EnemiesController::DeathDestroy(false);
}

void CaptainSailorShadow::OnTriggerEnter2D(gk::Collider2D* other) {
  const bool before = isRemoved;
  EnemiesController::OnTriggerEnter2D(other);
  // A removal inside the base handler shows only as a change of isRemoved, and it counts as an
  // exit without a kill.
  if (!before && isRemoved) Leave(false);
}
