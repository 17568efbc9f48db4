#include "heroes/archer/ArcherGun.h"

#include "heroes/rules/ArcherRules.h"
#include "platform/anim/Skeleton.h"

void ArcherGun1::DealDamage() {
  if (!target) return;
  archer_rules::GunFire(*this, kMaxStreak);
  hero_rules::HitTarget(target.Get(), checkDamage(static_cast<float>(archer_rules::GunDamage(AttackValue(), 0, 0, countGun))),
                        this);
}

void ArcherGun1::Attack() { SetAnim("attack", false); }

void ArcherGun2::Attack() { SetAnim(isSkill ? "skill" : "attack", false); }

void ArcherGun2::ShowAttack() {
  archer_rules::GunFire(*this, kMaxStreak);
  float dealt = static_cast<float>(archer_rules::GunDamage(AttackValue(), statSkill[0], statSkill[2], countGun));
  if (target) hero_rules::HitTarget(target.Get(), checkDamage(dealt), this);
}

void ArcherGun2::DealDamage() {
  if (!target) return;
  ShowAttack();
  archer_rules::GunBurstDraw(*this, false);
}

void ArcherGun2::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  if (entry.animationName() == "attack") {
    HeroesController::ActiveSkill(entry, e);
    return;
  }
  SkillA();
}

void ArcherGun2::SkillA() { archer_rules::GunBurstShot(*this); }
