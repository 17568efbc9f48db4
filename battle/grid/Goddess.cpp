/*
 * Plays an effect for each arrival and lowers a count that picks the picture.
 */
#include "battle/grid/Goddess.h"

#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

void Goddess::TriggerEnemies() {
  InstanceEffectTrigger();
  hp -= 1;
  // The first arrival gives 9, still picture 0; 7 to 5 show 1, and 4 or less shows 2.
  int picture = hp >= 8 ? 0 : (hp >= 5 ? 1 : 2);
  if (gk::SpriteRenderer* r = spriteRenderer.Get(); r != nullptr && picture < static_cast<int>(spriteGoddess.size()))
    r->sprite = spriteGoddess[static_cast<size_t>(picture)];
}

void Goddess::InstanceEffectTrigger() {
  if (!effTrigger.empty()) gk::Instantiate(effTrigger, transform().position() + gk::Vector3{0, -0.3f, 0});
}
