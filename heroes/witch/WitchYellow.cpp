#include "heroes/witch/WitchYellow.h"

#include "enemies/EnemiesController.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "heroes/rules/Streak.h"
#include "heroes/witch/WitchPaths.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kStreakLength = 2.4f;  // world length of the streak picture at scale 1

// The strike of both lightning witches: a hit with `value` through the hit roll, then the streak.
void Strike(HeroesController& witch, float value) {
  gk::GameObject* t = witch.target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundlightingYellow);
  hero_rules::HitTarget(t, witch.checkDamage(value), &witch);
  hero_rules::SpawnStreak(witch.effAttack, witch.trans->position(), t->transform().position(), kStreakLength);
}

}  // namespace

void WitchYellow1::Attack() { SetAnim("attack", false); }

void WitchYellow1::DealDamage() { Strike(*this, damage); }

void WitchYellow2::Attack() { SetAnim("attack", false); }

void WitchYellow2::DealDamage() {
  EnemiesController* enemy = TargetEnemy();
  Strike(*this, enemy != nullptr && enemy->checkPercentHp() < kWeakPercent ? damage + dmgAdd : damage);
}

void WitchYellow2::CheckStat() { dmgAdd = statSkill[0] + damage * statSkill[2] / 100; }

void WitchYellow2::Init() {
  if (levelSkill[0] > 0) timeCool = timeCool * statSkill[0] / 100;
  CooldownPower();
  GK_INVOKE_REPEATING(CooldownPower, kPowerEvery, kPowerEvery);
}

void WitchYellow2::CooldownPower() {
  if (countPower < maxPower) {
    countPower += timeCool;
    ShowPower(countPower / maxPower);
  } else {
    DeleteEffectPower();
    ShowPower(1);
  }
}

void WitchYellow2::FindTarget() {
  timeAtk = countPower >= kFastPower ? kFastInterval : crrTimeAtk;
  if (target) {
    timePower = 0;
    DeleteEffectPower();
    AttackTarget();
    checkTarget();
    return;
  }
  timePower += gk::Time::deltaTime;
  InstanceEffectPower();
  for (const auto& h : hit) {
    gk::Collider2D* c = h.Get();
    auto* enemy = c != nullptr ? c->gameObject()->GetComponent<EnemiesController>() : nullptr;
    if (enemy != nullptr && !enemy->isHide) {
      target = c->gameObject();
      break;
    }
  }
}

void WitchYellow2::AttackTarget() {
  if (crrTime < timeAtk) return;
  FlipHeroes();
  Attack();
  crrTime = 0;
  if (countPower >= 1) countPower -= 1;
  ShowPower(countPower / maxPower);
}

void WitchYellow2::InstanceEffectPower() {
  if (effPower || timePower <= kChargeAfter || countPower >= maxPower) return;
  effPower = gk::Instantiate(witch_paths::kChargePower, trans->position());
}

void WitchYellow2::DeleteEffectPower() {
  if (gk::GameObject* eff = effPower.Get()) gk::Destroy(eff);
  effPower.Reset();
}

void WitchYellow2::ShowPower(float fill) {
  if (gk::Image* gauge = clipPower.Get()) gauge->fillAmount = fill;
}

gk::Image* WitchYellow2::AddPowerGauge(gk::GameObject& unit, gk::Vector3 offset) {
  gk::BuildScope scope;
  gk::GameObject* root = gk::GameObject::Create("PowerGauge", &unit.transform());
  root->transform().localPosition = offset;
  auto* canvas = root->AddComponent<gk::Canvas>();
  canvas->renderMode = gk::RenderMode::WorldSpace;
  canvas->sortingOrder = 50;
  gk::EnsureRect(root)->SetSizeDelta({0.6f, 0.07f});
  auto* frame = root->AddComponent<gk::Image>();
  frame->color = gk::Color(0.1f, 0.1f, 0.1f, 0.85f);
  frame->raycastTarget = false;
  gk::GameObject* fillObject = gk::GameObject::Create("ClipPower", &root->transform());
  gk::EnsureRect(fillObject)->Stretch();
  auto* fill = fillObject->AddComponent<gk::Image>();
  fill->color = gk::Color(1.0f, 0.85f, 0.2f, 1);
  fill->type = gk::ImageType::Filled;
  fill->fillMethod = gk::FillMethod::Horizontal;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  return fill;
}
