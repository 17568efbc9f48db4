/*
 * Counts hits on a stone, changing its picture after each until health runs out and the object is
 * destroyed.
 */
#include "battle/grid/StoneChan.h"

#include "platform/render/SpriteRenderer.h"

void StoneChan::Awake() {
  if (!spriteRenderer) spriteRenderer = GetComponent<gk::SpriteRenderer>();
}

void StoneChan::BreakStone() {
  health -= 1;
  if (health <= 0) {
    gk::Destroy(gameObject());
    return;
  }
  SetSpriteStone();
}

void StoneChan::SetSpriteStone() {
  // The first hit leaves health 4, which picks picture 3.
  int picture = health - 1;
  if (gk::SpriteRenderer* r = spriteRenderer.Get(); r != nullptr && picture >= 0 && picture < static_cast<int>(spriteStone.size()))
    r->sprite = spriteStone[static_cast<size_t>(picture)];
}
