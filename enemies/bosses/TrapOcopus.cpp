#include "enemies/bosses/TrapOcopus.h"

#include "state/events/EventManager.h"

void TrapOcopus::DestroyMySefl() {
  if (gameObject()->IsDestroying()) return;  // two repairers on one trap save the ship once
  EventManager::TriggerEvent("SaveShip");
  gk::Destroy(gameObject());
}
