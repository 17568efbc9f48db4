#pragma once
// Layout pieces the item screens share (the bag, the blacksmith, its picker, the dragon cave's
// feeding panel), so each template builds them the same way.
#include <string>

#include "platform/core/Math.h"

namespace gk {
class GameObject;
}
class DetailItemController;
class DetailMaterialController;

struct ItemWidgets {
  // A scrolling page whose content places its cells in rows of `columns`, the first at the top.
  // Returns the content; the page is the content's grandparent.
  static gk::GameObject* GridPage(gk::GameObject* parent, const std::string& name, gk::Vector2 pos, gk::Vector2 size,
                                  int columns);
  // The item detail panel (icon, frame, awakened mark, name, required level, three main and three
  // sub-stat lines), hidden; callers add their own buttons under it.
  static DetailItemController* DetailPanel(gk::GameObject* parent, const std::string& name, gk::Vector2 pos,
                                           gk::Vector2 size);
  // The material detail panel (icon, mark, name, description), hidden.
  static DetailMaterialController* MaterialPanel(gk::GameObject* parent, const std::string& name, gk::Vector2 pos,
                                                 gk::Vector2 size);
};
