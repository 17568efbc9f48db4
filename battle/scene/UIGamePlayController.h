#pragma once
// Stub until the battle-scene lane publishes the controller: only the members heroes call.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class HeroesController;

class UIGamePlayController : public gk::Component {
 public:
  gk::Ref<gk::GameObject> generalTarget;  // the enemy the player marked
  void UnTargetGeneral() {}
  void SetParentTargetGeneral() {}
  void CheckDestroyHero(HeroesController* hero);
};
