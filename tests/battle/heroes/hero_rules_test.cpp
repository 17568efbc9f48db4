// The shared hero rules: rolls at their boundaries, aim, the arc path and timed ends.
#include "heroes/rules/ArcPath.h"
#include "heroes/rules/Chance.h"
#include "tests/battle/heroes/HeroTestSupport.h"

namespace {

class HeroRulesTest : public HeroTest {};

TEST_F(HeroRulesTest, ChancesAtTheirBoundaries) {
  struct Case {
    float roll, percent;
    bool below, fromTop;
  };
  const Case cases[] = {{19.99f, 20, true, false}, {20, 20, false, false}, {80, 20, false, true}, {79.99f, 20, false, false},
                        {100, 0, false, true},     {0, 100, true, true}};
  for (const Case& c : cases) {
    gk::Random::ScriptForTest({c.roll, c.roll});
    EXPECT_EQ(hero_rules::Chance(c.percent), c.below) << c.roll << " vs " << c.percent;
    EXPECT_EQ(hero_rules::ChanceFromTop(c.percent), c.fromTop) << c.roll << " vs " << c.percent;
  }
  gk::Random::ScriptForTest({99.9f});
  EXPECT_EQ(hero_rules::RollInt(), 99);
}

TEST_F(HeroRulesTest, AimInDegrees) {
  EXPECT_NEAR(hero_rules::Aim({1, 0}), 0, 1e-4f);
  EXPECT_NEAR(hero_rules::Aim({0, 1}), 90, 1e-3f);
  EXPECT_NEAR(hero_rules::Aim({-1, -1}), -135, 1e-3f);
}

TEST_F(HeroRulesTest, ArcPathLandsOnItsThirdPoint) {
  auto path = hero_rules::ArcPath({0, 0, 0}, {4, 0, 0}, 1);
  ASSERT_EQ(path.size(), 3u);
  EXPECT_FLOAT_EQ(path[2].x, 4);
  EXPECT_FLOAT_EQ(path[1].y, 1) << "highest at the middle";
  EXPECT_FLOAT_EQ(path[1].x, 2);
}

TEST_F(HeroRulesTest, TimedEndRestartedOrAddedPerCall) {
  gk::GameObject* go = gk::GameObject::Create("Owner");
  auto* owner = go->AddComponent<ProbeHero>();
  int restarted = 0, added = 0;
  hero_rules::ScheduleEnd(*owner, "R", 1, true, [&] { ++restarted; });
  hero_rules::ScheduleEnd(*owner, "A", 1, false, [&] { ++added; });
  Seconds(0.5f);
  hero_rules::ScheduleEnd(*owner, "R", 1, true, [&] { ++restarted; });
  hero_rules::ScheduleEnd(*owner, "A", 1, false, [&] { ++added; });
  Seconds(0.6f);
  EXPECT_EQ(restarted, 0) << "the first end was cancelled";
  EXPECT_EQ(added, 1);
  Seconds(0.5f);
  EXPECT_EQ(restarted, 1);
  EXPECT_EQ(added, 2);
}

}  // namespace
