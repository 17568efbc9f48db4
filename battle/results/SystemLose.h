#pragma once
// The defeat dialog ("UIGamePlay/systemLose"): home, the stage selection, or the same stage again
// for energy ({3, 5, 8} by mode).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class EndOfBattleAds;

class SystemLose : public gk::Component {
 public:
  gk::Ref<gk::GameObject> light;
  gk::Ref<gk::GameObject> imgLose;  // the banner (rect transform)
  gk::Ref<EndOfBattleAds> showAdsCon;
  gk::Ref<gk::GameObject> pointParent;  // where its toasts go
  int numberEnergyCondition = 3;        // energy a replay costs
  std::vector<int> energyCondition{3, 5, 8};  // by GameManager::key_modeStage

  static constexpr float kBannerY = 165;

  void SetParam(gk::Transform* _pointParent);
  void Awake() override;  // the replay cost is known from creation
  void Start() override;
  void OnclickHome();
  void OnclickContinue();
  void OnclickReplay();
  void LogEventLose();
  void ShowAds();
};
