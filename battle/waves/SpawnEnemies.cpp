#include "battle/waves/SpawnEnemies.h"

SpawnEnemies::SpawnEnemies() {}
void SpawnEnemies::Awake() {}
void SpawnEnemies::OnEnable() {}
void SpawnEnemies::OnDisable() {}
void SpawnEnemies::SetInfoStage(int way_, int wave_, int stage) {
  way = way_;
  wave = wave_;
  crrStage = stage;
}
void SpawnEnemies::StartSpawn() {}
void SpawnEnemies::ShowIconNextWave() {}
int SpawnEnemies::GetType() const { return 0; }
void SpawnEnemies::checkNextWave() {}
void SpawnEnemies::SetDataEnemiesFollowId(int, EnemiesController*, float) {}
void SpawnEnemies::SetDataEnemiesFollowIdSpecial(int, EnemiesController*) {}
void SpawnEnemies::SpawnEnemiesFollowId(int) {}
void SpawnEnemies::SpawnEnemiesShell(gk::Vector3) {}
std::string SpawnEnemies::TemplatePathOf(int) { return {}; }
