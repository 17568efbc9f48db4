/*
 * Builds screens in code from nested helpers. Node makes a sized rect under a parent, the graphic
 * helpers add a component to such a node, and buttons, boards and columns are put together from
 * those. TermText keeps a translated label current by rebuilding its text on enabling and on a
 * language change. Overlay and PlaceOverlay instead bring a finished object onto a screen, in
 * front of its siblings.
 */
#include "state/ui/UiKit.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"

// An empty term does not clear the label: Refresh returns early and the old text stays.
void TermText::SetTerm(std::string t) {
  term = std::move(t);
  Refresh();
}

void TermText::Refresh() {
  if (term.empty()) return;  // not given yet
  if (auto* text = GetComponent<gk::Text>()) text->text = prefix + gk::Localization::Get(term) + suffix;
}

void TermText::OnEnable() {
  // The label does not listen while disabled, so it catches up here on a language change it
  // missed.
  Refresh();
  // The callback holds a Ref rather than the bare pointer and tests it, so a call after the label
  // is gone does nothing.
  gk::Ref<TermText> self(this);
  listener_ = gk::Localization::AddLanguageChangedListener([self] {
    if (TermText* t = self.Get()) t->Refresh();
  });
}

void TermText::OnDisable() {
  // Undoes the registration made in OnEnable; without it each new enabling would add another
  // callback.
  gk::Localization::RemoveLanguageChangedListener(listener_);
  listener_ = 0;
}

gk::GameObject* UiKit::Canvas(const std::string& name, int sortingOrder) {
  gk::GameObject* go = gk::GameObject::Create(name);
  go->layer = 5;
  auto* canvas = go->AddComponent<gk::Canvas>();
  canvas->sortingOrder = sortingOrder;
  return go;
}

gk::RectTransform* UiKit::Rect(gk::GameObject* go) { return gk::EnsureRect(go); }

gk::GameObject* UiKit::Hidden(gk::GameObject* go) {
  go->SetActive(false);
  return go;
}

// A null parent gives a root object.
gk::GameObject* UiKit::Node(gk::GameObject* parent, const std::string& name, gk::Vector2 pos, gk::Vector2 size) {
  gk::GameObject* go = gk::GameObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
  go->layer = 5;
  auto* rt = gk::EnsureRect(go);
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  rt->Apply();
  return go;
}

gk::GameObject* UiKit::Stretch(gk::GameObject* parent, const std::string& name) {
  gk::GameObject* go = Node(parent, name);
  gk::EnsureRect(go)->Stretch();
  return go;
}

gk::Image* UiKit::Panel(gk::GameObject* parent, const std::string& name, gk::Vector2 pos, gk::Vector2 size,
                        gk::Color color) {
  auto* img = Node(parent, name, pos, size)->AddComponent<gk::Image>();
  img->color = color;
  return img;
}

gk::Image* UiKit::Picture(gk::GameObject* parent, const std::string& name, const std::string& sprite, gk::Vector2 pos,
                          gk::Vector2 size) {
  auto* img = Node(parent, name, pos, size)->AddComponent<gk::Image>();
  img->SetSprite(sprite);
  return img;
}

gk::Text* UiKit::Label(gk::GameObject* parent, const std::string& name, const std::string& text, gk::Vector2 pos,
                       gk::Vector2 size, int fontSize, gk::TextAnchor align, gk::Color color) {
  auto* t = Node(parent, name, pos, size)->AddComponent<gk::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = align;
  t->color = color;
  // The label takes no pointer hits, so they reach what lies behind it.
  t->raycastTarget = false;
  return t;
}

gk::Text* UiKit::TermLabel(gk::GameObject* parent, const std::string& name, const std::string& term, gk::Vector2 pos,
                           gk::Vector2 size, int fontSize, gk::TextAnchor align, gk::Color color) {
  gk::Text* t = Label(parent, name, "", pos, size, fontSize, align, color);
  // The term is set only after the component is added, so a Refresh run on enabling finds it empty
  // and does nothing. That is why the text is written by hand below; a prefix or suffix given
  // later shows at the next Refresh.
  auto* term_text = t->gameObject()->AddComponent<TermText>();
  term_text->term = term;
  t->text = gk::Localization::Get(term);
  return t;
}

gk::Button* UiKit::TextButton(gk::GameObject* parent, const std::string& name, const std::string& term, gk::Vector2 pos,
                              gk::Vector2 size, std::function<void()> onClick, const std::string& sprite) {
  gk::Button* b = ImageButton(parent, name, sprite, pos, size, std::move(onClick));
  if (!term.empty()) {
    // Shrinks to fit its button: labels differ in length from one language to the other.
    const int largest = static_cast<int>(size.y * 0.45f);
    ShrinkToFit(TermLabel(b->gameObject(), "Text", term, {0, 0}, {size.x - 16, size.y - 8}, largest));
  }
  return b;
}

// The font size at the time of the call becomes the upper limit, so set it first. The lower limit
// never exceeds it: least 20 on a size 14 label gives 14 for both.
gk::Text* UiKit::ShrinkToFit(gk::Text* text, int least) {
  if (text == nullptr) return nullptr;
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = text->fontSize;
  text->resizeTextMinSize = std::min(least, text->fontSize);
  return text;
}

gk::Button* UiKit::ImageButton(gk::GameObject* parent, const std::string& name, const std::string& sprite,
                               gk::Vector2 pos, gk::Vector2 size, std::function<void()> onClick) {
  gk::GameObject* go = Node(parent, name, pos, size);
  auto* img = go->AddComponent<gk::Image>();
  if (!sprite.empty()) img->SetSprite(sprite);
  auto* b = go->AddComponent<gk::Button>();
  b->targetGraphic = img;
  // An empty function is not registered, because calling an empty std::function throws.
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return b;
}

void UiKit::PlayerName(gk::Text* text, std::string_view name) {
  if (text == nullptr) return;
  // A name is text the player (or anyone who wrote the record) chose: "<color=...>" in it is
  // letters, not a colour.
  text->supportRichText = false;
  text->wrap = false;
  // A label that already fits its text keeps its upper size; only the lower one is replaced below,
  // capped by the upper.
  if (!text->resizeTextForBestFit) {
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = text->fontSize;
  }
  text->resizeTextMinSize = std::min(kNameMinSize, text->resizeTextMaxSize);
  text->text = std::string(name);
}

gk::GameObject* UiKit::Overlay(std::string_view path, gk::Transform* point, bool widen) {
  gk::GameObject* go = gk::Instantiate(path, point);
  if (go == nullptr) return nullptr;  // logged by Instantiate
  PlaceOverlay(go, point, widen);
  return go;
}

void UiKit::PlaceOverlay(gk::GameObject* overlay, gk::Transform* point, bool widen) {
  if (overlay == nullptr) return;
  // A null point leaves the overlay under its present parent; the placing below is still done.
  if (point != nullptr && overlay->transform().parent() != point) overlay->transform().SetParent(point, false);
  overlay->transform().SetAsLastSibling();
  overlay->transform().localPosition = gk::Vector3::zero();
  // Only the width is stretched: with an aspectRatio of 1.2, content 100 wide appears 120 wide and
  // keeps its height.
  overlay->transform().localScale = {widen ? GameManager::aspectRatio : 1.0f, 1, 1};
  if (auto* rt = overlay->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

// Prefers the given object, then the board's parent, which makes the dialog a sibling of the
// board. The board itself serves only when it has no parent.
gk::Transform* UiKit::DialogPoint(const gk::Ref<gk::GameObject>& given, gk::Component& board) {
  if (gk::GameObject* p = given.Get()) return &p->transform();
  gk::Transform* parent = board.transform().parent();
  return parent != nullptr ? parent : &board.transform();
}

gk::GameObject* UiKit::Board(gk::GameObject* parent, const std::string& name, gk::Vector2 pos, gk::Vector2 size,
                             gk::Color color) {
  gk::GameObject* board = Node(parent, name, pos, size);
  // Drawn before the face: the shade dims what lies under the board, never the board itself.
  Panel(board, "Shade", {0, 0}, {4000, 4000}, kShadeColor);
  // The alpha is forced to 1, so the shade does not show through the face even when the given
  // colour is translucent.
  Panel(board, "Face", {0, 0}, size, {color.r, color.g, color.b, 1.0f})->raycastTarget = false;
  return board;
}

// Rows belong under the returned content, not under view, which only clips and scrolls.
gk::GameObject* UiKit::ScrollColumn(gk::GameObject* view, gk::Vector2 size, float spacing) {
  view->AddComponent<gk::RectMask2D>();
  auto* scroll = view->AddComponent<gk::ScrollRect>();
  scroll->horizontal = false;
  gk::GameObject* content = Node(view, "Content", {0, 0}, size);
  auto* rt = gk::EnsureRect(content);
  // Anchors and pivot sit at the top centre, so the column grows downward and its first row stays
  // in place.
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetAnchoredPosition({0, 0});
  auto* column = content->AddComponent<gk::VerticalLayoutGroup>();
  column->spacing = spacing;
  column->childAlignment = gk::TextAnchor::UpperCenter;
  // The height follows the rows, so size.y is just a starting value: three rows of 100 with
  // spacing 10 give 320.
  content->AddComponent<gk::ContentSizeFitter>()->verticalFit = gk::FitMode::PreferredSize;
  scroll->content = rt;
  return content;
}
