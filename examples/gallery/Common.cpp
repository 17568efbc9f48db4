/*
 * Provides the frame and the widget helpers that the gallery scenes share. AddTitle() builds a
 * separate canvas with a title bar and two arrows, whose clicks go to the one switcher function
 * stored by SetSceneSwitcher(). Place() and Panel() position widgets around a single anchor point.
 */
#include "examples/gallery/GalleryScenes.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace gallery {

namespace {
// Empty until set. The arrows look it up at the click, so a title bar may be built before the
// switcher is set, and a later replacement also reaches existing arrows.
std::function<void(int)> g_switch;

gk::Text* Label(gk::Transform* parent, const char* name, const std::string& text, int size, gk::TextAnchor align) {
  auto* t = gk::GameObject::Create(name, parent)->AddComponent<gk::Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = align;
  t->raycastTarget = false;
  t->rectTransform()->Stretch();
  return t;
}

void Arrow(gk::Transform* parent, const char* name, const char* glyph, float x, int step) {
  auto* go = gk::GameObject::Create(name, parent);
  auto* img = go->AddComponent<gk::Image>();
  img->color = {0.15f, 0.18f, 0.22f, 0.9f};
  auto* rt = img->rectTransform();
  rt->SetAnchors({x, 0}, {x, 0});
  // With the pivot at the bottom middle, the button stands 12 pixels above the canvas's lower
  // edge, centred on the fraction `x` of its width.
  rt->SetPivot({0.5f, 0});
  rt->SetAnchoredPosition({0, 12});
  rt->SetSizeDelta({64, 48});
  go->AddComponent<gk::Button>()->onClick.AddListener([step] {
    if (g_switch) g_switch(step);
  });
  Label(&go->transform(), "Text", glyph, 30, gk::TextAnchor::MiddleCenter);
}
}  // namespace

gk::RectTransform* Place(gk::GameObject* go, gk::Vector2 anchor, gk::Vector2 pos, gk::Vector2 size) {
  auto* rt = gk::EnsureRect(go);
  // Passing the same anchor twice makes `size` the real size instead of a difference from the
  // parent's.
  rt->SetAnchors(anchor, anchor);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return rt;
}

gk::Image* Panel(gk::Transform* parent, const char* name, gk::Vector2 anchor, gk::Vector2 pos, gk::Vector2 size,
                 gk::Color c) {
  auto* go = gk::GameObject::Create(name, parent);
  auto* img = go->AddComponent<gk::Image>();
  img->color = c;
  Place(go, anchor, pos, size);
  return img;
}

void SetSceneSwitcher(std::function<void(int)> switcher) { g_switch = std::move(switcher); }

void AddTitle(const std::string& title, const std::string& hint) {
  auto* canvas = gk::GameObject::Create("TitleCanvas")->AddComponent<gk::Canvas>();
  // A high order draws the bar over scene canvases with a lower one.
  canvas->sortingOrder = 100;
  auto* bar = gk::GameObject::Create("Bar", &canvas->transform());
  auto* bg = bar->AddComponent<gk::Image>();
  bg->color = {0.05f, 0.07f, 0.1f, 0.85f};
  bg->raycastTarget = false;
  auto* rt = bg->rectTransform();
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetPivot({0.5f, 1});
  // The anchors span the parent's width, so a delta of 0 means full width, and the top pivot makes
  // the 64 pixels hang down from the edge.
  rt->SetSizeDelta({0, 64});
  auto* t = Label(&bar->transform(), "Title", title, 30, gk::TextAnchor::MiddleLeft);
  // On a stretched rectangle a negative delta shrinks it: the text area is 40 pixels narrower than
  // the bar.
  t->rectTransform()->SetSizeDelta({-40, 0});
  auto* h = Label(&bar->transform(), "Hint", hint, 18, gk::TextAnchor::MiddleRight);
  h->color = {0.75f, 0.8f, 0.85f, 1};
  h->rectTransform()->SetSizeDelta({-40, 0});
  Arrow(&canvas->transform(), "Previous", "<", 0.45f, -1);
  Arrow(&canvas->transform(), "Next", ">", 0.55f, 1);
}

}  // namespace gallery
