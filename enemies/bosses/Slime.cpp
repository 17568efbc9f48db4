/*
 * Each frame the slime walks toward whatever taunts it or, once within distance, heals its king
 * and removes itself. The test for the right edge runs in the same pass.
 */
#include "enemies/bosses/Slime.h"

#include "enemies/bosses/SlimeKing.h"
#include "enemies/movement/MovementEnemies.h"
#include "state/GameManager.h"

void Slime::Update() {
  if (GameManager::isStop || isDeath || isRemoved || isFreeze || isComatose) return;
  gk::GameObject* tar = targetTaunt.Get();
  if (tar != nullptr && !tar->IsDestroying()) {
    FlipEnemies(tar);
    gk::Vector3 me = transform().position();
    gk::Vector3 him = tar->transform().position();
    if (gk::Vector2::Distance(me.xy(), him.xy()) > distance) {
      Run();
      if (movementEnemies != nullptr) movementEnemies->MoveToTarget();
    } else if (!isBuffHp) {
      if (SlimeKing* king = _slimeKing.Get(); king != nullptr && !king->isRemoved) king->BuffPercentHp();
      // A king already gone is skipped, but the slime still disappears.
      isBuffHp = true;
      DeathDestroy(false);
      return;
    }
  }
  if (transform().position().x > kLeaveX) DeathDestroy(false);
}

void Slime::Death(bool) {
  if (isRemoved) return;
  EnemiesController::Death(false);
}
