/*
 * Fills, opens and closes the feature pop-up. CheckFeature sets the picture and the line, while
 * Start begins the opening stretch and the timer that enables the close button. A press goes
 * through OnclickClose to AnimEnd, which flattens the board and destroys the object once that
 * motion completes.
 */
#include "state/popups/NewFeature.h"

#include "platform/core/Log.h"
#include "platform/tween/TransformTweens.h"
#include "state/ui/UiKit.h"

std::string NewFeature::FeatureTerm(int id) {
  static const char* kTerms[] = {
      "Notification/Notifice_UnlockLuckyWheel",    "Notification/Notifice_UnlockPub",
      "Notification/Notifice_UnlockShop",          "Notification/Notifice_UnlockEndlessMode",
      "Notification/Notifice_UnlockTechnology",    "Notification/Notifice_UnlockBlackSmith",
  };
  return id >= 0 && id < 6 ? kTerms[id] : std::string();
}

void NewFeature::CheckFeature(int id) {
  if (gk::Image* img = imgNewFeature.Get()) {
    if (id >= 0 && id < static_cast<int>(spriteFeature.size())) img->sprite = spriteFeature[static_cast<size_t>(id)];
    else gk::LogError("NewFeature: no picture for feature " + std::to_string(id));
  }
  std::string term = FeatureTerm(id);
  if (term.empty()) return;  // the template's text stays
  gk::Text* text = textNotifice.Get();
  if (text == nullptr) return;
  // An existing TermText is reused, so calling this again changes the term instead of stacking a
  // second component on the same text.
  auto* termText = text->gameObject()->GetComponent<TermText>();
  if (termText == nullptr) termText = text->gameObject()->AddComponent<TermText>();
  termText->SetTerm(term);
}

void NewFeature::Start() {
  AnimStart();
  GK_INVOKE(ShowButtonClose, kCloseDelaySeconds);
}

void NewFeature::AnimStart() {
  gk::GameObject* b = board.Get();
  if (b == nullptr) return;
  // Height starts at 0 so the tween to 1 covers the full stretch; width is already final.
  b->transform().localScale = {1, 0, 1};
  gk::DOScaleY(b->transform(), 1, kOpenSeconds).SetEase(gk::Ease::Linear).SetLink(this);
}

void NewFeature::ShowButtonClose() {
  if (gk::Button* close = buttonClose.Get()) close->interactable = true;
}

void NewFeature::OnclickClose() {
  gk::Button* close = buttonClose.Get();
  if (close != nullptr && !close->interactable) return;  // the first 2 s
  AnimEnd();
}

void NewFeature::AnimEnd() {
  // A second press during the 0.5 s shrink must not restart the motion.
  if (closing_) return;
  closing_ = true;
  gk::GameObject* b = board.Get();
  if (b == nullptr) {
    DestroyObject();
    return;
  }
  // An opening stretch still running would write the same y scale as the closing one.
  gk::DOKill(b->transform());
  gk::DOScaleY(b->transform(), 0, kCloseSeconds).SetEase(gk::Ease::Linear).SetLink(this).OnComplete([this] {
    DestroyObject();
  });
}

void NewFeature::DestroyObject() { gk::Destroy(gameObject()); }
