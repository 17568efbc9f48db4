// What the sea stages lay on their maps: water on the ways the yellow fish-man swims, the naga
// prince's axe points on stage 68's loop, the sea monster on stage 59, and the eight shells of
// stages 63 to 71.
#include <set>

#include "../../battle_support.h"
#include "battle/BattlePaths.h"
#include "enemies/bosses/Ocopus.h"
#include "enemies/sea/SeaCreatures.h"
#include "enemies/sea/SeaPaths.h"
#include "platform/core/Random.h"
#include "platform/physics/LayerMask.h"
#include "stage_tables/StageMaps.h"
#include "stage_tables/StagePaths.h"

namespace {

// These tests look at what lies on the sea stages' maps before any wave starts. OnMap builds one
// map and picks out its objects by name, and their places are compared with the corners of the
// enemies' paths through Near. The shells are drawn at random when a stage opens, so they are
// checked on a fully opened stage with several fixed seeds. Neighbouring stages are tested too, to
// show that nothing lies where it doesn't belong.
class SeaMapsTest : public battletest::BattleTest {
 protected:
  // The map objects named `name` on stage `stage`'s map template.
  static std::vector<gk::GameObject*> OnMap(int stage, const char* name) {
    // Each call puts a new map into the scene and leaves it there. Just the map's direct children
    // are searched, and a stage without a map gives an empty list.
    gk::GameObject* map = gk::Instantiate(BattlePaths::MapPath(stage));
    std::vector<gk::GameObject*> out;
    if (map == nullptr) return out;
    for (int i = 0; i < map->transform().childCount(); ++i) {
      gk::GameObject* c = map->transform().GetChild(i)->gameObject();
      if (c->name == name) out.push_back(c);
    }
    return out;
  }
  // Positions are worked out in floating point, so 0.01 of difference is allowed in x and y; z is
  // ignored.
  static bool Near(gk::Vector3 a, gk::Vector3 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }
};

TEST_F(SeaMapsTest, WaterLiesOnTheYellowFishMansWaysAndOnStretchesOfTheSeaStages) {
  const float a = GameManager::aspectRatio;
  for (int stage = 0; stage < StageMaps::kStageCount; ++stage) {
    SCOPED_TRACE(stage);
    std::vector<gk::GameObject*> water = OnMap(stage, "Sea");
    const bool copy = stage == 30 || stage == 31 || stage == 34;
    const bool sea = stage >= 60 && stage <= 71;
    if (!copy && !sea) {
      EXPECT_TRUE(water.empty());
      continue;
    }
    ASSERT_FALSE(water.empty());
    for (gk::GameObject* w : water) EXPECT_EQ(w->layer, gk::LayerMask::NameToLayer("Sea"));
    if (copy) {
      // Every corner of path 2 on the map is water.
      for (const GridPoint& g : StagePaths::Get(stage).at(1)) {
        // A path may begin or end outside the grid, where the map has no cell to lay water on, so
        // such corners are skipped.
        if (g.col < 0 || g.row < 0 || g.col >= StageMaps::Cols(stage) || g.row >= StageMaps::Rows(stage)) continue;
        gk::Vector3 p = StageMaps::WorldPosition(stage, g, a);
        bool found = false;
        for (gk::GameObject* w : water) found = found || Near(w->transform().position(), p);
        EXPECT_TRUE(found) << "corner " << g.col << ", " << g.row;
      }
    }
    // The reset clears this stage's map, and the sprites are installed again for the next one.
    // Stages without water never get here, because of the continue above.
    gk::Engine::Reset();
    gk::SpriteCatalogue::Install();
  }
}

TEST_F(SeaMapsTest, Stage68HasTwoAxePointsOnCornersOfItsLoopAndTheMonsterLiesOnStage59) {
  std::vector<gk::GameObject*> axes = OnMap(68, "PointAxe");
  ASSERT_EQ(axes.size(), 2u);
  std::vector<gk::Vector3> loop = StagePaths::WorldWaypoints(68, 1, GameManager::aspectRatio);
  for (gk::GameObject* x : axes) {
    EXPECT_EQ(x->tag, "PointAxe");
    bool corner = false;
    // Any corner of the loop will do: the test fixes the number of axe points and that they lie on
    // the path, not which corners they take.
    for (const gk::Vector3& p : loop) corner = corner || Near(x->transform().position(), p);
    EXPECT_TRUE(corner);
  }
  EXPECT_TRUE(OnMap(67, "PointAxe").empty());
  std::vector<gk::GameObject*> boss = OnMap(59, "Monster_Ocopus");
  ASSERT_EQ(boss.size(), 1u);
  EXPECT_NE(boss[0]->GetComponent<Ocopus>(), nullptr);
  EXPECT_TRUE(GameManager::AllEnemies.empty()) << "asleep on the map, not a live enemy";
  EXPECT_TRUE(OnMap(58, "Monster_Ocopus").empty());
}

TEST_F(SeaMapsTest, EightShellsLieOnEightCellsOfStages63To71AndNoneOn62Or72) {
  // Each draw of the cells: stage 66's temple stands beside some of them.
  for (uint64_t seed : {1, 2, 8}) {
    for (int stage = 62; stage <= 72; ++stage) {
      // The trace joins stage and seed: 6302 means stage 63 with seed 2.
      SCOPED_TRACE(stage * 100 + static_cast<int>(seed));
      // The seed must be set before Open, since opening the stage draws the cells.
      gk::Random::InitState(seed);
      Open(stage);
      std::vector<Shell*> shells = gk::FindObjectsOfType<Shell>();
      const size_t want = stage >= 63 && stage <= 71 ? 8 : 0;
      ASSERT_EQ(shells.size(), want);
      std::set<std::pair<int, int>> cells;
      for (Shell* s : shells) {
        gk::Vector3 p = s->transform().position();
        // Whole hundredths make positions comparable: 1.25 becomes 125. Two shells on one cell
        // would fall together in the set and leave fewer than eight entries.
        cells.insert({static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))});
        EXPECT_TRUE(s->isHide);
      }
      EXPECT_EQ(cells.size(), want) << "eight different cells";
      EXPECT_TRUE(GameManager::AllEnemies.empty()) << "shells count for no wave";
      // A rebuilt fixture keeps this stage's shells out of the next search.
      TearDown();
      SetUp();
    }
  }
}

}  // namespace
