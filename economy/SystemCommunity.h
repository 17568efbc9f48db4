#pragma once
// The community board ("Main/systemCommunity"): links to the community page and the community group;
// the first visit of each pays 100 gems, once per player. Two halves slide in when it starts and
// out when it closes; it removes itself when the first half is out. Scaled game time.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

class SystemCommunity : public gk::Component {
 public:
  std::array<gk::Ref<gk::GameObject>, 2> dialogPage;   // [0] invites a visit for the reward, [1] visit done
  std::array<gk::Ref<gk::GameObject>, 2> dialogGroup;
  std::array<gk::Ref<gk::RectTransform>, 2> rect;      // the two sliding halves

  static constexpr int kVisitGems = 100;
  static constexpr float kInSeconds = 0.5f;
  static constexpr float kOutSeconds = 0.25f;
  static constexpr float kInX = 220.0f;
  static constexpr float kOutX = 620.0f;

  void Start() override;
  void OnclickLikeFanpage();
  void OnclickJoinGroup();
  void OnclickOpenFanpage();
  void OnclickOpenGroup();
  void OnclickClose();
  void SetFaces();

  static void BuildTemplate(gk::GameObject& root);  // SettingsTemplates::kSystemCommunity

 private:
  bool closing_ = false;
};
