/*
 * Announces the pirate by an event at Init and strikes blows at its target. The first tier hits
 * the target alone; the second leaves its blow, its piranha bite and their clocks to the shared
 * rules in assassin_rules, and its Update advances those clocks while the game runs.
 */
#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "state/events/EventKeys.h"
#include "heroes/assassin/Assassin.h"
#include "heroes/assassin/AssassinRules.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

namespace {

// Stages on which the tier-2 pirate takes no pirate spots.
constexpr int kOrdinaryFrom = 48, kOrdinaryTo = 71;

}  // namespace

void AssassinPirate1::Init() { EventManager::TriggerEvent(EventKeys::kSpawnWaterPirate, static_cast<gk::Component*>(this)); }

void AssassinPirate1::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundPrick);
  // The effect is placed before the hit, while the target surely still exists.
  assassin_rules::EffectAt(effAttack, t);
  hero_rules::HitTarget(t, checkDamage(damage), this);
}

void AssassinPirate2::Init() {
  // The sea maps' stages fight from the grid like any other hero.
  if (GameManager::stage >= kOrdinaryFrom && GameManager::stage <= kOrdinaryTo) return;
  EventManager::TriggerEvent(EventKeys::kSpawnWaterPirate, static_cast<gk::Component*>(this));
}

void AssassinPirate2::Update() {
  HeroesController::Update();
  // The base Update returns early on a stopped game without telling its caller, so the clocks need
  // their own test.
  if (GameManager::isStop || !GameManager::isStartGame) return;
  assassin_rules::PirateClock(*this);
}

void AssassinPirate2::PiranhaEatMeat() { assassin_rules::PiranhaBite(*this); }

void AssassinPirate2::DealDamage() { assassin_rules::PirateBlow(*this); }
