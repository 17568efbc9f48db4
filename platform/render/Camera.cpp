/*
 * Picks the camera the game looks through and converts between screen pixels and world units with
 * one scale taken from the view height.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"

namespace gk {

void Camera::Awake() {
  // Only a camera that main() already falls back to is promoted, so an existing tagged camera
  // keeps its role.
  if (gameObject()->tag == "Untagged" && main() == this) gameObject()->tag = "MainCamera";
}

namespace {
Ref<Camera> g_main;  // the last tagged main camera found; scanning every component is not free
}

Camera* Camera::main() {
  // The cached camera is checked again on each call, as it may have been disabled, retagged or
  // destroyed since.
  if (Camera* c = g_main.Get(); c != nullptr && c->isActiveAndEnabled() && !c->gameObject()->IsDestroying() &&
                                c->CompareTag("MainCamera"))
    return c;
  Camera* any = nullptr;
  Camera* tagged = nullptr;
  detail::VisitComponents(false, [&](Component* c) {
    auto* cam = dynamic_cast<Camera*>(c);
    if (cam == nullptr || !cam->isActiveAndEnabled()) return true;
    if (any == nullptr) any = cam;
    if (cam->CompareTag("MainCamera")) {
      tagged = cam;
      return false;
    }
    return true;
  });
  // An untagged fallback is not cached, so a camera tagged later is found by the next call.
  g_main = tagged;
  return tagged != nullptr ? tagged : any;
}

float Camera::aspect() const { return static_cast<float>(Screen::width) / static_cast<float>(Screen::height); }

Vector2 Camera::viewSize() const { return {2.0f * orthographicSize * aspect(), 2.0f * orthographicSize}; }

float Camera::PixelsPerUnit() const {
  // Size 5 on a 720-pixel frame gives 72 pixels per unit. The fallback of 1 keeps
  // ScreenToWorldPoint from dividing by zero.
  return orthographicSize > 0 ? static_cast<float>(Screen::height) / (2.0f * orthographicSize) : 1.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector3 c = transform().position();
  float ppu = PixelsPerUnit();
  return {c.x + (screen.x - Screen::width / 2.0f) / ppu, c.y + (screen.y - Screen::height / 2.0f) / ppu, c.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 c = transform().position();
  float ppu = PixelsPerUnit();
  return {Screen::width / 2.0f + (world.x - c.x) * ppu, Screen::height / 2.0f + (world.y - c.y) * ppu, world.z - c.z};
}

}  // namespace gk
