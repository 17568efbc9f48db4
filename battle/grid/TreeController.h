#pragma once
// A map tree, a tree cover or an attacking tree: one picture per map of 12 stages.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"

namespace gk {
class SpriteRenderer;
}

class GridCell;

class TreeController : public gk::Component {
 public:
  gk::Ref<gk::SpriteRenderer> spriteRenderer;
  gk::Ref<gk::SpriteRenderer> spriteRenderer2;  // may be absent
  std::vector<std::shared_ptr<gk::Sprite>> spriteTree, spriteTree2;  // by map
  gk::Ref<GridCell> gridCell;

  void SetImage(int stage);  // picture stage / 12; stages 48..71 move the tree off the "Tree" layer
  void BreakTree();          // an enemy broke it: the cell becomes a build cell
};
