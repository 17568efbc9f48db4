#pragma once
// The world-space HP bar of heroes, enemies, arena fighters, map targets and the sapling. The fill
// moves to the latest value in 0.3 s; the bar shows for 5 s after the last ShowBar.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/tween/Tween.h"

namespace gk {
class Camera;
class Canvas;
class Image;
}  // namespace gk

class BarHpController : public gk::Component {
 public:
  float HpMax = 1.0f;
  float hpOld = 0;
  gk::Ref<gk::GameObject> barHP;  // the visible bar, hidden when created
  gk::Ref<gk::Image> clipHP;      // the fill: health / HpMax
  std::shared_ptr<gk::Sprite> clipRed;  // the fill of team 1
  gk::Ref<gk::Canvas> canvas;
  static gk::Ref<gk::Camera> MainCamera;
  gk::Tween tween;

  float Health() const { return health_; }
  void SetHealth(float value);  // stores it; fill = value / HpMax

  // A bar above a unit: a small world-space canvas at `offset` with a frame and a fill, hidden.
  // Where the unit's sprite draws a package picture the bar is raised, if need be, to just above
  // the picture's drawn top (the tables' offsets were measured on the generated art); only the
  // drawing reads where the bar sits.
  static BarHpController* AddTo(gk::GameObject& unit, gk::Vector3 offset, float width = 0.8f);
  static constexpr float kGapAbovePicture = 0.04f;  // world units between a picture's top and its bar
  // The lowest bar height (local, world units) above the package picture the unit's own sprite
  // draws; a very low number where it draws none.
  static float AbovePicture(const gk::GameObject& unit);

  void Awake() override;
  void SetHpMax(float max);
  void SetClipHp(float current);
  void SetHpTreeBaby(float max);
  void SetImageClip(int team);
  void ShowBar();
  void HideBarHP();

 private:
  float health_ = 0;
};
