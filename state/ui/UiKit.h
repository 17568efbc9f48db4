#pragma once
// Small builders for the game's screens, so scene and template code reads as a layout:
//
//   auto* canvas = UiKit::Canvas("Canvas");
//   UiKit::Panel(canvas, "Board", {0, 0}, {600, 400}, {0.1f, 0.1f, 0.2f, 0.9f});
//   UiKit::TermLabel(board, "Title", "UIText/UI_Setting", {0, 150}, {500, 60}, 36);
//   UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {0, -150}, {200, 64}, [this] { OnclickClose(); });
//
// Positions are anchored positions (pixels) from the centre of the parent unless an anchor is given.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"

namespace gk {
class Canvas;
class RectTransform;
}  // namespace gk

// Keeps a Text showing a term in the current language; re-reads it when the language changes.
class TermText : public gk::Component {
 public:
  std::string term;
  std::string prefix, suffix;  // around the term's text
  void SetTerm(std::string t);
  void Refresh();
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener_ = 0;
};

class UiKit {
 public:
  static gk::GameObject* Canvas(const std::string& name, int sortingOrder = 0);
  static gk::GameObject* Node(gk::GameObject* parent, const std::string& name, gk::Vector2 pos = {}, gk::Vector2 size = {100, 100});
  static gk::RectTransform* Rect(gk::GameObject* go);
  static gk::GameObject* Stretch(gk::GameObject* parent, const std::string& name);  // fills the parent
  static gk::Image* Panel(gk::GameObject* parent, const std::string& name, gk::Vector2 pos, gk::Vector2 size,
                          gk::Color color);
  static gk::Image* Picture(gk::GameObject* parent, const std::string& name, const std::string& sprite, gk::Vector2 pos,
                            gk::Vector2 size);
  static gk::Text* Label(gk::GameObject* parent, const std::string& name, const std::string& text, gk::Vector2 pos,
                         gk::Vector2 size, int fontSize = 28,
                         gk::TextAnchor align = gk::TextAnchor::MiddleCenter, gk::Color color = gk::Color::white());
  static gk::Text* TermLabel(gk::GameObject* parent, const std::string& name, const std::string& term, gk::Vector2 pos,
                             gk::Vector2 size, int fontSize = 28,
                             gk::TextAnchor align = gk::TextAnchor::MiddleCenter, gk::Color color = gk::Color::white());
  // A button with a background image (a sprite path, or a plain colour when empty) and a label.
  static gk::Button* TextButton(gk::GameObject* parent, const std::string& name, const std::string& term,
                                gk::Vector2 pos, gk::Vector2 size, std::function<void()> onClick,
                                const std::string& sprite = "UI/button");
  static gk::Button* ImageButton(gk::GameObject* parent, const std::string& name, const std::string& sprite,
                                 gk::Vector2 pos, gk::Vector2 size, std::function<void()> onClick);
};
