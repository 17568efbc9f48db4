#include "heroes/archer/ArcherGun.h"

#include <cmath>

#include "heroes/rules/Chance.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"

namespace {

// The flash stands half a unit before the barrel on the side the gunner faces.
void MuzzleFlash(HeroesController& hero) {
  gk::GameObject* flash = gk::Instantiate(hero.effAttack, &hero.transform());
  if (flash == nullptr) return;
  flash->transform().localPosition = {hero.isRight ? 0.5f : -0.5f, 0, 0};
  if (!hero.isRight) flash->transform().localScale = {-1, 1, 1};
}

// The gun sound, the flash and the streak: the count restarts on a new enemy, else grows to `cap`.
void Shot(HeroesController& hero, int& countGun, gk::Ref<gk::GameObject>& targetGun, int cap) {
  hero_rules::Play(&AudioController::SoundGun);
  MuzzleFlash(hero);
  if (hero.target.Get() != targetGun.Get()) {
    countGun = 0;
    targetGun = hero.target.Get();
  } else if (countGun < cap) {
    ++countGun;
  }
}

// g plus its streak bonus in whole tenths, truncated.
float WithStreak(int g, int countGun) { return static_cast<float>(g + g * countGun / 10); }

}  // namespace

void ArcherGun1::DealDamage() {
  if (!target) return;
  Shot(*this, countGun, targetGun, kMaxStreak);
  int base = static_cast<int>(std::trunc(AttackValue()));
  hero_rules::HitTarget(target.Get(), checkDamage(WithStreak(base, countGun)), this);
}

void ArcherGun1::Attack() { SetAnim("attack", false); }

void ArcherGun2::Attack() { SetAnim(isSkill ? "skill" : "attack", false); }

void ArcherGun2::ShowAttack() {
  Shot(*this, countGun, targetGun, kMaxStreak);
  int base = static_cast<int>(std::trunc(AttackValue() + statSkill[0]));
  int g = static_cast<int>(std::trunc(base + base * statSkill[2] / 100.0f));
  if (target) hero_rules::HitTarget(target.Get(), checkDamage(WithStreak(g, countGun)), this);
}

void ArcherGun2::DealDamage() {
  if (!target) return;
  ShowAttack();
  randomAttack = hero_rules::Roll();
  if (statSkill[1] > 0 && randomAttack >= 100 - statSkill[1]) {
    timeAtk = 0;
    isSkill = true;
  }
}

void ArcherGun2::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  if (entry.animationName() == "attack") {
    HeroesController::ActiveSkill(entry, e);
    return;
  }
  SkillA();
}

void ArcherGun2::SkillA() {
  if (target) ShowAttack();
  isSkill = false;
  timeAtk = crrTimeAtk;
}
