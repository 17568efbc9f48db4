#pragma once
// The lucky wheel ("Main/luckyWheel"): eight prize segments on a wheel that turns. A spin takes one
// ticket; the prize is drawn by weight before the wheel moves, the wheel turns the configured full
// turns along its easing curve and stops with the drawn segment 4..13 degrees past the pointer, and
// only then is the prize granted (once) and shown. Tickets cost 150 gems, or two rewarded videos
// ("lucky_wheel") give one.
//
// While the wheel turns every control of the panel (spin, back, watch and close) refuses presses, so
// a spent ticket always reaches its prize. A segment passing the pointer reports itself and ticks.
#include <array>
#include <memory>
#include <vector>

#include "state/ui/VideoRequester.h"
#include "menu/hub/HubScreen.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpinWheel.h"
#include "platform/ui/Widgets.h"

namespace Rotavenk {

class LuckyChild;

class LuckyWheel : public VideoRequester, public HubScreen {
 public:
  static constexpr int kPrizes = 8;
  static constexpr int kTicketGems = 150;
  static constexpr int kVideosPerTicket = 2;
  static constexpr int kSources = 5;

  // Prize weights by segment (total 1235), hero families, and kinds within families 0..4.
  std::array<float, kPrizes> pointsWheel{580, 170, 60, 5, 75, 15, 170, 160};
  std::array<float, 6> pointType{4, 4, 4, 3, 4, 1};
  std::array<std::array<float, 5>, 5> pointHero{{{3, 2, 0.2f, 3, 2},
                                                 {3.5f, 3, 0.2f, 1.5f, 2},
                                                 {4, 3, 1, 2, 0.2f},
                                                 {2, 3.5f, 2.5f, 0.2f, 2},
                                                 {4, 1.5f, 2, 2.5f, 0.2f}}};

  gk::Ref<gk::Button> spinButton, backButton, watchButton, closeButton;
  gk::Ref<gk::Image> imgSpine;
  std::shared_ptr<gk::Material> _materialGray = gk::Material::Grey();
  gk::Ref<gk::Text> textTicket, textTurnLuckyWheel;
  gk::Ref<gk::GameObject> wheelToRotate, wheelPartsParent, infoBuyTicket;
  gk::Ref<gk::SpinWheel> config;
  std::vector<gk::Ref<LuckyChild>> wheelParts;
  std::vector<gk::Ref<gk::AudioSource>> audSource;

  int anglePerReward = 45;
  bool spinning = false;
  int idLucky = 0;
  int ida = 0;
  int lastJitter = 0;     // the jitter of the latest spin, degrees
  float lastMaxAngle = 0; // the angle the latest spin ends on

  static gk::Ref<LuckyWheel> Instance;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  int SelectedReward() const { return _selectReward; }
  void SetSelectedReward(int value);  // clamped to 0..rewardCount
  int rewardCount() const;

  void onClickSpinNow();
  void OnclickWatchVideo();
  void WatchVideoSuccess() override;
  void OnclickAddTicket();
  void OnclickCloseBuyTicket();
  void OnclickBuyTicket();
  void OnclickClose();

  void StartSpin();
  gk::Routine RotateWheel(float time, float maxAngle);
  void ReceiveBonus();
  void OpenButtonSpine();
  void RandomHero();
  void bonusHero(int _type, int _typeInClass, int _tier);
  void ShowNotification(int idBonus, int _type, int _typeInClass, int numberBonus);
  void SettextTicket();
  void SettextTurn();
  void PlayHitClip();
  void SetChild(gk::GameObject* child);

  // The segment standing under the pointer for a wheel angle (degrees): segment i rests at
  // -anglePerReward * i, and the pointer covers half a segment to each side.
  int SegmentAtPointer(float angle) const;

  static void BuildTemplate(gk::GameObject& root);

 private:
  void SetControls(bool clickable);
  gk::Transform* Parent();
  int _selectReward = 0;
  int lastSegment_ = -1;
};

// One segment of the wheel: reports itself to the wheel when the pointer meets it.
class LuckyChild : public gk::Component {
 public:
  int type = 0;     // 0: reports itself
  int myIndex = 0;  // index among its siblings
  void Start() override;
  void OnPointerEnter();
};

}  // namespace Rotavenk
