#pragma once
// Whatever pays its own reward for a watched rewarded video: the battle's continue, the win and raid
// dialogs' double coin, and the hub screens (tavern chest, advert gifts, daily box, coin exchange,
// shop refresh, arena turn, lucky wheel). It asks the ad gateway with itself; the gateway calls
// WatchVideoSuccess once when the video it asked for was watched to the end, WatchVideoFailed once
// when that request ends unpaid (no video, or closed before its reward), and neither when the
// requester is gone by then. It lives here, below the battle and the screens, so that the gateway
// needs none of their headers.
#include "platform/core/Component.h"

class VideoRequester : public gk::Component {
 public:
  // The toast of a video that could not be shown.
  static constexpr const char* kFailTerm = "Notification/Notifice_FailLoadAds";
  virtual void WatchVideoSuccess() = 0;
  virtual void WatchVideoFailed() {}
};
