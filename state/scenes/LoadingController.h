#pragma once
// The loading scene's controller: resets the time scale, saves all progress, computes the coin hint
// before a battle and loads the target scene behind a progress bar.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/ui/Graphic.h"

class LoadingController : public gk::Component {
 public:
  gk::Image* clipBar = nullptr;     // the progress bar (fill amount 0..1)
  gk::Image* imgLoading = nullptr;  // the loading picture
  std::vector<std::shared_ptr<gk::Sprite>> spriteLoading;  // at least two
  int minCoin = 1000;

  void Awake() override;
  void Start() override;

  void RandomImageLoading();
  void SetCoinMinTip();
  void RunLoading();
  void LoadScene(const std::string& _name);
  gk::Routine LoadingProcess(std::string _name, gk::Image* loadingBar);
};
