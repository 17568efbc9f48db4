// The scene bosses' maps: the fortress's route is stage 23's path 1 with its gate at the entry and
// four gunners; the captain's three routes of stage 56 start together, differ, keep off build
// cells and reach beyond the border; no other map carries a scene boss or boss routes.
#include <set>

#include "boss_support.h"
#include "battle/BattlePaths.h"
#include "battle/grid/PathMapController.h"
#include "enemies/bosses/BossKinds.h"
#include "enemies/bosses/BossMachine.h"
#include "enemies/bosses/CaptainSailor.h"
#include "enemies/bosses/Gunner.h"
#include "stage_tables/DataGamePlay.h"
#include "stage_tables/StageMaps.h"
#include "stage_tables/StagePaths.h"

using namespace bosstest;

namespace {

// Squares of a route walked in order; empty if two points share neither a row nor a column.
std::vector<GridPoint> Squares(const StagePath& route) {
  // Each leg starts from the previous point, already stored, so a corner is listed once. {12,3},
  // {12,1}, {-1,1} gives 1 + 2 + 13 = 16 squares, the last one outside the grid. A point repeated
  // in a row adds nothing.
  std::vector<GridPoint> out;
  if (route.empty()) return out;
  out.push_back(route[0]);
  for (size_t i = 1; i < route.size(); ++i) {
    GridPoint a = route[i - 1], b = route[i];
    if (a.row != b.row && a.col != b.col) return {};
    while (a.row != b.row || a.col != b.col) {
      // The difference of the two comparisons is -1, 0 or 1, one square towards b; since a leg
      // changes only row or column, the other line adds 0.
      a.row += (b.row > a.row) - (b.row < a.row);
      a.col += (b.col > a.col) - (b.col < a.col);
      out.push_back(a);
    }
  }
  return out;
}

// What is wrong with a stage's boss routes, one message each.
std::vector<std::string> CheckRoutes(int stage, const std::vector<StagePath>& routes) {
  // Within one route the messages come in a fixed order: off the lines, starts apart, ends inside,
  // build cells, repeats. The broken examples below rely on this, as they look at the first
  // message only.
  std::vector<std::string> errors;
  const IntTable2& grid = DataGamePlay::DataGridMap[static_cast<size_t>(stage)];
  // Signed sizes, because route points may be negative and must compare correctly with them. The
  // width is read from the first row and used for all rows.
  const int R = static_cast<int>(grid.size()), C = static_cast<int>(grid[0].size());
  std::set<std::vector<std::pair<int, int>>> seen;
  for (size_t k = 0; k < routes.size(); ++k) {
    std::vector<GridPoint> sq = Squares(routes[k]);
    // Nothing more can be checked without squares, so the route is skipped and does not enter
    // `seen`. An empty route lands here too.
    if (sq.empty()) {
      errors.push_back("route " + std::to_string(k + 1) + " bends off the grid lines");
      continue;
    }
    if (!(routes[k].front() == routes[0].front())) errors.push_back("route " + std::to_string(k + 1) + " starts apart");
    const GridPoint end = sq.back();
    if (end.row >= 0 && end.row < R && end.col >= 0 && end.col < C)
      errors.push_back("route " + std::to_string(k + 1) + " ends inside the map");
    std::vector<std::pair<int, int>> key;
    for (const GridPoint& p : sq) {
      key.emplace_back(p.row, p.col);
      // Squares beyond the border have no grid code, and looking one up would index out of range;
      // they still count in the key.
      if (p.row < 0 || p.row >= R || p.col < 0 || p.col >= C) continue;
      const int code = grid[static_cast<size_t>(p.row)][static_cast<size_t>(p.col)];
      if (code != 0 && code != 4)
        errors.push_back("route " + std::to_string(k + 1) + " crosses a build cell at " + std::to_string(p.col) + "," +
                         std::to_string(p.row));
    }
    // Compares the squares walked rather than the listed points, so two routes that differ only in
    // an extra point on a straight leg count as the same.
    if (!seen.insert(key).second) errors.push_back("route " + std::to_string(k + 1) + " repeats another");
  }
  return errors;
}

// Looks at the map's direct children only, not deeper ones, and returns them in child order, at
// most one component per child.
template <class T>
std::vector<T*> ChildrenWith(gk::GameObject& map) {
  std::vector<T*> out;
  for (int i = 0; i < map.transform().childCount(); ++i)
    if (auto* c = map.transform().GetChild(i)->gameObject()->GetComponent<T>()) out.push_back(c);
  return out;
}

}  // namespace

TEST_F(BossTest, TheCaptainsRoutesAreThreeDistinctFreeRoutesAndTheCheckCatchesBrokenOnes) {
  const std::vector<StagePath>& routes = StagePaths::BossRoutes(56);
  ASSERT_EQ(routes.size(), 3u);
  EXPECT_TRUE(CheckRoutes(56, routes).empty());
  for (int s = 0; s < StagePaths::kStageCount; ++s)
    if (s != 56) EXPECT_TRUE(StagePaths::BossRoutes(s).empty()) << s;

  // Each case replaces only the second route of the good set, so the message found must come from
  // that route, and `message` is the part of its text that names the fault.
  struct Broken {
    const char* why;
    std::vector<StagePath> routes;
    const char* message;
  };
  const std::vector<Broken> broken = {
      {"a repeat", {routes[0], routes[0], routes[2]}, "repeats"},
      {"over a build cell", {routes[0], {{12, 3}, {12, 1}, {-1, 1}}, routes[2]}, "build cell"},
      {"a diagonal", {routes[0], {{12, 3}, {0, 1}}, routes[2]}, "grid lines"},
      {"ends inside", {routes[0], {{12, 3}, {5, 3}}, routes[2]}, "inside"},
      {"starts apart", {routes[0], {{11, 0}, {-1, 0}}, routes[2]}, "apart"},
  };
  for (const Broken& b : broken) {
    std::vector<std::string> errors = CheckRoutes(56, b.routes);
    // Stops the test before errors[0] is read from an empty list.
    ASSERT_FALSE(errors.empty()) << b.why;
    EXPECT_NE(errors[0].find(b.message), std::string::npos) << b.why << ": " << errors[0];
  }
}

TEST_F(BossTest, TheScenesBossesStandOnTheirOwnMapsOnly) {
  gk::GameObject* fort = gk::Instantiate(BattlePaths::MapPath(23));
  ASSERT_NE(fort, nullptr);
  std::vector<BossMachine*> bosses = ChildrenWith<BossMachine>(*fort);
  ASSERT_EQ(bosses.size(), 1u);
  BossMachine* boss = bosses[0];
  EXPECT_EQ(ChildrenWith<Gunner>(*fort).size(), 4u);
  EXPECT_EQ(boss->gunner.size(), 4u);
  // The link must hold both ways: the boss lists its four gunners and each of them points back to
  // this very boss.
  for (auto& g : boss->gunner) EXPECT_EQ(g->bossMachine.Get(), boss);
  auto* paths = fort->GetComponent<PathMapController>();
  ASSERT_EQ(boss->listPath.size(), paths->listPath.size());
  // Compares the pointers, not positions: the boss must walk the map's own waypoint objects. The
  // size assertion above keeps the index within both lists.
  for (size_t i = 0; i < paths->listPath.size(); ++i) EXPECT_EQ(boss->listPath[i].Get(), paths->listPath[i].Get());
  for (auto& d : boss->doors) EXPECT_TRUE(d);

  gk::GameObject* sea = gk::Instantiate(BattlePaths::MapPath(56));
  std::vector<CaptainSailor*> captains = ChildrenWith<CaptainSailor>(*sea);
  ASSERT_EQ(captains.size(), 1u);
  const WaypointList* lists[3] = {&captains[0]->listPath1, &captains[0]->listPath2, &captains[0]->listPath3};
  for (int k = 0; k < 3; ++k) {
    // World positions depend on the aspect ratio, so the expected route is computed with the
    // current one; the waypoints must match it point by point within 1e-4.
    auto world = StagePaths::WorldBossRoute(56, k, GameManager::aspectRatio);
    ASSERT_EQ(lists[k]->size(), world.size()) << k;
    for (size_t i = 0; i < world.size(); ++i) {
      gk::Vector3 p = (*lists[k])[i]->transform().position();
      EXPECT_NEAR(p.x, world[i].x, 1e-4f);
      EXPECT_NEAR(p.y, world[i].y, 1e-4f);
    }
  }

  // A sample of stages, including 22 just before the fortress's 23, and 55 and 57 on either side
  // of the captain's 56.
  for (int s : {0, 11, 22, 32, 44, 55, 57}) {
    gk::GameObject* other = gk::Instantiate(BattlePaths::MapPath(s));
    EXPECT_TRUE(ChildrenWith<BossMachine>(*other).empty()) << s;
    EXPECT_TRUE(ChildrenWith<CaptainSailor>(*other).empty()) << s;
    EXPECT_TRUE(ChildrenWith<Gunner>(*other).empty()) << s;
  }
}

TEST_F(BossTest, NoBossClassOfThisFolderIsPending) {
  for (const char* cls : {"BossMachine", "Gunner", "CaptainSailor", "CaptainSailorShadow", "WaterDragon", "SlimeKing",
                          "Slime", "Worm"}) {
    // Both checks are needed: a class missing from the pending list could still be absent from the
    // enemy classes.
    EXPECT_EQ(std::ranges::count(enemy_units::PendingClasses(), std::string(cls)), 0) << cls;
    EXPECT_EQ(enemy_units::EnemyClasses().count(cls), 1u) << cls;
  }
}
