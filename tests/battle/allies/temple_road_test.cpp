// Stage 6 played headless on its real map and waves: an enemy reaches the temple on path 1, a
// walker carries a lent hero to a free cell, and the hero fights there.
#include <gtest/gtest.h>

#include "battle/grid/GridCell.h"
#include "battle/structures/Structures.h"
#include "heroes/allies/Allies.h"
#include "heroes/base/HeroesController.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "tests/battle/battle_support.h"

namespace {

using battletest::BattleTest;
constexpr float kFrame = 1.0f / 20.0f;

class TempleRoadTest : public BattleTest {
 protected:
  template <class Pred>
  static bool Until(Pred done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      gk::Engine::StepFrames(1, kFrame);
    }
    return done();
  }
};

TEST_F(TempleRoadTest, AnEnemyAtTheTempleSendsAWalkerWhoseHeroFightsOnItsCell) {
  gk::LogCapture log;
  UIGamePlayController* ui = Open(6);
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(gk::FindObjectOfType<RecoverTemple>(), nullptr) << "stage 6 carries its temple";
  ui->heart = 1000;  // leaks cost nothing: the road is about the temple
  RemoveGiftHeroes(ui);  // the enemies must get through to the temple
  ui->OnclickStartWave();
  // Each lending draws a random kind; a kind whose form has no template builds nothing, so the
  // road waits for the temple's next lending.
  HeroesController* hero = nullptr;
  GridCell* cell = nullptr;
  for (int lent = 0; lent < 8 && hero == nullptr; ++lent) {
    ASSERT_TRUE(Until([] { return gk::FindObjectOfType<HeroWalkTemple>() != nullptr; }, 120)) << "an enemy reached the temple";
    HeroWalkTemple* walker = gk::FindObjectOfType<HeroWalkTemple>();
    cell = walker->gridCell.Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->gameObject()->activeSelf()) << "the cell stays reserved while the walker walks";
    EXPECT_EQ(cell->heroCon.Get(), nullptr);
    gk::Ref<gk::GameObject> walking = walker->gameObject();
    float distance = gk::Vector2::Distance(walker->transform().position().xy(), cell->transform().position().xy());
    ASSERT_FALSE(Until([&] { return !walking; }, distance - 0.2f)) << "1 unit per second";
    ASSERT_TRUE(Until([&] { return !walking; }, 0.5f)) << "the walker arrives";
    hero = cell->heroCon.Get();
  }
  ASSERT_NE(hero, nullptr) << "a lent hero stands on its cell";
  // An enemy comes up to the lent hero, which takes it as its target and hits it.
  EnemiesController* enemy = MakeEnemy(false, cell->transform().position() + gk::Vector3{0.6f, 0, 0});
  enemy->gameObject()->layer = gk::LayerMask::NameToLayer("Enemy");
  enemy->gameObject()->AddComponent<gk::BoxCollider2D>()->size = {0.4f, 0.4f};
  float before = enemy->currentHealth;
  gk::Ref<gk::GameObject> foe = enemy->gameObject();
  EXPECT_TRUE(Until([&] { return !foe || foe->GetComponent<EnemiesController>()->currentHealth < before; }, 20))
      << "the lent hero fights";
  for (const auto& line : log.Lines())
    // Lendings of kinds whose form has no template are logged by the engine and build nothing.
    if (line.level == gk::LogLevel::Error && line.text.find("Template not found: Heroes/Heroes") == std::string::npos)
      ADD_FAILURE() << line.text;
}

}  // namespace
