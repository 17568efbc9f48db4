#include "heroes/archer/ArcherMachine.h"

#include <cmath>

#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "platform/core/Random.h"

namespace {
float FanShare(const HeroesController& h) { return h.AttackValue() * 2.0f / 3.0f; }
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

void ArcherMachine2::DealDamage() {
  if (countAttack % kBurstEvery == 0) {
    StartCoroutine(ShowSkill());
    countAttack = 1;
    return;
  }
  bool big = statSkill[1] > 0 && hero_rules::ChanceFromTop(statSkill[1]);
  if (isOnTree) {
    big ? Shoot6Bullet() : Shoot5Bullet();
  } else {
    big ? Shoot5Bullet() : Shoot4Bullet();
  }
  if (levelSkill[2] > 0) ++countAttack;
}

void ArcherMachine2::Shoot4Bullet() { archer_rules::Fan(*this, Arrow(*this), 4, FanShare(*this)); }
void ArcherMachine2::Shoot5Bullet() { archer_rules::Fan(*this, Arrow(*this), 5, FanShare(*this)); }
void ArcherMachine2::Shoot6Bullet() { archer_rules::Fan(*this, Arrow(*this), 6, FanShare(*this)); }

gk::Routine ArcherMachine2::ShowSkill() {
  if (!target) co_return;
  co_await gk::WaitForSeconds{kBurstGap};
  for (int i = 0; i < kBurst; ++i) {
    gk::GameObject* t = target.Get();
    if (t == nullptr) co_return;  // the target has gone: the burst ends here
    hero_rules::Play(&AudioController::SoundBow);
    gk::Vector3 from = trans->position() + gk::Vector3{gk::Random::Range(-0.2f, 0.2f), gk::Random::Range(-0.1f, 0.2f), 0};
    if (BulletHeroes* arrow = hero_rules::Shoot(Arrow(*this), from, (t->transform().position() - from).xy()))
      arrow->SetDamage(checkDamage(AttackValue() / 3.0f), this);
    if (i < kBurst - 1) co_await gk::WaitForSeconds{kBurstGap};
  }
}
