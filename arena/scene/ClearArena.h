#pragma once
// The arena result pop-ups "UIGamePlay/systemWinArena" and "UIGamePlay/systemLoseArena", opened by
// the battle scene once two rounds are won or lost. ClearArena posts the outcome to the arena
// service (one request a match), shows both sides with the points the service answers, plays the
// jingle, slides the banner in, turns the glow, runs the end-of-battle advertisement step and, on
// Continue, goes through "Loading" (which saves) to the hub, which reopens the lobby.
//
// A failed request is only logged: the points stay as the template shows them, no advertisement
// runs, and Continue works as usual. Leaving the scene before the reply drops it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace gk {
class Image;
class Text;
class Transform;
}  // namespace gk
class ShowAdsController;

class ClearArena : public gk::Component {
 public:
  static constexpr float kBannerY = 145;

  int victory = 0;      // 1 won, 0 lost
  int pointChange = 0;  // the player's point change from the reply
  gk::Ref<gk::GameObject> Loading;
  std::string tavrikUrl;

  gk::Ref<gk::GameObject> img;    // the banner (rect transform)
  gk::Ref<gk::GameObject> light;  // the glow behind it
  gk::Ref<gk::Image> imgAvarTeam0, imgAvarTeam1;
  gk::Ref<gk::Text> textNickNameTeam0, textNickNameTeam1, textPointsTeam0, textPointsTeam1;
  gk::Ref<ShowAdsController> showAdsCon;

  void SetParent(gk::Transform* pointParent, int victory);
  void OnclickContinue();
  // The point texts for a change (the totals with their coloured brackets).
  void ShowPoints(int change);

  void Awake() override;
  void Start() override;

 private:
  gk::Routine PostResultArena();
  gk::Transform* pointParent_ = nullptr;
  gk::Ref<gk::GameObject> pointParentObject_;
  bool leaving_ = false;
};

// The plain banners: a jingle, the banner sliding in, the glow, and a Continue to the hub that leaves
// the lobby closed.
class SystemWinArena : public gk::Component {
 public:
  gk::Ref<gk::GameObject> light, imgWin;
  void Start() override;
  void OnclickContinue();
};

class SystemLoseArena : public gk::Component {
 public:
  static constexpr float kBannerY = 165;
  gk::Ref<gk::GameObject> light, imgLose;
  void Start() override;
  void OnclickContinue();
};
