#include "heroes/archer/ArcherArena.h"

#include <cmath>

#include "heroes/allies/AlliesArena.h"
#include "heroes/archer/ArcherPaths.h"
#include "heroes/rules/ArcherRules.h"
#include "heroes/rules/Spawn.h"
#include "platform/anim/Skeleton.h"
#include "state/events/EventManager.h"

namespace {

// Heard by the wolf priest: the fighter's object and its team.
void RaiseShowSkill(HeroesArena& f) { EventManager::TriggerEvent("ShowSkillArena", f.gameObject(), f.teamID); }

}  // namespace

// [SECTION] Normal archer

void ArcherNormalArena::SetAwake() {
  HeroesArena::SetAwake();
  if (effSkill.empty()) effSkill = archer_paths::kArenaVolleyArrow;
}

void ArcherNormalArena::CheckStat() { radius += statSkill[2] / 100.0f; }

void ArcherNormalArena::Attack() { SetAnim(randomAttack < 100 - statSkill[0] ? archer_rules::RangeAnim(*this) : "skill", false); }

void ArcherNormalArena::DealDamage() {
  if (!target) return;
  archer_rules::Arrow(*this, effAttack);
  randomAttack = hero_rules::Roll();
}

void ArcherNormalArena::DealDamage1() {
  archer_rules::Strike(*this, &AudioController::SoundBowAttack);
  randomAttack = 0;
}

void ArcherNormalArena::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  // Any event of "skill", whatever its name, starts one volley.
  if (entry.animationName() != "skill") {
    HeroesArena::ActiveSkill(entry, e);
    return;
  }
  archer_rules::VolleyEvent(*this);
}

gk::Routine ArcherNormalArena::ShowSkill() {
  RaiseShowSkill(*this);
  return archer_rules::Volley(*this, effSkill, dir2, kVolleyPush,
                             [this] { return (damage * statSkill[1] / 100.0f + damage + damageConnect) / 3.0f; });
}

// [SECTION] Gun archer

void ArcherGunArena::Attack() { SetAnim(isSkill ? "skill" : "attack", false); }

void ArcherGunArena::ShowAttack() {
  archer_rules::GunFire(*this, kMaxStack);
  hero_rules::HitOwnTarget(
      *this, checkDamage(static_cast<float>(archer_rules::GunDamage(damage + damageConnect, statSkill[0], statSkill[2], countGun))));
}

void ArcherGunArena::DealDamage() {
  if (!target) return;
  ShowAttack();
  archer_rules::GunBurstDraw(*this, true);
}

void ArcherGunArena::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  // Every event of a clip other than "attack" is one shot of the burst.
  if (entry.animationName() == "attack") {
    HeroesArena::ActiveSkill(entry, e);
    return;
  }
  SkillA();
}

void ArcherGunArena::SkillA() { archer_rules::GunBurstShot(*this); }

// [SECTION] Hunter archer

void ArcherHunterArena::SetAwake() {
  HeroesArena::SetAwake();
  if (bear.empty()) bear = archer_paths::kArenaBear;
  if (!allChild.empty()) return;
  const char* paths[] = {archer_paths::kArenaStrongCompanion, archer_paths::kArenaCompanion};
  for (size_t i = 0; i < 2; ++i)
    if (auto c = archer_rules::MakeCompanion<HeroesArena>(*trans, paths[i], archer_rules::CompanionSpot(i))) allChild.push_back(c);
}

void ArcherHunterArena::Init() {
  for (size_t i = 0; i < allChild.size(); ++i) {
    HeroesArena* c = allChild[i].Get();
    if (c == nullptr) continue;
    c->SetData(healthMax, i == 0 ? damage : statSkill[0], armor, radius, teamID, 0, 0);
    c->_UIArena = _UIArena;  // a companion that walks out comes back on its side's slot 7 too
    if (i != 0) continue;
    if (auto* strong = dynamic_cast<SupportHunter1Arena*>(c))
      strong->SetChance(statSkill[1]);
    else
      gk::LogWarning("Arena hunter companion 0 is no strong-arrow companion; it takes no bonus");
  }
  if (levelSkill[2] >= 1) InstanceBear();
}

void ArcherHunterArena::InstanceBear() {
  if (auto* b = hero_rules::SpawnWith<SupportHunter3Arena>(bear, trans->position(), "SupportHunter3Arena", trans))
    b->SetData(statSkill[2], teamID);
}

void ArcherHunterArena::DestroyAllChild() { archer_rules::RemoveCompanions(allChild); }

void ArcherHunterArena::DealDamage() { archer_rules::Arrow(*this, effAttack); }
void ArcherHunterArena::DealDamage1() { archer_rules::Strike(*this, &AudioController::SoundBowAttack); }
void ArcherHunterArena::Attack() { SetAnim(archer_rules::RangeAnim(*this), false); }

// [SECTION] Machine archer

void ArcherMachineArena::Init() { GK_INVOKE_REPEATING(RecoverHp, kRecoverEvery, kRecoverEvery); }

void ArcherMachineArena::RecoverHp() { BuffNoEff(static_cast<int>(std::trunc(statSkill[0]))); }

void ArcherMachineArena::Fake() { CancelInvoke("RecoverHp"); }

void ArcherMachineArena::Attack() { SetAnim("attack", false); }

void ArcherMachineArena::DealDamage() { archer_rules::MachineEvent(*this, true); }

void ArcherMachineArena::Shoot4Bullet() { archer_rules::Fan(*this, effAttack, 4, archer_rules::FanShare(damage + damageConnect)); }
void ArcherMachineArena::Shoot5Bullet() { archer_rules::Fan(*this, effAttack, 5, archer_rules::FanShare(damage + damageConnect)); }
void ArcherMachineArena::Shoot6Bullet() { archer_rules::Fan(*this, effAttack, 6, archer_rules::FanShare(damage + damageConnect)); }

gk::Routine ArcherMachineArena::ShowSkill() {
  RaiseShowSkill(*this);
  return archer_rules::TargetVolley(*this, effAttack);
}

// [SECTION] Poison archer

void ArcherPoisonArena::DealDamage() {
  archer_rules::PoisonArrow(*this, effAttack, archer_rules::PoisonPerTick(statSkill[0], statSkill[1]));
}
void ArcherPoisonArena::DealDamage1() { archer_rules::Strike(*this, &AudioController::SoundAssassin); }
void ArcherPoisonArena::Attack() { SetAnim(archer_rules::RangeAnim(*this), false); }
