// The ship fight of stage 59 at 1/60 s, seeded: from the monster's cue in the last wave through the
// captain's opening to the end of "eat", then the attack rhythm, the ship's HP, the traps, the ink
// and the allied sailors, as the battle scene plays them.
#include <algorithm>
#include <set>

#include "../enemy_test_support.h"
#include "state/events/EventKeys.h"
#include "battle/grid/GridCell.h"
#include "battle/waves/SpawnEnemies.h"
#include "enemies/BulletEnemies.h"
#include "enemies/bosses/CaptainStory.h"
#include "enemies/bosses/Ocopus.h"
#include "enemies/bosses/TrapOcopus.h"
#include "heroes/allies/Allies.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"

namespace {

// The tick of each stepping loop here. At() rounds to it, so checks near a scheduled moment leave
// a few ticks on either side.
constexpr float kDt = 1.0f / 60.0f;

// Opens the real scene of stage 59, so the spawner, the UI and the monster are the scene's own.
// Each test calls Cue() first, since it fills the pointers and starts the clock, and most then
// call UntilFighting() to play the opening. Later steps are either awaited by time or called
// directly on the monster.
class ShipFightTest : public battletest::BattleTest {
 protected:
  void Cue(unsigned seed = 5) {
    ui = Open(59);
    ASSERT_NE(ui, nullptr);
    spawner = ui->spawnEnemies.Get();
    ASSERT_NE(spawner, nullptr);
    // Seeded after the scene is open, so random draws made while opening it do not shift those of
    // the fight.
    gk::Random::InitState(seed);
    boss = gk::FindObjectOfType<Ocopus>();
    ASSERT_NE(boss, nullptr) << "the monster lies on stage 59's map";
    // Jumps straight to the cue wave instead of playing the waves before it.
    spawner->countWave = 17;  // its cue wave
    spawner->StartSpawn();
    t0 = gk::Time::time;
  }
  // Stops at the tick nearest to t seconds after t0, at most half a tick early or late. A moment
  // already past runs no tick.
  void At(float t) {
    while (gk::Time::time + kDt / 2 < t0 + t) gk::Engine::Tick(kDt);
  }
  // Plays until the monster's "eat" has ended (at most 30 s after the cue); the time it took.
  float UntilFighting() {
    while (!boss->CanBeHit() && gk::Time::time - t0 < 30) gk::Engine::Tick(kDt);
    // A timeout returns here as well, with about 30, and fails nothing by itself. A test that
    // depends on the monster being open to hits can ask CanBeHit().
    return gk::Time::time - t0;
  }
  static HeroesController* Hero(gk::Vector3 at, float hp = 5000) { return enemytest::PlainHero(at, hp); }
  // A hero that is gone and one marked for destruction both count as lost, which is why the tests
  // hold references instead of raw pointers.
  static bool Live(const gk::Ref<gk::GameObject>& r) { return r && !r->IsDestroying(); }

  UIGamePlayController* ui = nullptr;
  SpawnEnemies* spawner = nullptr;
  Ocopus* boss = nullptr;
  float t0 = 0;
};

TEST_F(ShipFightTest, FromTheCueToEatTheMonsterCannotBeHitAndTheBattleIsNotWon) {
  Cue();
  // Stands exactly where the ship will break, while the other hero is well clear and must survive.
  gk::Ref<gk::GameObject> onBreak = Hero({0.35f, 0.85f, 0})->gameObject();
  gk::Ref<gk::GameObject> aside = Hero({3, -1.5f, 0})->gameObject();
  // Counted before the break, so that finding no cell there afterwards proves they were taken away
  // and not just absent from the map.
  int cellsNear = 0;
  for (GridCell* c : gk::FindObjectsOfType<GridCell>()) {
    gk::Vector3 p = c->transform().position();
    if (std::hypot(p.x - 0.35f, p.y - 0.85f) < 0.9f) ++cellsNear;
  }
  ASSERT_GT(cellsNear, 0) << "build cells lie where the captain breaks the ship";
  EXPECT_FALSE(boss->IsAwake());
  At(2.1f);
  EXPECT_NE(gk::FindObjectOfType<CaptainStory>(), nullptr) << "the captain walks in at the cue";
  // The wave is already finished and the monster is not yet in the live list, so this count is
  // what shows that a boss is still due.
  EXPECT_EQ(spawner->BossesOnTheWay(), 1);
  EXPECT_TRUE(spawner->isSpawnFinish) << "the wave has handed its only entry";
  // Gathered over all ticks, so a win or a hit that shows for a single tick is not missed.
  bool wasHit = false, won = false;
  float woke = -1;
  while (!boss->CanBeHit() && gk::Time::time - t0 < 30) {
    gk::Engine::Tick(kDt);
    won = won || ui->isWin;
    // Only the first awake tick is recorded. If the monster never wakes, woke stays at -1 and the
    // assertion after the loop fails.
    if (boss->IsAwake() && woke < 0) {
      woke = gk::Time::time - t0;
      EXPECT_EQ(spawner->BossesOnTheWay(), 0) << "it counts as live from here";
      EXPECT_NE(std::ranges::find_if(GameManager::AllEnemies, [this](auto& r) { return r.Get() == boss->gameObject(); }),
                GameManager::AllEnemies.end());
      EXPECT_FALSE(boss->box->enabled()) << "not findable before eat ends";
    }
    // Health is read after the tick and just before the test's own hit, so a difference can only
    // come from that hit. Hits are tried only between waking and the end of eat.
    float hp = boss->currentHealth;
    if (boss->IsAwake() && !boss->CanBeHit()) boss->get_hit(500, false, nullptr);
    wasHit = wasHit || boss->currentHealth != hp;
  }
  EXPECT_FALSE(won) << "no win while the monster comes";
  EXPECT_FALSE(wasHit) << "no hit lands before eat ends";
  ASSERT_GT(woke, 0);
  // Walk 6.65 units at 1.5 u/s, laugh, 2 s, break, 1.5 s, tentacles, 0.5 s: then it wakes.
  EXPECT_NEAR(woke, 2 + 6.65f / 1.5f + 1.2f + 2 + 1.5f + 0.5f, 0.15f);
  EXPECT_TRUE(boss->box->enabled());
  EXPECT_FALSE(Live(onBreak)) << "the hero where the captain stood is lost";
  EXPECT_TRUE(Live(aside));
  int cellsOn = 0;
  for (GridCell* c : gk::FindObjectsOfType<GridCell>()) {
    gk::Vector3 p = c->transform().position();
    if (std::hypot(p.x - 0.35f, p.y - 0.85f) < 0.9f) ++cellsOn;
  }
  EXPECT_EQ(cellsOn, 0) << cellsNear << " cells there could be built on";
  EXPECT_FLOAT_EQ(boss->transform().position().y, Ocopus::kAwakeY);
  EXPECT_GT(boss->healthMax, 0) << "the stats of its cue wave";
  EXPECT_TRUE(boss->healthShip->gameObject()->activeSelf()) << "the ship's bar shows";
  // The same hit that did nothing during eat must now lower the health.
  boss->get_hit(500, false, nullptr);
  EXPECT_LT(boss->currentHealth, boss->healthMax) << "hit from the end of eat";
  EXPECT_FALSE(ui->isWin);
}

TEST_F(ShipFightTest, AttacksAndRoarsAlternateAndTheAlliedSailorsComeAboard) {
  Cue();
  Hero({-2, 0.5f, 0});
  float eat = UntilFighting();
  // Moves the clock's zero, so At() below counts from the end of eat and not from the cue.
  t0 += eat;  // times below count from the end of eat
  // The looks at 4.95 s and 5.05 s lie three ticks on either side of the first attack at 5 s.
  // Those at 7.9 s and 8.1 s enclose the sailors' arrival in the same way.
  At(4.95f);
  EXPECT_NE(boss->skeleton->AnimationName(), "attack");
  At(5.05f);
  EXPECT_EQ(boss->skeleton->AnimationName(), "attack");
  At(7.9f);
  EXPECT_TRUE(gk::FindObjectsOfType<HeroesBlackSailor>().empty());
  At(8.1f);
  EXPECT_EQ(gk::FindObjectsOfType<HeroesBlackSailor>().size(), 2u) << "two fighting sailors every 8 s";
  At(11.05f);
  EXPECT_EQ(boss->skeleton->AnimationName(), "roar");
  At(19.05f);
  EXPECT_EQ(boss->skeleton->AnimationName(), "attack");
  EXPECT_GE(gk::FindObjectsOfType<HeroesRepairSailor>().size(), 1u) << "a repairer came for a trap at 16 s";
  for (HeroesBlackSailor* s : gk::FindObjectsOfType<HeroesBlackSailor>()) {
    EXPECT_FLOAT_EQ(s->healthMax, 1000);
    float y = s->transform().position().y;
    EXPECT_GE(y, 0.2f - 0.01f);
  }
}

TEST_F(ShipFightTest, AShipAt16IsLostToAHitOf16Or17AndKeeps1To3AfterAHitOf13To15) {
  Cue();
  UntilFighting();
  std::set<int> hits;
  // Each seed gives one draw of the hit. A lost round leaves the explode, lose and stop flags set,
  // so they are cleared before the next one.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    gk::Random::InitState(seed);
    boss->currentHP = 16;
    boss->isExplode = false;
    ui->isLose = false;
    GameManager::isStop = false;
    boss->MinusHpShip();
    // Read back from the HP, which therefore must be able to fall below zero: a hit of 17 leaves
    // -1. Clamped at 0, it would look like a hit of 16 and the set below would lack 17.
    int hit = static_cast<int>(16 - boss->currentHP);
    hits.insert(hit);
    ASSERT_GE(hit, 13);
    ASSERT_LE(hit, 17);
    EXPECT_EQ(ui->isLose, hit >= 16) << "hit " << hit;
    EXPECT_EQ(boss->isExplode, hit >= 16);
    // From 16, hits of 13, 14 and 15 leave 3, 2 and 1.
    if (hit <= 15) {
      EXPECT_GE(boss->currentHP, 1);
      EXPECT_LE(boss->currentHP, 3);
    }
  }
  EXPECT_EQ(hits, (std::set<int>{13, 14, 15, 16, 17})) << "every whole number of the range comes up";
  // Lost once: a later attack lowers the HP but loses nothing again, and repairs stop counting.
  boss->currentHP = 2;
  boss->isExplode = false;
  ui->isLose = false;
  boss->MinusHpShip();
  ASSERT_TRUE(boss->isExplode);
  float after = boss->currentHP;
  // The repair event would normally raise the ship's HP. After the loss it must leave the value as
  // it was.
  EventManager::TriggerEvent(EventKeys::kSaveShip);
  EXPECT_FLOAT_EQ(boss->currentHP, after);
}

TEST_F(ShipFightTest, ThreeRepairedTrapsGiveFifteenPastAHundredAndTheBarShowsFull) {
  Cue();
  UntilFighting();
  // Each repair gives 5, so 98 passes 100 with the first one and ends at 113. The HP is not
  // capped, only the bar's fill is, at 1.
  boss->currentHP = 98;
  for (int i = 0; i < 3; ++i) {
    gk::GameObject* go = gk::Instantiate(boss->bulletTrap, gk::Vector3{-3.0f + i, -1, 0});
    go->GetComponent<TrapOcopus>()->DestroyMySefl();
  }
  EXPECT_FLOAT_EQ(boss->currentHP, 113);
  EXPECT_FLOAT_EQ(boss->clipHpShip->fillAmount, 1);
}

TEST_F(ShipFightTest, ARoarInksEachHeroInReachOnceAndAnAttackSetsAtMostFiveTrapsOnDistinctPoints) {
  Cue();
  std::vector<HeroesController*> heroes = {Hero({-3, 0, 0}), Hero({1, -1.5f, 0}), Hero({4, 1, 0})};
  UntilFighting();
  // Called directly, ahead of its turn in the rhythm. Three inks aimed at three different heroes
  // mean one for each.
  boss->RoarMiss();
  std::vector<BulletEnemies*> inks = gk::FindObjectsOfType<BulletEnemies>();
  ASSERT_EQ(inks.size(), 3u);
  std::set<HeroesController*> aimed;
  for (BulletEnemies* b : inks) aimed.insert(b->hero.Get());
  EXPECT_EQ(aimed, (std::set<HeroesController*>(heroes.begin(), heroes.end())));
  // Time for the inks to land, yet short of the first scheduled attack at 5 s, which would use up
  // points and set traps of its own before the counts below.
  gk::Engine::StepSeconds(1.5f);
  for (HeroesController* h : heroes) EXPECT_TRUE(h->isMissAll);

  size_t points = boss->listPoint.size();
  ASSERT_GE(points, 5u);
  // Positions are compared as whole hundredths, so tiny float differences cannot make one point
  // look like two: -1.5 becomes -150.
  std::set<std::pair<int, int>> seen;
  for (const gk::Vector3& p : boss->listPoint)
    EXPECT_TRUE(seen.insert({static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))}).second)
        << "a point once, hero on a cell or not";
  boss->AttackTrap();
  std::vector<TrapOcopus*> traps = gk::FindObjectsOfType<TrapOcopus>();
  EXPECT_EQ(traps.size(), 5u);
  // A point that gets a trap leaves the list, so a later attack cannot use it again.
  EXPECT_EQ(boss->listPoint.size(), points - 5);
  std::set<std::pair<int, int>> at;
  for (TrapOcopus* t : traps) {
    at.insert({static_cast<int>(std::lround(t->transform().position().x * 100)),
               static_cast<int>(std::lround(t->transform().position().y * 100))});
    // Half the monster's damage with the fraction cut: 101 would give 50.
    EXPECT_FLOAT_EQ(t->damage, std::trunc(boss->damage * 0.5f));
  }
  EXPECT_EQ(at.size(), 5u) << "never two on one point";
  // The five traps from before still stand, so an unchanged count means that none was added.
  boss->listPoint.clear();
  boss->AttackTrap();
  EXPECT_EQ(gk::FindObjectsOfType<TrapOcopus>().size(), 5u) << "an exhausted list sets no traps";
}

TEST_F(ShipFightTest, ARepairerComesFromTheSideTheTrapAsksAndNoneComesWithoutATrap) {
  Cue();
  UntilFighting();
  boss->CancelInvoke("AttackDamage");  // no attack sets traps of its own here
  boss->SpawnRepairSailor();
  EXPECT_TRUE(gk::FindObjectsOfType<HeroesRepairSailor>().empty()) << "no trap, nobody";
  EXPECT_TRUE(boss->IsInvoking("SpawnRepairSailor")) << "the next call comes all the same";
  struct Case {
    gk::Vector3 trap;
    float fromX;
  };
  // Both the side and the height of the trap decide. High traps at x -2 and 0 bring the repairer
  // from x 7 and the one at x 2 from -6, while the low trap at y -1 brings him from -6 although
  // its x is -2 again.
  const Case cases[] = {{{-2, 1, 0}, 7}, {{0, 0.5f, 0}, 7}, {{2, 1, 0}, -6}, {{-2, -1, 0}, -6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trap.x);
    gk::GameObject* trap = gk::Instantiate(boss->bulletTrap, c.trap);
    // The trap was created with no tick since, so its collider has to be synced before physics
    // queries can find it.
    gk::Physics2D::SyncTransforms();
    boss->SpawnRepairSailor();
    std::vector<HeroesRepairSailor*> came = gk::FindObjectsOfType<HeroesRepairSailor>();
    ASSERT_EQ(came.size(), 1u);
    EXPECT_FLOAT_EQ(came[0]->transform().position().x, c.fromX);
    EXPECT_FLOAT_EQ(came[0]->transform().position().y, c.trap.y) << "at the trap's height";
    EXPECT_EQ(came[0]->isRight, c.fromX < 0) << "facing across the ship";
    EXPECT_FLOAT_EQ(came[0]->healthMax, 600);
    // Sailor and trap both go, and the tick completes their destruction. Otherwise the next case
    // would count two sailors or meet the old trap.
    gk::Destroy(came[0]->gameObject());
    gk::Destroy(trap);
    gk::Engine::Tick(kDt);
  }
}

TEST_F(ShipFightTest, ATrapStrikesTheHeroesJustBelowItEveryFiveSecondsForHalfTheMonstersDamage) {
  Cue();
  UntilFighting();
  // Without the monster's own attacks, the one trap placed below is the only source of damage.
  boss->CancelInvoke("AttackDamage");
  HeroesController* below = Hero({-3, -0.35f, 0});
  HeroesController* aside = Hero({-1.5f, -0.35f, 0});
  gk::GameObject* go = gk::Instantiate(boss->bulletTrap, gk::Vector3{-3, 0, 0});
  auto* trap = go->GetComponent<TrapOcopus>();
  // The added 0.7 leaves a fraction to cut whether the monster's whole-number damage is even or
  // odd: 100 gives 50.7 and so 50, 101 gives 51.2 and so 51.
  trap->SetDamage(boss->damage * 0.5f + 0.7f);
  EXPECT_FLOAT_EQ(trap->damage, std::trunc(boss->damage * 0.5f + 0.7f)) << "truncated";
  // The looks at 4.9 s, 6 s and 11 s find no strike, one and two, as strikes fall at about 5 s and
  // 10 s after the trap is set.
  float t = gk::Time::time;
  while (gk::Time::time < t + 4.9f) gk::Engine::Tick(kDt);
  EXPECT_FLOAT_EQ(below->currentHealth, 5000);
  while (gk::Time::time < t + 6) gk::Engine::Tick(kDt);
  EXPECT_FLOAT_EQ(below->currentHealth, 5000 - trap->damage);
  while (gk::Time::time < t + 11) gk::Engine::Tick(kDt);
  EXPECT_FLOAT_EQ(below->currentHealth, 5000 - 2 * trap->damage);
  EXPECT_FLOAT_EQ(aside->currentHealth, 5000);
}

TEST_F(ShipFightTest, ATauntingHeroNeitherMovesTheMonsterNorMakesItStrikeOutOfTurn) {
  Cue();
  UntilFighting();
  // With the regular attack off, a drop in the ship's HP during the 5 s could only come from a
  // strike provoked by the taunt.
  boss->CancelInvoke("AttackDamage");
  gk::Vector3 at = boss->transform().position();
  HeroesController* taunter = Hero({at.x + 2, at.y, 0});
  boss->Taunt(taunter->gameObject());
  float hp = boss->currentHP;
  gk::Engine::StepSeconds(5);
  EXPECT_FLOAT_EQ(boss->transform().position().x, at.x);
  EXPECT_FLOAT_EQ(boss->transform().position().y, at.y);
  EXPECT_FLOAT_EQ(boss->currentHP, hp);
  EXPECT_FALSE(boss->targetTaunt);
}

// The monster is fought like any enemy: a hero in reach takes it as its target by itself, with no
// focus marked by the player (a stationary target would wait for one).
TEST_F(ShipFightTest, AHeroInReachTargetsTheWokenMonsterWithoutAFocus) {
  Cue();
  UntilFighting();
  ASSERT_TRUE(boss->CanBeHit());
  boss->CancelInvoke("AttackDamage");
  ui->generalTarget.Reset();
  EXPECT_FALSE(boss->isStatic);
  EXPECT_EQ(boss->gameObject()->layer, gk::LayerMask::NameToLayer("Enemy"));
  gk::Vector3 at = boss->transform().position();
  HeroesController* hero = Hero({at.x + 1, at.y, 0});
  // The test switches on the hero and the game but never sets a target, so the one found after a
  // second is the hero's own choice.
  hero->SetEnabled(true);
  GameManager::isStartGame = true;
  gk::Engine::StepSeconds(1);
  EXPECT_EQ(hero->target.Get(), boss->gameObject());
}

TEST_F(ShipFightTest, KillingTheMonsterWinsTheStage) {
  Cue();
  // The killing blow has to wait for the end of eat, because earlier hits do not land.
  UntilFighting();
  boss->get_hit(1e9f, true, nullptr);
  gk::Engine::StepSeconds(1);
  EXPECT_TRUE(ui->isWin);
}

}  // namespace
