#pragma once
// The next-wave call button with its 12.5 s countdown, one per path entrance. A tap pays
// ceil(seconds left x 2) coins and calls the next wave at once; the countdown's end calls it
// without coins. During the first tutorial the clip does not count down and waits for a tap.
#include <array>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"

class SpawnEnemies;
class UIGamePlayController;
namespace gk {
class Image;
}

class ClipNextWave : public gk::Component {
 public:
  static constexpr int kSteps = 125;          // 0.1 s each
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kFullSeconds = 12.5f;
  static constexpr int kIconKinds = 5;

  // [SECTION] Fields, in declaration order
  float timeCount = 0;               // seconds left: (125 - steps done) / 10
  gk::Ref<gk::Image> imgIcon;        // scene: the icon kind
  gk::Ref<gk::Image> clip;           // scene: fill shows the time left
  gk::Ref<SpawnEnemies> spawnEnemies;      // scene
  gk::Ref<UIGamePlayController> uiGamePlay;  // scene
  std::array<std::shared_ptr<gk::Sprite>, kIconKinds> spriteIcon;  // scene: by icon kind
  gk::RoutineHandle run;             // the running countdown

  // The icon sprites by kind, "UIGamePlay/IconNextWave" + kind; a clip whose scene set none
  // takes these when it is created.
  static std::string IconSpritePath(int kind);

  void Awake() override;
  void StartCountNextWave();  // restarts a running countdown; none in the first tutorial
  void OnclickMySelf();       // tap: coins, "HitTeammate", then the next wave
  void SetImageIcon(int kind);
  int StepsDone() const { return stepsDone_; }

 private:
  void StopRun();
  gk::Routine CountDown();
  int stepsDone_ = 0;
};
