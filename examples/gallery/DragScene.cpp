// Drag and drop over widgets: three coloured tokens and a row of drop slots tagged "Slot". A touch
// that begins on a token carries a ghost of it under the finger (the touch gestures tell the start,
// every held frame and the release, with the widget the touch began on); on release the raycast at
// the finger lists every widget under it, topmost first, and the first one tagged "Slot" takes the
// token's colour. A release anywhere else changes nothing.
#include <string>

#include "examples/gallery/GalleryScenes.h"
#include "platform/core/Scene.h"
#include "platform/input/Gestures.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"

namespace gallery {

namespace {

using gk::Color;
using gk::Vector2;

class DragBoard : public gk::Component {
 public:
  gk::Ref<gk::Image> ghost;
  gk::Ref<gk::Text> status;
  std::vector<gk::Ref<gk::Image>> tokens;

  void OnEnable() override {
    ids_[0] = gk::Gestures::On_TouchStart([this](const gk::Gesture& g) { Began(g); });
    ids_[1] = gk::Gestures::On_TouchDown([this](const gk::Gesture& g) { Held(g); });
    ids_[2] = gk::Gestures::On_TouchUp([this](const gk::Gesture& g) { Released(g); });
  }
  void OnDisable() override {
    for (int id : ids_) gk::Gestures::Remove(id);
  }

 private:
  gk::Image* Token(const gk::Gesture& g) const {
    for (const auto& t : tokens)
      if (t.Get() != nullptr && t->gameObject() == g.pickedUIElement) return t.Get();
    return nullptr;
  }
  void Began(const gk::Gesture& g) {
    gk::Image* token = Token(g);
    if (token == nullptr || ghost.Get() == nullptr) return;
    ghost->color = Color(token->color.r, token->color.g, token->color.b, 0.7f);
    ghost->gameObject()->SetActive(true);
    Held(g);
  }
  void Held(const gk::Gesture& g) {
    if (Token(g) == nullptr || ghost.Get() == nullptr) return;
    ghost->transform().SetPosition({g.position.x, g.position.y, 0});
  }
  void Released(const gk::Gesture& g) {
    if (ghost.Get() != nullptr) ghost->gameObject()->SetActive(false);
    gk::Image* token = Token(g);
    if (token == nullptr) return;
    std::string under;
    for (const gk::RaycastResult& hit : gk::UI::RaycastAll(g.position)) {
      under += (under.empty() ? "" : ", ") + hit.gameObject->name + (hit.tag == "Slot" ? " [Slot]" : "");
      if (hit.tag != "Slot") continue;
      if (auto* slot = hit.gameObject->GetComponent<gk::Image>()) slot->color = token->color;
      break;
    }
    if (status.Get() != nullptr) status->text = "Released over: " + (under.empty() ? std::string("nothing") : under);
  }
  int ids_[3] = {0, 0, 0};
};

void Build(gk::Scene&) {
  auto* camGo = gk::GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->AddComponent<gk::Camera>()->backgroundColor = {0.14f, 0.16f, 0.22f, 1};
  auto* canvas = gk::GameObject::Create("Canvas")->AddComponent<gk::Canvas>();
  gk::Transform* root = &canvas->transform();
  auto* board = gk::GameObject::Create("DragBoard", root)->AddComponent<DragBoard>();

  const Color colours[] = {{0.9f, 0.35f, 0.3f, 1}, {0.3f, 0.75f, 0.4f, 1}, {0.3f, 0.5f, 0.95f, 1}};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Token" + std::to_string(i);
    board->tokens.push_back(Panel(root, name.c_str(), {0.5f, 0.5f}, {-300 + 300.0f * i, 140}, {120, 120}, colours[i]));
  }
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Slot" + std::to_string(i);
    gk::Image* slot = Panel(root, name.c_str(), {0.5f, 0.5f}, {-390 + 260.0f * i, -110}, {160, 160}, {0.3f, 0.3f, 0.34f, 1});
    slot->gameObject()->tag = "Slot";
    // A label over the slot is not a target: the raycast looks through it to the slot.
    gk::Image* badge = Panel(&slot->transform(), "Badge", {0.5f, 0.5f}, {0, 0}, {60, 60}, {0.2f, 0.2f, 0.24f, 1});
    badge->raycastTarget = true;
  }
  gk::Image* ghost = Panel(root, "Ghost", {0, 0}, {0, 0}, {100, 100}, {1, 1, 1, 0.7f});
  ghost->raycastTarget = false;
  ghost->gameObject()->SetActive(false);
  board->ghost = ghost;
  auto* status = gk::GameObject::Create("Status", root)->AddComponent<gk::Text>();
  status->text = "Drag a token onto a slot";
  status->fontSize = 24;
  status->alignment = gk::TextAnchor::MiddleCenter;
  Place(status->gameObject(), {0.5f, 0}, {0, 90}, {1100, 40});
  board->status = status;
  AddTitle("Drag and drop", "Drag a token onto a grey slot; the badge on a slot is looked through to the slot");
}

}  // namespace

std::string RegisterDragScene() {
  gk::SceneManager::RegisterScene("GalleryDrag", Build);
  return "GalleryDrag";
}

}  // namespace gallery
