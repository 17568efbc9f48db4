#pragma once
// The raid (sweep) reward dialog ("UIGamePlay/systemWinRaid"): the stage panel creates it after
// taking a raid ticket and the energy and calls SetStar; it pays the stage's repeat rewards without
// a battle, stars or progress. Continue closes it over the stage selection.
#include "battle/results/StageRewardDialog.h"

class SystemWinRaid : public StageRewardDialog {
 public:
  void SetStar(int _crrStage);
  void Start() override;
  void OnclickContinue();
  void OnclickDoubleCoin();

  void CheckBtnDoubleCoin();
  void CheckBonus();
  void SetBonusStage();
  void SetBonusStageHard();
};
