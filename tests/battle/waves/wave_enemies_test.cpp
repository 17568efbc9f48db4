// The real enemy templates as the waves use them: every id the wave tables spawn has a template
// with an enemy and a mover, and the walkers among them can walk.
#include <set>

#include "tests/battle/waves/battle_fixture.h"

using namespace wavestest;

namespace {

using WaveEnemiesTest = battletest::BattleTest;

std::set<int> IdsOfTheWaves() {
  std::set<int> ids;
  for (int stage = 0; stage < 84; ++stage)
    for (int w = 0; w < WaveLookups::CampaignPlayableWaves(stage); ++w)
      if (auto e = WaveLookups::CampaignWave(stage, w)) ids.insert(e->enemies->begin(), e->enemies->end());
  for (int period = 0; period < 3; ++period)
    for (int w = 0; w < WaveLookups::EndlessPlayableWaves(period); ++w)
      if (auto e = WaveLookups::EndlessWave(period, w)) ids.insert(e->enemies->begin(), e->enemies->end());
  return ids;
}

}  // namespace

TEST_F(WaveEnemiesTest, EveryWaveEnemyHasATemplateWithAMoverThatCanWalk) {
  // Announced bosses stand on their maps; the worm and the water dragon move by their own code.
  const std::set<int> ownWay = {SpawnEnemies::kMachineBoss, SpawnEnemies::kTreeFinalBoss, SpawnEnemies::kCaptain,
                                SpawnEnemies::kOcopus, SpawnEnemies::kWorm, SpawnEnemies::kWaterDragon};
  const std::set<int> ids = IdsOfTheWaves();
  ASSERT_GT(ids.size(), 20u);
  for (int id : ids) {
    if (ownWay.contains(id)) continue;
    const std::string path = SpawnEnemies::TemplatePathOf(id);
    ASSERT_FALSE(path.empty()) << id;
    gk::GameObject* go = gk::Instantiate(path, gk::Vector3{0, 0, 0});
    ASSERT_NE(go, nullptr) << path;
    EXPECT_NE(go->GetComponent<EnemiesController>(), nullptr) << path;
    auto* mover = go->GetComponent<MovementEnemies>();
    ASSERT_NE(mover, nullptr) << path;
    if (!mover->isStatic) EXPECT_GT(mover->speed, 0) << path << " would never leave its entrance";
    gk::Destroy(go);
  }
}
