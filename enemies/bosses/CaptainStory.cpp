#include "enemies/bosses/CaptainStory.h"

#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"

void CaptainStory::SetParam(SpawnEnemies* _spawnEnemies) {
  spawnEnemies = _spawnEnemies;
  UIGamePlay = _spawnEnemies != nullptr ? _spawnEnemies->UIGamePlay.Get() : nullptr;
}
