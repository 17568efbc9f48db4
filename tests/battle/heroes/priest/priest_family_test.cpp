// The priest kinds built from their real templates, driven by direct attack events, scripted
// rolls and fixed frames.
#include "heroes/HeroesContent.h"
#include "state/events/EventKeys.h"
#include "heroes/HeroesPaths.h"
#include "heroes/priest/PriestDamage.h"
#include "heroes/priest/PriestHealing.h"
#include "heroes/priest/PriestSeen.h"
#include "heroes/priest/PriestWolf.h"
#include "heroes/priest/PriestForest.h"
#include "heroes/priest/Priest.h"
#include "platform/core/Log.h"
#include "state/events/EventManager.h"
#include "tests/battle/heroes/HeroTestSupport.h"

namespace {

// Every test builds its priests through PriestOf, so the worked numbers below start from an attack
// of 30 unless a skill adds to it.
class PriestFamilyTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    RegisterHeroes();
  }
  // Gives null after recording a failure, so callers can rely on the pointer only for kinds that
  // have their template. Empty levels leave the template's skills alone.
  template <class T>
  static T* PriestOf(int kind, int tier, std::vector<int> levels = {}, std::vector<float> stats = {}, gk::Vector2 at = {}) {
    gk::GameObject* go = gk::Instantiate(heroes_paths::HeroTemplate(3, kind, tier), {at.x, at.y, 0});
    EXPECT_NE(go, nullptr);
    T* p = go != nullptr ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(p, nullptr) << kind << "_" << tier;
    if (p == nullptr) return nullptr;
    if (!levels.empty()) p->SetLevelSkill(levels, stats, 0, 0, 0);
    p->SetData(300, 30, 2, 2.0f);
    return p;
  }
};

TEST_F(PriestFamilyTest, PlainHealCanCritHealingPriestsNeverAndAMissSkipsIt) {
  struct Case {
    int kind, tier;
    bool missAll;
    float expected;  // health gained
  };
  // critChance 50 and a crit roll of 0: 150 % of 30 where a crit counts.
  const Case cases[] = {{0, 0, false, 45}, {1, 1, false, 30}, {1, 2, false, 30}, {1, 1, true, 0}, {0, 0, true, 0}};
  for (const Case& c : cases) {
    HeroesController* p = PriestOf<HeroesController>(c.kind, c.tier);
    p->critChance = 50;
    p->isMissAll = c.missAll;
    ProbeHero* ally = Hero<ProbeHero>({0.5f, 0});
    // Starting from 50 of its health, the ally has room for the largest heal of the table, 45, so
    // the maximum cannot cut the result short.
    ally->currentHealth = 50;
    p->target = ally->gameObject();
    // A roll of 0 lies below the chance of 50 and would always be a critical one. A healing priest
    // giving 30 therefore shows that the crit is ignored and not just unlucky.
    gk::Random::ScriptForTest({0});
    gk::LogCapture log;
    p->DealDamage();
    EXPECT_FLOAT_EQ(ally->currentHealth - 50, c.expected) << c.kind << "_" << c.tier << " miss " << c.missAll;
    EXPECT_EQ(log.Contains(gk::LogLevel::Debug, "Battle: " + p->gameObject()->name + " first heal"), c.expected > 0)
        << "the battle trace names a priest that healed, and only then";
    // The next case needs an empty scene, or its priest would share it with the units of this one.
    // p and ally are not valid beyond this point.
    gk::Engine::Reset();
    RegisterHeroes();
  }
}

TEST_F(PriestFamilyTest, DrainGoesToTheLastHealedHeroWhenNobodyIsHurt) {
  auto* p = PriestOf<PriestDamage2>(0, 2, {1, 0, 1}, {0, 10, 50});
  p->timeAtk = 1000;  // blasts only when the test calls them
  ProbeHero* hurt = Hero<ProbeHero>({0.5f, 0});
  hurt->currentHealth = 50;
  Frame();
  Enemy({1, 0}, 1e9f);
  Enemy({1.2f, 0}, 1e9f);
  Frame();
  // High rolls keep chance effects out of the blast. What remains is 30 + 10 = 40 per enemy, two
  // enemies, and half of that 80 as healing: 50 + 40 = 90.
  gk::Random::ScriptForTest({99, 99});
  p->DealDamage();
  EXPECT_EQ(p->countEnemies, 2);
  EXPECT_FLOAT_EQ(hurt->currentHealth, 50 + 40 * 2 * 50 / 100) << "(damage + s1) x enemies x s2 %";
  hurt->currentHealth = hurt->healthMax;
  // The hero is full and out of reach for one frame and only then hurt again. Nobody near the
  // priest needs healing, so the drain falls back on the hero it remembers.
  hurt->transform().localPosition = {9, 0, 0};
  Frame();
  hurt->currentHealth = 10;
  gk::Random::ScriptForTest({99, 99});
  p->DealDamage();
  EXPECT_FLOAT_EQ(hurt->currentHealth, 10 + 40) << "out of reach, still the drain's hero";
}

TEST_F(PriestFamilyTest, OverlappingAmplifiersOverwriteEachOther) {
  auto* a = PriestOf<PriestHealing2>(1, 2, {1, 0, 1}, {0, 0, 20}, {0, 0});
  auto* b = PriestOf<PriestHealing2>(1, 2, {1, 0, 1}, {0, 0, 35}, {1.5f, 0});
  ProbeEnemy* e = Enemy({0.75f, 0});
  Frame();
  // Both circles hold the enemy, but the value is set and not added: b was created later, runs
  // after a and replaces 20 with 35, where a sum would be 55.
  EXPECT_FLOAT_EQ(e->takeDamage, 35) << "the priest that ran last in the frame";
  e->transform().localPosition = {3.0f, 0, 0};  // leaves a's circle only
  Frame();
  EXPECT_FLOAT_EQ(e->takeDamage, 35);
  // Now 1.5 from a and 3 from b. In this frame a writes 20 first, then b notices that the enemy
  // has left and writes 0 over it.
  e->transform().localPosition = {-1.5f, 0, 0};  // back in a's, out of b's
  Frame();
  EXPECT_FLOAT_EQ(e->takeDamage, 0) << "b, running after a, resets the enemy that left it";
  Frame();
  EXPECT_FLOAT_EQ(e->takeDamage, 20) << "until a's next query";
  a->CheckDestroy();
  EXPECT_FLOAT_EQ(e->takeDamage, 0) << "a sale restores the listed enemies";
  (void)b;
}

TEST_F(PriestFamilyTest, SeerRevealsGhostsInItsCircleAndHidesThemWhenTheyLeave) {
  auto* p = PriestOf<PriestSeen1>(2, 1);
  ProbeEnemy* ghost = Enemy({1, 0});
  ghost->isInvi = true;
  ghost->isHide = true;
  Frame();
  Frame();
  EXPECT_FALSE(ghost->isHide);
  EXPECT_EQ(p->listEnemies.size(), 1u);
  // Leaving the circle has to undo both effects of the reveal: the ghost hides again and its entry
  // in listEnemies goes.
  ghost->transform().localPosition = {9, 0, 0};
  Frame();
  Frame();
  EXPECT_TRUE(ghost->isHide);
  EXPECT_TRUE(p->listEnemies.empty());
}

TEST_F(PriestFamilyTest, SeerAuraGivenAndTakenLeavesOnePlusPTimesOneMinusP) {
  ProbeHero* ally = Hero<ProbeHero>({0.5f, 0}, 1.5f, 100, 100);
  auto* p = PriestOf<PriestSeen2>(2, 2, {1, 0, 1}, {20, 0, 5});
  Frame();
  EXPECT_FLOAT_EQ(ally->damage, 120);
  EXPECT_FLOAT_EQ(ally->armor, 5);
  // The aura is taken back as 20 % of the raised value: 120 x 0.8 = 96, not the original 100. The
  // armour is a flat 5 added and subtracted, so it returns to 0.
  p->CheckDestroy();
  EXPECT_FLOAT_EQ(ally->damage, 100 * 1.2f * 0.8f);
  EXPECT_FLOAT_EQ(ally->armor, 0);
}

TEST_F(PriestFamilyTest, WolfStrikesOnlyEnemiesOfItsCircleThatUseASkill) {
  auto* p = PriestOf<PriestWolf1>(4, 1);
  ProbeEnemy* near = Enemy({1, 0});
  ProbeEnemy* far = Enemy({6, 0});
  Frame();
  Frame();
  EXPECT_TRUE(near->hits.empty()) << "it never attacks on its own";
  // The event reaches the priest for any enemy that uses a skill, so the priest itself must turn
  // down the one at distance 6.
  EventManager::TriggerEvent(EventKeys::kShowSkill, far->gameObject());
  EXPECT_TRUE(far->hits.empty());
  p->isDeath = true;  // knocked out: it still strikes
  // The high roll keeps a critical hit out, so the strike is the plain attack of 30.
  gk::Random::ScriptForTest({99});
  EventManager::TriggerEvent(EventKeys::kShowSkill, near->gameObject());
  ASSERT_EQ(near->hits.size(), 1u);
  EXPECT_FLOAT_EQ(near->hits[0].damage, 30);
}

TEST_F(PriestFamilyTest, WolfTotemsPulseWhileTheWolfIsTired) {
  auto* p = PriestOf<PriestWolf2>(4, 2, {1, 1, 1}, {0, 10, 7});
  ProbeHero* ally = Hero<ProbeHero>({0.5f, 0});
  ally->currentHealth = 50;
  ProbeEnemy* e = Enemy({1, 0});
  Frame();
  ASSERT_TRUE(p->totemHp);
  EXPECT_TRUE(p->totemHp->activeSelf());
  // Set before the time runs, so everything that follows comes from the totems and not from the
  // priest.
  p->isDeath = true;
  gk::LogCapture log;
  Seconds(6.1f);
  EXPECT_FLOAT_EQ(ally->currentHealth, 50 + 19) << "1.96 x 10, truncated";
  EXPECT_TRUE(log.Contains(gk::LogLevel::Debug, "Battle: " + p->gameObject()->name + " first heal")) << "the hp totem heals";
  EXPECT_FALSE(e->hits.empty()) << "the fire totem hit at 5 s";
}

TEST_F(PriestFamilyTest, UpgradedForestPriestCountsTheOldTreesAndItsStormWaits) {
  auto* p = PriestOf<PriestForest2>(3, 2, {0, 0, 1}, {0, 0, 40});
  // Empty references are enough, because the damage depends only on how many trees were handed
  // over: 30 x 3 = 90.
  std::vector<gk::Ref<GridCell>> trees(3);
  p->AddGrid(trees);
  ProbeEnemy* e = Enemy({1, 0}, 1e9f);
  p->target = e->gameObject();
  gk::Random::ScriptForTest({99});
  p->DealDamage();
  ASSERT_EQ(e->hits.size(), 1u);
  EXPECT_FLOAT_EQ(e->hits[0].damage, 90) << "damage x the three claimed trees";
  p->target.Reset();
  e->transform().localPosition = {9, 0, 0};
  // The storm's timer runs on past 20 instead of starting over, so the storm is held ready until a
  // target appears.
  Seconds(25);
  EXPECT_GT(p->timeStorm, 20) << "no target: the storm waits";
}

}  // namespace
