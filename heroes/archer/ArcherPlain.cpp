#include "heroes/archer/ArcherPlain.h"

#include <cmath>

#include "heroes/archer/ArcherPaths.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "platform/anim/Skeleton.h"
#include "state/GameManager.h"

namespace {

// The poison arrow: the bow sound, then `poison` handed to the enemy the arrow hits.
void PoisonArrow(HeroesController& hero, const ArcherShot& shot, int poison) {
  if (!hero.target) return;
  hero_rules::Play(&AudioController::SoundBow);
  if (BulletHeroes* arrow = archer_rules::ShootAtTarget(hero, shot.Arrow(hero)))
    arrow->SetDamagePoison(hero.checkDamage(hero.AttackValue()), poison, &hero);
}

}  // namespace

void ArcherNormal1::DealDamage() { archer_rules::Arrow(*this, Arrow(*this)); }
void ArcherNormal1::DealDamage1() { archer_rules::Strike(*this, &AudioController::SoundBowAttack); }
void ArcherNormal1::Attack() { SetAnim(archer_rules::RangeAnim(*this), false); }

void ArcherNormal2::SetAwake() {
  HeroesController::SetAwake();
  if (effSkill.empty()) effSkill = archer_paths::kVolleyArrow;
}

void ArcherNormal2::CheckStat() { radius += statSkill[2] * static_cast<float>(GameManager::openRadius) / 100.0f; }

void ArcherNormal2::Attack() {
  // Not learned (0 %): never the volley.
  bool volley = statSkill[0] > 0 && randomAttack >= 100 - statSkill[0];
  SetAnim(volley ? "skill" : archer_rules::RangeAnim(*this), false);
}

void ArcherNormal2::DealDamage() {
  if (!target) return;
  archer_rules::Arrow(*this, Arrow(*this));
  randomAttack = hero_rules::Roll();
}

void ArcherNormal2::DealDamage1() {
  archer_rules::Strike(*this, &AudioController::SoundBowAttack);
  randomAttack = 0;
}

void ArcherNormal2::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  if (entry.animationName() != "skill") {
    HeroesController::ActiveSkill(entry, e);
    return;
  }
  randomAttack = 0;
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  dir2 = t->transform().position().xy() - trans->position().xy();
  angle2 = hero_rules::Aim(dir2);
  StartCoroutine(ShowSkill());
}

gk::Routine ArcherNormal2::ShowSkill() {
  // The volley keeps its direction and needs no target once started.
  gk::Vector2 dir = dir2;
  co_await gk::WaitForSeconds{kVolleyGap};
  for (int i = 0; i < kVolley; ++i) {
    hero_rules::Play(&AudioController::SoundBow);
    const std::string& path = isOnFireAltar && !fireArrow.empty() ? fireArrow : effSkill;
    if (BulletHeroes* arrow = hero_rules::Shoot(path, trans->position(), dir, true, kVolleyPush))
      arrow->SetDamage(checkDamage((damage * statSkill[1] / 100.0f + AttackValue()) / 3.0f), this);
    if (i < kVolley - 1) co_await gk::WaitForSeconds{kVolleyGap};
  }
}

void ArcherPoison1::DealDamage() { PoisonArrow(*this, *this, kPoison); }
void ArcherPoison1::DealDamage1() { archer_rules::Strike(*this, &AudioController::SoundAssassin); }
void ArcherPoison1::Attack() { SetAnim(archer_rules::RangeAnim(*this), false); }

int ArcherPoison2::Poison() const { return static_cast<int>(std::trunc(statSkill[0] + kPoison + statSkill[1])); }
void ArcherPoison2::DealDamage() { PoisonArrow(*this, *this, Poison()); }
void ArcherPoison2::DealDamage1() { archer_rules::Strike(*this, &AudioController::SoundAssassin); }
void ArcherPoison2::Attack() { SetAnim(archer_rules::RangeAnim(*this), false); }
