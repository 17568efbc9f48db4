#pragma once
// The battle pass panel and its level-up effect, registered by EconomyTemplates.
#include "platform/core/Object.h"
#include "platform/core/Math.h"

namespace gk {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace gk

class PassTemplates {
 public:
  static void Register();
  // A goal's progress bar (a filled clip over a dark back) with its "count/target" text on it;
  // the event's rows use it too. Returns the clip.
  // A hub panel's root on its shaded frame, named `name`, with its board of `size` off screen
  // for the slide in and `title` at its top left. Returns the board; `board` is set to it.
  static gk::GameObject* SlideBoard(gk::GameObject& root, const char* name, gk::Vector2 size, const char* title,
                                    gk::Ref<gk::RectTransform>& board);
  static gk::Image* ProgressBar(gk::GameObject* row, gk::Vector2 pos, gk::Vector2 size, gk::Ref<gk::Text>& text);
};
