/*
 * Runs a timed chain of captions over a picture, then destroys its own object. ShowStoryStartGame
 * fades a caption in and schedules HideText, which advances count and leads back to it, or
 * EndTutStory after the last one. Both hand their next step to FadeBackgroundOutThen, so the
 * background's fade-out paces the chain.
 */
#include "battle/tutorial/TipStory.h"

#include "platform/i18n/Localization.h"
#include "platform/tween/Ease.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Graphic.h"
#include "state/GameManager.h"

namespace {

constexpr gk::Color kShown{1, 1, 1, 1};
constexpr gk::Color kHidden{1, 1, 1, 0};

// Fades a widget to `to`; the completion (if any) runs only when the widget exists.
gk::Tween Fade(gk::Graphic* graphic, gk::Color to, float duration) {
  if (graphic == nullptr) return {};
  return gk::DOColor(graphic, to, duration).SetEase(gk::Ease::Linear);
}

}  // namespace

void TipStory::Start() {
  if (typeStory != 0) return;
  GameManager::LogTutorialComplete(1);
  GK_INVOKE(ShowStoryStartGame, kStartDelay);
}

void TipStory::ShowStoryStartGame() {
  Fade(bgTextTip.Get(), kShown, kFade);
  Fade(textTip.Get(), kShown, kFade);
  if (gk::Text* text = textTip.Get()) text->text = gk::Localization::Get(kCaptionPrefix + std::to_string(count));
  // Counts 0 and 1 lead on to another caption; count 2 ends the story.
  if (count < kCaptions - 1) {
    GK_INVOKE(HideText, kHold);
  } else {
    GK_INVOKE(EndTutStory, kHold);
  }
}

void TipStory::HideText() {
  count += 1;
  Fade(textTip.Get(), kHidden, kFade);
  FadeBackgroundOutThen(&TipStory::ShowStoryStartGame);
}

void TipStory::EndTutStory() {
  Fade(textTip.Get(), kHidden, kFade);
  Fade(imgStory.Get(), kHidden, kFade);
  FadeBackgroundOutThen(&TipStory::DestroyObject);
}

void TipStory::FadeBackgroundOutThen(void (TipStory::*next)()) {
  gk::Tween bg = Fade(bgTextTip.Get(), kHidden, kFade);
  if (!bg.IsActive()) {
    Invoke("FadeBackgroundOutThen", kFade, [this, next] { (this->*next)(); });  // no background: the same pace
    return;
  }
  // The tween's callback holds a Ref, not this, since a skip can destroy the story during the
  // fade.
  gk::Ref<TipStory> self(this);
  bg.OnComplete([self, next] {
    if (TipStory* s = self.Get()) (s->*next)();
  });
}

void TipStory::DestroyObject() { gk::Destroy(gameObject()); }

void TipStory::OnclickSkip() {
  // A repeated tap while the object is going would log step 2 again.
  if (gameObject()->IsDestroying()) return;
  GameManager::LogTutorialComplete(2);
  CancelInvoke();
  gk::Destroy(gameObject());
}
