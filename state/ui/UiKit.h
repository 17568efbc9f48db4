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
#include <string_view>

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
  // The game's board colours.
  static inline const gk::Color kPanelColor{0.09f, 0.11f, 0.18f, 1.0f};
  static inline const gk::Color kInnerColor{0.16f, 0.19f, 0.28f, 1.0f};
  static inline const gk::Color kShadeColor{0, 0, 0, 0.55f};
  static inline const gk::Color kGoldColor{1.0f, 0.86f, 0.35f, 1.0f};

  // An overlay (pop-up, board, waiting cover) under the scene's dialog point: built from `path`, the
  // last child of `point`, at its origin, widened by GameManager::aspectRatio when `widen` (the
  // pop-up's frame undoes it). nullptr (logged) when the template is missing.
  static gk::GameObject* Overlay(std::string_view path, gk::Transform* point, bool widen = true);
  static void PlaceOverlay(gk::GameObject* overlay, gk::Transform* point, bool widen = true);
  // The dialog point a board was given, else the board's own parent, else the board itself.
  static gk::Transform* DialogPoint(const gk::Ref<gk::GameObject>& given, gk::Component& board);

  // A board over other content: an opaque face of `color` on a shade that dims (and takes every
  // press on) what lies under it. Its children sit on the face.
  static gk::GameObject* Board(gk::GameObject* parent, const std::string& name, gk::Vector2 pos, gk::Vector2 size,
                               gk::Color color = kPanelColor);

  static gk::GameObject* Canvas(const std::string& name, int sortingOrder = 0);
  static gk::GameObject* Node(gk::GameObject* parent, const std::string& name, gk::Vector2 pos = {}, gk::Vector2 size = {100, 100});
  static gk::GameObject* Hidden(gk::GameObject* go);  // made inactive; returns go
  static gk::RectTransform* Rect(gk::GameObject* go);
  static gk::GameObject* Stretch(gk::GameObject* parent, const std::string& name);  // fills the parent
  // A vertical list that scrolls inside `view` (clipped): the returned content holds the rows, top
  // first, `spacing` apart, and grows with them.
  static gk::GameObject* ScrollColumn(gk::GameObject* view, gk::Vector2 size, float spacing);
  static gk::Image* Panel(gk::GameObject* parent, const std::string& name, gk::Vector2 pos, gk::Vector2 size,
                          gk::Color color);
  static gk::Image* Picture(gk::GameObject* parent, const std::string& name, const std::string& sprite, gk::Vector2 pos,
                            gk::Vector2 size);
  static gk::Text* Label(gk::GameObject* parent, const std::string& name, const std::string& text, gk::Vector2 pos,
                         gk::Vector2 size, int fontSize = 28,
                         gk::TextAnchor align = gk::TextAnchor::MiddleCenter, gk::Color color = gk::Color::white());
  // Lets a text shrink to fit its box, from its font size down to `least` at the smallest: for texts
  // whose length changes with the language or the name they show. Returns the text.
  static gk::Text* ShrinkToFit(gk::Text* text, int least = 14);
  static gk::Text* TermLabel(gk::GameObject* parent, const std::string& name, const std::string& term, gk::Vector2 pos,
                             gk::Vector2 size, int fontSize = 28,
                             gk::TextAnchor align = gk::TextAnchor::MiddleCenter, gk::Color color = gk::Color::white());
  // A button with a background image (a sprite path, or a plain colour when empty) and a label.
  static gk::Button* TextButton(gk::GameObject* parent, const std::string& name, const std::string& term,
                                gk::Vector2 pos, gk::Vector2 size, std::function<void()> onClick,
                                const std::string& sprite = "UI/button");
  static gk::Button* ImageButton(gk::GameObject* parent, const std::string& name, const std::string& sprite,
                                 gk::Vector2 pos, gk::Vector2 size, std::function<void()> onClick);

  // Shows a player's name (typed, from the store, a cloud record or an opponent) on `text`: drawn
  // as typed, never read as markup, on one line shrunk down to kNameMinSize to fit its box. Every
  // screen that draws a nickname goes through here.
  static constexpr int kNameMinSize = 10;
  static void PlayerName(gk::Text* text, std::string_view name);
};
