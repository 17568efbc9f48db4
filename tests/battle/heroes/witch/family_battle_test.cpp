// Every witch and priest form set down on a stage-1 battle beside a wounded soldier, the waves
// started, thirty seconds played: each stands and fights without an error (the undead templates
// of the shadow witches are the one thing allowed to be missing until the allies come).
#include "heroes/HeroesPaths.h"
#include "tests/battle/placement/placement_support.h"

namespace placementtest {
namespace {

TEST_F(PlacementTest, EveryWitchAndPriestFormFightsThroughAStageOneBattle) {
  for (int family : {2, 3})
    for (int kind = 0; kind < 5; ++kind)
      for (int tier = 1; tier <= 2; ++tier) {
        SCOPED_TRACE(heroes_paths::HeroTemplate(family, kind, tier));
        gk::LogCapture log;
        OpenStage(1);
        std::vector<GridCell*> cells = Cells();
        ASSERT_GE(cells.size(), 2u);
        HeroesController* hero = Place(cells[0], family, kind, tier);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->typeClass, family);
        EXPECT_EQ(hero->typeInClass, kind);
        EXPECT_EQ(hero->level, tier);
        HeroesController* soldier = Place(cells[1], 0, 0, 0);
        ASSERT_NE(soldier, nullptr);
        soldier->currentHealth = soldier->healthMax * 0.5f;
        ui->OnclickStartWave();
        gk::Engine::StepSeconds(30, 1.0f / 60);
        EXPECT_FALSE(hero->gameObject()->IsDestroying());
        for (const auto& line : log.Lines())
          if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
      }
}

}  // namespace
}  // namespace placementtest
