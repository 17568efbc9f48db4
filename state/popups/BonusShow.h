#pragma once
// One entry of a reward list ("BonusShow/..." templates): the amount and, for heroes and equipment,
// the picture of the reward.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/ui/Graphic.h"

class BonusShow : public gk::Component {
 public:
  gk::Ref<gk::Text> textNumber;   // the amount
  gk::Ref<gk::Image> imgIcon;     // the icon or portrait
  gk::Ref<gk::Image> frameItem;   // the frame of an equipment item
  std::vector<std::shared_ptr<gk::Sprite>> spriteFrameItem;  // one frame per item colour 0..5

  void SetInfo(int number);                                    // the decimal amount, or "" at 0 or less
  void SetImage(int type, int typeInClass, int tier);          // hero portrait
  void SetImageItem(const std::string& nameImage, int color);  // item icon and colour frame

  // The portrait sprite of hero (type, typeInClass) at `tier`.
  static std::string PortraitPath(int type, int typeInClass, int tier);
  static constexpr int kItemColours = 6;
};
