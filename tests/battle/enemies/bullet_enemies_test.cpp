/*
 * Fires each kind of enemy projectile at placed heroes and reads the outcome from health,
 * hindrance flags and the number of live effects. Straight shots hit what they meet, while throws
 * carry their target and act on landing, so the tests remove the target or the thrower in
 * mid-flight. The last part kills or leaks crabs to see when a gem is left behind. Heroes have
 * 1000 health here, so a hit of 40 leaves 960.
 */
#include "enemies/BulletEnemies.h"
#include "enemy_test_support.h"

using namespace enemytest;

namespace {

class BulletEnemiesTest : public EnemyTest {};

TEST_F(BulletEnemiesTest, AStraightShotHitsTheFirstHeroOnlyWhenItIsDestroyedByItsHit) {
  for (bool destroy : {true, false}) {
    HeroesController* near = Hero({1, 0, 0});
    HeroesController* far = Hero({2, 0, 0});
    // The shot flies through both heroes, at x 1 and 2, on its way to x 3, so the flag alone
    // decides whether the second is hit.
    BulletEnemies* b = BulletEnemies::Shoot("BulletEnemies/Arrow", {0, 0, 0}, {3, 0, 0}, 40);
    ASSERT_NE(b, nullptr);
    b->isDestroy = destroy;
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(near->currentHealth, 960);
    EXPECT_FLOAT_EQ(far->currentHealth, destroy ? 1000 : 960) << (destroy ? "destroyed by its first hit" : "passes on");
    // 0.9 s in all, just past the shot's life of 0.8 s. With the flag off, this is what ends it.
    Seconds(0.2f);
    EXPECT_TRUE(gk::FindObjectsOfType<BulletEnemies>().empty()) << "gone after 0.8 s";
    // Clears the scene, so the next round does not meet the heroes of this one.
    gk::Engine::Reset();
  }
}

TEST_F(BulletEnemiesTest, ABombOnAHeroSoldInFlightLandsShowsItsEffectAndHurtsNobody) {
  HeroesController* hero = Hero({2, 0, 0});
  HeroesController* bystander = Hero({1, 1.2f, 0});
  gk::GameObject* go = gk::Instantiate("BulletEnemies/Bomb", gk::Vector3{0, 0, 0});
  auto* b = go->GetComponent<BulletEnemies>();
  // The bystander stands beside the arc, so a throw that hit on contact could reach it. The
  // landing point is stored at launch and does not need the hero to live.
  b->DoToPath(80, BulletEnemies::ArcPath({0, 0, 0}, hero->trans->position()), hero->gameObject());
  EXPECT_FLOAT_EQ(b->pos.x, 2);
  Seconds(0.2f);
  gk::Destroy(hero->gameObject());  // sold
  Seconds(0.4f);
  EXPECT_EQ(Live("Effect_ExplodeBombRedSailor"), 1);
  EXPECT_TRUE(gk::FindObjectsOfType<BulletEnemies>().empty());
  EXPECT_FLOAT_EQ(bystander->currentHealth, 1000) << "a throw touches nobody on its way";
}

TEST_F(BulletEnemiesTest, AThrowOutlivesItsThrower) {
  EnemiesController* thrower = Enemy("RedSailor");
  HeroesController* hero = Hero({2, 0, 0});
  // The projectile is a separate object made from the thrower's template, and damage and target
  // are handed over at launch. The thrower can therefore die at once and the 80 still lands: 1000
  // - 80 = 920.
  gk::GameObject* go = gk::Instantiate(thrower->effAttack, thrower->trans->position());
  go->GetComponent<BulletEnemies>()->DoToPath(80, BulletEnemies::ArcPath(thrower->trans->position(), {2, 0, 0}),
                                              hero->gameObject());
  thrower->DeathDestroy(false);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(hero->currentHealth, 920);
}

TEST_F(BulletEnemiesTest, BottlesAndInkHinderTheHeroTheyWereThrownAt) {
  HeroesController* hero = Hero({2, 0, 0});
  auto throwAt = [&](const char* path) {
    return gk::Instantiate(path, gk::Vector3{0, 0, 0})->GetComponent<BulletEnemies>();
  };
  throwAt("BulletEnemies/Bottle")->DoToPathMiss(BulletEnemies::ArcPath({0, 0, 0}, {2, 0, 0}), hero->gameObject());
  throwAt("BulletEnemies/Ink")->DoMoveInkTo({2, 0, 0}, hero);
  throwAt("BulletEnemies/InkSepia")->DoMoveInkSepiaTo({2, 0, 0}, hero);
  Seconds(0.6f);
  EXPECT_TRUE(hero->isMiss);
  EXPECT_TRUE(hero->isMissAll);
  EXPECT_EQ(Live("Effect_ExplodeBarman"), 1);
  // Both inks show the same effect, one each, while the bottle has its own.
  EXPECT_EQ(Live("Effect_ExplodeInk"), 2);
  EXPECT_FLOAT_EQ(hero->currentHealth, 1000);
}

TEST_F(BulletEnemiesTest, ALaserTouchesNoHeroDuringItsFirstSevenTenths) {
  // The hero stands in the beam from the start, so only the delay can keep it unhurt. The checks
  // at 0.65 s and 0.8 s enclose the 0.7 s mark.
  HeroesController* hero = Hero({0, -1, 0});
  gk::GameObject* go = gk::Instantiate("BulletEnemies/Laser", gk::Vector3{0, -1, 0});
  go->GetComponent<BulletEnemies>()->SetDamage(70);
  Seconds(0.65f);
  EXPECT_FLOAT_EQ(hero->currentHealth, 1000);
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(hero->currentHealth, 930);
  Seconds(1.0f);
  EXPECT_TRUE(gk::FindObjectsOfType<BulletEnemies>().empty()) << "the laser template ends itself";
}

}  // namespace

namespace {

class CrabGemTest : public EnemyTest {};

TEST_F(CrabGemTest, AKilledCrabLeavesItsGemAndEveryEnemyCrossingItGetsTheBuff) {
  EnemiesController* crab = Enemy("CrabYellow", 100, 50, 0, {1, 0, 0});
  crab->get_hit(1000, false, nullptr);
  Frame();
  EnemiesController* walker = Enemy("SkeletonSword", 500, 50, 0, {3, 0, 0});
  // Checked before the crossing, so that the shield found later can only have come from the gem.
  EXPECT_LE(walker->hpShield, 0);
  walker->trans->localPosition = {1, 0, 0};  // over the gem
  Seconds(0.1f);
  // 50 is a tenth of the walker's 500 health.
  EXPECT_FLOAT_EQ(walker->hpShield, 50) << "the yellow gem's shield";
  EnemiesController* leaker = Enemy("CrabRed", 100, 50, 0, {5, 0, 0});
  // Leaves the way a leaking enemy does, costing a heart and then being removed, without a killing
  // hit.
  leaker->MinusHeart();
  leaker->DeathDestroy(false);
  Seconds(0.1f);
  EXPECT_EQ(Live("Gem_Red"), 0) << "a leaking crab leaves no gem";
}

}  // namespace
