#pragma once
// The scene "Main": the hub's layout and the wiring of its controller.
//
//   Canvas/Background, PointBg/BtnSummon, Buttons/..., PointBtnLowerLeft/BtnHero ...,
//   AllTop/... (offer and event buttons), PointMid (mid screens), TopBar/... (counters, nickname,
//   VIP), PointHigh (high screens, toasts, pop-ups)
// Each button is named "Btn" + its feature; a red dot is the button's child "PointRed".
namespace gk {
class Scene;
}

class MainScene {
 public:
  static void Build(gk::Scene& scene);
};
