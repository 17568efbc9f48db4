#pragma once
// The map's storm button and its panel: the first storm of a type-1 button is free, each later one
// costs 1000; the buy button takes two taps (select, then confirm).
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

struct EventParam;
namespace gk {
class Camera;
class Canvas;
class Image;
class Text;
class Button;
}  // namespace gk

class StormBase : public gk::Component {
 public:
  static constexpr int kLaterPrice = 1000;
  static inline gk::Ref<gk::Camera> MainCamera;

  bool isComfirm = false;
  int type = 1;
  int costBuild = 0;
  gk::Ref<gk::Text> textCost;
  gk::Ref<gk::Image> icon;
  gk::Ref<gk::GameObject> selected;
  gk::Ref<gk::Canvas> canvas;
  gk::Ref<gk::GameObject> uiStorm;

  bool isOpen = false;  // the panel shows

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void ClickStormBase();
  virtual void ClickStormBaseOut();
  void OnclickSkill();
  void SetBuildItem();
  void SetTextCost();
  void ChangeCoin(const EventParam& param);
};
