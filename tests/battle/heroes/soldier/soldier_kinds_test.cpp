// The soldier kinds at tiers 1 and 2, built from their real templates, fighting probe enemies with
// fixed frames, real clip events and scripted rolls.
#include <cmath>

#include "battle/widgets/FlameAngry.h"
#include "state/events/EventKeys.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "heroes/HeroesContent.h"
#include "heroes/HeroesPaths.h"
#include "heroes/soldier/SoldierAxe.h"
#include "heroes/soldier/SoldierHammer.h"
#include "heroes/soldier/SoldierHorse.h"
#include "heroes/soldier/SoldierShield.h"
#include "heroes/soldier/SoldierSword.h"
#include "state/events/EventManager.h"
#include "tests/battle/heroes/soldier/FamilyKindsTest.h"

namespace {

// Fights soldiers of each kind, built from their real templates, against probe enemies and
// compares the recorded damage, timers and animations with the expected ones. Unit makes a soldier
// through the shared fixture, which applies skill levels before the base values and switches
// critical hits off, so damage can be predicted exactly. Tests then run frames, or force a
// situation by filling the swing timer, scripting random rolls or raising the teammate event.
// Scripted rolls are used up in order, so they are set right before the action that draws them.
// Table tests call Fresh before each case.
class SoldierKindsTest : public FamilyKindsTest<0> {
 protected:
  // A soldier of `kind` at `tier`, attack 40, radius 1.5.
  template <class T = HeroesController>
  static T* Unit(int kind, int tier, gk::Vector2 at = {0, 0}, std::vector<int> levels = {1, 0, 0},
                 std::vector<float> stats = {0, 0, 0}) {
    return Make<T>(kind, tier, at, levels, stats, 40, 1.5f);
  }
  // Damages in the order they landed. A missed swing is in the list too, as 0.
  static std::vector<float> Damages(const ProbeEnemy* e) {
    std::vector<float> out;
    for (const auto& h : e->hits) out.push_back(h.damage);
    return out;
  }
};

TEST_F(SoldierKindsTest, EveryKindAtEveryTierDamagesAnEnemyInReach) {
  for (int kind = 0; kind < 5; ++kind)
    for (int tier = 1; tier <= 2; ++tier) {
      // The whole table runs inside one SetUp, so without this the previous soldier and enemy
      // would still be fighting.
      Fresh();
      HeroesController* h = Unit(kind, tier, {0, 0}, {1, 1, 1}, {2, 10, 10});
      ASSERT_NE(h, nullptr);
      EXPECT_EQ(h->typeClass, 0);
      EXPECT_EQ(h->typeInClass, kind);
      EXPECT_EQ(h->level, tier);
      ProbeEnemy* e = Enemy({0.7f, 0}, 100000);
      // Long enough for slow kinds to strike. Just some damage is required here; exact amounts
      // belong to the tests below.
      Seconds(6);
      EXPECT_GT(e->total(), 0) << "soldier " << kind << "_" << tier;
    }
}

TEST_F(SoldierKindsTest, SwordSwingsRunTheirOrderWithTheComboEveryThirdSwing) {
  struct Case {
    int tier;
    std::vector<float> damages;  // of the first four swings, attack 40
  };
  const Case cases[] = {
      {1, {80, 40, 40, 80}},  // "attack1" first, then two plain swings
      {2, {40, 40, 80, 40}},  // the third swing is the first combo (skill 0 adds nothing here)
  };
  for (const Case& c : cases) {
    Fresh();
    Unit(0, c.tier);
    ProbeEnemy* e = Enemy({0.6f, 0}, 100000);
    // Four swings show the cycle of three starting over: tier 1 opens with the combo, so it
    // returns on the fourth, while tier 2 closes with it on the third.
    UntilHits(e, 4);
    EXPECT_EQ(Damages(e), c.damages) << "tier " << c.tier;
  }
}

TEST_F(SoldierKindsTest, SwordTwoPlainSwingsNeverMissButTheComboDoes) {
  auto* s = Unit<SoldierSword2>(0, 2, {0, 0}, {1, 0, 0}, {15, 0, 0});
  ProbeEnemy* e = Enemy({0.6f, 0}, 100000);
  UntilHits(e, 2);
  EXPECT_EQ(Damages(e), (std::vector<float>{40, 40}));
  // Set after two plain swings, so the combo is next. Its miss still reaches the probe as a hit of
  // 0, and UntilHits counts it.
  s->isMissAll = true;
  UntilHits(e, 4);
  EXPECT_EQ(Damages(e), (std::vector<float>{40, 40, 0, 40})) << "the combo rolls the miss, plain swings do not";
  s->isMissAll = false;
  UntilHits(e, 6);
  // The sixth swing is the second combo: 2 x 40 + 15 = 95.
  EXPECT_FLOAT_EQ(e->hits[5].damage, 2 * 40 + 15) << "the combo adds skill 0 to twice the attack";
}

TEST_F(SoldierKindsTest, SwordTwoQuickSwingsLastUntilTheNextCombo) {
  auto* s = Unit<SoldierSword2>(0, 2, {0, 0}, {1, 1, 0}, {0, 30, 0});
  Enemy({0.6f, 0}, 100000);
  // The first swing's roll of 80 is at least 100 - 30: quick swings.
  gk::Random::ScriptForTest({80});
  // A full timer makes the next swing due at once, so it is the one that draws the scripted roll.
  s->crrTime = s->timeAtk;
  for (int i = 0; i < 40 && s->countAtk == 1; ++i) Frame();
  EXPECT_FLOAT_EQ(s->timeAtk, SoldierSword2::kQuickInterval);
  // timeAtk is the interval in use and crrTimeAtk the normal one. Quick swings change the first,
  // and the combo that brings countAtk back to 1 copies the second over it.
  for (int i = 0; i < 400 && s->countAtk != 1; ++i) Frame();
  EXPECT_FLOAT_EQ(s->timeAtk, s->crrTimeAtk) << "the combo restores the interval";
}

TEST_F(SoldierKindsTest, AxeAngerStartsOnAnyHeroHitAndIsNotExtended) {
  // Capturing starts before the soldier is built, so a missing-animation warning during its setup
  // would be caught as well.
  gk::LogCapture log;
  auto* axe = Unit<SoldierAxe1>(2, 1);
  float calm = axe->timeAtk;
  axe->get_hitEnemy(5, false, false);  // its own wound raises "HitTeammate"
  // Two states start together: isAngry lasts for the whole anger, isAngrying just for the roar at
  // its beginning.
  EXPECT_TRUE(axe->isAngry);
  EXPECT_TRUE(axe->isAngrying);
  EXPECT_FLOAT_EQ(axe->timeAtk, calm / 2);
  ASSERT_TRUE(axe->skeletonFlame);
  EXPECT_TRUE(axe->skeletonFlame->gameObject()->activeSelf());
  // The flame roars with its own clip at once, not a placeholder of a skeleton it has not looked up.
  gk::SkeletonAnimation* flame = axe->skeletonFlame->skeleton.Get();
  ASSERT_NE(flame, nullptr);
  EXPECT_EQ(flame->state().skeletonName(), flame->skeletonDataName);
  EXPECT_EQ(flame->state().GetCurrent(0)->animationName(), "angry");
  EXPECT_FALSE(log.Contains(gk::LogLevel::Warning, "has no animation"));
  Seconds(4);
  EXPECT_FALSE(axe->isAngrying) << "the roar has ended";
  // Raised 4 s into the anger. If it counted, the interval would drop to a quarter, or the anger
  // would run on to 12 s; the checks at 4 s and 8.1 s rule out both.
  EventManager::TriggerEvent(EventKeys::kHitTeammate);
  EXPECT_FLOAT_EQ(axe->timeAtk, calm / 2) << "ignored while angry";
  Seconds(4.1f);
  EXPECT_FALSE(axe->isAngry) << "8 s from the first hit, not from the second";
  EXPECT_FLOAT_EQ(axe->timeAtk, calm);
  EXPECT_FALSE(axe->skeletonFlame->gameObject()->activeSelf());
}

TEST_F(SoldierKindsTest, AxeTwoAngerScalesWithItsSkills) {
  struct Case {
    float s0, s1, s2;
    float seconds;    // how long the anger lasts
    float interval;   // timeAtk during the anger, of 1.0
    float radius;     // during the anger, of 1.5
  };
  // Skill 0 divides the interval (1 / 2 = 0.5, 1 / 4 = 0.25), skill 1 lengthens the 8 s by its
  // percent (8 x 1.5 = 12), and skill 2 widens the radius by its percent (1.5 x 1.5 = 2.25). A
  // skill 0 of zero must not be used as a divisor.
  const Case cases[] = {
      {2, 0, 50, 8, 0.5f, 2.25f},
      {4, 50, 0, 12, 0.25f, 1.5f},
      {0, 0, 0, 8, 1.0f, 1.5f},  // no skill 0 (a shadow copy): the interval stays
  };
  for (const Case& c : cases) {
    Fresh();
    auto* axe = Unit<SoldierAxe2>(2, 2, {0, 0}, {1, 1, 1}, {c.s0, c.s1, c.s2});
    // Both are set, so the interval during the anger and the one restored after it can be compared
    // with 1.0.
    axe->timeAtk = axe->crrTimeAtk = 1.0f;
    EventManager::TriggerEvent(EventKeys::kHitTeammate);
    EXPECT_FLOAT_EQ(axe->timeAtk, c.interval) << c.s0;
    EXPECT_FLOAT_EQ(axe->radius, c.radius) << c.s2;
    // Checks 0.1 s before and 0.1 s after the expected end, which pins the duration down.
    Seconds(c.seconds - 0.1f);
    EXPECT_TRUE(axe->isAngry) << c.seconds;
    Seconds(0.2f);
    EXPECT_FALSE(axe->isAngry) << c.seconds;
    EXPECT_FLOAT_EQ(axe->timeAtk, 1.0f);
    EXPECT_FLOAT_EQ(axe->radius, 1.5f);
  }
}

TEST_F(SoldierKindsTest, AxeSwingsAlternateAndPauseDuringTheRoar) {
  auto* axe = Unit<SoldierAxe1>(2, 1);
  ProbeEnemy* e = Enemy({0.6f, 0}, 100000);
  UntilHits(e, 1);
  EXPECT_EQ(axe->countAtk, 1);
  axe->crrTime = axe->timeAtk;
  Frame();
  EXPECT_EQ(axe->skeletonHero->state().GetCurrent(0)->animationName(), "attack1");
  // The roar replaces a swing that has begun but not landed, so that swing must not add a hit
  // either.
  EventManager::TriggerEvent(EventKeys::kHitTeammate);
  EXPECT_EQ(axe->skeletonHero->state().GetCurrent(0)->animationName(), "angry");
  size_t before = e->hits.size();
  // The timer is full again, so the roar is the one thing holding the next swing back.
  axe->crrTime = axe->timeAtk;
  Frame();
  EXPECT_EQ(axe->skeletonHero->state().GetCurrent(0)->animationName(), "angry") << "no swing during the roar";
  EXPECT_EQ(e->hits.size(), before);
}

TEST_F(SoldierKindsTest, HammerPushMovesTheFirstTwoEligibleEnemiesBack) {
  auto* hammer = Unit<SoldierHammer2>(3, 2, {0, 0}, {1, 0, 0}, {0, 0, 0});
  // The boss and the static enemy come first in the list to show that they are passed over without
  // using up one of the two places. The last enemy is the nearest of the three movable ones (0.57
  // against 0.6), so list order decides and not distance.
  ProbeEnemy* boss = Enemy({0, 0.6f});
  boss->isBoss = true;
  ProbeEnemy* still = Enemy({-0.6f, 0});
  still->isStatic = true;
  ProbeEnemy* a = Enemy({0.6f, 0});
  ProbeEnemy* b = Enemy({0, -0.6f});
  ProbeEnemy* c = Enemy({-0.4f, -0.4f});
  // A roll of 90 selects the push for the coming swing; the loop below waits for it to be cleared.
  hammer->randomAttack = 90;
  hammer->crrTime = 0;
  for (int i = 0; i < 120 && hammer->randomAttack != 0; ++i) Frame();
  EXPECT_FLOAT_EQ(hammer->randomAttack, 0) << "the push clears the roll";
  ASSERT_EQ(hammer->listEnemiesPush.size(), 2u);
  EXPECT_EQ(hammer->listEnemiesPush[0].Get(), a->gameObject());
  EXPECT_EQ(hammer->listEnemiesPush[1].Get(), b->gameObject());
  Seconds(0.3f);
  // Each pushed enemy moves straight away from the hero by 1 / 1.1 = 0.909, so 0.6 becomes about
  // 1.509.
  EXPECT_NEAR(a->transform().position().x, 0.6f + 1 / 1.1f, 1e-3f);
  EXPECT_NEAR(b->transform().position().y, -0.6f - 1 / 1.1f, 1e-3f);
  EXPECT_NEAR(c->transform().position().x, -0.4f, 1e-6f);
  EXPECT_NEAR(boss->transform().position().y, 0.6f, 1e-6f);
  EXPECT_NEAR(still->transform().position().x, -0.6f, 1e-6f);
}

TEST_F(SoldierKindsTest, HammerPushSkipsAnEnemyOnTheHeroAndStillClearsTheRoll) {
  auto* hammer = Unit<SoldierHammer2>(3, 2);
  ProbeEnemy* on = Enemy({0, 0});
  Frame();
  hammer->randomAttack = 99;
  // An enemy exactly on the hero gives a direction of zero length, and normalising that would
  // yield NaN. The enemy has to stay where it is, and the roll must be cleared all the same.
  hammer->Push();
  EXPECT_FLOAT_EQ(hammer->randomAttack, 0);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(on->transform().position().x, 0);
  EXPECT_FALSE(std::isnan(on->transform().position().y));
}

TEST_F(SoldierKindsTest, HammerExplodesOnlyWithSkillOne) {
  struct Case {
    std::vector<int> levels;
    bool explodes;
  };
  const Case cases[] = {{{1, 0, 0}, false}, {{1, 1, 0}, true}};
  for (const Case& c : cases) {
    Fresh();
    // The skill value is 100 in both cases; the level alone decides whether the hammer can
    // explode.
    auto* hammer = Unit<SoldierHammer2>(3, 2, {0, 0}, c.levels, {0, 100, 0});
    Enemy({1.0f, 0}, 100000);
    hammer->randomAttack = 40;
    Frame();
    // With skill 1 the first roll (95) picks the exploding hammer; without it it is the throw's
    // critical roll and the next one (30) re-rolls the swing.
    gk::Random::ScriptForTest({95, 30});
    hammer->DealDamage();
    EXPECT_EQ(gk::GameObject::Find("HammerExplode") != nullptr, c.explodes);
    EXPECT_FLOAT_EQ(hammer->randomAttack, c.explodes ? 40 : 30) << "an exploding throw keeps the roll";
    // An exploding throw draws no new swing roll, so the 30 can be left over; clearing the script
    // keeps it out of the next case.
    gk::Random::ScriptForTest({});
  }
}

TEST_F(SoldierKindsTest, HammerTwoSkillTwoAddsDamageAndSpeed) {
  auto* hammer = Unit<SoldierHammer2>(3, 2, {0, 0}, {1, 0, 1}, {0, 0, 20});
  // The same 20 serves twice: as points of damage (40 + 20 = 60) and as a percentage off the
  // interval (1.2 x 0.8 = 0.96).
  EXPECT_FLOAT_EQ(hammer->damage, 60);
  EXPECT_FLOAT_EQ(hammer->crrTimeAtk, 1.2f * 0.8f);
}

TEST_F(SoldierKindsTest, ShieldHealsAfterFiveSecondsAloneInTotal) {
  auto* shield = Unit<SoldierShield2>(4, 2, {0, 0}, {1, 1, 1}, {10, 50, 30});
  // 200 health plus 50 percent is 300.
  EXPECT_FLOAT_EQ(shield->healthMax, 300) << "skill 1 adds its percent of health";
  EXPECT_FLOAT_EQ(shield->reduceDmg, 15 + 10) << "skill 0 adds to the template's reduction";
  EXPECT_TRUE(shield->isTaunt);
  shield->currentHealth = 100;
  Seconds(3);
  ProbeEnemy* e = Enemy({0.6f, 0}, 100000);
  Seconds(3);
  EXPECT_FLOAT_EQ(shield->currentHealth, 100) << "the counter pauses while an enemy is in reach";
  e->transform().localPosition = {9, 0, 0};
  // Time alone adds up across the pause: 3 s before the enemy came and 1.9 s after it left make
  // 4.9 s, just short of 5. The next 0.2 s passes the mark and heals skill 2's value, 100 + 30.
  Seconds(1.9f);
  EXPECT_FLOAT_EQ(shield->currentHealth, 100);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(shield->currentHealth, 130);
}

TEST_F(SoldierKindsTest, ShieldWithoutSkillTwoNeverHealsAndTierOneTaunts) {
  auto* shield = Unit<SoldierShield2>(4, 2, {0, 0}, {1, 1, 0}, {0, 0, 30});
  shield->currentHealth = 100;
  // More than two healing periods. Skill 2 has a value of 30 but level 0, so nothing may be
  // healed.
  Seconds(11);
  EXPECT_FLOAT_EQ(shield->currentHealth, 100);
  auto* one = Unit<SoldierShield1>(4, 1, {5, 0});
  EXPECT_TRUE(one->isTaunt);
  EXPECT_EQ(one->typeBuild, 2) << "the special build";
}

TEST_F(SoldierKindsTest, HorseRiderHidesDuringTheChargeAndShowsNoArrow) {
  auto* horse = Unit<SoldierHorse1>(1, 1);
  ASSERT_TRUE(horse->arrow);
  horse->isHaveArrow = true;  // no hero records here: the tier-2 form counts as locked
  // Plenty of coins, so a hidden arrow cannot be put down to an upgrade that costs too much.
  GameManager::totalCoinStage = 100000;
  ProbeEnemy* e = Enemy({0.8f, 0.3f}, 100000);
  for (int i = 0; i < 120 && !horse->isCharge; ++i) Frame();
  ASSERT_TRUE(horse->isCharge);
  EXPECT_FLOAT_EQ(horse->skeletonHero->skeleton().a, 0);
  // The rider fades in the same frame as the charge begins, but the arrow is checked after one
  // more frame, both here and after the charge.
  Frame();
  EXPECT_FALSE(horse->arrow->activeSelf()) << "no upgrade hint during a charge";
  for (int i = 0; i < 120 && horse->isCharge; ++i) Frame();
  EXPECT_FLOAT_EQ(horse->skeletonHero->skeleton().a, 1);
  Frame();
  EXPECT_TRUE(horse->arrow->activeSelf());
  Seconds(1);
  // front() on an empty list is undefined, so a charge without a hit reads as 0 and fails the
  // check.
  EXPECT_FLOAT_EQ(e->total() > 0 ? e->hits.front().damage : 0, 40) << "the charge hits";
}

TEST_F(SoldierKindsTest, HorseTwoChargeAddsSkillZero) {
  Unit<SoldierHorse2>(1, 2, {0, 0}, {1, 1, 1}, {25, 10, 10});
  ProbeEnemy* e = Enemy({0.8f, 0}, 100000);
  UntilHits(e, 1);
  ASSERT_FALSE(e->hits.empty());
  // The first hit is the charge: 40 + 25 = 65.
  EXPECT_FLOAT_EQ(e->hits.front().damage, 65);
}

}  // namespace
