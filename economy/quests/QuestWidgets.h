#pragma once
// What the quest board, the newbie quests and the tavern draw alike: their colours, a label that
// shrinks a long text to its box, and a progress bar.
#include <string>

#include "platform/ui/Graphic.h"
#include "state/ui/UiKit.h"

namespace QuestWidgets {

inline const gk::Color kBoard{0.09f, 0.11f, 0.18f, 1.0f};
inline const gk::Color kRow{0.14f, 0.17f, 0.26f, 1.0f};
inline const gk::Color kCollect{0.3f, 0.8f, 0.45f, 1};

// Long texts (and the other language) shrink to the box instead of running out of it.
inline gk::Text* Fitted(gk::Text* t, int max, int min = 14) {
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = max;
  t->resizeTextMinSize = min;
  return t;
}

// A dark back with a horizontal fill over it, empty at first; the fill is returned.
inline gk::Image* Bar(gk::GameObject* parent, const std::string& name, gk::Vector2 pos, gk::Vector2 size, gk::Color fill) {
  UiKit::Panel(parent, name + "Back", pos, size, {0.05f, 0.05f, 0.08f, 1})->raycastTarget = false;
  gk::Image* clip = UiKit::Panel(parent, name, pos, size, fill);
  clip->type = gk::ImageType::Filled;
  clip->fillMethod = gk::FillMethod::Horizontal;
  clip->fillAmount = 0;
  clip->raycastTarget = false;
  return clip;
}

}  // namespace QuestWidgets
