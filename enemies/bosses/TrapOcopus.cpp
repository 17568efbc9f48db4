/*
 * The trap strikes on a timer that AttackHero renews itself. That method only starts the "attack"
 * animation; an event inside the animation deals the damage through ActiveSkill, and its end
 * brings back "idle".
 */
#include "enemies/bosses/TrapOcopus.h"
#include "state/events/EventKeys.h"

#include <cmath>

#include "enemies/land/LandSupport.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Scene.h"
#include "state/events/EventManager.h"

void TrapOcopus::Start() {
  if (skeletonHand == nullptr) skeletonHand = GetComponent<gk::SkeletonAnimation>();
  if (skeletonHand != nullptr) {
    skeletonHand->state().AddCompleteListener([this](gk::TrackEntry& e) { AnimationComplete(e); }, this);
    skeletonHand->state().AddEventListener([this](gk::TrackEntry& e, const gk::AnimEvent& ev) { ActiveSkill(e, ev); },
                                           this);
  }
  // The first strike also waits the full 5 s, so a new trap does not hurt at once.
  GK_INVOKE(AttackHero, kEvery);
}

void TrapOcopus::SetDamage(float _damage) { damage = std::trunc(_damage); }

void TrapOcopus::AttackHero() {
  if (skeletonHand != nullptr) skeletonHand->state().SetAnimation(0, "attack", false);
  GK_INVOKE(AttackHero, kEvery);
}

void TrapOcopus::AnimationComplete(gk::TrackEntry& entry) {
  // The looping "idle" completes again and again; without this test each loop would restart it.
  if (entry.animationName() != "idle") skeletonHand->state().SetAnimation(0, "idle", true);
}

void TrapOcopus::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent&) {
  if (entry.animationName() != "attack") return;
  gk::Vector3 at = transform().position();
  // With the trap at y = 1, heroes are looked for around y = 0.65.
  at.y -= kBelow;
  for (gk::GameObject* go : land_kinds::ScanHeroes(at, kReach))
    if (auto* hero = go->GetComponent<HeroesController>()) hero->get_hitEnemy(damage, false, false);
}

void TrapOcopus::DestroyMySefl() {
  if (gameObject()->IsDestroying()) return;  // two repairers on one trap save the ship once
  EventManager::TriggerEvent(EventKeys::kSaveShip);
  gk::Destroy(gameObject());
}
