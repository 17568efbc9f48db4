// The sea kinds one by one: each row of the table sets up its own small scene and checks the
// kind's timing, its effect, what it creates and what its removal pays.
#include <functional>
#include <set>

#include "battle/BattlePaths.h"
#include "battle/effects/BulletCrabColor.h"
#include "battle/grid/MapTemplates.h"
#include "battle/scene/UIGamePlayController.h"
#include "enemies/BulletEnemies.h"
#include "enemies/land/Fighters.h"
#include "enemies/sea/Sailors.h"
#include "enemies/sea/SeaCreatures.h"
#include "platform/physics/Physics2D.h"
#include "sea_support.h"

using namespace seatest;

namespace {

// The table pairs an enemy kind with a function that builds a small scene around it, and
// EveryKindOfTheTablePlaysItsPart runs each row in a freshly set up fixture. Kinds that need
// several scenes or map objects, such as the medusa, the shell and the naga prince, have tests of
// their own further down. Timed effects are mostly checked in pairs, once shortly before the
// moment and once after it. A last test looks at the class registry instead of a scene.
struct KindCase {
  const char* name;
  std::function<void(SeaTest&, EnemiesController*)> check;
};

// A hero that taunts the enemy standing next to it.
HeroesController* Taunter(EnemiesController* e) {
  gk::Vector3 at = e->transform().position();
  // 0.3 to the side puts the hero close enough for the two to fight at once.
  HeroesController* h = SeaTest::Hero({at.x + 0.3f, at.y, 0}, 1000);
  e->Taunt(h->gameObject());
  return h;
}

void MeleeHitsItsTaunter(SeaTest& t, EnemiesController* e) {
  // A standing enemy stays beside its hero, so a missing hit can't be blamed on distance.
  e->stopMove = true;
  HeroesController* h = Taunter(e);
  t.At(3);
  EXPECT_LT(h->currentHealth, 1000);
  // The number of hits within 3 s may differ from kind to kind, so the loss must just be a
  // multiple of 50, such as 50 or 100.
  EXPECT_EQ(static_cast<int>(1000 - h->currentHealth) % 50, 0) << "whole hits of its damage";
  EventLog log;
  // The check ends by killing the enemy, so a row that uses this helper has to do its own checks
  // first.
  SeaTest::Kill(e);
  EXPECT_EQ(log.killGold, std::vector<bool>{true});
}

void ThrowerStandsInATauntFight(SeaTest& t, EnemiesController* e) {
  e->stopMove = true;
  HeroesController* h = Taunter(e);
  // The fight lasts 1.9 s, and the hero's full health shows that the taunt led to no blow.
  t.At(1.9f);
  EXPECT_FLOAT_EQ(h->currentHealth, 1000) << "no melee hit";
}

// Each row gets its enemy from Start with the default arguments; a row that needs heroes or other
// enemies adds them itself.
const KindCase kKinds[] = {
    {"BlackSailor", MeleeHitsItsTaunter},
    {"FishManBlue",
     [](SeaTest& t, EnemiesController* e) {
       EXPECT_NE(dynamic_cast<FishMan*>(e), nullptr);
       MeleeHitsItsTaunter(t, e);
     }},
    {"BlackSailorNoGold",
     [](SeaTest&, EnemiesController* e) {
       EventLog log;
       SeaTest::Kill(e);
       EXPECT_EQ(log.killGold, std::vector<bool>{false}) << "the boss's lowered sailor pays nothing";
     }},
    {"RepairSailor", [](SeaTest&, EnemiesController* e) { EXPECT_NE(dynamic_cast<Repairer*>(e), nullptr); }},
    {"Turtle",
     [](SeaTest&, EnemiesController* e) {
       HeroesController* hitter = SeaTest::Hero({3, 0, 0}, 1000);
       // The hitter is passed along so that there is somebody to hurt in return: a fifth of 100 is
       // 20. The turtle still loses the full 100, so the return doesn't soften the blow.
       e->get_hit(100, false, hitter);
       EXPECT_FLOAT_EQ(hitter->currentHealth, 1000 - 20) << "a fifth comes back";
       EXPECT_FLOAT_EQ(e->currentHealth, 900);
     }},
    {"RedSailor",
     [](SeaTest& t, EnemiesController* e) {
       e->stopMove = true;
       HeroesController* near = SeaTest::Hero({1.2f, 0, 0}, 1000);
       // With this second hero in the scene, a reach that is too long could show up as the wrong
       // target.
       SeaTest::Hero({2.5f, 0, 0}, 1000);  // out of its reach
       t.At(4.95f);
       EXPECT_FALSE(e->targetOther);
       t.At(5.05f);
       EXPECT_EQ(e->targetOther.Get(), near->gameObject());
       EXPECT_EQ(e->skeleton->AnimationName(), "attack");
       // 1.2 s after the throw begins, the bomb has landed and the target is cleared again.
       t.At(6.2f);
       EXPECT_FLOAT_EQ(near->currentHealth, 1000 - 50) << "the bomb lands for its damage";
       EXPECT_FALSE(e->targetOther) << "it walks on";
     }},
    {"RedSailorBox", ThrowerStandsInATauntFight},
    {"Barman",
     [](SeaTest& t, EnemiesController* e) {
       e->stopMove = true;
       HeroesController* h = SeaTest::Hero({-1, 0.5f, 0}, 1000);
       t.At(7.9f);
       EXPECT_FALSE(h->isMiss);
       // The gap from 7.9 to 9.3 s leaves time for both the throw and the bottle's flight.
       t.At(9.3f);
       EXPECT_TRUE(h->isMiss) << "the bottle makes its attacks miss";
       EXPECT_FLOAT_EQ(h->currentHealth, 1000) << "and does no damage";
     }},
    {"BarmanRed",
     [](SeaTest& t, EnemiesController* e) {
       // One sailor stands 0.5 to the side and the other at x = 3, so the rage must reach the
       // first and stop short of the second.
       EnemiesController* mate = t.Kind("BlackSailor", 1000, 50, {0.5f, 0, 0});
       EnemiesController* far = t.Kind("BlackSailor", 1000, 50, {3, 0, 0});
       mate->stopMove = far->stopMove = true;
       EventLog log;
       t.At(7.95f);
       EXPECT_FALSE(e->isBuffSpeed);
       t.At(8.9f);
       EXPECT_TRUE(e->isBuffSpeed) << "its rage speeds itself";
       EXPECT_TRUE(mate->isBuffSpeed);
       EXPECT_FALSE(far->isBuffSpeed);
       EXPECT_EQ(log.skills, 1);
       // More than 20 s pass after the first rage, so a skill that came back at a similar interval
       // would raise the count to two.
       t.At(30);
       EXPECT_EQ(log.skills, 1) << "once in its life";
       EXPECT_FALSE(e->stopMove);
     }},
    {"Sepia",
     [](SeaTest& t, EnemiesController* e) {
       e->stopMove = true;
       HeroesController* h = SeaTest::Hero({6, 2, 0}, 1000);
       // timeAtk is the time an attack takes, so a larger value means slower attacks. The hero's
       // own starting value serves as the measure.
       float atk = h->timeAtk;
       t.At(7.9f);
       EXPECT_FLOAT_EQ(h->timeAtk, atk);
       t.At(9.5f);
       EXPECT_GT(h->timeAtk, atk) << "the ink slows its attacks";
       EXPECT_FALSE(e->targetOther);
     }},
    {"FishManBig",
     [](SeaTest& t, EnemiesController* e) {
       t.At(9.95f);
       EXPECT_NE(t.ui->generalTarget.Get(), e->gameObject());
       // The two checks bracket 10 s. Until then the focus is somewhere else or on nobody, so the
       // change must come from this skill.
       t.At(10.05f);
       EXPECT_EQ(t.ui->generalTarget.Get(), e->gameObject()) << "the heroes' focus target";
       EXPECT_TRUE(e->stopMove);
       EXPECT_EQ(e->skeleton->AnimationName(), "angry");
       t.At(11.4f);
       EXPECT_FALSE(e->stopMove);
     }},
    {"NagaKing",
     [](SeaTest& t, EnemiesController* e) {
       e->stopMove = true;
       std::vector<EnemiesController*> around;
       for (int i = 0; i < 4; ++i) {
         // The four sailors stand at x = -3, -1, 1 and 3 on the row y = 1.
         around.push_back(t.Kind("BlackSailor", 1000, 50, {-3.0f + 2 * i, 1, 0}));
         around.back()->stopMove = true;
       }
       // At y = 11 this sailor is meant to be out of the gem's range.
       EnemiesController* far = t.Kind("BlackSailor", 1000, 50, {0, 11, 0});
       far->stopMove = true;
       t.At(21.5f);
       // One gem kind for all: speed, armour, heal or shield shows the same way on each.
       auto kindOf = [](EnemiesController* x) {
         // Each effect has its own bit: speed 1, armour 2, heal 4, shield 8. Armour alone gives 2
         // and no effect gives 0, so two enemies compare equal just when they show the same
         // effects.
         return (x->movementEnemies->isIncrease ? 1 : 0) | (x->isIncreaseArmor ? 2 : 0) | (x->countHp > 0 ? 4 : 0) |
                (x->isIncreaseShield ? 8 : 0);
       };
       std::set<int> kinds;
       for (EnemiesController* x : around) kinds.insert(kindOf(x));
       // One distinct value means all four sailors got the same gem. The test doesn't say which
       // one; it asks just that the value isn't 0.
       ASSERT_EQ(kinds.size(), 1u);
       EXPECT_NE(*kinds.begin(), 0);
       EXPECT_EQ(kindOf(e), 0) << "the king gets none";
       EXPECT_EQ(kindOf(far), 0);
     }},
    {"Naga",
     [](SeaTest& t, EnemiesController* e) {
       auto* naga = dynamic_cast<Naga*>(e);
       ASSERT_NE(naga, nullptr);
       t.At(1.95f);
       EXPECT_FALSE(naga->isSpeed);
       t.At(2.05f);
       EXPECT_TRUE(naga->isSpeed);
       // The run triples the movement factor from 1 to 3, and ending it must bring back 1, not a
       // leftover of the boost.
       EXPECT_FLOAT_EQ(e->movementEnemies->iSpeed, 3);
       EXPECT_TRUE(naga->speedLine->activeSelf());
       // Called by hand here, this stands in for the naga reaching a waypoint.
       naga->EndRunSpeed();  // a waypoint of its first list
       EXPECT_FALSE(naga->isSpeed);
       EXPECT_FLOAT_EQ(e->movementEnemies->iSpeed, 1);
       EXPECT_FALSE(naga->speedLine->activeSelf());
       for (int i = 0; i < 10; ++i) {  // waypoints 1.5 s apart
         // The checks fall at 3.6, 5.1 and so on up to 17.1 s. Each gap is shorter than the 2 s
         // the naga needs before it runs, so it stays slow as long as EndRunSpeed starts that wait
         // anew; a wait that added up would set it running.
         t.At(3.6f + 1.5f * i);
         EXPECT_FALSE(naga->isSpeed);
         naga->EndRunSpeed();
       }
     }},
    {"CrabRed", [](SeaTest&, EnemiesController* e) { SeaTest::Kill(e); }},
};

TEST_F(SeaTest, EveryKindOfTheTablePlaysItsPart) {
  bool first = true;
  for (const KindCase& k : kKinds) {
    SCOPED_TRACE(k.name);
    if (!first) {
      // The first row uses the scene the fixture has already set up. Later rows rebuild it, so
      // enemies, heroes and the clock don't carry over.
      TearDown();
      SetUp();
    }
    first = false;
    EnemiesController* e = Start(k.name);
    ASSERT_NE(e, nullptr);
    // A failed ASSERT inside a check leaves just that check, so the rows after it still run. The
    // ASSERT on e above would end the whole test.
    k.check(*this, e);
  }
}

TEST_F(SeaTest, EachCrabDropsItsOwnGemWhereItDiesAndNoneWhenItLeaks) {
  // The number beside each name is the gem type its crab must drop.
  const std::pair<const char*, int> crabs[] = {{"CrabRed", 0}, {"CrabBlue", 1}, {"CrabGreen", 2}, {"CrabYellow", 3}};
  for (const auto& [name, gem] : crabs) {
    SCOPED_TRACE(name);
    EnemiesController* crab = Start(name, 1000, 50, {1, 1, 0});
    Kill(crab);
    Frame();
    std::vector<BulletCrabColor*> gems = gk::FindObjectsOfType<BulletCrabColor>();
    ASSERT_EQ(gems.size(), 1u);
    EXPECT_EQ(gems[0]->type, gem);
    EXPECT_FLOAT_EQ(gems[0]->transform().position().x, 1);
    // The gem has to be gone, and a frame passed, before the leaking crab is tried; otherwise it
    // would be found in the search that expects none.
    gk::Destroy(gems[0]->gameObject());
    Frame();
    EnemiesController* leaker = Start(name);
    leaker->DeathDestroy(false);
    Frame();
    EXPECT_TRUE(gk::FindObjectsOfType<BulletCrabColor>().empty());
  }
}

TEST_F(SeaTest, AYellowFishManSwimsOverTheSeaAndWalksAgainInTheNextFrameOnLand) {
  gk::Instantiate(SeaPaths::kSeaTile, gk::Vector3{0, 0, 0});
  auto* fish = dynamic_cast<FishManYellow*>(Start("FishManYellow", 1000, 50, {0, 0.2f, 0}));
  ASSERT_NE(fish, nullptr);
  // Stopped, the fish-man stays over the tile until the test moves it, so the change to land
  // happens at a known frame.
  fish->stopMove = true;
  Frame();
  Frame();
  EXPECT_TRUE(fish->isSwing);
  EXPECT_FLOAT_EQ(fish->movementEnemies->iSpeed, 2.5f);
  // Run picks the animation from the current state, w_walk in water and walk on land, so it is
  // called again after each change.
  fish->Run();
  EXPECT_EQ(fish->skeleton->AnimationName(), "w_walk");
  // Four units to the side takes it off the sea tile at the origin.
  fish->transform().SetPosition({4, 0.2f, 0});
  Frame();
  Frame();
  EXPECT_FALSE(fish->isSwing);
  EXPECT_FLOAT_EQ(fish->movementEnemies->iSpeed, 1);
  fish->Run();
  EXPECT_EQ(fish->skeleton->AnimationName(), "walk");
}

TEST_F(SeaTest, TheMedusaPetrifiesHeroesOnItsLinesOnceAndFreesThemWhenTheyLeaveOrItGoes) {
  auto* medusa = dynamic_cast<Medusa*>(Start("Medusa"));
  ASSERT_NE(medusa, nullptr);
  medusa->stopMove = true;
  // A second line over the first: a hero on both is held once.
  gk::GameObject* twin = gk::GameObject::Create("PointEnd2", &medusa->transform());
  // The offset is counted from the medusa, because the new end point is its child.
  twin->transform().localPosition = {-2.2f, 0.45f, 0};
  medusa->pointEnd.emplace_back(twin);
  HeroesController* onLine = Hero({-1.5f, 0.45f, 0});
  HeroesController* off = Hero({-1.5f, 2, 0});
  Frame();
  Frame();
  EXPECT_TRUE(onLine->isRope);
  EXPECT_FALSE(off->isRope);
  // The hero lies on two lines but must appear once in each list. Entered twice, it could be held
  // or released more than once.
  EXPECT_EQ(medusa->listHeroesOld.size(), 1u);
  EXPECT_EQ(medusa->listHeroesCurrent.size(), 1u);
  // Moved from y = 0.45 to 2.5, the hero is clear of both lines, and the release must follow
  // without the medusa doing anything else.
  onLine->transform().SetPosition({-1.5f, 2.5f, 0});
  Frame();
  Frame();
  EXPECT_FALSE(onLine->isRope) << "released once no line touches it";
  EXPECT_TRUE(medusa->listHeroesOld.empty());

  // This hero stands on the other side, at x = 1.5, so the lines to the right are tried too.
  HeroesController* held = Hero({1.5f, 0.45f, 0});
  Frame();
  Frame();
  ASSERT_TRUE(held->isRope);
  medusa->DeathDestroy(false);  // leaks or is cleared
  EXPECT_FALSE(held->isRope) << "freed whatever way it leaves";

  auto* killed = dynamic_cast<Medusa*>(Start("Medusa", 1000, 50, {0, -2, 0}));
  killed->stopMove = true;
  // The medusa stands at y = -2 and its lines run 0.45 higher, which gives -1.55.
  HeroesController* h2 = Hero({1, -1.55f, 0});
  Frame();
  Frame();
  ASSERT_TRUE(h2->isRope);
  Kill(killed);
  EXPECT_FALSE(h2->isRope);
}

TEST_F(SeaTest, TheNagaPrinceShootsARandomHeroInReachAtEachAxePoint) {
  EnemiesController* prince = Start("NagaPrince", 5000, 40, {0, 0, 0});
  prince->stopMove = true;
  HeroesController* h = Hero({3, 0.3f, 0}, 1000);
  // The point is laid 0.2 from the standing prince, so they touch without the prince having to
  // walk there.
  gk::Instantiate(SeaPaths::kPointAxe, gk::Vector3{0, 0.2f, 0});
  Frame();
  Frame();
  EXPECT_EQ(prince->targetOther.Get(), h->gameObject());
  EXPECT_EQ(prince->skeleton->AnimationName(), "attack");
  Seconds(2);
  // Exactly 40 is lost, so one touch of the point gives one shot in these two seconds.
  EXPECT_FLOAT_EQ(h->currentHealth, 1000 - 40) << "the shot lands";
  EXPECT_FALSE(prince->targetOther) << "cleared when the attack ends";

  // No hero in reach: it still swings, and nothing flies.
  gk::Destroy(h->gameObject());
  EnemiesController* lone = Start("NagaPrince", 5000, 40, {0, 4, 0});
  lone->stopMove = true;
  // 4.2 is again 0.2 above the prince. This one stands four units up, away from the first prince
  // and its point.
  gk::Instantiate(SeaPaths::kPointAxe, gk::Vector3{0, 4.2f, 0});
  Frame();
  Frame();
  EXPECT_FALSE(lone->targetOther);
  EXPECT_EQ(lone->skeleton->AnimationName(), "attack");
}

TEST_F(SeaTest, AShellHidesBitesTheHeroOnItsCellOnceAndGoesWithoutPayOrEvent) {
  EventLog log;
  EnemiesController* shell = Start("Shell", 500, 2000, {2, 1, 0});
  // A Ref can be tested after its object is destroyed, which the check for the shell's end relies
  // on; the plain pointer can't.
  gk::Ref<gk::GameObject> shellGo = shell->gameObject();
  EXPECT_TRUE(GameManager::AllEnemies.empty()) << "laid, not live";
  Frame();
  EXPECT_TRUE(shell->isHide);
  EXPECT_FLOAT_EQ(shell->skeleton->skeleton().a, 0);
  // The grid cell is made from a map template, so the templates have to be registered before
  // Instantiate.
  MapTemplates::Register();
  gk::GameObject* cell = gk::Instantiate(BattlePaths::kGridCell, gk::Vector3{2, 1, 0});
  // The cell was only just placed. The pick works on the physics world, which must take over the
  // new position first.
  gk::Physics2D::SyncTransforms();
  EXPECT_EQ(gk::Physics2D::PickTopmost({2, 1}), cell) << "a touch on its cell reaches the cell";
  gk::Destroy(cell);
  shell->ShowGhost();
  EXPECT_FLOAT_EQ(shell->skeleton->skeleton().a, 0.5f);
  // OutSeen takes back what ShowGhost did: the shell goes from half visible to hidden again.
  shell->OutSeen();
  EXPECT_TRUE(shell->isHide);
  Seconds(3);
  EXPECT_FLOAT_EQ(shell->transform().position().x, 2) << "it stands";
  // 2500 health outlasts one bite of 2000 and leaves 500. A second bite would kill the hero, so
  // the later checks would notice it.
  gk::Ref<HeroesController> built = Hero({2, 1, 0}, 2500);
  Frame();
  Frame();
  // Fully visible now: the shell shows itself once a hero stands on its cell.
  EXPECT_FLOAT_EQ(shell->skeleton->skeleton().a, 1);
  Seconds(1.5f);
  ASSERT_TRUE(built);
  EXPECT_FLOAT_EQ(built->currentHealth, 500) << "one bite of its damage";
  EXPECT_FALSE(shellGo) << "gone after its bite";
  EXPECT_TRUE(log.killGold.empty());
  EXPECT_EQ(log.skills, 0);

  Seconds(3);
  EXPECT_FLOAT_EQ(built->currentHealth, 500) << "bitten once";
  EnemiesController* killed = Start("Shell", 500, 50, {-2, 1, 0});
  Frame();
  Kill(killed);
  // The log has been open since before the first shell, so this covers both ways a shell can go.
  EXPECT_TRUE(log.killGold.empty()) << "a shell killed by heroes pays nothing either";
}

}  // namespace

namespace {

TEST_F(SeaTest, NoSeaOrSailorClassPlaysAsPlainMelee) {
  // These are class names, not kind names: the kind FishManBlue, for one, is played by the class
  // FishMan.
  const char* classes[] = {"BlackSailor", "BlueSailor",    "RedSailor", "Barman", "BarmanRed", "Bucket",
                           "FishMan",     "FishManYellow", "Turtle",    "Sepia",  "CrabColor", "Medusa",
                           "Naga",        "FishManBig",    "NagaPrince", "NagaKing", "Shell",  "BossSailor",
                           "Ocopus",      "Repairer"};
  const auto& pending = enemy_units::PendingClasses();
  for (const char* c : classes) {
    EXPECT_EQ(std::find(pending.begin(), pending.end(), c), pending.end()) << c;
    // Both checks are needed, because a name that was in neither list would pass the first one.
    EXPECT_EQ(enemy_units::EnemyClasses().count(c), 1u) << c;
  }
}

}  // namespace
