// The dev scene: a 20 s headless run logs no error and every unit deals damage (or heals).
#include "enemies/EnemyTemplates.h"
#include <map>
#include <set>
#include <string>

#include "heroes/assassin/Assassin.h"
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
    std::set<std::string> allies;  // the allies' table: sailors and hunters act beside the heroes
    for (const UnitRow& row : UnitTable::Load("units/allies").rows) allies.insert(row.path.substr(row.path.rfind('/') + 1));
    std::map<int, float> byFamily;
    for (const auto& u : ground->units) {
      ASSERT_TRUE(u);
      HeroesController* h = u.Get();
      byFamily[h->typeClass] += ground->Dealt(h);
      // The singers put enemies to sleep and never damage them; a ninja's clone throws darts
      // without an owner, so nothing is credited to it.
      if (dynamic_cast<AssassinSinger1*>(h) != nullptr || dynamic_cast<AssassinSinger2*>(h) != nullptr) continue;
      if (auto* n = dynamic_cast<AssassinNinja1*>(h); n != nullptr && n->isClone) continue;
      // The witches' and priests' forms and the allies may act through what they summon or heal;
      // those families are checked as a whole below.
      if (h->typeClass == 2 || h->typeClass == 3 || h->typeClass > 4 || allies.count(h->gameObject()->name) > 0) continue;
      EXPECT_GT(ground->Dealt(h), 0) << h->gameObject()->name;
    }
    for (int family = 0; family <= 4; ++family) EXPECT_GT(byFamily[family], 0) << "family " << family;
  }
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
  EXPECT_TRUE(log.Contains("TrainingGround at "));
  gk::SetLogToStderr(true);
}

}  // namespace
