#pragma once
// The witches' rules, written once over either form W (the stage hero or the arena fighter; both
// carry the members each section names under the same names); what the forms do differently comes
// from SideOf(W) (WitchCast.h). Each kind's two classes call these and keep only their own steps.
//
//   witch_rules::CastFireBolt(*this, kBurnChance, statSkill[0], 0);   fire: bolt, 1 in 5 with the mark
//   witch_rules::CountToPillar(*this);                                 fire: the pillar timer
#include <algorithm>
#include <string>
#include <utility>

#include "heroes/rules/Chance.h"
#include "state/events/EventKeys.h"
#include "heroes/rules/FighterRules.h"
#include "heroes/rules/AreaHit.h"
#include "heroes/rules/Sound.h"
#include "heroes/rules/Spawn.h"
#include "heroes/rules/Streak.h"
#include "heroes/witch/WitchCast.h"
#include "heroes/witch/WitchPaths.h"
#include "heroes/witch/WitchState.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Graphic.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

namespace witch_rules {

// [SECTION] Fire (W: target, effAttack, damage, checkDamage, levelSkill, statSkill, timeFirePillar,
// firePillar, FirePillar())

inline constexpr float kPillarEvery = 10;  // seconds, strictly more
inline constexpr float kPillarRadius = 1.2f;

// A fireball at the target; the roll comes first, and below `chance` the ball carries the burn mark.
template <class W>
void CastFireBolt(W& w, float chance, float burnDamage, float burnValue) {
  auto* t = w.target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundFireBall);
  float r = hero_rules::Roll();
  auto* bolt = CastBolt(w, w.effAttack, t->transform().position());
  if (bolt == nullptr) return;
  bolt->SetDamage(w.checkDamage(w.damage), SideOf(w).Shooter());
  if (r < chance) bolt->SetFireBurn(burnDamage, burnValue, SideOf(w).Shooter());
}

// With skill 2 learnt the count runs every frame, whatever held the witch's own step.
template <class W>
void CountToPillar(W& w) {
  if (w.levelSkill[1] <= 0) return;
  w.timeFirePillar += gk::Time::deltaTime;
  if (w.timeFirePillar > kPillarEvery) w.FirePillar();
}

// Without a target nothing happens and the count runs on: the pillar comes with the first target.
template <class W>
void CastPillar(W& w) {
  auto* t = w.target.Get();
  if (t == nullptr) return;
  if (auto* pillar = hero_rules::SpawnWith<FirePillar>(w.firePillar, t->transform().position(), "FirePillar"))
    SideOf(w).Arm(*pillar, w.statSkill[1], kPillarRadius);
  w.timeFirePillar = 0;
  SideOf(w).Announce();
}

// [SECTION] Ice (W: target, countAtk, random, effAttack, effAttack2, effSkill, intell, damage,
// checkDamage, levelSkill, statSkill)

inline constexpr int kIceBurstEvery = 8;
inline constexpr float kIceBurstRadius = 1.1f;
inline constexpr float kFreezeChance = 10;  // percent of the bolts, with skill 2

template <class W>
void IceInit(W& w) {
  if (w.levelSkill[1] > 0) w.random = kFreezeChance;
}

// The count starts at 1, so the 7th cast is the first area skill, then every 8th; the others are
// bolts, the alternative one on a roll of at least 100 - random (while random is 0, only a roll of
// exactly 100).
template <class W>
void IceCast(W& w) {
  auto* t = w.target.Get();
  if (t == nullptr) return;
  ++w.countAtk;
  gk::Vector3 at = t->transform().position();
  if (w.countAtk % kIceBurstEvery == 0) {
    hero_rules::Play(&AudioController::SoundIceBall);
    if (auto* burst = hero_rules::SpawnWith<EffectHitTargetHaveEvent>(w.effSkill, at, "EffectHitTargetHaveEvent"))
      SideOf(w).Arm(*burst, w.statSkill[0] + w.intell, kIceBurstRadius);
    SideOf(w).Announce();
    return;
  }
  if (hero_rules::ChanceFromTop(w.random)) {
    if (auto* bolt = CastBolt(w, w.effAttack2, at))
      bolt->SetDamageIceObsess(w.checkDamage(w.damage), w.statSkill[1] + w.intell, SideOf(w).Shooter());
  } else if (auto* bolt = CastBolt(w, w.effAttack, at)) {
    bolt->SetDamageIce(w.checkDamage(w.damage), w.statSkill[2], SideOf(w).Shooter());
  }
}

// [SECTION] Purple (W: target, effAttack, damage, checkDamage, trans, radius, levelSkill, statSkill,
// isClone, crrTimeUpgradeFree, ResetCooldown(const EventParam&), MinusAddIntell(int))

inline constexpr float kSideBolt = 0.2f;  // the two extra bolts aim this far off the target
inline constexpr int kAuraWeapon = 2;

template <class W>
void CastArcaneBolt(W& w, gk::Vector3 point) {
  if (auto* bolt = CastBolt(w, w.effAttack, point)) bolt->SetDamage(w.checkDamage(w.damage), SideOf(w).Shooter());
}

// The roll is drawn even when there is nobody to cast at; above 100 - stat2 two more bolts aim 0.2
// below-left and above-right of the target.
template <class W>
void PurpleCast(W& w) {
  float r = hero_rules::Roll();
  auto* t = w.target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundArcane);
  gk::Vector3 at = t->transform().position();
  CastArcaneBolt(w, at);
  if (r <= 100 - w.statSkill[2]) return;
  for (int i = 0; i < 2; ++i) {
    float o = -kSideBolt + 2 * kSideBolt * static_cast<float>(i);
    CastArcaneBolt(w, at + gk::Vector3{o, o, 0});
  }
}

// The free-upgrade charger, in the witch's frame step before the base's: every stat0 seconds of a
// running battle the next build or upgrade costs nothing (one pending at a time). A witch without
// skill 1 grants nothing: its interval would be 0, a grant every frame.
template <class W>
void ChargeFreeUpgrade(W& w) {
  if (w.isClone || GameManager::isFreeUpgrade || !GameManager::isStartGame || w.levelSkill[0] <= 0) return;
  w.crrTimeUpgradeFree += gk::Time::deltaTime;
  if (w.crrTimeUpgradeFree < w.statSkill[0]) return;
  w.crrTimeUpgradeFree = 0;
  GameManager::isFreeUpgrade = true;
  EventManager::TriggerEvent(EventKeys::kChangeCoin);
}

// The "ResetCooldown" listener lives while the witch is enabled (registered on the witch itself, so
// that the bus never calls a witch that is gone).
template <class W>
void ListenResetCooldown(W& w, bool on) {
  if (on == w.listening) return;
  void (W::*reset)(const EventParam&) = &W::ResetCooldown;
  if (on) {
    EventManager::RegisterListener<W>("ResetCooldown", &w, reset);
  } else {
    EventManager::RemoveListener<W>("ResetCooldown", &w, reset);
  }
  w.listening = on;
}

// The intelligence aura (skill 2) on the fighters of weapon kind 2 found around the witch on
// `layer`: type 1 takes it back, anything else gives it (their own value + stat1).
template <class Fighter, class W>
void IntellAura(W& w, int type, const char* layer) {
  if (w.levelSkill[1] <= 0) return;
  for (Fighter* h : hero_rules::QueryComponents<Fighter>(w.trans->position().xy(), w.radius, gk::LayerMask::GetMask(layer))) {
    if (h->typeWeapon != kAuraWeapon) continue;
    if (type == 1) {
      h->MinusIntell(w.statSkill[1]);
    } else {
      h->AddIntell(w.statSkill[1]);
    }
  }
}

// The removal hook: the pending grant goes and the aura is taken back.
template <class W>
void WithdrawPurple(W& w) {
  GameManager::isFreeUpgrade = false;
  w.MinusAddIntell(1);
}

// [SECTION] Shadow (W: trans, posChild, listPosChild, listChild, target, bombSkeleton, crrTimeBomb,
// statSkill, AttackBomb())

inline constexpr float kBombEvery = 25;  // seconds
inline constexpr float kPriestShare = 3.0f / 5.0f;
inline constexpr float kFighterShare = 1.0f / 3.0f;

template <class W>
int CheckPosChild(const W& w, int idPos) {
  if (idPos < 0 || static_cast<size_t>(idPos) >= w.listPosChild.size()) return 0;
  const gk::Vector3& place = w.listPosChild[static_cast<size_t>(idPos)];
  for (size_t i = 0; i < w.posChild.size(); ++i)
    if (w.posChild[i] == place) return static_cast<int>(i);
  return 0;
}

// A summon leaves the list (with any already gone) and gives its offset back.
template <class W, class Summon>
void KillList(W& w, const Summon* summon, int idPos) {
  std::erase_if(w.listChild, [summon](const auto& c) { return c.Get() == summon || !c; });
  if (idPos >= 0 && static_cast<size_t>(idPos) < w.posChild.size()) w.listPosChild.push_back(w.posChild[static_cast<size_t>(idPos)]);
}

template <class W>
void RemoveSummons(W& w) {
  for (const auto& c : w.listChild)
    if (auto* summon = c.Get()) gk::Destroy(summon->gameObject());
  w.listChild.clear();
}

// The summon's template and its share of the witch's stats: the priest on a roll of at least
// 100 - stat0, else the plain summon.
template <class W>
const std::string& PickSummon(const W& w, float& share) {
  const bool priest = hero_rules::ChanceFromTop(w.statSkill[0]);
  share = priest ? kPriestShare : kFighterShare;
  return priest ? w.childPriest : w.child;
}

// Creates the summon `path` on the free offset idPos, hands it to setUp, lists it and takes the
// offset. The summon component is Summon.
template <class Summon, class W, class SetUp>
void Raise(W& w, const std::string& path, int idPos, SetUp&& setUp) {
  gk::Vector3 at = w.trans->position() + w.listPosChild[static_cast<size_t>(idPos)];
  auto* summon = hero_rules::SpawnWith<Summon>(path, at, "summon");
  if (summon == nullptr) return;
  setUp(*summon);
  w.listChild.emplace_back(summon);
  w.listPosChild.erase(w.listPosChild.begin() + idPos);
}

// The bomb count; when due, a bomb at the target, or without one `findTarget` looks for the next.
template <class W, class Find>
void CountToBomb(W& w, Find&& findTarget) {
  w.crrTimeBomb += gk::Time::deltaTime;
  if (w.crrTimeBomb < kBombEvery) return;
  if (w.target) {
    w.AttackBomb();
    w.crrTimeBomb = 0;
    return;
  }
  findTarget();
}

// The skeleton bomb flies from the witch to where the target stands now (mirrored when thrown to
// the left) and bursts there with stat2.
template <class W>
void ThrowBomb(W& w) {
  auto* t = w.target.Get();
  if (t == nullptr) return;
  using Bullet = typename decltype(SideOf(w))::Bullet;
  auto* bomb = hero_rules::SpawnWith<Bullet>(w.bombSkeleton, w.trans->position(), "shot component");
  if (bomb == nullptr) return;
  if (w.trans->position().x > t->transform().position().x) bomb->transform().localScale = {-1, 1, 1};
  bomb->MoveBulletSkeleton(w.statSkill[2], t->transform().position(), SideOf(w).Shooter());
  SideOf(w).Announce();
}

// [SECTION] Yellow (W: countPower, maxPower, timeCool, timePower, effPower, clipPower, dmgAdd,
// timeAtk, crrTimeAtk, crrTime, target, trans, effAttack, damage, levelSkill, statSkill,
// FlipHeroes(), Attack(), AttackTarget(), checkTarget(), CooldownPower())

inline constexpr float kFastInterval = 0.4f;  // seconds, from kFastPower stored
inline constexpr float kFastPower = 3;
inline constexpr float kChargeAfter = 3;   // seconds without a target, strictly more
inline constexpr float kPowerEvery = 1;    // seconds between power gains
inline constexpr float kStreakLength = 2.4f;  // world length of the streak picture at scale 1

template <class W>
void ShowPower(W& w, float fill) {
  if (gk::Image* gauge = w.clipPower.Get()) gauge->fillAmount = fill;
}

template <class W>
void PowerStat(W& w) {
  w.dmgAdd = w.statSkill[0] + w.damage * w.statSkill[2] / 100;
}

// With skill 1 the gain is 0.25 x stat0 / 100 a second; a gain at once, then every second.
template <class W>
void PowerInit(W& w) {
  if (w.levelSkill[0] > 0) w.timeCool = w.timeCool * w.statSkill[0] / 100;
  w.CooldownPower();
  w.InvokeRepeating("CooldownPower", kPowerEvery, kPowerEvery, [&w] { w.CooldownPower(); });
}

template <class W>
void DeleteEffectPower(W& w) {
  if (gk::GameObject* eff = w.effPower.Get()) gk::Destroy(eff);
  w.effPower.Reset();
}

// Power grows below the store's top (so it can end a little above it); a full store drops the
// charge effect.
template <class W>
void GainPower(W& w) {
  if (w.countPower < w.maxPower) {
    w.countPower += w.timeCool;
    ShowPower(w, w.countPower / w.maxPower);
  } else {
    DeleteEffectPower(w);
    ShowPower(w, 1);
  }
}

// The charge effect after more than 3 s without a target while the store is not full (under
// `parent` when given).
template <class W>
void InstanceEffectPower(W& w, gk::Transform* parent) {
  if (w.effPower || w.timePower <= kChargeAfter || w.countPower >= w.maxPower) return;
  w.effPower = gk::Instantiate(witch_paths::kChargePower, w.trans->position(), 0.0f, parent);
}

// The interval is 0.4 s from 3 power on. With a target: attack when due, then keep the target only
// while it is in reach; without one the charge effect may come and `findTarget` looks.
template <class W, class Find>
void PowerFindTarget(W& w, gk::Transform* effectParent, Find&& findTarget) {
  w.timeAtk = w.countPower >= kFastPower ? kFastInterval : w.crrTimeAtk;
  if (w.target) {
    w.timePower = 0;
    DeleteEffectPower(w);
    w.AttackTarget();
    w.checkTarget();
    return;
  }
  w.timePower += gk::Time::deltaTime;
  InstanceEffectPower(w, effectParent);
  findTarget();
}

// An attack when due spends 1 power when there is at least 1 (also when the clip still plays and
// the call starts nothing).
template <class W>
void PowerAttack(W& w) {
  const bool due = w.crrTime >= w.timeAtk;
  hero_rules::AttackWhenDue(w);
  if (!due) return;
  if (w.countPower >= 1) w.countPower -= 1;
  ShowPower(w, w.countPower / w.maxPower);
}

// The lightning: an ordinary hit of `value` at once, then the streak laid to the target.
template <class W>
void Strike(W& w, float value) {
  auto* t = w.target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundlightingYellow);
  SideOf(w).Hit(t, w.checkDamage(value));
  hero_rules::SpawnStreak(w.effAttack, w.trans->position(), t->transform().position(), kStreakLength);
}

}  // namespace witch_rules
