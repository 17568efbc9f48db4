#pragma once
// Tween shortcuts on widgets and sprites. Each tween's target is the component (Tweens::Kill(img)
// finds it) and it dies with the component's object. A null component logs an error and gives an
// empty tween handle.
//
//   DOAnchorPosX(rect, -220, 0.5f).SetEase(Ease::OutBack)     anchored position (canvas units)
//   DOAnchorPosY(rect, 145, 0.25f) / DOAnchorPos(rect, {0, 150}, d)
//   DOJumpAnchorPos(rect, end, 60, 1, 0.5f)                    jumps in the canvas plane
//   DOSizeDelta(rect, {300, 80}, d)
//   DOFade(image or text, 0, 0.3f) / DOColor(graphic, Color::red(), d)   colour, alpha
//   DOFillAmount(image, 0.5f, 0.3f)
//   DOFade(canvasGroup, 1, d)
//   DOFade(spriteRenderer, 0.5f, d) / DOColor(spriteRenderer, c, d)
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace gk {

class RectTransform;
class Graphic;
class Image;
class CanvasGroup;
class SpriteRenderer;

Tween DOAnchorPos(RectTransform* rect, Vector2 end, float duration);
Tween DOAnchorPosX(RectTransform* rect, float x, float duration);
Tween DOAnchorPosY(RectTransform* rect, float y, float duration);
Tween DOJumpAnchorPos(RectTransform* rect, Vector2 end, float jumpPower, int numJumps, float duration);
Tween DOSizeDelta(RectTransform* rect, Vector2 end, float duration);
Tween DOFade(Graphic* graphic, float alpha, float duration);
Tween DOColor(Graphic* graphic, Color end, float duration);
Tween DOFillAmount(Image* image, float fill, float duration);
Tween DOFade(CanvasGroup* group, float alpha, float duration);
Tween DOFade(SpriteRenderer* sprite, float alpha, float duration);
Tween DOColor(SpriteRenderer* sprite, Color end, float duration);

}  // namespace gk
