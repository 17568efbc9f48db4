/*
 * Carries the dragging shared by the hero buttons and the grid cards. While enabled, an object
 * listens to the global gesture events and picks out those that concern it by comparing the picked
 * element with its own game object. Touch start shows the panel's drag icon, touch down moves it,
 * and touch up hides it, looks for the grid cell under the finger and calls the subclass's
 * Dropped. It also draws the row of star icons for the current hero.
 */
#include "arena/team/DragHero.h"

#include "arena/team/IndexController.h"
#include "arena/team/SelectMyTeam.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

void DragHero::OnEnable() {
  // The listeners hold a reference that is looked up again at each gesture, not a bare this, so a
  // call after the object is gone does nothing.
  gk::Ref<DragHero> self(this);
  auto on = [self](void (DragHero::*handler)(const gk::Gesture&)) {
    return [self, handler](const gk::Gesture& g) {
      if (DragHero* d = self.Get()) (d->*handler)(g);
    };
  };
  listeners_[0] = gk::Gestures::On_TouchStart(on(&DragHero::On_TouchStart));
  listeners_[1] = gk::Gestures::On_TouchDown(on(&DragHero::On_TouchDown));
  listeners_[2] = gk::Gestures::On_TouchUp(on(&DragHero::On_TouchUp));
}

void DragHero::OnDisable() {
  for (int& l : listeners_) {
    gk::Gestures::Remove(l);
    l = 0;
  }
}

void DragHero::SetStar() {
  gk::Transform* content = contentStar.Get() != nullptr ? &contentStar->transform() : nullptr;
  SelectMyTeam* panel = selectMyTeam.Get();
  if (content == nullptr || panel == nullptr) return;
  // Destruction waits for the frame's end: the old icons leave the row at once.
  for (int i = 0; i < content->childCount(); ++i) {
    gk::GameObject* old = content->GetChild(i)->gameObject();
    old->SetActive(false);
    gk::Destroy(old);
  }
  const int n = infoHero ? infoHero->star : 0;
  // Up to five stars use the first sprite; above that the second sprite counts from one again.
  // Star 5 gives five icons of star[0], star 7 gives two of star[1].
  const int icons = n <= 5 ? n : n - 5;
  const std::string& sprite = panel->star[n <= 5 ? 0 : 1];
  for (int i = 0; i < icons; ++i) {
    gk::GameObject* go = gk::GameObject::Create("Star", content);
    gk::EnsureRect(go)->SetSizeDelta({22, 22});
    auto* img = go->AddComponent<gk::Image>();
    img->SetSprite(sprite);
    // The icons must not catch the touch, or the picked element would be a star and not this
    // object.
    img->raycastTarget = false;
    go->transform().localScale = {1, 1, 1};
  }
}

int DragHero::StarIcons() const {
  int n = 0;
  if (const gk::Transform* content = contentStar.Get() != nullptr ? &contentStar->transform() : nullptr)
    for (int i = 0; i < content->childCount(); ++i) {
      const gk::GameObject* go = content->GetChild(i)->gameObject();
      // Icons that SetStar has just retired stay children until the frame ends and must not be
      // counted.
      if (go->activeSelf() && !go->IsDestroying()) ++n;
    }
  return n;
}

void DragHero::On_TouchStart(const gk::Gesture& g) {
  if (!g.isOverGui || g.pickedUIElement != gameObject()) return;
  if (SelectMyTeam* panel = selectMyTeam.Get()) panel->ShowIcon(id);
  _dragOb = gameObject();
}

void DragHero::On_TouchDown(const gk::Gesture& g) {
  if (!g.isOverGui || g.pickedUIElement != gameObject()) return;
  if (SelectMyTeam* panel = selectMyTeam.Get()) panel->MoveIcon(g.position);
}

void DragHero::On_TouchUp(const gk::Gesture& g) {
  // Comes before the tests so that the icon disappears wherever the touch ends.
  if (SelectMyTeam* panel = selectMyTeam.Get()) panel->HideIcon();
  if (_dragOb.Get() != gameObject() || g.pickedUIElement != gameObject()) return;
  _dragOb = nullptr;
  IndexController* cell = nullptr;
  // Takes the first hit that has both the cell tag and the component; other elements lying over
  // the grid are passed over.
  for (const gk::RaycastResult& hit : gk::UI::RaycastAll(g.position)) {
    if (hit.tag != IndexController::kTag) continue;
    cell = hit.gameObject->GetComponent<IndexController>();
    if (cell != nullptr) break;
  }
  obj = cell != nullptr ? cell->gameObject() : nullptr;
  // Called with null when no cell was hit; each subclass decides what a drop off the grid means.
  Dropped(cell);
}
