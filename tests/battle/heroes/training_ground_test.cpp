// The dev scene: a 20 s headless run logs no error and every unit deals damage (or heals).
#include <map>
#include <set>
#include <string>

#include "enemies/EnemyUnits.h"
#include "heroes/HeroesContent.h"
#include "heroes/HeroesPaths.h"
#include "heroes/dev/TrainingGround.h"
#include "heroes/dragon/DragonController.h"
#include "heroes/units/HeroUnits.h"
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
        if (TrainingGround::IsUpgradedForm(row)) ++forms;
    EXPECT_GE(forms, 20u) << "the soldiers' and archers' kinds at tiers 1 and 2";
    // Beside them, each dragon kind at 0 and 3 stars with a pike hero of its own.
    ASSERT_EQ(ground->units.size(), 5u + forms + 10u);
    ASSERT_EQ(ground->dragons.size(), 10u);
    for (const auto& d : ground->dragons) {
      ASSERT_TRUE(d);
      EXPECT_TRUE(d->heroPike) << d->gameObject()->name;
    }
    EXPECT_GT(ground->Dealt(nullptr), 0) << "the dragons";
    // Forms whose harm waits for what the ground never makes: the shadow witch raises the dead of
    // kills (dummies stand up again), the seers reveal ghosts, the wolf priests answer enemy skills,
    // the upgraded forest priest's storm waits for its trees; the singers put enemies to sleep and
    // never damage them.
    const std::set<std::string> waiting = {"Heroes2_4_1", "Heroes2_4_2", "Heroes3_2_1", "Heroes3_2_2",
                                           "Heroes3_3_2", "Heroes3_4_1", "Heroes3_4_2", "Heroes4_4_1",
                                           "Heroes4_4_2"};
    std::map<int, float> byFamily;
    for (const auto& u : ground->units) {
      ASSERT_TRUE(u);
      byFamily[u->typeClass] += ground->Dealt(u.Get());
      if (waiting.count(u->gameObject()->name) != 0) continue;
      EXPECT_GT(ground->Dealt(u.Get()), 0) << u->gameObject()->name;
    }
    for (int family = 0; family <= 4; ++family) EXPECT_GT(byFamily[family], 0) << "family " << family;
  }
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
  EXPECT_TRUE(log.Contains("TrainingGround at "));
  gk::SetLogToStderr(true);
}

}  // namespace
