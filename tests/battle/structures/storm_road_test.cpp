// A fog stage played headless: the storm button on the map is tapped open, the storm bought before
// the first wave walks path 1 and clears the fog it passes.
#include <gtest/gtest.h>

#include "battle/grid/Fog.h"
#include "battle/structures/StormBase.h"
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

}  // namespace
