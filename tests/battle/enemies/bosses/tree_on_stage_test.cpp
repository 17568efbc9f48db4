// The final tree in the real battle of stage 35: it sleeps on the map from the start and its own
// wave wakes it; its vines walk that map's path 1.
#include "../../battle_support.h"
#include "battle/grid/PathMapController.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"
#include "enemies/bosses/TreeFinalBoss.h"
#include "platform/core/Engine.h"
#include "stage_tables/WaveLookups.h"
#include "state/GameManager.h"

namespace {

using TreeOnStage = battletest::BattleTest;

// Opens the real stage, checks the sleeping tree, then jumps to the last wave and follows the
// vines it brings.
TEST_F(TreeOnStage, ItSleepsOnStageThirtyFiveUntilItsWaveAndItsVinesWalkThatMapsFirstPath) {
  UIGamePlayController* ui = Open(35);
  ASSERT_NE(ui, nullptr);
  std::vector<TreeFinalBoss*> trees = gk::FindObjectsOfType<TreeFinalBoss>();
  ASSERT_EQ(trees.size(), 1u) << "on its map";
  TreeFinalBoss* tree = trees[0];
  for (auto& r : GameManager::AllEnemies) EXPECT_NE(r.Get(), tree->gameObject()) << "asleep";
  EXPECT_FALSE(tree->box->enabled());
  auto* paths = tree->gameObject()->GetComponentInParent<PathMapController>();
  ASSERT_NE(paths, nullptr);
  ASSERT_GE(paths->listPath.size(), 4u);

  SpawnEnemies* spawner = ui->spawnEnemies.Get();
  ASSERT_NE(spawner, nullptr);
  // Waves count from zero, so the last playable one is the count minus one.
  const int last = WaveLookups::CampaignPlayableWaves(35) - 1;
  ASSERT_EQ(*WaveLookups::CampaignWave(35, last)->enemies, (IntTable1{42})) << "its wave is the last";
  // Set before StartSpawn, so that spawning begins at the tree's wave and the earlier ones are
  // skipped.
  spawner->countWave = last;
  spawner->StartSpawn();
  gk::Engine::StepSeconds(2.1f, 1.0f / 60);
  bool listed = false;
  for (auto& r : GameManager::AllEnemies) listed = listed || r.Get() == tree->gameObject();
  EXPECT_TRUE(listed) << "woken by its wave";
  EXPECT_TRUE(tree->box->enabled());
  EXPECT_EQ(tree->listPath, paths->listPath) << "the map's path 1";
  // Now 7.1 s after the start. A tree woken within the first 2.1 s has made its first lash, about
  // 4.8 s after waking, and is far from its second, so exactly ten vines are expected.
  gk::Engine::StepSeconds(5, 1.0f / 60);
  int vines = 0;
  for (auto& r : GameManager::AllEnemies) {
    auto* e = r ? r->GetComponent<EnemiesController>() : nullptr;
    if (e == nullptr || e->id != 43) continue;
    ++vines;
    // Only the last points are compared, because vines join the path at different points and their
    // first ones differ.
    EXPECT_EQ(e->movementEnemies->listPointMove.back(), paths->listPath.back()) << "it leaves where the path does";
    EXPECT_GT(e->healthMax, 0);
  }
  EXPECT_EQ(vines, 10);
}

}  // namespace
