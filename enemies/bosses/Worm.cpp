/*
 * The worm builds its body once at the start, by adding segments to the part list of its mover. In
 * battle it hurts heroes by touch, and ChangeAnim shows the heading it is given. Death and
 * DeathDestroy let the base class remove the worm and then destroy the segments, which are
 * separate objects.
 */
#include "enemies/bosses/Worm.h"
#include "state/events/EventKeys.h"

#include "enemies/movement/MovePart.h"
#include "enemies/movement/MovementEnemies.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "state/events/EventManager.h"

void Worm::Start() {
  EnemiesController::Start();
  SpawnTail();
}

void Worm::SpawnTail() {
  // The list must already hold one part, since the first new segment is placed from its last
  // entry.
  if (movementEnemies == nullptr || movementEnemies->listPart.empty()) {
    gk::LogError("Worm " + gameObject()->name + " has no body list on its mover; it wanders without a tail");
    return;
  }
  for (int i = 0; i < kSegments; ++i) {
    MovePart* last = movementEnemies->listPart.back().Get();
    // Each new segment becomes the last part for the next round. From a part at x = 2 with
    // distanceEnemy 0.5, they land at 2.5, 3, 3.5 and so on.
    gk::Vector3 at = last != nullptr ? last->transform().position() : transform().position();
    gk::GameObject* seg = gk::Instantiate(tail, gk::Vector3{at.x + distanceEnemy, at.y, 0});
    MovePart* part = seg != nullptr ? seg->GetComponent<MovePart>() : nullptr;
    if (part == nullptr) {
      gk::LogError("Worm tail template \"" + tail + "\" gives no body segment; the body stops at " +
                   std::to_string(i) + " segments");
      if (seg != nullptr) gk::Destroy(seg);
      return;
    }
    movementEnemies->listPart.emplace_back(part);
  }
}

void Worm::ChangeAnim(int direction) {
  switch (direction) {
    case 0:
      SetAnim("idle_1", true);
      if (skeleton != nullptr) skeleton->skeleton().scaleX = -1;
      break;
    case 1:
      SetAnim("idle_1", true);
      if (skeleton != nullptr) skeleton->skeleton().scaleX = 1;
      break;
    // Directions 2 and 3 leave scaleX alone, so the worm keeps the mirroring of its last 0 or 1.
    case 2:
      SetAnim("idle_3", true);
      break;
    case 3:
      SetAnim("idle_2", true);
      break;
    default:
      break;
  }
}

void Worm::OnTriggerEnter2D(gk::Collider2D* other) {
  EnemiesController::OnTriggerEnter2D(other);
  // Tested after the base call, which may have removed the worm; a removed worm deals no touch
  // damage.
  if (isRemoved || other == nullptr) return;
  gk::GameObject* go = other->gameObject();
  if (!go->CompareTag("Heroes")) return;
  // The collider may sit on a child of the hero, so the controller is looked for up the parents.
  if (auto* hero = go->GetComponentInParent<HeroesController>()) hero->get_hitEnemy(damage, false, false);
}

void Worm::Death(bool isAddGold) {
  if (isRemoved) return;
  EnemiesController::Death(isAddGold);
  DestroyBody();
  // Its own boss event, whatever its rank (the rank-2 removal would raise a second one).
  EventManager::TriggerEvent(EventKeys::kBossKiller);
}

void Worm::DeathDestroy(bool isAddGold) {
  if (isRemoved) return;
  EnemiesController::DeathDestroy(isAddGold);
  DestroyBody();
}

void Worm::DestroyBody() {
  if (movementEnemies == nullptr) return;
  // The list can include the worm's own object, which is left to the base class; parts already
  // gone are skipped.
  for (auto& part : movementEnemies->listPart)
    if (MovePart* p = part.Get(); p != nullptr && p->gameObject() != gameObject()) gk::Destroy(p->gameObject());
}
