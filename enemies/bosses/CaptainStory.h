#pragma once
// The captain's introduction before the ship fight: bound to the wave spawner, it then plays on
// its own.
#include "platform/core/Component.h"

class SpawnEnemies;
class UIGamePlayController;

class CaptainStory : public gk::Component {
 public:
  gk::Ref<SpawnEnemies> spawnEnemies;
  gk::Ref<UIGamePlayController> UIGamePlay;
  void SetParam(SpawnEnemies* _spawnEnemies);
};
