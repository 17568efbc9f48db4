#include "heroes/archer/ArcherPlain.h"

#include <cmath>

#include "heroes/archer/ArcherPaths.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "platform/anim/Skeleton.h"
#include "state/GameManager.h"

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
  archer_rules::VolleyEvent(*this);
}

gk::Routine ArcherNormal2::ShowSkill() {
  // The volley keeps its direction and needs no target once started.
  const std::string& path = isOnFireAltar && !fireArrow.empty() ? fireArrow : effSkill;
  return archer_rules::Volley(*this, path, dir2, kVolleyPush,
                             [this] { return (damage * statSkill[1] / 100.0f + AttackValue()) / 3.0f; });
}

void ArcherPoison1::DealDamage() { archer_rules::PoisonArrow(*this, Arrow(*this), kPoison); }
void ArcherPoison1::DealDamage1() { archer_rules::Strike(*this, &AudioController::SoundAssassin); }
void ArcherPoison1::Attack() { SetAnim(archer_rules::RangeAnim(*this), false); }

int ArcherPoison2::Poison() const { return archer_rules::PoisonPerTick(statSkill[0], statSkill[1]); }
void ArcherPoison2::DealDamage() { archer_rules::PoisonArrow(*this, Arrow(*this), Poison()); }
void ArcherPoison2::DealDamage1() { archer_rules::Strike(*this, &AudioController::SoundAssassin); }
void ArcherPoison2::Attack() { SetAnim(archer_rules::RangeAnim(*this), false); }
