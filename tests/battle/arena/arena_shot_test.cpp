// The arena shot: the contact rule and its first-match status branch, the split, the flights and
// their explosions, and the 1.2 s lifetime.
#include "battle/effects/ChildFirstTrigger.h"
#include "heroes/arena/ArenaUnits.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "tests/battle/arena/ArenaTestSupport.h"

namespace {

// Fixture for shots built by hand rather than from a template. A test sets the template flags
// first, then gives the shot its damage and side through one of its launch calls, and after that
// either delivers the contact itself through Touch or lets the clock run the flight. Results are
// read from the probes' hit counts and health, or from a Ref to the shot's object that turns false
// once the shot is gone.
class ArenaShotTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    GameManager::isStartGame = false;  // the fighters stand still; only the shots act
  }
  // A shot with the given template flags, not on any layer that touches.
  static BulletHeroesArena* Shot(gk::Vector2 at, void (*flags)(BulletHeroesArena&) = nullptr) {
    gk::GameObject* go = gk::GameObject::Create("Shot");
    go->transform().localPosition = {at.x, at.y, 0};
    auto* b = go->AddComponent<BulletHeroesArena>();
    // The flags go on before the caller launches the shot, as they would from a template. The
    // parameter is a plain function pointer, so the lambdas passed here cannot capture anything.
    if (flags != nullptr) flags(*b);
    return b;
  }
  // Calls the trigger handler directly, so a contact needs no physics step, no overlap and no
  // matching layers.
  static void Touch(BulletHeroesArena* b, HeroesArena* f) { b->OnTriggerEnter2D(f->GetComponent<gk::BoxCollider2D>()); }
};

TEST_F(ArenaShotTest, AShotHitsOnlyTheOtherSide) {
  ProbeFighter* own = Fighter(1, {0, 0});
  ProbeFighter* other = Fighter(0, {1, 0});
  BulletHeroesArena* b = Shot({0, 0}, [](BulletHeroesArena& s) { s.isDestroy = true; });
  b->SetDamage(100, 1);
  Touch(b, own);
  EXPECT_EQ(own->hits, 0) << "a team-1 shot on a team-1 fighter does nothing";
  // The Ref is taken before the contact because b itself must not be used once the shot has been
  // destroyed.
  gk::Ref<gk::GameObject> body(b->gameObject());
  Touch(b, other);
  EXPECT_EQ(other->hits, 1);
  Frame();
  EXPECT_FALSE(body) << "isDestroy ends it at its first counted contact";
  BulletHeroesArena* stray = Shot({0, 0});
  stray->SetDamage(100, 2);
  Touch(stray, other);
  Touch(stray, own);
  // The one hit counted here is still the first shot's; the stray one adds none on either side.
  EXPECT_EQ(other->hits + own->hits, 1) << "any other team hits nobody";
}

TEST_F(ArenaShotTest, TheStatusBranchTakesTheFirstFlagThatHolds) {
  ProbeFighter* f = Fighter(0, {0, 0}, 10000);
  BulletHeroesArena* b = Shot({0, 0}, [](BulletHeroesArena& s) {
    s.isPoison = true;
    s.isIgnoreArmor = true;
  });
  b->SetDamagePoison(100, 30, 1);
  Touch(b, f);
  EXPECT_TRUE(f->effPoison);
  EXPECT_FALSE(f->isIgnoreArmor) << "poison wins: no armour mark";
  // No frame runs between the contact and this check, so the 100 and the first 30 of poison both
  // come off at the contact: 9870 is left.
  EXPECT_FLOAT_EQ(f->currentHealth, 10000 - 100 - 30);

  // A second fighter well away from the first, so that neither the poison nor its damage touches
  // this half.
  ProbeFighter* g = Fighter(0, {3, 0}, 10000);
  BulletHeroesArena* pierce = Shot({3, 0}, [](BulletHeroesArena& s) { s.isIgnoreArmor = true; });
  pierce->SetDamage(100, 1);
  Touch(pierce, g);
  EXPECT_TRUE(g->isIgnoreArmor) << "set after the hit, for the next one";
}

TEST_F(ArenaShotTest, AMarkedIceShotFreezesExactlyTwoSecondsAnUnmarkedOneOnlyDamages) {
  ProbeFighter* frozen = Fighter(0, {0, 0}, 10000);
  ProbeFighter* plain = Fighter(0, {3, 0}, 10000);
  auto ice = [](BulletHeroesArena& s) { s.isSlowIce = true; };
  BulletHeroesArena* marked = Shot({0, 0}, ice);
  marked->SetDamage(50, 1);
  // This call is the sole difference between the two shots, which share flags, damage and side.
  marked->SetFrezze();
  BulletHeroesArena* unmarked = Shot({3, 0}, ice);
  unmarked->SetDamage(50, 1);
  Touch(marked, frozen);
  Touch(unmarked, plain);
  EXPECT_TRUE(frozen->isFreeze);
  EXPECT_FALSE(plain->isFreeze);
  EXPECT_FLOAT_EQ(plain->currentHealth, 9950);
  // 1.95 s and then 0.1 s more put one check on either side of the 2 s mark.
  Seconds(1.95f);
  EXPECT_TRUE(frozen->isFreeze);
  Seconds(0.1f);
  EXPECT_FALSE(frozen->isFreeze);
}

TEST_F(ArenaShotTest, AnIceBallBurstsInAnAreaGrownByItsPercentage) {
  ProbeFighter* hit = Fighter(0, {0, 0}, 10000);
  ProbeFighter* near = Fighter(0, {1.4f, 0}, 10000);  // within 1.2 x 1.25
  ProbeFighter* far = Fighter(0, {1.6f, 0}, 10000);
  BulletHeroesArena* b = Shot({0, 0}, [](BulletHeroesArena& s) {
    s.isExplode = true;
    s.isSlowIce = true;
  });
  // 25 % growth takes the radius from 1.2 to 1.5, with the probes at 1.4 and 1.6 on either side of
  // it. The touched fighter also counts one hit, not one for the contact and another for the
  // burst.
  b->SetDamageIce(80, 25, 1);
  Touch(b, hit);
  EXPECT_EQ(hit->hits, 1);
  EXPECT_EQ(near->hits, 1);
  EXPECT_EQ(far->hits, 0);
}

TEST_F(ArenaShotTest, ASplitHappensOnceAtTheFirstCountedContact) {
  // The split creates its child by template name, so the arena templates must be registered before
  // the first contact.
  arena_units::RegisterAll();
  ProbeFighter* a = Fighter(0, {0, 0}, 10000);
  ProbeFighter* b = Fighter(0, {0.5f, 0}, 10000);
  BulletHeroesArena* charge = Shot({0, 0}, [](BulletHeroesArena& s) {
    s.isSpawnChildFirstTrigger = true;
    s.child = "EffectGamePlay/Effect_SplitStrikeArena";
  });
  charge->MoveBulletHeroHorse(50, 40, 0, true, 0, 1);
  Touch(charge, a);
  Touch(charge, b);
  // One split makes two children; a second split at the contact with b would leave four.
  EXPECT_EQ(gk::FindObjectsOfType<ChildFirstTrigger>().size(), 2u);
  EXPECT_EQ(a->hits, 1);
  EXPECT_EQ(b->hits, 1) << "a charge goes on and counts every contact";
}

TEST_F(ArenaShotTest, TheFlasksBurstDealsThreeTimesItsDamageWithinPointEight) {
  ProbeFighter* in = Fighter(0, {2.7f, 0}, 10000);
  ProbeFighter* out = Fighter(0, {2.85f, 0}, 10000);
  BulletHeroesArena* flask = Shot({0, 0}, [](BulletHeroesArena& s) { s.isHorse = true; });
  // The path ends at x = 2 after 0.5 s, so the probes stand 0.7 and 0.85 from the burst, and the
  // checks at 0.45 s and 0.55 s enclose its moment.
  flask->DoToPathPoison(50, {{0.5f, 1, 0}, {1, 1.5f, 0}, {2, 0, 0}}, 1);
  gk::Ref<gk::GameObject> body(flask->gameObject());
  Seconds(0.45f);
  EXPECT_EQ(in->hits, 0);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(in->currentHealth, 10000 - 150);
  EXPECT_EQ(out->hits, 0);
  EXPECT_FALSE(body);

  // 1.1 from the landing point at x = -2: too far for the flask's 0.8 but within the hammer's 1.2.
  ProbeFighter* hammered = Fighter(0, {-3.1f, 0}, 10000);
  BulletHeroesArena* hammer = Shot({0, 0});
  hammer->DoToPath(60, {{-1, 1, 0}, {-2, 1.5f, 0}, {-2, 0, 0}}, 1);
  Seconds(0.55f);
  EXPECT_FLOAT_EQ(hammered->currentHealth, 10000 - 60) << "the hero hammer's burst reaches 1.2";
}

TEST_F(ArenaShotTest, ASlowThrowEndsAtOnePointTwoSecondsUnlessItIsAHorse) {
  ProbeFighter* far = Fighter(0, {5, 0}, 10000);
  // The plain throw must come first: far is shared by both rounds, so its count has to be 0 after
  // the first and 1 after the second.
  for (bool horse : {false, true}) {
    SCOPED_TRACE(horse);
    // The unary plus turns the lambda into a function pointer, which gives the conditional a
    // common type with nullptr.
    BulletHeroesArena* hammer = Shot({0, 0}, horse ? +[](BulletHeroesArena& s) { s.isHorse = true; } : nullptr);
    hammer->DoHammerMoveTarget(70, {5, 0, 0}, 0.5f, 1);  // 5 units at 3.5 a second: 1.43 s
    gk::Ref<gk::GameObject> body(hammer->gameObject());
    // 1.25 s is past the lifetime but short of the arrival at 1.43 s; the next 0.3 s carry the
    // horse throw past its arrival.
    Seconds(1.25f);
    EXPECT_EQ(static_cast<bool>(body), horse);
    Seconds(0.3f);
    EXPECT_FALSE(body);
    EXPECT_EQ(far->hits, horse ? 1 : 0);
  }
}

TEST_F(ArenaShotTest, AChargeRunsToTheTargetsHeightThenThreeUnitsOn) {
  BulletHeroesArena* charge = Shot({0, 0}, [](BulletHeroesArena& s) { s.isHorse = true; });
  charge->MoveBulletHorse(10, 1, false, 60, 4, 1);  // 5 units a second
  gk::Ref<gk::GameObject> body(charge->gameObject());
  // Climbing 1 unit at 5 a second takes 0.2 s. At 0.7 s the run has lasted 0.5 s, which is 2.5
  // units, and at 0.8 s it has covered its 3.
  Seconds(0.22f);
  EXPECT_NEAR(charge->transform().position().y, 1, 1e-4);
  Seconds(0.48f);
  EXPECT_NEAR(charge->transform().position().x, -2.5f, 0.1f) << "to the left when not isRight";
  Seconds(0.2f);
  EXPECT_FALSE(body) << "destroyed when it arrives, 3 units on";
  BulletHeroesArena* bomb = Shot({0, 0});
  // Half a unit above the point aimed at, so the hit does not depend on standing exactly there.
  ProbeFighter* f = Fighter(0, {1, 0.5f}, 10000);
  bomb->MoveBulletSkeleton(40, {1, 0, 0}, 1);
  Seconds(0.35f);
  EXPECT_FLOAT_EQ(f->currentHealth, 10000 - 40);
}

}  // namespace
