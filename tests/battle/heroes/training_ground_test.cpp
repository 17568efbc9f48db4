// The dev scene: a 20 s headless run logs no error and every unit deals damage (or heals).
#include "enemies/EnemyTemplates.h"
#include "heroes/HeroesContent.h"
#include "heroes/HeroesPaths.h"
#include "heroes/dev/TrainingGround.h"
#include "heroes/units/HeroTemplates.h"
#include "heroes/units/UnitTable.h"
#include "platform/testing/GameSession.h"
#include "tests/battle/heroes/HeroTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

TEST(TrainingGroundRun, TwentySecondsWithoutErrorsAndEveryUnitDeals) {
  gk::SetLogToStderr(false);
  gk::testing::TempDir dir;
  gk::LogCapture log;
  {
    gk::SessionOptions options;
    options.dataDir = dir.path();
    options.firstScene = heroes_paths::kTrainingGround;
    options.registerGame = [] {
      gk::SpriteCatalogue::Install();  // the drawing layer provides generated art in the game
      RegisterHeroes();
      RegisterEnemies();  // the enemy statuses the units cause attach their effects
    };
    options.resetGameState = [] { ResetGameState(); };
    gk::GameSession session(options);
    ASSERT_TRUE(session.booted());
    session.StepSeconds(20);
    auto* ground = gk::FindObjectOfType<TrainingGround>();
    ASSERT_NE(ground, nullptr);
    size_t forms = 0;  // the upgraded family forms with rows
    for (const std::string& table : hero_units::HeroTables())
      for (const UnitRow& row : UnitTable::Load(table).rows)
        if (row.Int("level") >= 1 && row.Int("typeClass") <= 4 && gk::Templates::Exists(row.path)) ++forms;
    EXPECT_GE(forms, 20u) << "the soldiers' and archers' kinds at tiers 1 and 2";
    ASSERT_EQ(ground->units.size(), 5u + forms);
    for (const auto& u : ground->units) {
      ASSERT_TRUE(u);
      EXPECT_GT(ground->Dealt(u.Get()), 0) << u->gameObject()->name;
    }
  }
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
  EXPECT_TRUE(log.Contains("TrainingGround at "));
  gk::SetLogToStderr(true);
}

}  // namespace
