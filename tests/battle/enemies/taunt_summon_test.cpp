/*
 * Tests how an enemy is bound to a taunting hero, how a summoned child takes over from its parent,
 * and how skeleton animation events reach the enemy's code. The taunt tests follow targetTaunt,
 * effTaunt and isTaunt along one clock. The summon tests build a bare controller and spawner,
 * since a child's stats come from the spawner its parent was given through SetData, and that must
 * happen before SummonChild. The last test drives Run and Attack on an enemy that only counts its
 * DealDamage calls.
 */
#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"
#include "state/stats/SetDataEnemies.h"
#include "enemy_test_support.h"

using namespace enemytest;

namespace {

class TauntTest : public EnemyTest {};
class SummonTest : public EnemyTest {
 protected:
  UIGamePlayController* Battle() {
    auto* ui = gk::GameObject::Create("UIGamePlay")->AddComponent<UIGamePlayController>();
    ui->SetEnabled(false);  // only its focus target is used here
    return ui;
  }
  SpawnEnemies* Spawner(UIGamePlayController* ui) {
    auto* sp = gk::GameObject::Create("SpawnEnemies")->AddComponent<SpawnEnemies>();
    sp->_UIGamePlay = ui;
    return sp;
  }
  // Makes n points one unit apart along x, starting at x0: Points(3, 5) lies at 5, 6 and 7.
  static WaypointList Points(int n, float x0) {
    WaypointList out;
    for (int i = 0; i < n; ++i) {
      gk::GameObject* p = gk::GameObject::Create("Point");
      p->transform().localPosition = {x0 + i, 0, 0};
      out.emplace_back(p);
    }
    return out;
  }
};

// Two clocks start at the first taunt: effTaunt lasts 8 s and isTaunt 10 s, and a new taunt is
// accepted only once isTaunt has cleared. The hero's death empties targetTaunt but stops neither
// clock, so the living hero is still refused at 3 s and at 9.9 s.
TEST_F(TauntTest, AHeroThatDiesEndsTheFightButTheTauntRunsItsTimeAndCoolsDown) {
  EnemiesController* e = Enemy("SkeletonSword", 10000, 50, 1);
  HeroesController* hero = Hero({0.3f, 0, 0}, 1000);
  HeroesController* other = Hero({-0.3f, 0, 0}, 1000);
  Frame();
  e->Taunt(hero->gameObject());
  float t0 = gk::Time::time;
  EXPECT_EQ(e->targetTaunt.Get(), hero->gameObject());
  Until(t0 + 1);
  e->Taunt(other->gameObject());
  EXPECT_EQ(e->targetTaunt.Get(), hero->gameObject()) << "a second taunt while one runs is refused";
  Until(t0 + 3);
  EXPECT_LT(hero->currentHealth, 1000) << "the taunted enemy fights its hero";
  EXPECT_FLOAT_EQ(other->currentHealth, 1000);
  hero->isDeath = true;
  Frame();
  EXPECT_FALSE(e->targetTaunt) << "a dead hero is dropped at once";
  other->targetTaunt = e->gameObject();  // what a taunting hero records before it calls
  e->Taunt(other->gameObject());
  EXPECT_FALSE(e->targetTaunt) << "still refused: the taunt runs to its end";
  EXPECT_FALSE(other->targetTaunt) << "the refused hero is set free to taunt another";
  Until(t0 + 7.9f);
  EXPECT_TRUE(e->effTaunt);
  Until(t0 + 8.1f);
  EXPECT_FALSE(e->effTaunt);
  EXPECT_TRUE(e->isTaunt);
  Until(t0 + 9.9f);
  e->Taunt(other->gameObject());
  EXPECT_FALSE(e->targetTaunt) << "cooling down";
  Until(t0 + 10.1f);
  EXPECT_FALSE(e->isTaunt);
  e->Taunt(other->gameObject());
  EXPECT_EQ(e->targetTaunt.Get(), other->gameObject());
  other->targetTaunt = e->gameObject();
  // The second taunt began at about 10.1 s, so its 8 s are over at about 18.1 s.
  Until(t0 + 18.2f);
  EXPECT_FALSE(other->targetTaunt) << "a taunt that ends tells its living hero";
  EXPECT_EQ(AttachedEffects(e), 0);
}

TEST_F(TauntTest, AnEnemyOutOfReachWalksToItsHeroFacingIt) {
  EnemiesController* e = Enemy();
  HeroesController* hero = Hero({-2, 0, 0});
  Frame();
  e->Taunt(hero->gameObject());
  Seconds(0.5f);
  EXPECT_LT(e->trans->position().x, 0);
  EXPECT_FALSE(e->isRight);
  EXPECT_EQ(e->skeleton->AnimationName(), "walk");
}

TEST_F(SummonTest, AChildTakesTheFocusItsStatsAndTheRestOfTheRoute) {
  UIGamePlayController* ui = Battle();
  SpawnEnemies* sp = Spawner(ui);
  EnemiesController* parent = Enemy("SkeletonSwordA");
  parent->SetData(1000, 50, 1, sp, 100);
  ui->generalTarget = parent->gameObject();
  MovementEnemies* pm = parent->movementEnemies;
  pm->wayMove = 2;
  pm->countMove = 1;
  // The two routes differ in length and position, so a child given them in the wrong order would
  // fail the comparisons below.
  pm->listPointMove = Points(2, 0);
  pm->listPointMove2 = Points(3, 5);

  EnemiesController* child = Enemy("SkeletonSword", 1, 1, 0);
  // Zero stats and no spawner of its own: the health and armour checked below can only come from
  // SummonChild.
  child->SetData(0, 0, 0, nullptr, 100);
  parent->SummonChild(pm, child, 60);
  EXPECT_EQ(ui->generalTarget.Get(), child->gameObject());
  ASSERT_TRUE(sp->setDataEne);  // holds the child's stats at the wave's level
  float hp = sp->setDataEne->sumHp;
  ASSERT_GT(hp, 0);
  EXPECT_FLOAT_EQ(child->healthMax, hp);
  EXPECT_FLOAT_EQ(child->currentHealth, hp * 60 / 100);
  EXPECT_FLOAT_EQ(child->armor, sp->setDataEne->sumArmor + 25) << "a wounded child below id 56 gets +25 armour";
  MovementEnemies* cm = child->movementEnemies;
  EXPECT_EQ(cm->wayMove, 2);
  EXPECT_EQ(cm->countMove, 1);
  EXPECT_EQ(cm->listPointMove, pm->listPointMove);
  EXPECT_EQ(cm->listPointMove2, pm->listPointMove2);

  EnemiesController* whole = Enemy("SkeletonSword");
  parent->SummonChild(pm, whole, 100);
  EXPECT_FLOAT_EQ(whole->armor, sp->setDataEne->sumArmor) << "at full health the armour stays plain";
}

TEST_F(SummonTest, ABoxAlwaysReleasesAtFullHealthAndOnShipWavesTheChildRunsLeft) {
  UIGamePlayController* ui = Battle();
  SpawnEnemies* sp = Spawner(ui);
  EnemiesController* box = Enemy("BlackSailorBox");
  ASSERT_EQ(box->id, 65);
  box->SetData(100, 0, 1, sp, 100);
  // Route 4 is the ship route here; the child must come out with typeMove set to run left and
  // isShip at 1.
  box->movementEnemies->wayMove = 4;
  EnemiesController* sailor = Enemy("BlackSailor");
  box->SummonChild(box->movementEnemies, sailor, 40);
  EXPECT_FLOAT_EQ(box->percentHPOld, 40);
  EXPECT_FLOAT_EQ(sailor->currentHealth, sailor->healthMax);
  EXPECT_EQ(sailor->movementEnemies->typeMove, MovementEnemies::kMoveRunLeft);
  EXPECT_EQ(sailor->movementEnemies->isShip, 1);
}

TEST_F(SummonTest, AChildWithoutComputableStatsIsRemovedAtOnceWithoutGold) {
  // The log and the capture must exist before SummonChild, because the child is removed and the
  // error written within that call. The single false entry means one removal that paid no gold.
  EventLog log;
  gk::LogCapture capture;
  EnemiesController* parent = Enemy();  // set up without a spawner
  EnemiesController* child = Enemy();
  parent->SummonChild(parent->movementEnemies, child, 100);
  EXPECT_TRUE(child->isRemoved);
  EXPECT_EQ(log.killGold, std::vector<bool>{false});
  EXPECT_TRUE(capture.Contains(gk::LogLevel::Error, "has no stats"));
}

}  // namespace

namespace {

class AnimationHookTest : public EnemyTest {};

// Replaces the damage step with a counter, so the test sees how often the animation event arrives
// without needing a target.
class CountingEnemy : public EnemiesController {
 public:
  int deals = 0;
  void DealDamage() override { ++deals; }
};

TEST_F(AnimationHookTest, AnAttackFiresItsEventOnceThenIdlesAndARunningClipIsNeverRestarted) {
  gk::GameObject* go = gk::GameObject::Create("Counting");
  go->AddComponent<gk::SkeletonAnimation>()->skeletonDataName = "SkeletonEnemies/SkeletonSword";
  auto* e = go->AddComponent<CountingEnemy>();
  ASSERT_NE(e->skeleton, nullptr);
  Frame();  // its start step registers the callbacks
  e->Run();
  // Lets the walk clip get some way in; at track time 0 a restart could not be told from a clip
  // that kept running.
  Seconds(0.5f);
  float into = e->skeleton->state().GetCurrent(0)->trackTime();
  e->Run();
  EXPECT_FLOAT_EQ(e->skeleton->state().GetCurrent(0)->trackTime(), into) << "asking again does not restart";
  e->Attack();
  Seconds(0.5f);
  EXPECT_EQ(e->deals, 1) << "the \"attack\" event reaches DealDamage";
  Seconds(0.3f);
  EXPECT_EQ(e->skeleton->AnimationName(), "idle");
  EXPECT_EQ(e->deals, 1);
}

}  // namespace
