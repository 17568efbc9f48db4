#pragma once
// The scene "Arena", which the lobby loads once a competitor has been issued. For now it stands in
// for the arena battle: it shows the player's three teams and the competitor's, with both names and
// points, and Continue goes back to the hub through "Loading" (which saves), where the lobby opens
// again as after a match.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"

class ArenaScene : public gk::Component {
 public:
  static void Build(gk::Scene& scene);

  // By side (0 the player, 1 the competitor) and team: the icon places, five a team.
  std::array<std::array<std::vector<gk::Ref<gk::Image>>, 3>, 2> icons;
  std::array<gk::Ref<gk::Text>, 2> textName, textPoints;

  void Start() override;
  void OnclickContinue();

 private:
  bool leaving_ = false;
};
