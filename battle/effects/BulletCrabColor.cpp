/*
 * Counts down its own life from Start and, until then, passes `type` to the EnemiesController of
 * any "Enemy"-tagged object that enters.
 */
#include "battle/effects/BulletCrabColor.h"

#include "enemies/EnemiesController.h"
#include "platform/core/Scene.h"

void BulletCrabColor::Start() { gk::Destroy(gameObject(), kLifetime); }

void BulletCrabColor::OnTriggerEnter2D(gk::Collider2D* other) {
  if (other == nullptr || !other->gameObject()->CompareTag("Enemy")) return;
  if (auto* enemy = other->gameObject()->GetComponent<EnemiesController>()) enemy->IncreaseGemSpecial(type);
}
