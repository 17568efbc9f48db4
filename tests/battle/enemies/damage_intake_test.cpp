/*
 * Pins down how an enemy turns an incoming hit into lost health, and what else the hit sets off.
 * Each test spawns an enemy with chosen health, attack and armour, sends hits through get_hit or
 * HitPercent, and compares health, shield, ghost state, reflected damage or log lines. The enemy's
 * own attack matters because it sets a minimum for hits it takes, so tests use 0 where armour must
 * be able to stop a hit completely. The last test covers SetData, which fills in the stats that
 * hits work on.
 */
#include <functional>

#include "battle/widgets/BarHpController.h"
#include "platform/core/Log.h"
#include "enemy_test_support.h"

using namespace enemytest;

namespace {

class DamageIntakeTest : public EnemyTest {};

// One row of the table: the enemy's stats, an optional change made before the hit, the hit itself,
// and the health it should cost. A null prepare leaves the enemy as spawned.
struct IntakeCase {
  const char* what;
  float attack;  // the enemy's attack stat (0: no minimum hit)
  float armor;
  std::function<void(EnemiesController&)> prepare;
  float damage;
  bool isEffect;
  float expectedLoss;
};

TEST_F(DamageIntakeTest, OneHitTakesWhatArmourAndModifiersLeave) {
  // The first row gives the order: (100 + 20) x 1.1 - 1 = 131, so the bonus multiplies the extra
  // damage too and armour comes off last. In the second, 3 - 1 = 2 is raised to the minimum of 5.
  // Hard armour beats that minimum, since it takes 1 even with an attack of 50. Fractions are
  // dropped after armour: 13.9 - 1 = 12.9 becomes 12.
  const std::vector<IntakeCase> cases = {
      {"bonus, extra damage, armour", 50, 1, [](EnemiesController& e) { e.isIncreaseDmg = true; e.takeDamage = 20; }, 100, false, 131},
      {"minimum hit", 50, 1, nullptr, 3, false, 5},
      {"minimum applies to effect hits", 50, 1, nullptr, 2, true, 5},
      {"effect hits skip armour and extra damage", 50, 30, [](EnemiesController& e) { e.takeDamage = 50; }, 40, true, 40},
      {"no attack, no minimum", 0, 1, nullptr, 3, false, 2},
      {"truncated", 50, 1, nullptr, 13.9f, false, 12},
      {"hard armour takes 1", 50, 1, [](EnemiesController& e) { e.isHardArmor = true; }, 500, false, 1},
      {"armour above the hit never heals", 0, 10, nullptr, 3, false, 0},
      {"a negative amount never heals", 0, 1, nullptr, -50, false, 0},
      {"a negative amount is still a minimum hit", 50, 1, nullptr, -50, false, 5},
      {"ignore-armour skips armour once", 50, 5, [](EnemiesController& e) { e.IgnoreArmor(); }, 10, false, 10},
  };
  for (const auto& c : cases) {
    // 10000 health outlasts even the 500 hit, so the loss can be read as a plain difference.
    EnemiesController* e = Enemy("SkeletonSword", 10000, c.attack, c.armor);
    if (c.prepare) c.prepare(*e);
    e->get_hit(c.damage, c.isEffect, nullptr);
    EXPECT_FLOAT_EQ(10000 - e->currentHealth, c.expectedLoss) << c.what;
    // Checked for each row, so effect hits and fully absorbed hits must leave the flag cleared
    // too.
    EXPECT_FALSE(e->isIgnoreArmor) << c.what << ": any hit consumes a pending ignore-armour";
    gk::Engine::Reset();
  }
}

TEST_F(DamageIntakeTest, TheShieldTakesHitsFirstAndWhatItCannotHoldIsLost) {
  EnemiesController* e = Enemy("SkeletonSword", 30, 50, 1);
  e->IncreaseGemSpecial(3);  // shield of a tenth of 30
  ASSERT_FLOAT_EQ(e->hpShield, 3);
  ASSERT_TRUE(e->effShield);
  // The shield holds 3 of these 10; the other 7 vanish and the shield breaks. The same hit again
  // finds no shield and takes the full 10.
  e->get_hit(11, false, nullptr);  // 10 after armour
  EXPECT_FLOAT_EQ(e->currentHealth, 30) << "damage beyond the shield is not carried over";
  EXPECT_FALSE(e->effShield);
  e->get_hit(11, false, nullptr);
  EXPECT_FLOAT_EQ(e->currentHealth, 20);
  e->IncreaseGemSpecial(3);
  EXPECT_LE(e->hpShield, 0) << "a second shield gem does nothing";
}

TEST_F(DamageIntakeTest, AnInvincibleEnemyLosesNothingAndNeverDiesButShowsTheHit) {
  EventLog log;
  EnemiesController* e = Enemy("SkeletonSword", 100, 50, 1);
  e->isInvincible = true;
  // Made a ghost as well, because a ghost would normally hide on its first hit.
  e->isInvi = true;
  e->get_hit(1e6f, false, nullptr);
  EXPECT_FLOAT_EQ(e->currentHealth, 100);
  EXPECT_FALSE(e->isDeath);
  EXPECT_FALSE(e->isHide) << "an invincible ghost does not turn hidden";
  EXPECT_EQ(Live("Effect_HitEnemy"), 1);
  e->currentHealth = 0;  // whatever brought it there, a hit does not finish it while invincible
  e->get_hit(10, false, nullptr);
  EXPECT_FALSE(e->isDeath);
  EXPECT_TRUE(log.killGold.empty());
}

TEST_F(DamageIntakeTest, HitPercentAddsAShareOfCurrentHealthUpToTenTimesTheHit) {
  EnemiesController* e = Enemy("SkeletonSword", 5000, 50, 0);
  e->HitPercent(100, 50, nullptr);  // min(100 + 2500, 1000)
  EXPECT_FLOAT_EQ(e->currentHealth, 4000);
  // The share is taken from current health, not full health: 2 % of 4000 is 80, so 180 is lost.
  // The cap of 1000 does not come into play.
  e->HitPercent(100, 2, nullptr);  // 100 + 80
  EXPECT_FLOAT_EQ(e->currentHealth, 3820);
  EXPECT_FLOAT_EQ(e->checkPercentHp(), 3820.0f / 5000 * 100);
}

TEST_F(DamageIntakeTest, AGhostHidesAfterItsFirstHitUnlessASeerHoldsIt) {
  EventLog log;
  EnemiesController* e = Enemy("ShadowWolf", 1000, 50, 1);
  // isInvi marks the enemy as a ghost for good, while isHide says whether it is hidden right now.
  // Only the second changes as it is hit, revealed and let go.
  ASSERT_TRUE(e->isInvi);
  EXPECT_FALSE(e->isHide) << "targetable until its first hit";
  e->get_hit(10, false, nullptr);
  EXPECT_TRUE(e->isHide);
  EXPECT_EQ(log.skills, 1);
  EXPECT_FLOAT_EQ(e->skeleton->skeleton().a, 0.5f);
  e->ShowGhost();
  EXPECT_FALSE(e->isHide);
  EXPECT_EQ(AttachedEffects(e), 1);
  e->get_hit(10, false, nullptr);
  EXPECT_FALSE(e->isHide) << "revealed while the seer has it";
  EXPECT_EQ(log.skills, 1) << "\"ShowSkill\" only the first time";
  // The ghost has already been hit, so it hides again as soon as the seer lets go, without needing
  // another hit.
  e->OutSeen();
  EXPECT_TRUE(e->isHide);
  // A frame passes before the count, giving the removed effect time to go.
  Frame();
  EXPECT_EQ(AttachedEffects(e), 0);
}

TEST_F(DamageIntakeTest, AReturnDamageEnemyReflectsAFifthToTheHeroWithoutArmour) {
  EnemiesController* e = Enemy("Turtle", 1000, 50, 0);
  ASSERT_TRUE(e->isReturnDmg);
  HeroesController* h = Hero({2, 0, 0}, 1000);
  // Armour this high would swallow the reflected 20 if it counted, so a health of 980 shows that
  // it is skipped.
  h->armor = h->crrArmor = 400;
  e->get_hit(100, false, h);
  EXPECT_FLOAT_EQ(h->currentHealth, 980);
  EXPECT_TRUE(e->effReturnDmg);
  e->get_hit(100, false, nullptr);  // no hero credited: nothing reflected
  EXPECT_FLOAT_EQ(h->currentHealth, 980);
}

TEST_F(DamageIntakeTest, TheCreditedHeroNotesItsFirstLandedHitOnce) {
  gk::LogCapture log;
  // Counts exact matches at debug level, so a differently worded or differently graded line is not
  // taken for the note.
  auto firstHits = [&](const std::string& name) {
    int n = 0;
    for (const auto& l : log.Lines()) n += l.level == gk::LogLevel::Debug && l.text == "Battle: " + name + " first hit";
    return n;
  };
  // Attack 0 matters here: with a minimum hit, the blow of 5 against 10 armour would still land
  // and be noted.
  EnemiesController* e = Enemy("SkeletonSword", 1000, 0, 10);
  HeroesController* h = Hero({1, 0, 0}, 1000);
  const std::string name = h->gameObject()->name;
  e->get_hit(5, false, h);  // all taken by armour: nothing landed
  EXPECT_EQ(firstHits(name), 0);
  e->get_hit(50, false, nullptr);  // nobody credited
  EXPECT_EQ(firstHits(name), 0);
  e->get_hit(50, false, h);
  e->get_hit(50, false, h);
  EXPECT_EQ(firstHits(name), 1);
  EnemiesController* other = Enemy("SkeletonSword", 1000, 0, 0);
  other->get_hit(50, true, h);
  EXPECT_EQ(firstHits(name), 1) << "one line per unit, whichever enemy it hits";
}

}  // namespace

namespace {

class SetDataTest : public EnemyTest {};

TEST_F(SetDataTest, StatsAreCopiedTheAttackTruncatedAndTheBarFilledToThePercent) {
  EnemiesController* e = Enemy();
  // Set before SetData, which copies it into the current attack time along with the other stats.
  e->timeAtk = 1.7f;
  // The last argument is the starting health in percent: 50 of 1000 gives 500, while the maximum
  // stays at 1000.
  e->SetData(1000, 12.7f, 3, nullptr, 50);
  EXPECT_FLOAT_EQ(e->damage, 12);
  EXPECT_FLOAT_EQ(e->crrDamage, 12);
  EXPECT_FLOAT_EQ(e->healthMax, 1000);
  EXPECT_FLOAT_EQ(e->currentHealth, 500);
  EXPECT_FLOAT_EQ(e->armor, 3);
  EXPECT_FLOAT_EQ(e->crrArmor, 3);
  EXPECT_FLOAT_EQ(e->crrTimeAtk, 1.7f);
  // The bar is read a little later than the stats, which are already in place when SetData
  // returns.
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(e->barHp->HpMax, 1000);
  EXPECT_FLOAT_EQ(e->barHp->Health(), 500) << "the bar shows half";
  e->SetIncreaseDmg(true);
  EXPECT_TRUE(e->isIncreaseDmg);
  EnemiesController* boss = Enemy("WaterDragon");
  boss->SetIncreaseDmg(true);
  EXPECT_FALSE(boss->isIncreaseDmg) << "bosses ignore the spawner's bonus";
}

}  // namespace
