/*
 * Runs the life of an offer panel. Start begins the opening motion and then calls Opened; closing
 * goes through AnimEnd, which lets the panel's AfterClose act on the hub before the object is
 * destroyed. Buy hands the product to the store with this panel as requester, and the later grant
 * returns through PurchaseGranted to Refresh. The countdown helpers are static and use no panel
 * state.
 */
#include "economy/offers/OfferPanel.h"

#include <cstdio>

#include "menu/hub/MainController.h"
#include "platform/clock/DateTime.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/tween/TransformTweens.h"
#include "state/sound/AudioController.h"

void OfferPanel::Start() { AnimStart(); }

void OfferPanel::AnimStart() {
  if (motion == Motion::Slide) {
    slide_.In(board.Get(), this);
  } else if (gk::RectTransform* b = board.Get(); b != nullptr && motion == Motion::Scale) {
    // The small scale is set before the tween starts, so the board grows from it instead of from
    // its built size.
    b->transform().localScale = {kScaleFrom, kScaleFrom, kScaleFrom};
    scale_ = gk::DOScale(b->transform(), 1.0f, 0.5f).SetEase(gk::Ease::OutBack).SetLink(this);
  }
  // Runs while the board is still moving, and also when there is no motion or no board.
  Opened();
}

void OfferPanel::OnclickClose() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  AnimEnd();
}

void OfferPanel::AnimEnd() {
  auto after = [this](MainController& hub) { AfterClose(hub); };
  if (motion == Motion::Slide) {
    slide_.Out(board.Get(), this, main_handle(), after);
    return;
  }
  // Guards the scale and no-motion paths: a second tap during the 0.25 s shrink would otherwise
  // run AfterClose twice.
  if (closing_) return;
  closing_ = true;
  gk::RectTransform* b = motion == Motion::Scale ? board.Get() : nullptr;
  // No motion, or a scale panel whose board is gone: close at once, so the panel cannot get stuck
  // open.
  if (b == nullptr) {
    if (MainController* hub = main()) AfterClose(*hub);
    DestroyObject();
    return;
  }
  // Stops an opening that is still running, since two tweens would fight over the same scale. The
  // shrink then starts from the current size.
  scale_.Kill();
  scale_ = gk::DOScale(b->transform(), kScaleFrom, 0.25f).SetEase(gk::Ease::OutSine).SetLink(this).OnComplete([this] {
    // The hub is looked up again when the shrink ends, as it may have gone in the meantime.
    if (MainController* hub = main()) AfterClose(*hub);
    DestroyObject();
  });
}

void OfferPanel::DestroyObject() { gk::Destroy(gameObject()); }

bool OfferPanel::Buy(StoreOffer offer, int pack) {
  const StoreProduct* product = StoreProducts::Find(offer, pack);
  if (product == nullptr) {
    gk::LogError(std::string("Offers: no product for the ") + StoreProducts::OfferName(offer) + " " + std::to_string(pack));
    return false;
  }
  return StoreController::Buy(*product, this, PointParent());
}

int OfferPanel::SecondsLeft(std::string& stamp, int windowSeconds) {
  const gk::DateTime now = gk::TrustedClock::Now();
  std::optional<gk::DateTime> start = stamp.empty() ? std::nullopt : gk::DateTime::FromBinaryText(stamp);
  if (!start) {
    if (!stamp.empty()) gk::LogError("Offers: the offer time stamp '" + stamp + "' is not a time; the window starts now");
    stamp = now.ToBinaryText();
    start = now;
  }
  const gk::TimeSpan span = now - *start;
  // Added up in 64 bits, because a very old stamp would overflow an int. With a 3600 s window, 1 h
  // 0 min 30 s passed is 3630, so -30 is left. The lower limit keeps the final cast in range.
  const int64_t passed = int64_t{span.Days()} * 86400 + int64_t{span.Hours()} * 3600 + int64_t{span.Minutes()} * 60 +
                         span.Seconds();
  const int64_t left = windowSeconds - passed;
  return static_cast<int>(std::max<int64_t>(left, -2000000000));
}

std::string OfferPanel::CountdownText(int t) {
  if (t <= 0) return "00:00:00";
  const int hours = t / 3600;
  // 3725 seconds: 1 hour, 62 - 60 = 2 minutes and 5 seconds, giving "01:02:05".
  const int minutes = t / 60 - hours * 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, t % 60);
  return text;
}
