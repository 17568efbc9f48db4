// A fog stage played headless: the storm button on the map is tapped open, the storm bought before
// the first wave walks path 1 and clears the fog it passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/grid/Fog.h"
#include "state/events/EventKeys.h"
#include "battle/grid/GridCell.h"
#include "battle/waves/SpawnEnemies.h"
#include "enemies/movement/MovementStorm.h"
#include "battle/structures/StormBase.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Widgets.h"
#include "tests/battle/battle_support.h"

namespace {

using battletest::BattleTest;
using battletest::EventCounter;
constexpr float kFrame = 1.0f / 20.0f;

class StormRoadTest : public BattleTest {};

TEST_F(StormRoadTest, TheStormBoughtBeforeTheFirstWaveOpensTheFoggedCells) {
  gk::LogCapture log;
  UIGamePlayController* ui = Open(36);
  ASSERT_NE(ui, nullptr);
  StormBase* storm = ui->stormBase.Get();
  ASSERT_NE(storm, nullptr) << "the map's storm button announced itself";
  EXPECT_EQ(storm->costBuild, 0) << "the first storm is free";
  const size_t fogBefore = gk::FindObjectsOfType<Fog>().size();
  ASSERT_GT(fogBefore, 0u);
  EventCounter bought("ShowStorm");
  ui->ShowStorm();  // the tap on the button routes here
  ASSERT_TRUE(storm->uiStorm->activeSelf());
  gk::Button* buy = storm->icon->gameObject()->GetComponent<gk::Button>();
  ASSERT_NE(buy, nullptr);
  buy->Click();
  buy->Click();
  EXPECT_EQ(bought.count, 1);
  EXPECT_FALSE(storm->uiStorm->activeSelf());
  EXPECT_EQ(storm->costBuild, StormBase::kLaterPrice);
  EXPECT_EQ(storm->textCost->text, "1000");
  for (int i = 0; i < 60 * 20; ++i) gk::Engine::StepFrames(1, kFrame);
  EXPECT_LT(gk::FindObjectsOfType<Fog>().size(), fogBefore) << "the storm cleared fog on its way";
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
}

// Most fog stages have their storm button on a fogged square: it must show and take a player's
// tap above the fog, or the one thing that lifts the fog could not be bought.
TEST_F(StormRoadTest, EveryStormButtonTakesItsTapThroughTheFog) {
  int fogged = 0;
  for (int stage = 36; stage < 48; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    gk::Engine::Reset();
    UIGamePlayController* ui = Open(stage);
    ASSERT_NE(ui, nullptr);
    StormBase* storm = ui->stormBase.Get();
    ASSERT_NE(storm, nullptr);
    const gk::Vector2 at = storm->transform().position().xy();
    for (gk::Collider2D* c : gk::Physics2D::OverlapPointAll(at))
      if (c->gameObject()->GetComponent<Fog>() != nullptr) ++fogged;
    gk::TouchStart tap;
    tap.worldPosition = {at.x, at.y, 0};
    tap.collider = gk::Physics2D::PickTopmost(at);
    EXPECT_EQ(tap.collider, storm->gameObject());
    ui->On_TouchStart(tap);
    EXPECT_TRUE(storm->isOpen) << "the tap opens its panel";
  }
  EXPECT_GT(fogged, 0) << "some buttons stand under fog";
}

// Stage 42 shows one build cell of its 38 at the start, and building next to it opens almost
// nothing: the storm is what lifts its fog. It walks the road and opens every cell beside it, and
// leaves the cells further off to be opened by the heroes built beside them.
TEST_F(StormRoadTest, TheStormOpensTheCellsBesideItsRoadAndLeavesThoseFurtherOff) {
  UIGamePlayController* ui = Open(42);
  ASSERT_NE(ui, nullptr);
  const WaypointList& road = ui->spawnEnemies->listPath;
  ASSERT_GE(road.size(), 2u);
  auto fromRoad = [&](gk::Vector3 p) {
    float best = 1e9f;
    for (size_t i = 1; i < road.size(); ++i) {
      const gk::Vector3 a = road[i - 1]->transform().position(), b = road[i]->transform().position();
      const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
      const float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
      best = std::min(best, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    return best;
  };
  std::vector<GridCell*> beside, further;
  size_t shown = 0;
  for (auto& ref : ui->listGridCell) {
    GridCell* cell = ref.Get();
    ASSERT_NE(cell, nullptr);
    if (cell->gameObject()->activeSelf()) {
      ++shown;
      continue;
    }
    const float d = fromRoad(cell->transform().position());
    if (d < 1.05f) beside.push_back(cell);
    if (d > 1.95f) further.push_back(cell);
  }
  ASSERT_LE(shown, 3u) << "the fog hides nearly every cell at the start";
  ASSERT_GE(beside.size(), 10u);
  ASSERT_FALSE(further.empty());
  EventManager::TriggerEvent(EventKeys::kShowStorm);  // bought
  for (int i = 0; i < 60 * 20; ++i) gk::Engine::StepFrames(1, kFrame);
  ASSERT_TRUE(gk::FindObjectsOfType<MovementStorm>().empty()) << "the storm has blown out";
  for (GridCell* cell : beside)
    EXPECT_TRUE(cell->gameObject()->activeSelf()) << "beside the road at " << cell->transform().position().x << ", "
                                                  << cell->transform().position().y;
  for (GridCell* cell : further)
    EXPECT_FALSE(cell->gameObject()->activeSelf()) << "off the road at " << cell->transform().position().x << ", "
                                                   << cell->transform().position().y;
}

}  // namespace
