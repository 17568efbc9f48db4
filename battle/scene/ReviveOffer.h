#pragma once
// The revive offer the controller opens at the first hearts-out of a campaign battle. The dialog
// of "UIGamePlay/systemGiftLose" carries a component implementing ReviveOfferDialog; accepting
// calls the controller's ContinueGame, refusing (or no rewarded video) its Lose.
// The dialog is the economy's (its gift dialog in its continue form).

namespace gk {
class Transform;
}
class UIGamePlayController;

class ReviveOfferDialog {
 public:
  virtual ~ReviveOfferDialog() = default;
  virtual void SetParamGamePlay(gk::Transform* parent, UIGamePlayController* controller) = 0;
};
