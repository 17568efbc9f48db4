/*
 * Compares the screen's shape with the design screen and stretches objects horizontally by the
 * result. Type 0 computes the factor and publishes it in GameManager::aspectRatio; the other types
 * only read it, so a type 0 object must have run first.
 */
#include "battle/camera/ScaleFollowAspectRatio.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"

float ScaleFollowAspectRatio::FitFactor(float screenW, float screenH, float w, float h) {
  if (screenH <= 0 || w <= 0 || h <= 0) return 1.0f;
  // The design screen gives 1. A 1024 x 768 screen gives 1.333 / 1.775 = 0.751, which is raised to
  // 0.77.
  return std::max((screenW / screenH) / (w / h), 0.77f);
}

void ScaleFollowAspectRatio::Awake() {
  gk::GameObject* target = objectScale.Get();
  if (type == 0) {
    RescaleCamera();
  } else if (type == 2) {
    if (target != nullptr)
      if (gk::RectTransform* rect = target->GetComponent<gk::RectTransform>())
        rect->SetSizeWithCurrentAnchors(true, rect->size().x * GameManager::aspectRatio);
  } else if (target != nullptr) {
    // Replaces the scale, whereas type 2 multiplies the current width and would widen it again if
    // repeated.
    target->transform().localScale = {GameManager::aspectRatio, 1, 1};
  }
}

void ScaleFollowAspectRatio::RescaleCamera() {
  float factor = FitFactor(static_cast<float>(gk::Screen::width), static_cast<float>(gk::Screen::height), width, height);
  GameManager::aspectRatio = factor;
  if (gk::GameObject* target = objectScale.Get()) target->transform().localScale = {factor, 1, 1};
}
