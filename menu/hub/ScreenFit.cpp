/*
 * Computes the screen-fit factor and stores it on waking: 1280 x 720 gives about 1.002, 1024 x 768
 * the floor 0.77.
 */
#include "menu/hub/ScreenFit.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "state/GameManager.h"

float ScreenFit::Factor(float screenW, float screenH) {
  // Avoids dividing by a height of zero.
  if (screenH <= 0) return 1.0f;
  return std::max((screenW / screenH) / (kDesignWidth / kDesignHeight), kLeast);
}

void ScreenFit::Awake() {
  GameManager::aspectRatio = Factor(static_cast<float>(gk::Screen::width), static_cast<float>(gk::Screen::height));
}
