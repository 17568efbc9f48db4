// Balance: a few tier-0 units, placed on the build cells nearest the enemies' path, hold the first
// stages.
#include <algorithm>

#include "battle/BattlePaths.h"
#include "battle/grid/GridCell.h"
#include "battle/grid/PathMapController.h"
#include "battle/results/SystemClearEndless.h"
#include "battle/results/SystemLose.h"
#include "battle/results/SystemWin.h"
#include "battle/scene/ReviveOffer.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"
#include "heroes/HeroesPaths.h"
#include "heroes/base/HeroesController.h"
#include "heroes/units/HeroUnits.h"
#include "state/DataController.h"
#include "tests/battle/battle_support.h"

namespace {

using EarlyStageTest = battletest::BattleTest;

// Takes the shortest distance from `p` to a segment of the three path lists, measuring to the
// stretch between waypoints and not just to the waypoints. With no usable segment it returns the
// 1e9 start value, which would sort a cell last.
float PathDistance(gk::Vector2 p, const PathMapController& paths) {
  float best = 1e9f;
  for (const auto* list : {&paths.listPath, &paths.listPath2, &paths.listPath3})
    for (size_t i = 0; i + 1 < list->size(); ++i) {
      gk::GameObject* a = (*list)[i].Get();
      gk::GameObject* b = (*list)[i + 1].Get();
      // An empty waypoint drops both segments that touch it; its neighbours are not joined across
      // the gap.
      if (a == nullptr || b == nullptr) continue;
      gk::Vector2 pa = a->transform().position().xy(), pb = b->transform().position().xy();
      gk::Vector2 ab = pb - pa;
      float len2 = ab.x * ab.x + ab.y * ab.y;
      // `t` is where `p` projects onto the segment, clamped so that a point beyond an end measures
      // to that end. For p (3,4) and a segment from (0,0) to (10,0), t is 30 / 100 = 0.3, the
      // nearest point is (3,0) and the distance is 4. Two waypoints on one spot give len2 0, and t
      // stays 0 to avoid the division.
      float t = len2 > 0 ? std::clamp(((p.x - pa.x) * ab.x + (p.y - pa.y) * ab.y) / len2, 0.0f, 1.0f) : 0;
      best = std::min(best, gk::Vector2::Distance(p, pa + ab * t));
    }
  return best;
}

// Builds a tier-0 unit of `family` on `cell` with its star-0 stats, as the build button would.
HeroesController* Build(UIGamePlayController* ui, GridCell* cell, int family) {
  gk::Vector3 at = cell->transform().position();
  gk::GameObject* go = gk::Instantiate(heroes_paths::HeroTemplate(family, 0, 0), at);
  auto* hero = go->GetComponent<HeroesController>();
  auto stat = DataController::GetStatHeroByType(family, 0, 0, 0);
  // The range stat is in hundredths of a world unit: 150 becomes a radius of 1.5.
  hero->SetData(static_cast<float>(stat->hp), static_cast<float>(stat->attack), static_cast<float>(stat->armor),
                static_cast<float>(stat->range) / 100.0f);
  hero->UIGamePlay = ui;
  hero->gridCell = cell;
  cell->heroCon = hero;
  return hero;
}

TEST_F(EarlyStageTest, AFewTierZeroUnitsHoldTheFirstStages) {
  for (int stage : {0, 1, 2}) {
    auto wins = StubDialog<SystemWin>(BattlePaths::kSystemWin);
    GameManager::tutorial = 20;  // past the battle tutorial
    UIGamePlayController* ui = Open(stage);
    ASSERT_NE(ui, nullptr);
    auto* paths = gk::FindObjectOfType<PathMapController>();
    ASSERT_NE(paths, nullptr);
    std::vector<GridCell*> cells;
    for (const auto& c : ui->listGridCell)
      if (c && c->idCell == 1) cells.push_back(c.Get());
    std::ranges::sort(cells, [&](GridCell* a, GridCell* b) {
      return PathDistance(a->transform().position().xy(), *paths) < PathDistance(b->transform().position().xy(), *paths);
    });
    ASSERT_GE(cells.size(), 4u);
    // A plain player: builds archers, witches and a soldier on the cells nearest the path
    // whenever the stage coins allow, and never upgrades.
    const int families[] = {1, 0, 2, 1, 2, 1, 0, 2};
    // `built` indexes both the cells and the family list, so units go up in list order from the
    // nearest cell outwards, one per cell.
    size_t built = 0;
    auto buildWhatCoinsAllow = [&] {
      while (built < cells.size() && built < 8) {
        int family = families[built % 8];
        int price = hero_units::BuildPrice(heroes_paths::HeroTemplate(family, 0, 0));
        // Stops at the first unit that costs too much instead of trying a cheaper one further on,
        // so the build order stays fixed.
        if (GameManager::totalCoinStage < price) return;
        GameManager::totalCoinStage -= price;
        Build(ui, cells[built], family);
        ++built;
      }
    };
    buildWhatCoinsAllow();
    ui->OnclickStartWave();
    bool offered = false;
    // Plays at most 900 game seconds, ending early on a win or an offer, and tries to build again
    // after each second.
    for (int s = 0; s < 900 && *wins == 0 && !offered; ++s) {
      gk::Engine::StepSeconds(1, 1.0f / 30.0f);
      buildWhatCoinsAllow();
      offered = gk::FindObjectOfType<GiftLoseDouble>() != nullptr;
    }
    std::string state;
    for (const auto& e : GameManager::AllEnemies)
      if (e) {
        auto* en = e->GetComponent<EnemiesController>();
        state += " " + e->name + "@" + std::to_string(e->transform().position().x) + "," + std::to_string(e->transform().position().y) + " hp " + std::to_string(en->currentHealth) + (en->targetTaunt ? " taunted" : "");
      }
    // EXPECT and not ASSERT, so a failed stage is reported and the loop still plays the remaining
    // ones.
    EXPECT_EQ(*wins, 1) << "stage " << stage << ": hearts left " << ui->heart << " enemies " << GameManager::AllEnemies.size() << state << " wave " << ui->spawnEnemies->countWave << " built " << built;
    EXPECT_FALSE(offered) << "stage " << stage;
  }
}

}  // namespace
