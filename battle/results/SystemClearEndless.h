#pragma once
// The endless result ("UIGamePlay/systemClearEndless" after a battle, "…Raid" over the lobby): pays
// gems and medals by the waves reached and keeps the period's best wave.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class Text;
}

class EndOfBattleAds;

class SystemClearEndless : public gk::Component {
 public:
  int crrStage = 0;  // not used
  int wave = 0;      // waves reached
  int bonusGem = 0;
  int bonusMedal = 0;
  gk::Ref<gk::GameObject> light;
  gk::Ref<gk::GameObject> imgClear;  // the banner (rect transform)
  gk::Ref<gk::Text> textWave;
  std::vector<gk::Ref<gk::Text>> textBonus;  // [0] gems, [1] medals
  gk::Ref<EndOfBattleAds> showAdsCon;

  virtual void SetWave(int _wave);  // pays at once
  void Start() override;
  void OnclickContinue();  // the battle result: back to the hub
  void OnclickClose();     // the raid result: back to the lobby
  void SetBonus();
  void CheckBonus();
};
