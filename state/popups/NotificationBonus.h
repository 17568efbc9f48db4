#pragma once
// The floating reward ("NotificeBonusGeneral"): an icon with "x" and the amount that waits 0.5 s,
// rises for 1.5 s and removes itself. Any number may be on screen together. Scaled game time.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

class NotificationBonus : public gk::Component {
 public:
  gk::Ref<gk::Text> textNotifice;   // the amount line
  gk::Ref<gk::RectTransform> Board; // the panel that rises
  gk::Ref<gk::Image> imgBonus;      // the reward icon
  gk::Ref<gk::Image> iconType;      // the kind mark over the icon, hidden until needed
  std::vector<std::shared_ptr<gk::Sprite>> spriteType;  // [0] hero-soul mark, [1] material mark

  static constexpr float kDelaySeconds = 0.5f;
  static constexpr float kRiseSeconds = 1.5f;
  static constexpr float kRiseToY = 200.0f;

  void SetInfoBonus(int type, int typeBonus, int typeInBonus, int number);
  void ShowIconType(int id);
  void DestroyObject();

  // The icon the floating reward shows for a reward, and its kind mark (-1 none, 0 hero soul,
  // 1 material). An empty sprite: the type has no floating icon.
  struct Icon {
    std::string sprite;
    int mark = -1;
  };
  static Icon FloatingIcon(int type, int typeBonus, int typeInBonus);
};
