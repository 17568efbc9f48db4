#pragma once
// Stub until the battle-scene lane publishes the controller: only the members heroes call.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ClipNextWave;
class HeroesController;
class SpawnEnemies;

class UIGamePlayController : public gk::Component {
 public:
  gk::Ref<gk::GameObject> generalTarget;  // the enemy the player marked
  void UnTargetGeneral() {}
  void SetParentTargetGeneral() {}
  void CheckDestroyHero(HeroesController* hero);

  bool isEndless = false;
  bool isLose = false;
  bool isWin = false;
  gk::Ref<ClipNextWave> clipNextWave, clipNextWave2, clipNextWave3;
  gk::Ref<SpawnEnemies> spawnEnemies;
  void CheckGold(int _numberCoin);
  void Win();
  void ClearEndless() {}
  void ShowIconNextWave(int _type);
  void HideIconNextWave();
  void MoveCameraMaxX() {}
  void MoveCameraMaxY() {}
  void MoveCameraOcopus() {}
};
