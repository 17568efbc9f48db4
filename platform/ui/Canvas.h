#pragma once
// A canvas holds widgets drawn above the world (screen-space overlay) or inside it (world space,
// through a camera). Canvases draw in sortingOrder (higher on top), then in creation order; a nested
// canvas draws with its parent's unless overrideSorting is set.
//
//   auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();   rect = the 1280 x 720 frame
//   canvas->sortingOrder = 10;
//   canvas->renderMode = RenderMode::WorldSpace; canvas->worldCamera = cam;   rect = its sizeDelta, world units
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;  // a nested canvas sorts on its own
  Ref<Camera> worldCamera;       // world space: the camera it is seen through (main when empty)

  bool isRootCanvas() const;
  Canvas* rootCanvas();          // the canvas this one draws with
  RectTransform* rectTransform() const;

  void Awake() override;
  void Place();                  // an overlay root covers the frame; called on every layout pass
};

// Fades and blocks a whole subtree of widgets.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace gk
