// The water dragon's 15-s cycle at 1/60 s, seeded: where it surfaces, the lanes of its jet and its
// breath, two jets from one attack, and heroes out of the lane or with their collider off.
#include "boss_support.h"
#include "enemies/bosses/WaterDragon.h"

using namespace bosstest;

namespace {

class WaterDragonTest : public BossTest {
 protected:
  WaterDragon* Dragon() {
    auto* d = dynamic_cast<WaterDragon*>(Kind("WaterDragon", 5000, 40, {10, 0, 0}));
    EXPECT_NE(d, nullptr);
    return d;
  }
  // Steps until the dragon has surfaced on `side` (0 left, 1 right); false within 200 s.
  static bool UntilSurfacedOn(WaterDragon* d, int side) {
    for (int f = 0; f < 60 * 200; ++f) {
      Frame();
      if (d->skeleton->AnimationName() == "ready" && d->randomPos == side) return true;
    }
    return false;
  }
};

}  // namespace

TEST_F(WaterDragonTest, SurfacesAtASideEveryFifteenSecondsAndDivesOutOfSight) {
  WaterDragon* d = Dragon();
  Frame();
  std::set<int> sides;
  for (int cycle = 0; cycle < 6; ++cycle) {
    SCOPED_TRACE(cycle);
    const double start = gk::Time::time;
    gk::Vector3 p = d->transform().position();
    sides.insert(d->randomPos);
    EXPECT_FLOAT_EQ(p.x, d->randomPos == 0 ? -3.5f : 6.0f);
    EXPECT_EQ(d->isR, d->randomPos == 0);
    EXPECT_FLOAT_EQ(d->skeleton->skeleton().scaleX, d->isR ? 1.0f : -1.0f);
    EXPECT_GE(p.y, 0.5f);
    EXPECT_LE(p.y, 1.5f);
    EXPECT_EQ(d->skeleton->AnimationName(), "ready");
    Seconds(5.1f);
    EXPECT_EQ(d->skeleton->AnimationName(), d->randomAttack == 1 ? "skill" : "attack");
    Seconds(5.0f);
    EXPECT_EQ(d->skeleton->AnimationName(), "die");
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(d->transform().position().y, 15.0f) << "dived";
    while (gk::Time::time - start < 15 - kDt / 2) Frame();
    EXPECT_NEAR(gk::Time::time - start, 15.0, 0.02);
  }
  EXPECT_EQ(sides.size(), 2u) << "both sides in six seeded cycles";
}

TEST_F(WaterDragonTest, TheJetHitsTwiceInItsLaneOnlyAndTheBreathFreezesThere) {
  struct Case {
    int side;
    float laneFrom, laneTo;  // the swept box's x extent
  };
  for (const Case c : {Case{0, -3.55f, 1.05f}, Case{1, 1.45f, 6.05f}}) {
    SCOPED_TRACE(c.side);
    WaterDragon* d = Dragon();
    bool jet = false, breath = false;
    for (int cycle = 0; cycle < 12 && !(jet && breath); ++cycle) {
      ASSERT_TRUE(UntilSurfacedOn(d, c.side));
      const float y = d->transform().position().y;
      // Heroes (collider 0.4 wide, 0.6 high) just inside and just outside the lane's far end, one
      // near the dragon, one above the lane, one with its collider off (frozen, bound or fogged).
      const float sign = c.side == 0 ? 1.0f : -1.0f;
      const float farEnd = c.side == 0 ? c.laneTo : c.laneFrom;
      HeroesController* inNear = Hero({d->transform().position().x + sign * 0.6f, y + 0.2f, 0});
      HeroesController* inFar = Hero({farEnd + sign * 0.15f, y + 0.2f, 0});
      HeroesController* outFar = Hero({farEnd + sign * 0.25f, y + 0.2f, 0});
      HeroesController* above = Hero({(c.laneFrom + c.laneTo) / 2, y + 0.2f + 0.65f + 0.35f, 0});
      HeroesController* hidden = Hero({(c.laneFrom + c.laneTo) / 2, y + 0.2f, 0});
      hidden->SetColliderEnabled(false);
      std::vector<HeroesController*> all = {inNear, inFar, outFar, above, hidden};
      Seconds(5.0f);
      const bool isBreath = d->randomAttack == 1;
      Seconds(2.5f);  // every event of the clip
      if (isBreath) {
        breath = true;
        EXPECT_TRUE(inNear->isFrezze);
        EXPECT_TRUE(inFar->isFrezze);
        EXPECT_FALSE(outFar->isFrezze);
        EXPECT_FALSE(above->isFrezze);
        EXPECT_FALSE(hidden->isFrezze);
      } else {
        jet = true;
        EXPECT_FLOAT_EQ(inNear->currentHealth, 1000 - 2 * 40) << "two events, two jets";
        EXPECT_FLOAT_EQ(inFar->currentHealth, 1000 - 2 * 40);
        EXPECT_FLOAT_EQ(outFar->currentHealth, 1000);
        EXPECT_FLOAT_EQ(above->currentHealth, 1000);
        EXPECT_FLOAT_EQ(hidden->currentHealth, 1000);
      }
      for (HeroesController* h : all) gk::Destroy(h->gameObject());
    }
    EXPECT_TRUE(jet);
    EXPECT_TRUE(breath);
    gk::Destroy(d->gameObject());
    Frame();
  }
}
