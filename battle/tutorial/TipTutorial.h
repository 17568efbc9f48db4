#pragma once
// The tip pop-up of the battle tutorial ("UIGamePlay/TipTutorial..."). Its close button continues
// the tutorial by the template's `type`:
//   0  the first battle's opening tip: the overlay on the sword cell (TutorialSword)
//   1  the upgrade tip: analytics 9 and the overlay on the next-wave icon (TutorialNextWave)
//   3  an enemy tip: the battle runs again and its speed switches, as by the speed button
//   any other  nothing
// The tip is destroyed after its action.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class TutorialGamePlay;

class TipTutorial : public gk::Component {
 public:
  static constexpr int kTypeStart = 0, kTypeUpgrade = 1, kTypeEnemy = 3;

  int type = -1;                              // template value
  gk::Ref<TutorialGamePlay> tutorialGameplay;  // back link; may be empty

  void SetTutorialGP(TutorialGamePlay* tutorialGP);
  // An enemy tip holds the battle: it keeps the engine time scale and the battle freeze it found,
  // so that its close gives them back before switching the speed (a battle frozen by something
  // else stays frozen, at its speed).
  void HoldBattle();

  void OnclickClose();

 private:
  bool holding_ = false;
  float keptTimeScale_ = 1.0f;
  bool keptIsStop_ = false;
};
