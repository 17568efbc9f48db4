// The hero's damage intake, knock-out and heal, and every status effect and buff. Timed ends are
// named delayed calls in scaled time on the unit; "restarted" cancels a pending end first.
#include <algorithm>
#include <cmath>

#include "battle/effects/FreezeCanBreak.h"
#include "state/events/EventKeys.h"
#include "battle/effects/FrezzeHeroes.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/widgets/BarHpController.h"
#include "heroes/HeroesPaths.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/Anim.h"
#include "heroes/rules/ArcPath.h"
#include "heroes/rules/FighterRules.h"
#include "heroes/rules/Sound.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TransformTweens.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

namespace {

// Lengths in seconds, except kDesAtkSpdAdd, which is an amount added to the attack interval.
constexpr float kMissTime = 10.0f;
constexpr float kMissAllTime = 8.0f;
constexpr float kDesAtkSpdTime = 20.0f;
constexpr float kDesAtkSpdAdd = 0.6f;
constexpr float kScaryTime = 10.0f;
constexpr float kArmorTime = 8.0f;
constexpr float kDamageBuffTime = 8.0f;
constexpr float kGiantTime = 10.0f;

using hero_rules::DestroyRef;

// Hits and heals both end here with the plain health value; a unit without a bar is skipped, so
// callers need no check of their own.
void ShowOnBar(BarHpController* bar, float hp) {
  if (bar == nullptr) return;
  bar->SetClipHp(hp);
  bar->ShowBar();
}

}  // namespace

// [SECTION] Damage intake

void HeroesController::get_hitEnemy(float _damage, bool isEffect, bool isDestroy) {
  // The shield drops the whole call: no health loss, no bar, no kHitTeammate event. Poison damage
  // comes through here as well, so it is blocked too.
  if (isShield) return;
  // Both reductions are percents and are added before use. The result is cut to a whole number, so
  // 12.9 costs 12 health and anything below 1 costs none. crrArmor is read rather than armor,
  // which is how BuffArmor takes effect.
  currentHealth -= std::trunc(hero_rules::DamageTaken(_damage, reduceDmg + reduceDmgConnect, crrArmor, isEffect));
  ShowOnBar(barHp.Get(), currentHealth);
  if (!isEffect) InstanceEffHit();
  EventManager::TriggerEvent(EventKeys::kHitTeammate, trans);
  if (currentHealth > 0) return;
  currentHealth = 0;
  if (isDestroy) {
    if (UIGamePlayController* ui = UIGamePlay.Get()) ui->CheckDestroyHero(this);
    // Removed all the same when no controller took it off its cell: never a unit left at 0 health.
    if (!gameObject()->IsDestroying()) gk::Destroy(gameObject());
  } else if (!isDeath) {
    // A unit already knocked out stays at 0 health and skips this, so DeathChild runs once per
    // knock-out however many hits follow.
    Death();
  }
}

void HeroesController::Death() {
  Tired();
  DeathChild();
}

void HeroesController::Tired() {
  isDeath = true;
  if (!isHaveAnimTired) SetAnim("tired", true);
}

// Clears the flag alone: health and animation stay as they are.
void HeroesController::EndTired() { isDeath = false; }

// [SECTION] Heal

void HeroesController::Buff(int _hpBuff) {
  InstanceEffHp();
  SetBarHp(_hpBuff);
}

void HeroesController::BuffNoEff(int _hpBuff) { SetBarHp(_hpBuff); }

void HeroesController::SetBarHp(int _hpBuff) {
  currentHealth += static_cast<float>(_hpBuff);
  // A knock-out is lifted only by reaching full health. With healthMax 100, a knocked-out unit
  // healed by 60 has 60 and stays down; another 60 gives 120, which is cut to 100 and revives it.
  // LiveChild runs on each heal that reaches the maximum, even when the unit was never down, so
  // overrides must accept that.
  if (currentHealth >= healthMax) {
    isDeath = false;
    currentHealth = healthMax;
    LiveChild();
  }
  ShowOnBar(barHp.Get(), currentHealth);
}

void HeroesController::InstanceEffHit() { hero_rules::HitFeedback(EffHit, trans->position()); }

void HeroesController::InstanceEffHp() {
  if (!EffHp.empty()) gk::Instantiate(EffHp, trans->position());
}

gk::GameObject* HeroesController::SetChild(const std::string& path) { return hero_rules::AttachChild(*trans, path); }

void HeroesController::SetColliderEnabled(bool on) {
  // A unit without a box collider is left as it is.
  if (auto* box = GetComponent<gk::BoxCollider2D>()) box->SetEnabled(on);
}

// [SECTION] Harmful effects

void HeroesController::FrezzeCanBreak() {
  isFrezze = true;
  SetColliderEnabled(false);
  gk::GameObject* ice = SetChild(heroes_paths::kFreezeCanBreak);
  FreezeCanBreak* block = ice != nullptr ? ice->GetComponent<FreezeCanBreak>() : nullptr;
  if (block == nullptr) {
    // Without its ice the hero would stay frozen for good.
    gk::LogError("Breakable ice template lacks its component: the freeze ends at once");
    EndFrezze();
    return;
  }
  // The ice receives the hero because no timed end is set here: the freeze lasts until EndFrezze
  // is called.
  block->SetParam(this);
}

void HeroesController::Frezze() {
  isFrezze = true;
  SetColliderEnabled(false);
  gk::GameObject* ice = SetChild(heroes_paths::kFreezeHeroes);
  FrezzeHeroes* block = ice != nullptr ? ice->GetComponent<FrezzeHeroes>() : nullptr;
  // Flag and collider were changed before the ice was made, so a failed template has to undo both
  // through EndFrezze.
  if (block == nullptr) {
    gk::LogError("Hit-ice template lacks its component: the freeze ends at once");
    EndFrezze();
    return;
  }
  block->SetUIGamePlay(UIGamePlay.Get(), this);
}

void HeroesController::EndFrezze() {
  isFrezze = false;
  SetColliderEnabled(true);
}

void HeroesController::Rope() {
  isRope = true;
  SetColliderEnabled(false);
}

void HeroesController::EndRope() {
  isRope = false;
  SetColliderEnabled(true);
}

void HeroesController::Shake() {
  isShake = true;
  SetColliderEnabled(false);
}

void HeroesController::EndShake() {
  isShake = false;
  SetColliderEnabled(true);
}

void HeroesController::Scary() {
  // Scare and Shake use the same flag: a shaken unit ignores the scare, and a second scare does
  // not lengthen the first.
  if (isShake) return;
  isShake = true;
  if (!effScary) effScary = SetChild(heroes_paths::kScary);
  SetColliderEnabled(false);
  hero_rules::ScheduleEnd(*this, "EndScary", kScaryTime, false, [this] { EndScary(); });
}

void HeroesController::EndScary() {
  isShake = false;
  DestroyRef(effScary);
  SetColliderEnabled(true);
}

void HeroesController::Stone() {
  // Stone shares isRope with Rope, so a roped or already petrified unit is left alone. Unlike
  // Rope, it keeps the collider on.
  if (isRope) return;
  isRope = true;
  if (skeletonHero != nullptr) {
    // Time scale 0 holds the skeleton in its current pose. The grey tint keeps the present alpha,
    // so a faded unit stays faded.
    skeletonHero->timeScale = 0;
    skeletonHero->skeleton().SetColor({0.5f, 0.5f, 0.5f, skeletonHero->skeleton().a});
  }
}

void HeroesController::EndStone() {
  isRope = false;
  if (skeletonHero != nullptr) {
    // Speed and tint return to fixed values, 1 and white, not to values saved when the stone
    // began.
    skeletonHero->timeScale = 1;
    skeletonHero->skeleton().SetColor({1, 1, 1, skeletonHero->skeleton().a});
  }
}

void HeroesController::HitMiss() {
  // A repeat while the effect is on is ignored, so the 10 seconds count from the first hit.
  if (isMiss) return;
  isMiss = true;
  DestroyRef(effMiss);
  effMiss = SetChild(heroes_paths::kMiss);
  hero_rules::ScheduleEnd(*this, "EndHitMiss", kMissTime, false, [this] { EndHitMiss(); });
}

void HeroesController::EndHitMiss() {
  isMiss = false;
  DestroyRef(effMiss);
}

void HeroesController::HitMissAll() {
  if (isMissAll) return;
  isMissAll = true;
  DestroyRef(effMissAll);
  effMissAll = SetChild(heroes_paths::kMissAll);
  hero_rules::ScheduleEnd(*this, "EndHitMissAll", kMissAllTime, false, [this] { EndHitMissAll(); });
}

void HeroesController::EndHitMissAll() {
  isMissAll = false;
  DestroyRef(effMissAll);
}

void HeroesController::HitDesAttackSpeed() {
  // The flag guards too, so a missing effect template never lets a second hit slow again.
  if (!effDesAtkSpd && !desAtkSpdActive_) {
    // A longer interval means slower attacks: 1.0 becomes 1.6. Another hit during the slow adds
    // nothing but still schedules the end below.
    timeAtk += kDesAtkSpdAdd;
    effDesAtkSpd = SetChild(heroes_paths::kMissAll);
    desAtkSpdActive_ = true;
  }
  hero_rules::ScheduleEnd(*this, "EndHitDesAttackSpeed", kDesAtkSpdTime, true, [this] { EndHitDesAttackSpeed(); });
}

void HeroesController::EndHitDesAttackSpeed() {
  // The base interval is the floor, because BuffAtkSpeed may have overwritten the slow meanwhile.
  // With a base of 1.0, a buff leaves 0.5; taking off 0.6 would give -0.1, so 1.0 is used.
  timeAtk = std::max(timeAtk - kDesAtkSpdAdd, crrTimeAtk);
  DestroyRef(effDesAtkSpd);
  desAtkSpdActive_ = false;
}

void HeroesController::ShowEffectPoison(int _dmgPoison) {
  if (!effPoison) effPoison = SetChild(heroes_paths::kPoison);
  // A new poison replaces the damage of the old one instead of adding to it, and the attached
  // effect is reused.
  dmgPoison = _dmgPoison;
  Poison();
}

void HeroesController::Poison() { hero_rules::RestartPoison(*this); }

void HeroesController::HitPoison() {
  // The damage goes in as an effect, so no hit effect is spawned, and with isDestroy false: poison
  // can knock a unit out but does not remove it.
  hero_rules::PoisonTick(*this, [this](float d) { get_hitEnemy(d, true, false); });
}

void HeroesController::RemoveTargetTaunt() { targetTaunt.Reset(); }

// [SECTION] Buffs

void HeroesController::BuffShield() { hero_rules::StartShield(*this); }
void HeroesController::EndBuffShield() { hero_rules::EndShield(*this); }
void HeroesController::BuffShieldRecoverHp(float _hpRecover) { hero_rules::StartShieldRecover(*this, _hpRecover); }
void HeroesController::EndBuffShieldRecover() { hero_rules::EndShieldRecover(*this); }
void HeroesController::BuffHpPerSecond(int _hpBuff) { hero_rules::StartHpPerSecond(*this, _hpBuff); }
void HeroesController::HpPerSecond() { hero_rules::HpPerSecondTick(*this); }

void HeroesController::BuffAtkSpeed(float _time) {
  // Taken from the base interval, so casting it again does not stack: a base of 1.0 gives 0.5 both
  // times.
  timeAtk = crrTimeAtk * 0.5f;
  hero_rules::ScheduleEnd(*this, "EndBuffAtkSpeed", _time, true, [this] { EndBuffAtkSpeed(); });
}

void HeroesController::EndBuffAtkSpeed() { timeAtk = crrTimeAtk; }

void HeroesController::BuffArmor(float _armorBuff) {
  // For armor the plain field is the base and crrArmor the live value. Starting from the base
  // makes a second buff replace the first: 20 with +10 is 30, and 30 again after a repeat.
  crrArmor = armor + _armorBuff;
  hero_rules::ScheduleEnd(*this, "EndArmor", kArmorTime, false, [this] { EndArmor(); });
}

void HeroesController::EndArmor() { crrArmor = armor; }

// Base and live value move together, so the change outlasts a running BuffArmor: 20 and 30 become
// 25 and 35 after +5, and EndArmor then leaves 25.
void HeroesController::IncreaseArmor(float _armorBuff) {
  armor += _armorBuff;
  crrArmor += _armorBuff;
}

void HeroesController::MinusArmor(float _armorBuff) {
  armor -= _armorBuff;
  crrArmor -= _armorBuff;
}

void HeroesController::BuffAttackPecent(float percent) {
  // Damage is the reverse of armor: crrDamage is the base and damage the live value. The bonus is
  // cut to a whole number, so 15 percent of 45 is 6.75, counted as 6, giving 51.
  damage = crrDamage + std::trunc(crrDamage * percent / 100.0f);
  hero_rules::ScheduleEnd(*this, "EndDamage", kDamageBuffTime, false, [this] { EndDamage(); });
}

void HeroesController::EndDamage() { damage = crrDamage; }

// The share is of the live damage, not the base, and no end is scheduled: 10 percent on 120 gives
// 132.
void HeroesController::IncreaseDamagePercent(float percent) { damage += damage * percent / 100.0f; }

void HeroesController::MinusDamagePercent(float percent) { damage -= damage * percent / 100.0f; }

void HeroesController::BuffGiant() {
  // Halves the interval now in force, unlike BuffAtkSpeed, so a slowed 1.6 becomes 0.8.
  timeAtk = timeAtk * 0.5f;
  // The target scale is absolute, so a repeated buff does not grow the unit beyond 1.2.
  gk::DOScale(*trans, 1.2f, 0.5f).SetEase(gk::Ease::Linear);
  if (skeletonHero != nullptr) skeletonHero->skeleton().SetColor({1, 0.5f, 0.5f, skeletonHero->skeleton().a});
  hero_rules::ScheduleEnd(*this, "EndBuffGiant", kGiantTime, true, [this] { EndBuffGiant(); });
}

void HeroesController::EndBuffGiant() {
  timeAtk = crrTimeAtk;
  if (skeletonHero != nullptr) skeletonHero->skeleton().SetColor({1, 1, 1, skeletonHero->skeleton().a});
  gk::DOScale(*trans, 1.0f, 0.5f).SetEase(gk::Ease::Linear);
}

void HeroesController::AddIntell(float _intellAdd) { hero_rules::RaiseFrom(intell, crrIntell, _intellAdd); }
void HeroesController::MinusIntell(float _intellMinus) { hero_rules::LowerTo(intell, crrIntell, _intellMinus); }
void HeroesController::AddStrength(float _str) { hero_rules::RaiseFrom(str, crrStr, _str); }
void HeroesController::MinusStrength(float _str) { hero_rules::LowerTo(str, crrStr, _str); }
// Agility has its own rule, which receives the whole unit instead of just the stat and its copy.
void HeroesController::AddAgile(float _agi) { hero_rules::AddAgile(*this, _agi); }
void HeroesController::MinusAgile(float _agi) { hero_rules::LowerTo(agi, crrAgi, _agi); }
