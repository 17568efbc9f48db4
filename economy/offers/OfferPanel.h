#pragma once
// What the offer panels of the hub share: their opening and closing motion, the purchase of their
// products through the store gateway, and the offer countdown.
//
//   class StarterPack : public OfferPanel { ... };       // motion = Motion::Scale in the template
//   Buy(StoreOffer::kStarter);                            // the take button; the grant comes later
//   void Refresh() override { CheckPackage(); }          // after each grant (PurchaseGranted)
//
// Slide panels move their board to anchored x 0 in 0.5 s (out-sine) and out to x -1500 in 0.25 s;
// scale panels grow their board from 0.3 to 1 in 0.5 s (out-back) and shrink back to 0.3 in 0.25 s
// (out-sine). Either way the hub's refresh of the panel runs when it is gone. Scaled game time.
#include <string>

#include "economy/store/StoreController.h"
#include "menu/hub/HubScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

class MainController;

class OfferPanel : public gk::Component, public HubScreen, public PurchaseRequester {
 public:
  enum class Motion { Slide, Scale, None };  // None: appears and goes at once
  static constexpr float kScaleFrom = 0.3f;

  gk::Ref<gk::RectTransform> board;
  Motion motion = Motion::Slide;

  void Start() override;
  void AnimStart();
  void AnimEnd();        // the closing motion, then the hub's refresh, then DestroyObject
  void OnclickClose();   // the button click, then AnimEnd
  void DestroyObject();
  void PurchaseGranted(const StoreProduct&) override { Refresh(); }

  // Countdown of an offer window that started at `stamp` (a trusted-clock time text; an empty or
  // unreadable one starts now and is stored): the seconds left, below zero once it has passed.
  static int SecondsLeft(std::string& stamp, int windowSeconds);
  // "hh:mm:ss" of t seconds (hours may pass 99); "00:00:00" once the window has passed.
  static std::string CountdownText(int t);

 protected:
  virtual void Opened() {}                     // the panel's own opening steps, after the motion starts
  virtual void Refresh() {}                    // redraw after a grant
  // What this offer does with the hub once closed, before the hub's own refresh (RefreshHub).
  virtual void AfterClose(MainController&) {}
  bool Buy(StoreOffer offer, int pack = 0);    // false when no purchase started

 private:
  ScreenSlide slide_;
  gk::Tween scale_;
  bool closing_ = false;
};
