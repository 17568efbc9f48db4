#pragma once
// The floating coin amount: fades to half, rises one unit in 0.5 s and goes.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class SkeletonGraphic;
class Text;
}  // namespace gk

class CoinDrop : public gk::Component {
 public:
  gk::Ref<gk::Text> textCoin;
  gk::Ref<gk::SkeletonGraphic> skeleton;

  void SetCoinAndFly(int coins);
};
