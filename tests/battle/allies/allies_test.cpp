// The allied units over their shipped rows: fixed frames, the clips' own events, scripted rolls.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/grid/GridCell.h"
#include "state/events/EventKeys.h"
#include "enemies/bosses/TrapOcopus.h"
#include "heroes/HeroesPaths.h"
#include "heroes/allies/Allies.h"
#include "heroes/allies/AlliesPaths.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/units/HeroUnits.h"
#include "heroes/units/UnitTable.h"
#include "heroes/witch/WitchShadow.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteCatalogue.h"
#include "../heroes/HeroTestSupport.h"
#include "state/events/EventManager.h"

namespace {

// Tests instantiate units from their shipped templates and drive them in two ways: by calling a
// method such as DealDamage directly, or by stepping time with Frame and Seconds so that the units
// walk, choose targets and strike on their own. Outcomes are read from the arrows in the scene,
// the hits a ProbeEnemy records, the captured log, and gk::Ref handles that turn false once their
// object is destroyed. Random rolls are scripted where the result depends on them.
class AlliesTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    hero_units::RegisterAll();
  }

  // A path without a template records a failure yet lets the test run on, and a missing component
  // gives null with no failure here. Callers that need the unit assert on the result.
  template <class T>
  static T* Spawn(const char* path, gk::Vector3 at) {
    gk::GameObject* go = gk::Instantiate(path, at);
    EXPECT_NE(go, nullptr) << path;
    return go != nullptr ? go->GetComponent<T>() : nullptr;
  }

  // Searches the whole scene, so it also finds arrows left by earlier shots. A test that counts
  // them must know what was fired before.
  static std::vector<BulletHeroes*> Shots() { return gk::FindObjectsOfType<BulletHeroes>(); }
};

TEST_F(AlliesTest, StrongArrowsOnlyWithTypeHundredAndARollOfEightyOrMore) {
  // 79.9 and 80 sit on either side of the threshold, which is inclusive. The rows with types 0 and
  // 5 roll high enough but still shoot the plain arrow, so the roll alone is not sufficient. A
  // strong arrow carries 2.5 times the damage given to SetData: 20 becomes 50.
  struct Case {
    int type;
    float roll;
    bool strong;
  } cases[] = {{100, 79.9f, false}, {100, 80, true}, {100, 100, true}, {0, 99, false}, {5, 80, false}};
  for (const Case& c : cases) {
    auto* hunter = Spawn<SupportHunter1>(allies_paths::kCompanionStrong, {0, 0, 0});
    ASSERT_NE(hunter, nullptr);
    hunter->type = c.type;
    hunter->SetData(100, 20, 0, 3);
    hunter->SetChance(30);
    ProbeEnemy* enemy = Enemy({2, 0});
    hunter->target = enemy->gameObject();
    // Scripted after the spawn and set-up, right before the shot, so that the first value goes to
    // the arrow's roll.
    gk::Random::ScriptForTest({c.roll, 100});  // the arrow's roll, then the hit roll (no crit)
    hunter->DealDamage();
    std::vector<BulletHeroes*> shots = Shots();
    ASSERT_EQ(shots.size(), 1u) << c.type << " " << c.roll;
    EXPECT_EQ(shots[0]->gameObject()->name, c.strong ? "ArrowCompanionStrong" : "ArrowCompanion") << c.type << " " << c.roll;
    EXPECT_FLOAT_EQ(shots[0]->damage, c.strong ? 50 : 20) << c.type << " " << c.roll;
    gk::Random::ScriptForTest({});
    // Clears the scene between cases. Otherwise Shots() would still find this arrow in the next
    // case and the count of one would fail.
    gk::Engine::Reset();
  }
}

// The second half gives the plain companion a target and repeats the same call. The single arrow
// that follows shows that the missing target was what held the shot back.
TEST_F(AlliesTest, CompanionsWithoutATargetShootNothing) {
  auto* strong = Spawn<SupportHunter1>(allies_paths::kCompanionStrong, {0, 0, 0});
  auto* plain = Spawn<SupportHunter2>(allies_paths::kCompanionPlain, {1, 0, 0});
  strong->DealDamage();
  plain->DealDamage();
  EXPECT_TRUE(Shots().empty());
  plain->SetData(100, 15, 0, 3);
  plain->target = Enemy({3, 0})->gameObject();
  plain->DealDamage();
  ASSERT_EQ(Shots().size(), 1u);
  EXPECT_FLOAT_EQ(Shots()[0]->damage, 15);
}

TEST_F(AlliesTest, UndeadEndAfterTheirTimeAndGiveTheirSpotBack) {
  struct Case {
    const char* path;
    float life;
    bool tierTwo;
  } cases[] = {{allies_paths::kUndeadFighter, 10, false}, {allies_paths::kUndeadPriest, 15, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    gk::GameObject* witchGo = gk::GameObject::Create("Witch");
    ShadowWitch* witch = c.tierTwo ? static_cast<ShadowWitch*>(witchGo->AddComponent<WitchShadow2>())
                                   : static_cast<ShadowWitch*>(witchGo->AddComponent<WitchShadow1>());
    // Slot 3 gets a recognisable position, and the same index goes to DeathAfterTime below.
    // Finding y = 2 at the back of the free list later proves that this very spot was returned.
    witch->posChild[3] = {1, 2, 0};
    auto* undead = Spawn<SupportHunter1>(c.path, {0, 0, 0});
    // The witch summons nothing here, so the undead is entered in her list by hand; its end must
    // take it out again.
    witch->listChild.emplace_back(undead);
    Frame();  // the witch starts and lays out its free spots
    // Counted only after the first frame has filled the list, so that the one extra spot at the
    // end can come only from the undead.
    const size_t freeSpots = witch->listPosChild.size();
    gk::Ref<gk::GameObject> alive = undead->gameObject();
    if (c.tierTwo)
      undead->DeathAfterTime2(c.life, static_cast<WitchShadow2*>(witch), 3);
    else
      undead->DeathAfterTime1(c.life, static_cast<WitchShadow1*>(witch), 3);
    // Brackets the end of life: the fighter is checked at 9.9 s and at 10.1 s, the priest at 14.9
    // s and 15.1 s.
    Seconds(c.life - 0.1f);
    EXPECT_TRUE(alive);
    EXPECT_EQ(witch->listChild.size(), 1u);
    Seconds(0.2f);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(witch->listChild.empty()) << "the witch forgets it";
    ASSERT_EQ(witch->listPosChild.size(), freeSpots + 1) << "and gets its spot back";
    EXPECT_EQ(witch->listPosChild.back().y, 2);
    gk::Destroy(witchGo);
  }
  // A witch gone before its undead: the undead just ends.
  auto* witch = gk::GameObject::Create("Witch")->AddComponent<WitchShadow1>();
  auto* undead = Spawn<SupportHunter1>(allies_paths::kUndeadFighter, {0, 0, 0});
  gk::Ref<gk::GameObject> alive = undead->gameObject();
  undead->DeathAfterTime1(10, witch, 1);
  gk::Destroy(witch->gameObject());
  Seconds(10.2f);
  EXPECT_FALSE(alive);
}

TEST_F(AlliesTest, TheFreeFighterStrikesPlainFirstAndNeverDoubleTwiceInARow) {
  auto* bear = Spawn<SupportHunter3>(allies_paths::kBear, {0, 0, 0});
  ASSERT_NE(bear, nullptr);
  EXPECT_NE(bear->gameObject()->layer, gk::LayerMask::NameToLayer("Heroes"));
  EXPECT_EQ(bear->gameObject()->GetComponent<gk::Collider2D>(), nullptr) << "it cannot be hit or tapped";
  bear->SetData(10);
  // Nearer to the bear than the visible enemy at 5, so a choice by distance alone would pick this
  // one.
  ProbeEnemy* hidden = Enemy({-1, 0});
  hidden->isHide = true;
  ProbeEnemy* enemy = Enemy({5, 0}, 100000);
  // Rolls after each plain strike: double, then (after the forced plain) double again, then plain.
  gk::Random::ScriptForTest({90, 95, 10});
  Seconds(2.0f);
  EXPECT_EQ(bear->target.Get(), enemy->gameObject()) << "a hidden enemy is never chosen";
  // Walking for the full 2 seconds would bring it to 4.0, outside the tolerance. It has to stop at
  // 3.8, which is 1.2 short of the enemy.
  EXPECT_LT(std::fabs(bear->transform().position().x - 3.8f), 0.1f) << "2 units/s up to its reach";
  Seconds(13.0f);  // strikes at 3, 6, 9, 12 s after it started counting
  std::vector<float> got;
  for (const auto& h : enemy->hits) got.push_back(h.damage);
  // The first strike is plain. Roll 90 doubles the second to 20, the third is plain again because
  // a double came before it, and roll 95 doubles the fourth.
  EXPECT_EQ(got, (std::vector<float>{10, 20, 10, 20}));
  EXPECT_TRUE(hidden->hits.empty());
}

TEST_F(AlliesTest, TheFreeFighterKeepsItsTargetHoweverFarItWalks) {
  auto* warrior = Spawn<SupportHunter3>(allies_paths::kWarrior, {0, 0, 0});
  warrior->SetData(10);
  ProbeEnemy* enemy = Enemy({3, 0});
  Frame();
  ASSERT_EQ(warrior->target.Get(), enemy->gameObject());
  // Moved only after the warrior has taken it as its target. The warrior must then turn round and
  // follow instead of dropping an enemy 30 units away.
  enemy->transform().localPosition = {-30, 0, 0};
  Seconds(1.0f);
  EXPECT_EQ(warrior->target.Get(), enemy->gameObject());
  EXPECT_LT(warrior->transform().position().x, -1.5f);
  EXPECT_LT(warrior->transform().localScale.x, 0) << "it faces its target";
}

TEST_F(AlliesTest, TheTempleWalkerArrivesAfterDistanceOverSpeed) {
  gk::GameObject* cellGo = gk::GameObject::Create("Cell");
  // The offset (3, 4) makes the distance exactly 5, so the walk takes 5 s: still walking at 4.9 s,
  // gone at 5.1 s.
  cellGo->transform().localPosition = {3, 4, 0};
  GridCell* cell = cellGo->AddComponent<GridCell>();
  auto* walker = Spawn<HeroWalkTemple>(allies_paths::kWalkTemple, {0, 0, 0});
  ASSERT_NE(walker, nullptr);
  gk::Ref<gk::GameObject> alive = walker->gameObject();
  walker->SetData(cell, 1, 2, 1, nullptr);
  EXPECT_EQ(walker->skeleton->skeletonDataName, "SkeletonSoldier/Soldier1_2_1");
  EXPECT_EQ(walker->skeleton->AnimationName(), "walk");
  gk::LogCapture log;
  Seconds(4.9f);
  EXPECT_TRUE(alive);
  EXPECT_FALSE(log.Contains("temple walker arrives"));
  Seconds(0.2f);
  EXPECT_FALSE(alive) << "5 units at 1 unit/s";
  EXPECT_TRUE(log.Contains(gk::LogLevel::Debug, "Battle: a temple walker arrives with Heroes1_2_1"));
}

TEST_F(AlliesTest, ABlackSailorActsBeforeTheWavesHitsHiddenEnemiesAndIsRemovedAtZeroHealth) {
  // Set before the spawn: the sailor has to walk, aim and strike although no wave has started.
  GameManager::isStartGame = false;
  auto* sailor = Spawn<HeroesBlackSailor>(heroes_paths::kBlackSailor, {7, 0, 0});
  ASSERT_NE(sailor, nullptr);
  sailor->SetData(1000, 60, 5, 1.1f);
  sailor->SetDir(false);
  ProbeEnemy* enemy = Enemy({4, 0});
  enemy->isHide = true;
  Seconds(1.0f);
  EXPECT_NEAR(sailor->transform().position().x, 5.4f, 0.05f) << "it walks left at 1.6 units/s";
  Seconds(0.2f);
  // After 1.2 s it has walked 1.92 units, from 7 to about 5.08. That is 1.08 from the enemy, just
  // inside the 1.1 passed to SetData.
  EXPECT_EQ(sailor->target.Get(), enemy->gameObject());
  Seconds(1.5f);
  ASSERT_FALSE(enemy->hits.empty());
  EXPECT_FLOAT_EQ(enemy->hits[0].damage, 60);
  EXPECT_EQ(enemy->hits[0].hero, sailor);
  gk::Ref<gk::GameObject> alive = sailor->gameObject();
  sailor->get_hitEnemy(100000, true, false);
  Frame();
  EXPECT_FALSE(alive) << "removed, not left tired on the map";
}

TEST_F(AlliesTest, ARepairSailorTurnsOnceRemovesItsTrapAndLeavesTheBand) {
  int saved = 0;
  // The listener holds a reference to the local counter, so it must be removed before this test
  // returns.
  EventManager::RegisterListener(EventKeys::kSaveShip, this, "saved", [&saved](const EventParam&) { ++saved; });
  // The trap stands ahead; the sailor removes it and walks on.
  auto* repair = Spawn<HeroesRepairSailor>(heroes_paths::kRepairSailor, {-6, 1, 0});
  ASSERT_NE(repair, nullptr);
  repair->SetData(600, 60, 5, 0.2f);
  repair->SetDir(true);
  gk::GameObject* trapGo = gk::GameObject::Create("Trap");
  trapGo->layer = gk::LayerMask::NameToLayer("TrapOcopus");
  trapGo->transform().localPosition = {-4, 1, 0};
  trapGo->AddComponent<gk::BoxCollider2D>()->size = {0.3f, 0.3f};
  trapGo->AddComponent<TrapOcopus>();
  gk::Ref<gk::GameObject> trap = trapGo;
  Seconds(4.0f);
  EXPECT_FALSE(trap);
  EXPECT_EQ(saved, 1);
  // An enemy ahead turns it around; a second one behind does not turn it again.
  Enemy({-2, 1});
  // Once turned, the sailor walks left towards this enemy. It must keep its direction and go on
  // past -6.5, the edge of the band.
  Enemy({-6.3f, 1});
  gk::Ref<gk::GameObject> alive = repair->gameObject();
  Seconds(1.0f);
  ASSERT_TRUE(alive);
  EXPECT_TRUE(repair->isTurn);
  EXPECT_FALSE(repair->isRight);
  Seconds(3.0f);
  // Stops the test if the sailor is already gone, since the raw pointer read next would then be
  // dangling.
  ASSERT_TRUE(alive);
  EXPECT_FALSE(repair->isRight) << "it turns once only";
  Seconds(3.0f);
  EXPECT_FALSE(alive) << "beyond -6.5 it leaves the map";
  EventManager::RemoveListener(EventKeys::kSaveShip, this, "saved");
}

// The log is captured from before the first unit is built until after a frame in which they all
// run together, so an error logged at either stage fails the test.
TEST_F(AlliesTest, EveryAllyRowBuildsItsUnitWithArtClipsAndArrows) {
  gk::LogCapture log;
  int rows = 0;
  for (const UnitRow& row : UnitTable::Load("units/allies").rows) {
    ++rows;
    SCOPED_TRACE(row.path);
    gk::GameObject* go = gk::Instantiate(row.path, {0, 0, 0});
    ASSERT_NE(go, nullptr);
    std::string cls = row.Text("class");
    auto* sk = go->GetComponent<gk::SkeletonAnimation>();
    ASSERT_NE(sk, nullptr);
    EXPECT_NE(gk::SpriteCatalogue::Match(sk->skeletonDataName), nullptr) << sk->skeletonDataName;
    for (const char* clip : {"idle", "walk", "attack"}) EXPECT_TRUE(gk::AnimationLibrary::Has(sk->skeletonDataName, clip));
    if (auto* hero = go->GetComponent<HeroesController>()) {
      EXPECT_EQ(hero->level, 2) << "no upgrade hint";
      EXPECT_EQ(hero->typeWeapon, 4) << "the summoner's values are already scaled";
      EXPECT_TRUE(hero->barHp);
      // A unit may leave an effect name empty, but a name that is set must lead to an existing
      // template.
      for (const std::string& t : {hero->effAttack, hero->EffHit, hero->EffHp})
        if (!t.empty()) EXPECT_TRUE(gk::Templates::Exists(t)) << t;
      if (auto* s1 = dynamic_cast<SupportHunter1*>(hero); s1 != nullptr && s1->type == 100)
        EXPECT_TRUE(gk::Templates::Exists(s1->effAttack2));
    } else {
      // Rows without a HeroesController are accepted only for these two classes, so another unit
      // that lost its controller would not slip through.
      EXPECT_TRUE(cls == "SupportHunter3" || cls == "HeroWalkTemple") << cls;
    }
  }
  // Guards the loop itself: with an empty or shortened table the checks above would pass without
  // testing every unit.
  EXPECT_EQ(rows, 9);
  Frame();
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 0);
}

}  // namespace
