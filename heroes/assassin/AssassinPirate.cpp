#include "battle/effects/EffectHitTargetHaveEvent.h"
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
constexpr float kSpecialRadius = 0.8f, kPlainRadius = 0.55f;

// An exploding effect at the target: `path` with SetAttributeExplode(damage, radius, hero).
void Explode(HeroesController& h, const std::string& path, float damage, float radius) {
  gk::GameObject* eff = assassin_rules::EffectAt(path, h.target.Get());
  if (eff == nullptr) return;
  if (auto* e = eff->GetComponent<EffectHitTargetHaveEvent>()) {
    e->SetAttributeExplode(damage, radius, &h);
  } else {
    gk::LogError("Pirate effect \"" + path + "\" has no exploding hit");
  }
}

}  // namespace

void AssassinPirate1::Init() { EventManager::TriggerEvent("SpawnWaterPirate", static_cast<gk::Component*>(this)); }

void AssassinPirate1::Attack() { SetAnim("attack", false); }

void AssassinPirate1::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundPrick);
  assassin_rules::EffectAt(effAttack, t);
  hero_rules::HitTarget(t, checkDamage(damage), this);
}

void AssassinPirate2::Init() {
  // The sea maps' stages fight from the grid like any other hero.
  if (GameManager::stage >= kOrdinaryFrom && GameManager::stage <= kOrdinaryTo) return;
  EventManager::TriggerEvent("SpawnWaterPirate", static_cast<gk::Component*>(this));
}

void AssassinPirate2::Update() {
  HeroesController::Update();
  if (GameManager::isStop || !GameManager::isStartGame) return;
  timeSpecial += gk::Time::deltaTime;
  if (levelSkill[2] <= 0) return;
  timePiranha += gk::Time::deltaTime;
  if (timePiranha > kPiranhaSeconds) {
    PiranhaEatMeat();
    timePiranha = 0;
  }
}

void AssassinPirate2::PiranhaEatMeat() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  assassin_rules::EffectAt(effAttackPiranha, t);
  hero_rules::HitTarget(t, checkDamage(statSkill[2] + damageConnect), this);
}

void AssassinPirate2::Attack() { SetAnim("attack", false); }

void AssassinPirate2::DealDamage() {
  if (!target) return;
  hero_rules::Play(&AudioController::SoundPrick);
  if (timeSpecial >= kSpecialSeconds) {
    // Only the bonus is scaled by skill 0, not the whole attack.
    Explode(*this, effAttackSpecial, checkDamage(damage + damageConnect * statSkill[0] / 100), kSpecialRadius);
    timeSpecial = 0;
  } else {
    Explode(*this, effAttack, checkDamage(AttackValue()), kPlainRadius);
  }
}
