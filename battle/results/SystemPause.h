#pragma once
// The sound and music switches inside the battle's pause board. The switches change only the
// flags: effects and the battle music follow them on their own.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SystemPause : public gk::Component {
 public:
  std::vector<gk::Ref<gk::GameObject>> imageBtnSound;  // [0] the "on" look, [1] the "off" look
  std::vector<gk::Ref<gk::GameObject>> imageBtnMusic;

  void Start() override;
  void OnEnable() override;  // the flags may have changed while the board was shut
  void SetMusicSound();
  void OnclickBtnSound();
  void OnclickBtnMusic();
  void SetMusic();
  void SetSound();
};
