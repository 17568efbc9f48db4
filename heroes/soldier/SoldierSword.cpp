#include "heroes/soldier/SoldierSword.h"

#include "battle/effects/EffectHitTargetController.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "heroes/soldier/SoldierRules.h"

namespace {
const char* SwordAnim(int countAtk) { return countAtk % 3 != 0 ? "attack" : "attack1"; }
}  // namespace

void SoldierSword1::Attack() { SetAnim(SwordAnim(countAtk), false); }

void SoldierSword1::DealDamage() {
  ++countAtk;
  soldier_rules::Swing(*this, &AudioController::SoundSword, AttackValue());
}

void SoldierSword1::DealDamage1() {
  countAtk = 1;
  soldier_rules::Swing(*this, &AudioController::SoundSword, 2 * AttackValue());
}

void SoldierSword2::Attack() { SetAnim(SwordAnim(countAtk), false); }

void SoldierSword2::DealDamage() {
  hero_rules::Play(&AudioController::SoundSword);
  // A skill that is not learned (0 %) never speeds the swings, even on a roll of exactly 100.
  if (countAtk == 1 && statSkill[1] > 0 && hero_rules::ChanceFromTop(statSkill[1])) timeAtk = kQuickInterval;
  ++countAtk;
  if (target) hero_rules::HitTarget(target.Get(), AttackValue(), this);
}

void SoldierSword2::DealDamage1() {
  hero_rules::Play(&AudioController::SoundSwordSkill);
  countAtk = 1;
  if (gk::GameObject* t = target.Get()) {
    if (gk::GameObject* go = hero_rules::SpawnAimed(effAttack, t->transform().position(), {}, false)) {
      if (auto* blow = go->GetComponent<EffectHitTargetController>())
        blow->SetAttributeExplode(checkDamage(2 * AttackValue() + statSkill[0]), kComboRadius, statSkill[2], this);
    }
  }
  timeAtk = crrTimeAtk;
}
