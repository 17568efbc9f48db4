/*
 * Shows a coin amount, then runs a fade and a rise side by side; the end of the rise destroys the
 * object.
 */
#include "battle/widgets/CoinDrop.h"

#include <string>

#include "platform/anim/Skeleton.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Graphic.h"

void CoinDrop::SetCoinAndFly(int coins) {
  if (gk::Text* t = textCoin.Get()) t->text = std::to_string(coins);
  // The fade lasts 0.55 s but the rise 0.5 s, so the object goes about ten elevenths through the
  // fade.
  if (gk::SkeletonGraphic* s = skeleton.Get()) gk::DOFade(s, 0.5f, 0.55f).SetEase(gk::Ease::Linear);
  // The callback holds a Ref, not a raw pointer, and checks it before destroying.
  gk::Ref<gk::GameObject> self(gameObject());
  gk::DOMoveY(transform(), transform().position().y + 1.0f, 0.5f).SetEase(gk::Ease::Linear).OnComplete([self] {
    if (gk::GameObject* g = self.Get()) gk::Destroy(g);
  });
}
