// The fighter's damage intake, death, heals, statuses, buffs and stat changes. Timed steps are
// named delayed calls in scaled time on the fighter; "restart" cancels the pending call first.
#include <algorithm>
#include <cmath>

#include "battle/widgets/BarHpController.h"
#include "state/events/EventKeys.h"
#include "heroes/HeroesPaths.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/rules/FighterRules.h"
#include "platform/core/Scene.h"
#include "state/events/EventManager.h"

// [SECTION] Damage intake and death

void HeroesArena::get_hit(float _damage, bool isEffect) {
  if (isShield) return;  // a shield stops everything, with no event
  const bool skipArmor = isEffect || isIgnoreArmor;
  if (skipArmor) isIgnoreArmor = false;  // an effect hit uses the one-shot mark up too
  currentHealth -= std::trunc(hero_rules::DamageTaken(_damage, reduceDmg, crrArmor, skipArmor));
  ShowHealth();
  hero_rules::HitFeedback(EffHit, trans->position());
  EventManager::TriggerEvent(EventKeys::kHitTeammate, trans);
  if (currentHealth > 0) return;
  currentHealth = 0;
  if (!isDeath) Die();
}

void HeroesArena::Die() {
  isDeath = true;
  gk::Destroy(gameObject());  // at the end of the frame: listeners still find it
  RemoveClone();
  EventManager::TriggerEvent(EventKeys::kHeroDeath, static_cast<gk::Component*>(this), teamID);
}

void HeroesArena::HitPercent(float dmg, float percentHp) {
  get_hit(std::min(currentHealth * percentHp / 100.0f + dmg, kHitPercentCap * dmg), false);
}

void HeroesArena::ShowHealth() {
  if (BarHpController* bar = barHp.Get()) {
    bar->SetClipHp(currentHealth);
    bar->ShowBar();
  }
}

// [SECTION] Heals

void HeroesArena::Buff(int _hpBuff) {
  if (!EffHp.empty()) gk::Instantiate(EffHp, trans->position());
  BuffNoEff(_hpBuff);
}

void HeroesArena::BuffNoEff(int _hpBuff) {
  currentHealth = hero_rules::Healed(currentHealth, healthMax, static_cast<float>(_hpBuff));
  ShowHealth();
}

// [SECTION] Burns and poison

// A burn series: `count` ticks of `dmg` (effect hits), the first `first` s later (a new series
// restarts it), then 1 s apart; its own flame goes 1 s after the last tick, so a burn of the other
// kind running beside it keeps its effect.
struct HeroesArena::BurnTrack {
  int HeroesArena::*count;
  float HeroesArena::*dmg;
  gk::Ref<gk::GameObject> HeroesArena::*eff;
  const char* tick;
  const char* end;
  float first;
};

const HeroesArena::BurnTrack HeroesArena::kBurn{&HeroesArena::countBurn, &HeroesArena::dmgBurn, &HeroesArena::effFire,
                                                "Burn", "EndBurn", kBurnFirst};
const HeroesArena::BurnTrack HeroesArena::kBurn2{&HeroesArena::countBurn2, &HeroesArena::dmgBurn2, &HeroesArena::effFire2,
                                                 "Burn2", "EndBurn2", kBurn2First};

void HeroesArena::StartBurn(const BurnTrack& b, float dmg) {
  this->*b.dmg = dmg;
  this->*b.count = 0;
  if (!(this->*b.eff)) this->*b.eff = SetChild(heroes_paths::kFireBurn);
  CancelInvoke(b.end);
  CancelInvoke(b.tick);
  Invoke(b.tick, b.first, [this, &b] { BurnTick(b); });
}

void HeroesArena::BurnTick(const BurnTrack& b) {
  get_hit(this->*b.dmg, true);
  if (++(this->*b.count) < kBurnTicks) {
    Invoke(b.tick, 1.0f, [this, &b] { BurnTick(b); });
    return;
  }
  Invoke(b.end, 1.0f, [this, &b] { hero_rules::DestroyRef(this->*b.eff); });
}

void HeroesArena::ShowEffectFire() { StartBurn(kBurn, kBurnDamage); }
void HeroesArena::Burn() { BurnTick(kBurn); }
void HeroesArena::BurnFire(float _dmgBurn) { StartBurn(kBurn2, _dmgBurn); }
void HeroesArena::Burn2() { BurnTick(kBurn2); }

void HeroesArena::ShowEffectPoison(int _dmgPoison) {
  if (!effPoison) effPoison = SetChild(heroes_paths::kPoison);
  dmgPoison = std::max(dmgPoison, _dmgPoison);  // the poison value only grows
  hero_rules::RestartPoison(*this);
}

void HeroesArena::HitPoison() {
  hero_rules::PoisonTick(*this, [this](float d) { get_hit(d, true); });
}

// [SECTION] Holds

void HeroesArena::ShowEffectFreeze(float time) {
  isFreeze = true;
  dSpeed = 0;
  if (!effFreeze) effFreeze = SetChild(heroes_paths::kFreeze);
  hero_rules::ScheduleEnd(*this, "EndFreeze", time, true, [this] { EndFreeze(); });
}

void HeroesArena::EndFreeze() {
  dSpeed = 1;
  isFreeze = false;
  hero_rules::DestroyRef(effFreeze);
}

void HeroesArena::Stun(float time) {
  if (isStun) return;
  dSpeed = 0;
  isStun = true;
  hero_rules::DestroyRef(effStunning);
  effStunning = SetChild(heroes_paths::kStunning);
  Invoke("EndStun", time, [this] { EndStun(); });
}

void HeroesArena::StopBlackHole(float time, float _damage) {
  damageHole = _damage;
  isStun = true;
  dSpeed = 0;
  // The hold replaces a running stun: its effect goes now, and its earlier end cannot cut the hold short.
  hero_rules::DestroyRef(effStunning);
  effStunning = SetChild(heroes_paths::kBlackHoleMagic);
  hero_rules::ScheduleEnd(*this, "EndStun", time, true, [this] { EndStun(); });
  Invoke("HitHole", time, [this] { get_hit(damageHole, false); });
}

void HeroesArena::EndStun() {
  dSpeed = 1;
  isStun = false;
  hero_rules::DestroyRef(effStunning);
}

void HeroesArena::Comatose() {
  isComatose = true;
  if (!effComatose) effComatose = SetChild(heroes_paths::kComatose);
  Invoke("EndComatose", kComatoseTime, [this] { EndComatose(); });
}

void HeroesArena::EndComatose() {
  isComatose = false;
  hero_rules::DestroyRef(effComatose);
}

void HeroesArena::ExplodeHealth(float time) {
  Invoke("ExplodeHealth", time, [this] { get_hit(healthMax * 2.0f / 5.0f, false); });
}

// [SECTION] Buffs

void HeroesArena::BuffShield() { hero_rules::StartShield(*this); }
void HeroesArena::EndBuffShield() { hero_rules::EndShield(*this); }
void HeroesArena::BuffShieldRecoverHp(float _hpRecover) { hero_rules::StartShieldRecover(*this, _hpRecover); }
void HeroesArena::EndBuffShieldRecover() { hero_rules::EndShieldRecover(*this); }
void HeroesArena::BuffHpPerSecond(int _hpBuff) { hero_rules::StartHpPerSecond(*this, _hpBuff); }
void HeroesArena::HpPerSecond() { hero_rules::HpPerSecondTick(*this); }

// [SECTION] Stat changes

void HeroesArena::IncreaseArmor(float _armorBuff) {
  armor += _armorBuff;
  crrArmor += _armorBuff;
}

void HeroesArena::IncreaseDamagePercent(float percent) { damage += damage * percent / 100.0f; }
void HeroesArena::AddStrength(float _str) { hero_rules::RaiseFrom(str, crrStr, _str); }
void HeroesArena::MinusStrength(float _str) { hero_rules::LowerTo(str, crrStr, _str); }
void HeroesArena::AddIntell(float intellAdd) { hero_rules::RaiseFrom(intell, crrIntell, intellAdd); }
void HeroesArena::MinusIntell(float intellMinus) { hero_rules::LowerTo(intell, crrIntell, intellMinus); }
void HeroesArena::AddAgile(float _agi) { hero_rules::AddAgile(*this, _agi); }
void HeroesArena::MinusAgile(float _agi) { hero_rules::LowerTo(agi, crrAgi, _agi); }
