/*
 * Builds a small canvas under a unit and animates its fill toward the health it is given. AddTo
 * assembles the parts, and Awake then attaches the camera and hides the bar. SetHpMax sets the
 * divisor and SetClipHp starts the tween, whose steps go through SetHealth to the fill. Visibility
 * is separate: a health change alone does not show the bar, so callers also need ShowBar.
 */
#include "battle/widgets/BarHpController.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/PackageArt.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

gk::Ref<gk::Camera> BarHpController::MainCamera;

BarHpController* BarHpController::AddTo(gk::GameObject& unit, gk::Vector3 offset, float width) {
  offset.y = std::max(offset.y, AbovePicture(unit));
  // Awake hides barHP and gives the canvas its camera, so it must not run before the fields below
  // are assigned.
  gk::BuildScope scope;  // the bar wakes with its parts set
  gk::GameObject* root = gk::GameObject::Create("BarHp", &unit.transform());
  root->transform().localPosition = offset;
  auto* canvas = root->AddComponent<gk::Canvas>();
  canvas->renderMode = gk::RenderMode::WorldSpace;
  canvas->sortingOrder = 50;
  gk::EnsureRect(root)->SetSizeDelta({width, 0.12f});
  gk::GameObject* bar = gk::GameObject::Create("Bar", &root->transform());
  gk::EnsureRect(bar)->Stretch();
  auto* frame = bar->AddComponent<gk::Image>();
  frame->color = gk::Color(0.1f, 0.1f, 0.1f, 0.85f);
  frame->raycastTarget = false;
  gk::GameObject* fillObject = gk::GameObject::Create("ClipHP", &bar->transform());
  gk::EnsureRect(fillObject)->Stretch();
  auto* fill = fillObject->AddComponent<gk::Image>();
  fill->color = gk::Color(0.25f, 0.85f, 0.3f, 1);
  fill->type = gk::ImageType::Filled;
  fill->fillMethod = gk::FillMethod::Horizontal;
  fill->raycastTarget = false;
  auto* hp = root->AddComponent<BarHpController>();
  hp->barHP = bar;
  hp->clipHP = fill;
  hp->canvas = canvas;
  hp->clipRed = gk::Resources::LoadSprite("UIGamePlay/bar_red");
  return hp;
}

// A picture drawn 120 pixels high at 100 pixels per unit gives 0.6 + 0.04 = 0.64, so AddTo raises
// an offset of 0.5 to 0.64 and leaves 0.8 alone. The -1e9 result makes its max keep the offset.
float BarHpController::AbovePicture(const gk::GameObject& unit) {
  const auto* sr = unit.GetComponent<gk::SpriteRenderer>();
  if (sr == nullptr || sr->sprite == nullptr || !(sr->sprite->pixelsPerUnit > 0)) return -1e9f;
  const int drawn = gk::PackageArt::DrawnHeight(*sr->sprite);
  if (drawn <= 0) return -1e9f;
  // The picture is centred on the unit: its top lies half its drawn height above the unit's point.
  return static_cast<float>(drawn) / 2.0f / sr->sprite->pixelsPerUnit + kGapAbovePicture;
}

void BarHpController::Awake() {
  if (!MainCamera) MainCamera = gk::Camera::main();
  if (!canvas) canvas = GetComponentInChildren<gk::Canvas>(true);
  if (gk::Canvas* c = canvas.Get()) c->worldCamera = MainCamera;
  if (gk::GameObject* bar = barHP.Get()) bar->SetActive(false);
}

// A zero HpMax gives an empty fill instead of a division by zero.
void BarHpController::SetHealth(float value) {
  health_ = value;
  if (gk::Image* fill = clipHP.Get()) fill->fillAmount = HpMax != 0 ? value / HpMax : 0.0f;
}

// HpMax is set before the tween starts because each step divides by it. A new bar has health 0, so
// it fills from empty.
void BarHpController::SetHpMax(float max) {
  HpMax = max;
  hpOld = max;
  SetClipHp(max);
}

// With HpMax 200 and health 150, a call with 100 moves the fill from 0.75 to 0.5. A call with 60
// during that move starts from 100.
void BarHpController::SetClipHp(float current) {
  hpOld = current;
  // A running fill jumps to its end first, so a new hit never starts from a stale midway value.
  if (tween.IsActive()) tween.Complete();
  gk::Ref<BarHpController> self(this);
  tween = gk::Tweens::To([self] { return self ? self->Health() : 0.0f; },
                         [self](float v) {
                           if (BarHpController* b = self.Get()) b->SetHealth(v);
                         },
                         hpOld, 0.3f)
              .SetEase(gk::Ease::Linear)
              .SetLink(this);
}

// Starts toward empty and schedules no hide.
void BarHpController::SetHpTreeBaby(float max) {
  HpMax = max;
  if (gk::GameObject* bar = barHP.Get()) bar->SetActive(true);
  SetClipHp(0);
}

void BarHpController::SetImageClip(int team) {
  if (team != 1) return;
  if (gk::Image* fill = clipHP.Get()) fill->sprite = clipRed;
}

void BarHpController::ShowBar() {
  if (gk::GameObject* bar = barHP.Get()) bar->SetActive(true);
  // Drops the pending hide so the countdown restarts: calls at 0 s and 3 s hide the bar at 8 s,
  // not 5 s.
  CancelInvoke("HideBarHP");
  GK_INVOKE(HideBarHP, 5.0f);
}

void BarHpController::HideBarHP() {
  if (gk::GameObject* bar = barHP.Get()) bar->SetActive(false);
}
