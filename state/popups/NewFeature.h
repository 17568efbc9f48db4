#pragma once
// The pop-up that announces a newly opened feature ("UIGamePlay/NewFeature"): a picture and a line,
// opening with a vertical stretch; its close button answers only after 2 s. Scaled game time.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"

class NewFeature : public gk::Component {
 public:
  gk::Ref<gk::GameObject> board;      // stretches open and shut
  gk::Ref<gk::Image> imgNewFeature;
  std::vector<std::shared_ptr<gk::Sprite>> spriteFeature;  // by feature id 0..5
  gk::Ref<gk::Text> textNotifice;     // the feature's line (re-read when the language changes)
  gk::Ref<gk::Button> buttonClose;    // not pressable until ShowButtonClose

  static constexpr float kOpenSeconds = 0.25f;
  static constexpr float kCloseSeconds = 0.5f;
  static constexpr float kCloseDelaySeconds = 2.0f;

  // The term of feature id 0..5 (lucky wheel, pub, shop, endless mode, technology, blacksmith); "" otherwise.
  static std::string FeatureTerm(int id);

  void CheckFeature(int id);
  void Start() override;  // AnimStart and the close-button timer
  void OnclickClose();
  void ShowButtonClose();
  void AnimStart();
  void AnimEnd();
  void DestroyObject();

 private:
  bool closing_ = false;
};
