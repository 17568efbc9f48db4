#pragma once
// A screen that pays its own reward for a watched rewarded video (tavern chest, advert gifts,
// daily box, coin exchange, shop refresh, arena turn, lucky wheel). It asks the gateway with itself;
// the gateway calls WatchVideoSuccess once when the video it asked for was watched to the end, and
// never when the screen is gone by then.
#include "platform/core/Component.h"

class VideoRequester : public gk::Component {
 public:
  virtual void WatchVideoSuccess() = 0;
};
