/*
 * Deals the lightning witches' damage and builds the bar that shows stored power. Both tiers
 * strike through witch_rules::Strike, tier 2 choosing the amount first, and its target search runs
 * inside PowerFindTarget, which takes the search as a callback.
 */
#include "heroes/witch/WitchYellow.h"

#include "enemies/EnemiesController.h"
#include "heroes/witch/WitchRules.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

void WitchYellow1::DealDamage() { witch_rules::Strike(*this, damage); }

void WitchYellow2::DealDamage() {
  EnemiesController* enemy = TargetEnemy();
  // The limit is strict: with damage 40 and dmgAdd 10, an enemy at 24 percent takes 50 and one at
  // 25 percent takes 40. Without an enemy the plain damage is passed on.
  witch_rules::Strike(*this, enemy != nullptr && enemy->checkPercentHp() < kWeakPercent ? damage + dmgAdd : damage);
}

void WitchYellow2::FindTarget() {
  witch_rules::PowerFindTarget(*this, nullptr, [this] {
    if (gk::GameObject* first = hero_rules::FirstVisibleEnemy(hit)) target = first;
  });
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
  // The bar starts empty; the fill is returned so that the caller can raise fillAmount as power
  // grows.
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  return fill;
}
