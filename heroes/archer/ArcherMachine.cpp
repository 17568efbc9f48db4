#include "heroes/archer/ArcherMachine.h"

#include <cmath>

#include "heroes/rules/ArcherRules.h"

namespace {
float FanShare(const HeroesController& h) { return archer_rules::FanShare(h.AttackValue()); }
}  // namespace

void ArcherMachine1::DealDamage() { isOnTree ? Shoot5Bullet() : Shoot3Bullet(); }
void ArcherMachine1::Attack() { SetAnim("attack", false); }
void ArcherMachine1::Shoot3Bullet() { archer_rules::Fan(*this, Arrow(*this), 3, FanShare(*this)); }
void ArcherMachine1::Shoot5Bullet() { archer_rules::Fan(*this, Arrow(*this), 5, FanShare(*this)); }

void ArcherMachine2::Init() { GK_INVOKE(RecoverHp, kRecoverEvery); }

void ArcherMachine2::RecoverHp() {
  BuffNoEff(static_cast<int>(std::trunc(statSkill[0])));
  GK_INVOKE(RecoverHp, kRecoverEvery);
}

void ArcherMachine2::Fake() { CancelInvoke("RecoverHp"); }

void ArcherMachine2::Attack() { SetAnim("attack", false); }

void ArcherMachine2::DealDamage() { archer_rules::MachineEvent(*this, false); }

void ArcherMachine2::Shoot4Bullet() { archer_rules::Fan(*this, Arrow(*this), 4, FanShare(*this)); }
void ArcherMachine2::Shoot5Bullet() { archer_rules::Fan(*this, Arrow(*this), 5, FanShare(*this)); }
void ArcherMachine2::Shoot6Bullet() { archer_rules::Fan(*this, Arrow(*this), 6, FanShare(*this)); }

gk::Routine ArcherMachine2::ShowSkill() { return archer_rules::TargetVolley(*this, Arrow(*this)); }
