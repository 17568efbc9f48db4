#pragma once
// The season reward pop-up ("Main/bonusArena"): last season's rank, as the lobby last heard it, and
// Collect, which asks the lobby to claim it. After a Collect it shows "--" and no Collect, whatever
// the claim's reply; a claim that was not granted shows Collect again the next time it opens.
//
// The reward by last season's rank (RewardFor): 1: 750 gems and 75 arena coins; 2: 500 / 50;
// 3: 400 / 40; 4..10: 300 / 30; 11..50: 200 / 20; any other rank: 100 / 10.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

class SystemArena;

class BonusArena : public gk::Component {
 public:
  struct SeasonReward {
    int gems = 0;
    int coins = 0;
    friend bool operator==(const SeasonReward&, const SeasonReward&) = default;
  };
  static SeasonReward RewardFor(int oldRank);

  gk::Ref<SystemArena> systemArena;
  gk::Ref<gk::Text> textRankReward;
  gk::Ref<gk::GameObject> buttonCollect;

  void SetParam(SystemArena* lobby);
  void OnclickCollect();
  void OnclickClose();
};
