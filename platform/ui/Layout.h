#pragma once
// Scroll views and layout groups.
//
//   scroll->content = contentRect; scroll->vertical = true; scroll->horizontal = false;
//   scroll->normalizedPosition / SetNormalizedPosition({0, 1})   0..1 per axis (1 = top / right end)
//   row->AddComponent<HorizontalLayoutGroup>()->spacing = 10;   places the active children in a row
//   LayoutRebuilder::ForceRebuildLayoutImmediate(rt);           lays out now instead of at the next pass
//   RectMask2D on an object clips the drawing and the raycasts of its subtree to its rect.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"

namespace gk {

class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;   // stretch children to the group's height/width across the axis
  bool childControlHeight = false;
  bool reverseArrangement = false;
  virtual bool horizontal() const = 0;
  // Places the active children; returns the size the children need along both axes (with padding).
  Vector2 Layout();
  Vector2 PreferredSize() const;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  bool horizontal() const override { return true; }
};
class VerticalLayoutGroup : public LayoutGroup {
 public:
  bool horizontal() const override { return false; }
};

// Sizes its rect to the layout group on the same object.
enum class FitMode { Unconstrained, PreferredSize };
class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

class RectMask2D : public Component {};

class ScrollRect : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // the object's own rect when empty
  bool horizontal = true;
  bool vertical = true;
  UIEvent<Vector2> onValueChanged;

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  void Clamp();  // keeps the content over the viewport

  bool WantsPress() const override { return false; }
  bool WantsDrag() const override { return true; }
  void OnDrag(const PointerEventData& e) override;

 private:
  RectTransform* View() const;
};

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* rect);  // this subtree, children first
};

}  // namespace gk
