#pragma once
// The endless lobby ("Main/systemEndless"), opened from the hub: the weekly period's countdown,
// the turns, the best wave, the battle and the raid of the best wave.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class Text;
}

class HubView;

class SystemEndless : public gk::Component {
 public:
  static constexpr int kPeriodSeconds = 604800;  // 7 days

  gk::Ref<gk::Text> textTurn, textBest, textTimeEvent;
  gk::Ref<gk::GameObject> buttonRaid;
  gk::Ref<gk::GameObject> pointParent;  // parent of the raid result and the toasts
  int timeSession = 0;                  // seconds left in the period (runs below zero)

  // `main` is the hub that opened the lobby, or null.
  void SetParam(gk::Transform* _pointParent, HubView* main);
  HubView* main() const;

  void Awake() override;  // the countdown starts when the lobby is created
  void Start() override;
  void OnclickBattle();
  void OnclickRaid();
  void OnclickClose();

  void SetTimeEvent();
  void RunTimeInvoke();
  void RunTimeSingle();
  void SetTextTime();
  void SetButtonRaid();
  void SetTextTurn();
  void MissionFinishEndless();
  void Setchild(gk::GameObject* child);

  // "{0:000}:{1:00}:{2:00}" of t seconds: hours, minutes, seconds (truncated toward zero).
  static std::string FormatTime(int t);

 private:
  gk::Ref<gk::Component> main_;  // the hub as a component, so it reads empty once gone
};
