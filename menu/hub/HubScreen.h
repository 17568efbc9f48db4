#pragma once
// What every screen opened from the main hub shares (screens of menu/, economy/ and arena/):
//
//   class SystemPub : public gk::Component, public HubScreen { ... };
//   hub:    screen->SetParam(pointHigh, hub);            stores both, nothing else
//   screen: slide.In(board, this);                        in Start: anchored x to 0, 0.5 s, out-sine
//           slide.Out(board, this, main_handle());        x to -1500 in 0.25 s, then destroys itself
//
// The hub refreshes itself (MainController::RefreshHub) once when a screen it opened is destroyed,
// however it closed; a screen never refreshes the hub's dots or counters by hand. Out's optional
// call-back is for what a screen must still do with the hub once closed (a period that ran out).
//
// Screens of state/ and battle/ cannot see the hub's class and keep HubView instead.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace gk {
class RectTransform;
class Transform;
}  // namespace gk

class MainController;

class HubScreen {
 public:
  virtual ~HubScreen() = default;
  // Stores where the screen's toasts and pop-ups go and the hub that opened it (either may be null).
  virtual void SetParam(gk::Transform* pointParent, MainController* main);

  gk::Transform* PointParent() const;  // nullptr when none was given or it is gone
  MainController* main() const;        // the hub, or nullptr when none was given or it is gone
  const gk::Ref<MainController>& main_handle() const { return main_; }

 private:
  gk::Ref<gk::GameObject> pointParent_;
  gk::Ref<MainController> main_;
};

// The board's slide in and out, in scaled time. One per screen.
class ScreenSlide {
 public:
  static constexpr float kInSeconds = 0.5f;
  static constexpr float kOutSeconds = 0.25f;
  static constexpr float kOutX = -1500.0f;

  // Anchored x of the board to 0, then `done` (the screen's tutorial pointer). A null board is
  // logged and skipped, and `done` runs at once.
  void In(gk::RectTransform* board, gk::Component* owner, std::function<void()> done = {});
  // Anchored x to kOutX, then `after` with the hub when it still lives, then owner's object is
  // destroyed. A second call while closing is ignored (returns false). A null board closes at once.
  bool Out(gk::RectTransform* board, gk::Component* owner, gk::Ref<MainController> hub,
           std::function<void(MainController&)> after = {});
  bool closing() const { return closing_; }

 private:
  gk::Tween tween_;
  bool closing_ = false;
};
