/*
 * Checks how long status effects on an enemy last and what happens when one is applied again or
 * two overlap. A test applies effects and uses Until to run the clock to an absolute time, so that
 * checks fall just before and just after the moment an effect should end. Results are read from
 * the enemy's flags and health, from the speed factors of its movementEnemies and from
 * AttachedEffects, the number of effect objects it carries.
 */
#include "enemy_test_support.h"

using namespace enemytest;

namespace {

class StatusTimelineTest : public EnemyTest {};

// The first freeze would end at 5 s. The second, applied at 1.5 s for 2 s, moves the end to 3.5 s
// even though that is earlier.
TEST_F(StatusTimelineTest, ASecondFreezeRestartsTheEndAndTheEffectGoesWithIt) {
  EnemiesController* e = Enemy();
  e->ShowEffectFreeze(5);
  EXPECT_TRUE(e->movementEnemies->isFrezze);
  Until(1.5f);
  e->ShowEffectFreeze(2);
  EXPECT_EQ(AttachedEffects(e), 1);
  Until(3.45f);
  EXPECT_TRUE(e->isFreeze);
  Until(3.55f);
  EXPECT_FALSE(e->isFreeze);
  EXPECT_FALSE(e->movementEnemies->isFrezze);
  Frame();
  EXPECT_EQ(AttachedEffects(e), 0);
  Until(5.2f);
  EXPECT_FALSE(e->isFreeze) << "the first freeze's end was cancelled, not left to fire";
}

TEST_F(StatusTimelineTest, PoisonStacksThreeTimesAndTicksFiveTimesAfterTheLastApplication) {
  EnemiesController* e = Enemy("SkeletonSword", 10000, 50, 1);
  std::vector<float> ticks;
  float last = e->currentHealth;
  // Notes the health lost since the last look and skips a look without loss. Two ticks between
  // looks would merge into one entry, so the loop below looks after each frame.
  auto record = [&] {
    if (e->currentHealth != last) ticks.push_back(last - e->currentHealth);
    last = e->currentHealth;
  };
  e->ShowEffectPoison(10);
  record();
  Until(0.5f);
  e->ShowEffectPoison(20);
  record();
  Until(0.7f);
  e->ShowEffectPoison(15);
  record();
  Until(0.9f);
  e->ShowEffectPoison(30);
  record();
  while (gk::Time::time < 6.2) {
    Frame();
    record();
  }
  // The loss climbs 10, 30, 50 and then holds, although plain sums of the passed values would give
  // 10, 30, 45 and 75: the third call counts for 20 and the fourth adds no strength.
  EXPECT_EQ(ticks, (std::vector<float>{10, 30, 50, 50, 50, 50, 50, 50}));
  EXPECT_FALSE(e->effPoison);
  EXPECT_EQ(e->countStack, 0);
  EXPECT_EQ(e->dmgTotalPoison, 0);
  EXPECT_EQ(AttachedEffects(e), 0);
}

TEST_F(StatusTimelineTest, BelowItsThresholdABurnTicksTenTimesFaster) {
  EnemiesController* e = Enemy("SkeletonSword", 10000, 50, 1);
  e->currentHealth = 2500;
  e->ShowEffectFire(3000);
  Until(1.05f);
  EXPECT_FLOAT_EQ(e->currentHealth, 2500 - 10 * 40) << "ten ticks of 40 within about a second";
  Until(1.25f);
  EXPECT_FALSE(e->effFire);
  EXPECT_EQ(AttachedEffects(e), 0);

  EnemiesController* slow = Enemy("SkeletonSword", 10000, 50, 1);
  slow->ShowEffectFire(300);
  float start = gk::Time::time;
  Until(start + 1.05f);
  EXPECT_FLOAT_EQ(10000 - slow->currentHealth, 40) << "above the threshold: at 0.1 s, then a second later";
  // Replacing the burn at 1.05 s also drops the old tick due at 1.1 s; otherwise the loss at 1.5 s
  // would be 80, not 40.
  slow->BurnFire(100);
  Until(start + 1.5f);
  EXPECT_FLOAT_EQ(10000 - slow->currentHealth, 40) << "a new burn restarts, its first tick 0.5 s later";
  Until(start + 1.6f);
  EXPECT_FLOAT_EQ(10000 - slow->currentHealth, 140);
}

TEST_F(StatusTimelineTest, ABossIgnoresFreezeStunAndSleepButABlackHoleHoldsAndHitsIt) {
  EnemiesController* boss = Enemy("WaterDragon", 100000, 300, 1);
  ASSERT_TRUE(boss->isBoss);
  boss->ShowEffectFreeze(5);
  boss->Stun(5);
  boss->Comatose();
  EXPECT_FALSE(boss->isFreeze || boss->isStun || boss->isComatose);
  EXPECT_EQ(AttachedEffects(boss), 0);
  boss->StopBlackHole(10, 500);
  EXPECT_TRUE(boss->isStun);
  EXPECT_EQ(boss->movementEnemies->dSpeed, 0);
  Until(9.9f);
  EXPECT_FLOAT_EQ(boss->currentHealth, 100000);
  Until(10.1f);
  EXPECT_FALSE(boss->isStun);
  EXPECT_EQ(boss->movementEnemies->dSpeed, 1);
  EXPECT_FLOAT_EQ(boss->currentHealth, 100000 - 499) << "one normal hit through armour";
  Frame();
  EXPECT_EQ(AttachedEffects(boss), 0);
}

// Both states hold the one factor dSpeed at 0, so the end of the stun must not set it back to 1
// while the sleep remains. The sleep would first end at 4 s; only its restart at 2.5 s keeps
// isComatose true at 4.9 s.
TEST_F(StatusTimelineTest, StunHoleAndSleepShareTheStopFactorUntilTheLastOneEnds) {
  EnemiesController* e = Enemy();
  MovementEnemies* m = e->movementEnemies;
  e->Stun(5);
  Until(1);
  e->Stun(1);  // ignored: the first ends at its own time
  e->Comatose();
  Until(2.5f);
  e->Comatose();  // a second sleep restarts its 3 s: it ends at 5.5
  EXPECT_EQ(AttachedEffects(e), 2) << "one stun effect, one sleep effect";
  e->Run();
  EXPECT_EQ(e->skeleton->AnimationName(), "idle") << "a sleeper idles";
  Until(4.9f);
  EXPECT_TRUE(e->isStun);
  EXPECT_TRUE(e->isComatose);
  Until(5.1f);
  EXPECT_FALSE(e->isStun);
  EXPECT_TRUE(e->isComatose);
  EXPECT_EQ(m->dSpeed, 0) << "still asleep";
  Until(5.2f);
  EXPECT_EQ(AttachedEffects(e), 1);
  Until(5.6f);
  EXPECT_FALSE(e->isComatose);
  EXPECT_EQ(m->dSpeed, 1);
  Frame();
  EXPECT_EQ(AttachedEffects(e), 0);
}

TEST_F(StatusTimelineTest, ABlackHoleOnAStunnedEnemyReplacesTheStun) {
  EnemiesController* e = Enemy("SkeletonSword", 10000, 50, 1);
  e->Stun(5);
  Until(1);
  e->StopBlackHole(2, 100);
  Frame();
  EXPECT_EQ(AttachedEffects(e), 1) << "one effect";
  Until(3.1f);
  EXPECT_FALSE(e->isStun);
  EXPECT_EQ(e->movementEnemies->dSpeed, 1);
  EXPECT_FLOAT_EQ(e->currentHealth, 10000 - 99) << "one blast";
  Until(6);
  EXPECT_FLOAT_EQ(e->currentHealth, 10000 - 99);
  EXPECT_EQ(AttachedEffects(e), 0);
}

TEST_F(StatusTimelineTest, TheFrameStepWaitsWhileFrozenAsleepOrStunned) {
  EnemiesController* e = Enemy();
  e->crrTime = 0;
  Seconds(0.5f);
  float running = e->crrTime;
  EXPECT_GT(running, 0.4f);
  e->ShowEffectFreeze(1);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(e->crrTime, running);
  // The freeze has about half a second left here, so the next second also covers time after its
  // end, when only isStop holds crrTime still.
  GameManager::isStop = true;
  Seconds(1);
  EXPECT_FLOAT_EQ(e->crrTime, running);
}

TEST_F(StatusTimelineTest, BuffsFromOtherEnemies) {
  EnemiesController* e = Enemy("SkeletonSword", 1000, 50, 3);
  e->BuffArmorTree(20);
  Until(4);
  e->BuffArmorTree(20);
  EXPECT_FLOAT_EQ(e->armor, 23) << "tree armour replaces, never adds";
  // Two gem calls add 10 only once: armor is 23 + 10 = 33, and crrArmor, without the tree's 20, is
  // 3 + 10 = 13.
  e->IncreaseGemSpecial(1);
  e->IncreaseGemSpecial(1);
  EXPECT_FLOAT_EQ(e->armor, 33);
  EXPECT_FLOAT_EQ(e->crrArmor, 13);
  Until(14.1f);
  EXPECT_FLOAT_EQ(e->armor, 13) << "the gem armour outlives the tree armour";

  e->currentHealth = 500;
  e->IncreaseGemSpecial(2);
  EXPECT_FLOAT_EQ(e->currentHealth, 550);
  // One heal is 50, and the first comes with the call. Heals at about 14.1, 15.1 and 16.1 s
  // precede the restart, whose six are over by 22.5 s: 500 + 9 x 50 = 950.
  Until(16.5f);
  e->IncreaseGemSpecial(2);  // restarts the six heals
  Until(22.5f);
  EXPECT_FLOAT_EQ(e->currentHealth, 500 + 50 * 9) << "three heals, then six more";
  e->Buff(10000);
  EXPECT_FLOAT_EQ(e->currentHealth, 1000) << "a heal never passes the maximum";

  MovementEnemies* m = e->movementEnemies;
  float base = m->crrSpeed;
  e->IncreaseGemSpecial(0);
  e->IncreaseGemSpecial(0);
  EXPECT_FLOAT_EQ(m->crrSpeed, base * 1.5f);
  e->BuffSpeed();
  EXPECT_FLOAT_EQ(m->iSpeed, 2.5f);
  EXPECT_FLOAT_EQ(e->skeleton->skeleton().g, 0);
  Seconds(2);
  e->BuffSpeed();
  EXPECT_FLOAT_EQ(m->iSpeed, 2.5f) << "the factor once";
  Seconds(3.9f);
  EXPECT_TRUE(e->isBuffSpeed);
  Seconds(0.2f);
  EXPECT_FALSE(e->isBuffSpeed);
  EXPECT_FLOAT_EQ(m->iSpeed, 1);
  EXPECT_FLOAT_EQ(e->skeleton->skeleton().g, 1);
}

TEST_F(StatusTimelineTest, TripleHitAndDelayedExplosions) {
  EnemiesController* e = Enemy("SkeletonSword", 10000, 50, 1);
  e->HitOneSecond(30);
  EXPECT_FLOAT_EQ(e->currentHealth, 9970);
  Until(0.3f);
  e->HitOneSecond(60);  // restarts with the new damage
  Until(1.0f);
  // The first call hits twice before its restart at 0.3 s. Armour takes nothing off these hits,
  // while each explosion below loses 1 of its 4000 to it.
  EXPECT_FLOAT_EQ(e->currentHealth, 10000 - 30 - 30 - 3 * 60);
  e->ExplodeHealth(2);
  e->ExplodeHealth(2);
  Until(3.1f);
  EXPECT_FLOAT_EQ(e->currentHealth, 10000 - 240 - 2 * (4000 - 1)) << "two calls, two hits of 40 % through armour";
}

TEST_F(StatusTimelineTest, IceSlowAndTheObsessingMark) {
  EnemiesController* e = Enemy();
  MovementEnemies* m = e->movementEnemies;
  e->ShowEffectSlowIce();
  EXPECT_FLOAT_EQ(m->slowSpeed, 0.75f);
  Until(3);
  e->ShowEffectSlowIceObsess(70);
  Frame();
  EXPECT_EQ(AttachedEffects(e), 1) << "the obsessing effect replaces the plain one";
  // The slow is timed from the second call: 3 s + 5 s = 8 s.
  Until(7.9f);
  EXPECT_TRUE(e->isIce);
  Until(8.1f);
  EXPECT_FALSE(e->isIce);
  EXPECT_FLOAT_EQ(m->slowSpeed, 1);
  EXPECT_TRUE(e->isExplodeIce) << "the mark stays until the enemy leaves";
  EXPECT_TRUE(e->effSlowIce2);
}

}  // namespace
