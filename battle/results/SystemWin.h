#pragma once
// The victory dialog ("UIGamePlay/systemWin"). The battle controller creates it when the last wave
// is cleared and calls SetStar: stars and progress are stored and every reward is paid at once;
// the entrance, the advertisement and the mission keys follow when it starts.
#include <memory>
#include <vector>

#include "battle/results/StageRewardDialog.h"

class EndOfBattleAds;

class SystemWin : public StageRewardDialog {
 public:
  SystemWin();

  gk::Ref<gk::GameObject> pointParent;  // parent of the new-feature pop-ups
  std::vector<gk::Ref<gk::Image>> imgStar;               // the three star slots
  std::vector<std::shared_ptr<gk::Sprite>> spriteStar;   // [0] lit, [1] unlit
  gk::Ref<EndOfBattleAds> showAdsCon;
  std::vector<int> bonusCoinFT;  // first-clear coins by stage (84)
  std::vector<int> bonusGemFT;   // first-clear gems by stage (84)

  // stars 1..3; runs the whole reward.
  virtual void SetStar(int stars, int _crrStage, gk::Transform* _pointParent);
  void Start() override;
  void OnclickContinue();
  void OnclickDoubleCoin();

  void CheckBtnDoubleCoin();
  void CheckBonus();
  void SetBonusStage();
  void SetBonusStageHard();
  void CheckNewFeature();
  void InstanceNewFeature(int id);
  void Setchild(gk::GameObject* child);
  void ShowAds();
  void LogEventWin();
};
