// The five tier-0 units, built from their real templates and tables, fighting probe enemies.
#include "enemies/EnemyPaths.h"
#include "state/events/EventKeys.h"
#include "enemies/EnemyUnits.h"
#include "heroes/HeroesContent.h"
#include "heroes/HeroesPaths.h"
#include "heroes/archer/Archer.h"
#include "heroes/assassin/Assassin.h"
#include "heroes/priest/Priest.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/soldier/Soldier.h"
#include "heroes/witch/Witch.h"
#include "state/events/EventManager.h"
#include "tests/battle/heroes/HeroTestSupport.h"

namespace {

// Fights tier-0 units from real templates against probe enemies and, in the last test, against a
// real wave enemy. SetUp registers the hero templates, Unit builds one unit with fixed base
// values, and the tests run frames until a hit or a heal arrives, with a time limit. Random rolls
// are scripted where chance matters, and coins are counted through an event listener that must be
// removed before its test ends.
class Tier0Test : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    RegisterHeroes();
  }
  static HeroesController* Unit(int family, gk::Vector2 at, float damage = 40, float radius = 2.5f) {
    gk::GameObject* go = gk::Instantiate(heroes_paths::HeroTemplate(family, 0, 0), {at.x, at.y, 0});
    EXPECT_NE(go, nullptr);
    auto* h = go->GetComponent<HeroesController>();
    h->SetData(200, damage, 2, radius);
    return h;
  }
  // Frames until the probe took `hits` plain hits (or the time is up).
  static void UntilHits(const ProbeEnemy* e, size_t hits, float maxSeconds = 5) {
    // Reaching the limit is silent, so callers check the hits before reading them.
    for (float t = 0; t < maxSeconds && e->hits.size() < hits; t += kDt) Frame();
  }
};

TEST_F(Tier0Test, EveryFamilyDealsItsKindOfDamage) {
  struct Case {
    int family;
    float distance;
    float expected;  // damage of the first hit
  };
  // No crits: the tier-0 rows carry no crit chance.
  const Case cases[] = {
      {0, 0.5f, 40},  // soldier: a swing
      {1, 2.0f, 40},  // archer from afar: an arrow
      {1, 0.8f, 20},  // archer up close: half-damage strike
      {2, 2.0f, 40},  // witch: a bolt
      {4, 0.6f, 40},  // assassin: a slash
  };
  // Family 3 is not in the table because the priest heals; it has a test of its own below.
  for (const Case& c : cases) {
    gk::Engine::Reset();
    GameManager::AllEnemies.clear();
    // Registered again after the engine reset, since the unit is built from these templates.
    RegisterHeroes();
    HeroesController* h = Unit(c.family, {0, 0});
    ProbeEnemy* e = Enemy({c.distance, 0}, 100000);
    UntilHits(e, 1);
    ASSERT_FALSE(e->hits.empty()) << "family " << c.family << " at " << c.distance;
    EXPECT_FLOAT_EQ(e->hits.front().damage, c.expected) << "family " << c.family;
    EXPECT_EQ(e->hits.front().hero, h);
  }
}

TEST_F(Tier0Test, ArcherOnTheFireAltarShootsFireArrowsEvenUpClose) {
  auto* archer = dynamic_cast<Archer*>(Unit(1, {0, 0}));
  ASSERT_NE(archer, nullptr);
  archer->OnFireAltar();
  EXPECT_EQ(archer->ArrowTemplate(), archer->fireArrow);
  ProbeEnemy* e = Enemy({0.8f, 0}, 100000);
  UntilHits(e, 1);
  ASSERT_FALSE(e->hits.empty());
  // 40 x 1.25 = 50. At this distance an ordinary archer would strike for 20, so 50 also proves
  // that an arrow was shot.
  EXPECT_FLOAT_EQ(e->hits.front().damage, 50) << "the shot carries the 25 % altar bonus";
}

TEST_F(Tier0Test, PriestHealsTheWoundedAlly) {
  HeroesController* priest = Unit(3, {0, 0}, 30);
  HeroesController* soldier = Unit(0, {0.6f, 0});
  soldier->currentHealth = 100;
  // The priest's damage value is what it heals: one heal takes the soldier from 100 to 130, and
  // the loop stops there.
  for (float t = 0; t < 3 && soldier->currentHealth < 130; t += kDt) Frame();
  EXPECT_FLOAT_EQ(soldier->currentHealth, 130);
  EXPECT_TRUE(priest->isBuff);
  soldier->currentHealth = soldier->healthMax;
  float before = priest->currentHealth;
  Seconds(2);
  EXPECT_FLOAT_EQ(priest->currentHealth, before) << "nobody hurt: nothing healed";
}

TEST_F(Tier0Test, AssassinStealsAtMostOnceInARowFromOneEnemy) {
  int coins = 0;
  // The listener holds a reference to the local counter, so it has to be removed before this
  // function returns.
  EventManager::RegisterListener(EventKeys::kCoinFly, this, "coins", [&](const EventParam& p) { coins += p.data2.ToInt(); });
  auto* assassin = dynamic_cast<Assassin*>(Unit(4, {0, 0}));
  ASSERT_NE(assassin, nullptr);
  ProbeEnemy* a = Enemy({0.5f, 0}, 100000);
  // Each strike rolls the theft (0..99) before the crit roll; 17 steals, 18 does not.
  gk::Random::ScriptForTest({17, 50});
  UntilHits(a, 1);
  EXPECT_EQ(coins, Assassin::kTheftCoins);
  // A roll of 0 would steal, so the unchanged total comes from the rule about the same enemy and
  // not from the chance.
  gk::Random::ScriptForTest({0, 50});
  UntilHits(a, 2);
  EXPECT_EQ(coins, Assassin::kTheftCoins) << "the same enemy is not robbed twice in a row";
  a->transform().localPosition = {9, 0, 0};
  ProbeEnemy* b = Enemy({0.5f, 0}, 100000);
  // A new enemy may be robbed, so here it is the roll of 18 that prevents the theft.
  gk::Random::ScriptForTest({18, 50});
  UntilHits(b, 1);
  EXPECT_EQ(coins, Assassin::kTheftCoins);
  // This enemy has been struck but not yet robbed. The rule looks at the last theft and not the
  // last strike, so a roll of 3 succeeds.
  gk::Random::ScriptForTest({3, 50});
  UntilHits(b, 2);
  EXPECT_EQ(coins, 2 * Assassin::kTheftCoins);
  EventManager::RemoveListener(EventKeys::kCoinFly, this, "coins");
}

}  // namespace

namespace {

class Tier0RealEnemyTest : public Tier0Test {};

TEST_F(Tier0RealEnemyTest, SoldierHitsAndTauntsAWaveEnemy) {
  RegisterEnemies();
  HeroesController* soldier = Unit(0, {0, 0}, 40);
  gk::GameObject* go = gk::Instantiate(EnemyPaths::Monster("SkeletonSword"), {0.5f, 0, 0});
  ASSERT_NE(go, nullptr);
  auto* enemy = go->GetComponent<EnemiesController>();
  ASSERT_NE(enemy, nullptr);
  // 5000 health keeps the enemy alive through the first swings, so both taunt links can still be
  // read.
  enemy->SetData(5000, 10, 0, nullptr, 100);
  for (float t = 0; t < 3 && enemy->currentHealth >= 5000; t += kDt) Frame();
  EXPECT_LT(enemy->currentHealth, 5000) << "the swing reaches a real enemy";
  // The taunt is stored on both sides, and each unit holds the other's game object.
  EXPECT_EQ(soldier->targetTaunt.Get(), go) << "the soldier taunts it";
  EXPECT_EQ(enemy->targetTaunt.Get(), soldier->gameObject());
}

}  // namespace
