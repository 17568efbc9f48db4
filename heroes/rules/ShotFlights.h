#pragma once
// The flights of the hero shots, written once for the stage shot and the arena shot. A shot S has
// `trans`, `isRight`, `speedHorseAdd`, `pos` and the steps each flight ends in (named per flight).
// Every flight is linear; its tween dies with the shot.
//
//   hero_rules::FlyCharge(*this, target.y);   to y at speedHorseAdd + 4.6 /s, then MoveBulletHorseContinue()
//   hero_rules::FlyPath(*this, points, [this] { CompletePath(); });
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace hero_rules {

inline constexpr float kShotLifetime = 1.2f;  // a shot without isHorse ends then, mid-flight too
inline constexpr float kThrowSpeed = 3.5f;
inline constexpr float kHorseSpeed = 4.6f;
inline constexpr float kHorseRun = 3.0f;
inline constexpr float kPathTime = 0.5f;
inline constexpr int kPathResolution = 10;
inline constexpr float kDashTime = 0.2f;
inline constexpr float kDashAlpha = 0.3f;

// When a charge set out with `timeDestroy` ends.
inline float ChargeLifetime(float timeDestroy) { return timeDestroy / 20.0f + 0.8f; }

// A charge: to y = posY at (speedHorseAdd + 4.6) units per second, then S::MoveBulletHorseContinue().
template <class S>
void FlyCharge(S& s, float posY) {
  gk::DOMoveY(*s.trans, posY, s.speedHorseAdd + kHorseSpeed)
      .SetSpeedBased()
      .SetEase(gk::Ease::Linear)
      .OnComplete([&s] { s.MoveBulletHorseContinue(); });
}

// Its run on: 3 units along x the way it faces, at the same speed, then S::DestroyObject().
template <class S>
void FlyChargeOn(S& s) {
  float x = s.trans->position().x + (s.isRight ? kHorseRun : -kHorseRun);
  gk::DOMoveX(*s.trans, x, s.speedHorseAdd + kHorseSpeed)
      .SetSpeedBased()
      .SetEase(gk::Ease::Linear)
      .OnComplete([&s] { s.DestroyObject(); });
}

// Through the points (start, apex, target) as a Catmull-Rom curve in 0.5 s; `pos` becomes the third
// point (the last when fewer, the shot's own position when none), where `end` explodes it.
template <class S>
void FlyPath(S& s, const std::vector<gk::Vector3>& points, std::function<void()> end) {
  s.pos = points.size() > 2 ? points[2] : (points.empty() ? s.trans->position() : points.back());
  gk::DOPath(*s.trans, points, kPathTime, gk::PathType::CatmullRom, gk::PathMode::TopDown2D, kPathResolution)
      .SetEase(gk::Ease::Linear)
      .OnComplete(std::move(end));
}

// Straight to `to` at 3.5 units per second, then `end`.
template <class S>
void FlyTo(S& s, gk::Vector3 to, std::function<void()> end) {
  gk::DOMove(*s.trans, to, kThrowSpeed).SetSpeedBased().SetEase(gk::Ease::Linear).OnComplete(std::move(end));
}

// A dash to x = posX in 0.2 s while the first child's sprite fades to 30 %, then S::DestroyObject().
template <class S>
void FlyDash(S& s, float posX) {
  gk::DOMoveX(*s.trans, posX, kDashTime).SetEase(gk::Ease::Linear).OnComplete([&s] { s.DestroyObject(); });
  if (s.trans->childCount() > 0) {
    if (auto* sprite = s.trans->GetChild(0)->gameObject()->template GetComponent<gk::SpriteRenderer>())
      gk::DOFade(sprite, kDashAlpha, kDashTime).SetEase(gk::Ease::Linear);
  }
}

}  // namespace hero_rules
