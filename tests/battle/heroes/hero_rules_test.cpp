// The shared hero rules: rolls at their boundaries, aim, the arc path and timed ends.
#include "heroes/rules/ArcPath.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Circle.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"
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

// A unit keeps its list of what is in reach from frame to frame. Whatever the field does (a column
// walking through, newcomers, deaths, a freed place taken by a new enemy, a jump across the reach),
// the list it holds says what a fresh query says: the same colliders, alive, in the same order.
TEST_F(HeroRulesTest, AHeldReachListFollowsTheFieldAsAFreshQueryWould) {
  const int mask = gk::LayerMask::GetMask("Enemy");
  const gk::Vector2 centre{0, 0};
  const float reach = 2;
  std::vector<gk::Ref<gk::Collider2D>> held;
  std::vector<gk::GameObject*> field;
  auto spawn = [&](float x) { field.push_back(Enemy({x, 0.2f * static_cast<float>(field.size() % 3)}, 1000, false)->gameObject()); };
  for (int i = 0; i < 12; ++i) spawn(-5.0f + 0.5f * static_cast<float>(i));
  gk::Random::InitState(7);
  for (int step = 0; step < 120; ++step) {
    // The column walks right; one in four steps someone new comes in at the back, one in five the
    // one at the front leaves or someone dies, and now and then one jumps across the reach.
    for (gk::GameObject* go : field) go->transform().localPosition.x += 0.15f;
    if (step % 4 == 0) spawn(-5.0f);
    if (step % 5 == 0 && !field.empty()) {
      const size_t at = step % 10 == 0 ? 0 : static_cast<size_t>(gk::Random::Range(0, static_cast<int>(field.size())));
      gk::World::Get().DestroyNow(field[at]);  // freed at once, so the next one may take its place
      field.erase(field.begin() + static_cast<std::ptrdiff_t>(at));
      spawn(gk::Random::Range(-1.0f, 1.0f));  // may take the freed place
    }
    if (step % 7 == 3 && !field.empty()) field[field.size() / 2]->transform().localPosition.x *= -1;
    if (step % 6 == 1) {
      // The newest dies in reach and a newcomer takes its place in memory and in the list.
      gk::World::Get().DestroyNow(field.back());
      field.pop_back();
      spawn(0.5f);
    }
    hero_rules::CircleHitsInto(centre, reach, mask, held);
    const std::vector<gk::Collider2D*> fresh = gk::Physics2D::OverlapCircleAll(centre, reach, mask);
    ASSERT_EQ(held.size(), fresh.size()) << "step " << step;
    for (size_t i = 0; i < fresh.size(); ++i) {
      EXPECT_EQ(held[i].Get(), fresh[i]) << "step " << step << ", place " << i;
      EXPECT_EQ(held[i].token(), fresh[i]->lifeToken()) << "step " << step << ", place " << i;
    }
  }
}

}  // namespace
