/*
 * Runs the flash as two parallel tweens, and the scale tween alone decides when the object is
 * destroyed.
 */
#include "battle/effects/BulletPriestHitspread.h"

#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

void BulletPriestHitspread::Start() {
  gk::DOScale(transform(), 1.8f, 0.4f).SetEase(gk::Ease::Linear).OnComplete([this] { DestroyObject(); });
  // A graphic assigned beforehand is kept; without any sprite the object still grows and goes.
  if (graphic == nullptr) graphic = GetComponent<gk::SpriteRenderer>();
  if (graphic != nullptr) gk::DOFade(graphic, 0.5f, 0.4f).SetEase(gk::Ease::Linear);
}

void BulletPriestHitspread::DestroyObject() { gk::Destroy(gameObject()); }
