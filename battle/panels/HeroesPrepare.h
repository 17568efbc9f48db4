#pragma once
// The build preview on the selected cell: the look of the form about to be built and its range.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class SkeletonAnimation;
}

class HeroesPrepare : public gk::Component {
 public:
  int typeBuild = 0, typeClass = 0, typeInClass = 0, tier = 0;
  float numberScale = 1;
  gk::Ref<gk::SkeletonAnimation> graphic;
  gk::Ref<gk::GameObject> circleBuild;  // the range circle, 300 range units across at scale 1
  std::string skeleton;                 // the current skeleton asset

  void Awake() override;  // builds its look when the scene gave none
  void ChangeGraphic(int typeClass, int typeInClass, int typeBuild);
};
