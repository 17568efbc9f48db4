/*
 * Runs the forest and fog enemies through whole fights and checks skill times, healing, binding,
 * the trees they create and the gold paid at the end. Tables of cases drive the broad tests, so a
 * new kind is covered by adding a row; the other tests follow single kinds step by step. Time runs
 * from the latest Start, and At steps to a moment just before or after the expected one. Circles,
 * seeds and ropes depend on the enemy that made them, so several tests end it by a kill, a leak or
 * a clearing and look at what remains.
 */
#include <cmath>

#include "battle/grid/GridCell.h"
#include "battle/grid/TreeController.h"
#include "enemies/PlainMelee.h"
#include "enemies/forest/ForestKinds.h"
#include "enemies/forest/TreeKinds.h"
#include "enemies/forest/TreeMagic.h"
#include "forest_support.h"

using namespace foresttest;

namespace {

// [SECTION] Every kind: its skill's moments, its taunt fight, its gold, a leak in the frame it dies

struct KindCase {
  // Used as the test name too, so each row needs its own, made of letters and digits.
  const char* name;
  bool gold;        // the gold flag of its death when a hero kills it
  bool hurts;       // its taunt fight hurts the taunting hero
  float first[2];   // window of its first "ShowSkill" (a hero stands 0.5 from it); {-1, -1}: none
  float every;      // seconds between later ones; 0: once in its life
};

// A window with equal ends marks a skill at a fixed time, a wide one, such as 12 to 18, a time
// that varies. FogDemonRed shows -1 although it heals in fog, because no fog is laid here.
const KindCase kKinds[] = {
    {"TreeGreen", true, true, {-1, -1}, 0},        {"TreeGreenNoGold", false, true, {-1, -1}, 0},
    {"TreeRed", true, true, {10, 10}, 10},         {"TreeBlue", true, true, {10, 10}, 0},
    {"TreeBoss", true, false, {5, 5}, 25},         {"TreeYellow", true, true, {-1, -1}, 0},
    {"TreeElder", true, true, {12, 18}, 0},        {"TreePurple", true, true, {12, 18}, 0},
    {"Mushroom", true, false, {8, 12}, 10},        {"Puck", true, false, {-1, -1}, 0},
    {"TreeVines", true, false, {-1, -1}, 0},       {"FogDemonPurple", true, true, {-1, -1}, 0},
    {"FogDemonRed", true, true, {-1, -1}, 0},      {"FogDemonGreen", true, true, {-1, -1}, 0},
    {"FogDemonGreenBoss", true, true, {-1, -1}, 0}, {"FogCreater", true, true, {-1, -1}, 0},
    {"ShadowDemon", true, true, {10, 10}, 0},      {"ShadowDemonRed", true, true, {15.5f, 15.5f}, 0},
};

class EveryForestAndFogKind : public ForestTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EveryForestAndFogKind, UsesItsSkillOnTimeFightsAndPaysAsItsKindDoes) {
  const KindCase& c = GetParam();
  // Its skills over 60 s, out of fog, standing, a hero beside it.
  Hero({0.5f, 0, 0}, 1e6f);
  EnemiesController* e = Start(c.name);
  ASSERT_NE(e, nullptr);
  // A class that is not built yet plays as plain melee, so a null cast shows that this kind did
  // not fall back to it.
  EXPECT_EQ(dynamic_cast<PlainMelee*>(e), nullptr) << "its own class";
  e->stopMove = true;
  At(60);
  std::vector<float> times = SkillsOf(e);
  if (c.first[0] < 0) {
    EXPECT_TRUE(times.empty());
  } else {
    ASSERT_FALSE(times.empty());
    EXPECT_GE(times[0], c.first[0] - kDt);
    EXPECT_LE(times[0], c.first[1] + 2 * kDt);
    if (c.every == 0) {
      EXPECT_EQ(times.size(), 1u) << "once in its life";
    } else {
      // Counts the casts that fit between the first one and 60 s: TreeBoss starts at 5 and repeats
      // every 25, so floor(55 / 25) + 1 = 3, at 5, 30 and 55.
      EXPECT_EQ(times.size(), static_cast<size_t>(std::floor((60 - times[0]) / c.every)) + 1);
      for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], c.every, 2 * kDt);
    }
  }
  // Loops over a copy, since removing an enemy may change AllEnemies under the loop. It also
  // clears the trees a kind has made, which would disturb the next stage.
  for (auto& r : std::vector<gk::Ref<gk::GameObject>>(GameManager::AllEnemies.begin(), GameManager::AllEnemies.end()))
    if (auto* other = r ? r->GetComponent<EnemiesController>() : nullptr) other->DeathDestroy(false);
  Frame();

  // The taunt fight, 2.5 s, before any skill.
  EventLog log;
  EnemiesController* f = Start(c.name, {0, 4, 0});
  HeroesController* hero = Hero({0.3f, 4, 0}, 1000);
  f->Taunt(hero->gameObject());
  // Shorter than the earliest skill in the table, TreeBoss at 5 s, so damage comes from the taunt
  // fight alone.
  Seconds(2.5f);
  EXPECT_EQ(hero->currentHealth < 1000, c.hurts) << "damage in the taunt fight";
  gk::Destroy(hero->gameObject());

  // A kill pays as the kind does; a leak in the frame it is killed is removed once without gold.
  log.killGold.clear();
  f->healthMax = f->currentHealth = 1;
  Kill(f);
  EXPECT_EQ(log.killGold, std::vector<bool>{c.gold});
  // The leak comes first and the kill lands in the same frame: a single entry, false, means the
  // first exit decides and the later ones add no second event.
  EnemiesController* l = Kind(c.name, 1);
  log.killGold.clear();
  l->MinusHeart();
  l->DeathDestroy(false);
  Kill(l);
  l->Death(true);
  EXPECT_EQ(log.killGold, std::vector<bool>{false});
}

INSTANTIATE_TEST_SUITE_P(ForestFog, EveryForestAndFogKind, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

TEST_F(ForestTest, NoClassOfTheseStagesIsPendingAndWhatTheyThrowCarriesItsComponent) {
  const auto& pending = enemy_units::PendingClasses();
  for (const auto& [name, make] : forest_kinds::ForestClasses())
    EXPECT_EQ(std::count(pending.begin(), pending.end(), name), 0) << name;
  struct Thrown {
    const char* path;
    bool (*has)(gk::GameObject&);
  };
  const Thrown thrown[] = {
      {"EffectGamePlay/SeedElder", [](gk::GameObject& g) { return g.GetComponent<SeedElder>() != nullptr; }},
      {"EffectGamePlay/TreeBossMagic", [](gk::GameObject& g) { return g.GetComponent<TreeBossMagic>() != nullptr; }},
      {"EffectGamePlay/TreeYellowMagic", [](gk::GameObject& g) { return g.GetComponent<TreeYellowMagic>() != nullptr; }},
      {"EffectGamePlay/Effect_LightFog", [](gk::GameObject& g) { return g.CompareTag("LightFog"); }},
  };
  for (const Thrown& t : thrown) {
    gk::GameObject* go = gk::Instantiate(t.path, gk::Vector3{0, 0, 0});
    ASSERT_NE(go, nullptr) << t.path;
    EXPECT_TRUE(t.has(*go)) << t.path;
  }
  // One of the objects just made in the loop above. The seed names its circle by path, so that
  // template must exist as well.
  auto* seed = gk::FindObjectOfType<SeedElder>();
  ASSERT_NE(seed, nullptr);
  EXPECT_TRUE(gk::Templates::Exists(seed->effAttack)) << "the seed's circle";
}

// [SECTION] Trees that create trees: how many, where, on which route, and their gold

struct ChildCase {
  const char* name;
  float before;          // seconds after its start before which none is there
  float by;              // seconds after its start by which they are all there
  int count;
  float dx[2], dy[2];    // window of their places around the parent's
};

// The x windows follow from the count at half a unit apart: TreeBoss, -2 to 1.5, holds 8 places
// and TreeElder, -1 to 0.5, holds 4. The elder's times add up from a cast at 12 to 18 s, 20 s in
// the ground and about a second more.
const ChildCase kChildren[] = {
    {"TreeBoss", 6.2f, 6.6f, 8, {-2, 1.5f}, {0, 0}},              // a row of circles, a tree from each
    {"TreeVines", 5.2f, 5.6f, 1, {-0.2f, -0.2f}, {0, 0}},         // one beside it
    {"TreeElder", 32.9f, 39.2f, 4, {-1, 0.5f}, {-0.55f, 0.05f}},  // four seeds that sprout 20 s after landing
};

class TreesThatMultiply : public ForestTest, public ::testing::WithParamInterface<ChildCase> {};

TEST_P(TreesThatMultiply, NoGoldTreesWalkOnAlongTheRoute) {
  const ChildCase& c = GetParam();
  EventLog log;
  EnemiesController* parent = Start(c.name, {1, 1, 0});
  MovementEnemies* pm = parent->movementEnemies;
  // Both route lists and countMove are given values of the test's own, so the checks below can
  // tell that the trees took them from the parent.
  pm->listPointMove = Route(5, -6, -40);
  pm->listPointMove2 = Route(2, 0, 3);
  pm->countMove = 1;
  parent->stopMove = true;  // it stands where the places are measured from
  std::vector<gk::Vector3> born = Born("TreeGreenNoGold", c.before);
  EXPECT_TRUE(born.empty()) << "not yet";
  born = Born("TreeGreenNoGold", c.by);
  ASSERT_EQ(static_cast<int>(born.size()), c.count);
  std::vector<float> xs;
  for (gk::Vector3 p : born) {
    EXPECT_GE(p.x - 1, c.dx[0] - 0.02f);
    EXPECT_LE(p.x - 1, c.dx[1] + 0.02f);
    EXPECT_GE(p.y - 1, c.dy[0] - 0.02f);
    EXPECT_LE(p.y - 1, c.dy[1] + 0.02f);
    xs.push_back(p.x);
  }
  std::vector<EnemiesController*> trees = Alive("TreeGreenNoGold");
  for (EnemiesController* t : trees) {
    EXPECT_GT(t->healthMax, 0) << "stats of its own id";
    EXPECT_FLOAT_EQ(t->currentHealth, t->healthMax);
    EXPECT_EQ(t->id, 31);
    MovementEnemies* m = t->movementEnemies;
    EXPECT_EQ(m->countMove, 1);
    EXPECT_EQ(m->listPointMove, pm->listPointMove) << "the parent's route";
    EXPECT_EQ(m->listPointMove2, pm->listPointMove2);
  }
  std::sort(xs.begin(), xs.end());
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 0.5f, 0.01f) << "half a unit apart";
  log.killGold.clear();
  Kill(trees[0]);
  EXPECT_EQ(log.killGold, std::vector<bool>{false}) << "a no-gold tree";
}

INSTANTIATE_TEST_SUITE_P(Forest, TreesThatMultiply, ::testing::ValuesIn(kChildren),
                         [](const ::testing::TestParamInfo<ChildCase>& i) { return std::string(i.param.name); });

TEST_F(ForestTest, TheBossCastsEveryTwentyFiveSecondsStandingOnlyWhileItLashes) {
  EnemiesController* boss = Start("TreeBoss");
  boss->movementEnemies->listPointMove = Route(5, -6, -40);  // far: its trees do not leak meanwhile
  At(5.1f);
  EXPECT_TRUE(boss->stopMove);
  EXPECT_EQ(boss->skeleton->AnimationName(), "attack");
  At(6);
  EXPECT_FALSE(boss->stopMove) << "walks on when the lash ends";
  // Casts at 5 and 30 s with eight trees each make 16. The second boss below adds eight for 24;
  // the first is not due again before that check, as its third cast comes at 55 s.
  At(31.6f);
  EXPECT_EQ(Alive("TreeGreenNoGold").size(), 16u);

  // Taunted from afar while it lashes, it walks to its hero but the lash plays out.
  EnemiesController* taunted = Start("TreeBoss", {0, 8, 0});
  taunted->movementEnemies->listPointMove = Route(2, -6, 30);
  HeroesController* hero = Hero({2, 8, 0});
  At(5.05f);
  taunted->Taunt(hero->gameObject());
  const float x = taunted->trans->position().x;
  At(5.3f);
  EXPECT_EQ(taunted->skeleton->AnimationName(), "attack");
  EXPECT_GT(taunted->trans->position().x, x) << "walking to its hero";
  At(6);
  EXPECT_FALSE(taunted->stopMove) << "the lash ended";
  At(6.5f);
  EXPECT_EQ(Alive("TreeGreenNoGold").size(), 24u) << "and its circles grew their trees";
}

TEST_F(ForestTest, CirclesStillGrowingWhenTheirBossDiesOrLeaksCreateNothing) {
  for (bool leak : {false, true}) {
    EnemiesController* boss = Start("TreeBoss", {0, leak ? 3.0f : -1.0f, 0});
    boss->stopMove = true;
    At(5.5f);  // the circles are down, growing
    if (leak) {
      boss->DeathDestroy(false);
    } else {
      Kill(boss);
    }
    // Runs on to 7.5 s, past the 6.6 s by which a living boss would have its trees.
    Seconds(2);
    EXPECT_TRUE(Alive("TreeGreenNoGold").empty());
    int circles = 0;
    for (TreeBossMagic* m : gk::FindObjectsOfType<TreeBossMagic>()) circles += m->gameObject()->IsDestroying() ? 0 : 1;
    EXPECT_EQ(circles, 0) << "every circle went";
  }
}

TEST_F(ForestTest, SeedsOfAnElderThatHasLeftTheBattleWitherAndASeedKeepsItsRouteCopy) {
  EnemiesController* elder = Start("TreeElder");
  elder->movementEnemies->listPointMove = Route(4);
  elder->stopMove = true;
  // Just past 18 s, the latest moment for the cast, so the four seeds exist whichever moment was
  // drawn.
  At(18.1f);
  std::vector<SeedElder*> seeds;
  for (SeedElder* s : gk::FindObjectsOfType<SeedElder>()) seeds.push_back(s);
  ASSERT_EQ(seeds.size(), 4u);
  for (SeedElder* s : seeds) EXPECT_EQ(s->listPointMove.size(), 4u);
  elder->movementEnemies->listPointMove.clear();  // the elder walks on; the seeds keep their copy
  EXPECT_EQ(seeds[0]->listPointMove.size(), 4u);
  // Killed at 18.1 s, before any seed has had its 20 s in the ground. The check at 40 s is past
  // the 39.2 s by which a living elder would have its trees.
  Kill(elder);
  At(40);
  EXPECT_TRUE(Alive("TreeGreenNoGold").empty());
  EXPECT_TRUE(gk::FindObjectsOfType<SeedElder>().empty()) << "the seeds went";
}

// [SECTION] Healing, armour and poison

TEST_F(ForestTest, ARedTreeHealsTwiceItsAttackCappedAtFullHealth) {
  EnemiesController* red = Start("TreeRed", {0, 0, 0}, 1000, 37);
  red->stopMove = true;
  red->currentHealth = 900;
  // 900 + 2 x 37 = 974; the next heal would give 1048 and stops at the full 1000.
  At(10.05f);
  EXPECT_FLOAT_EQ(red->currentHealth, 974);
  At(20.05f);
  EXPECT_FLOAT_EQ(red->currentHealth, 1000);
}

TEST_F(ForestTest, APurpleTreeAloneGivesItsTreeArmourToItselfOnce) {
  EnemiesController* purple = Start("TreePurple");
  purple->stopMove = true;
  EXPECT_FLOAT_EQ(purple->armor, 0);
  // The cast falls anywhere from 12 to 18 s, and this reads just after the latest moment. A cast
  // at 12 s must still hold here, so the armour has to last more than 6 s.
  At(18.05f);
  EXPECT_FLOAT_EQ(purple->armor, 20);
  At(40);
  EXPECT_FLOAT_EQ(purple->armor, 0) << "the tree armour lasts its time and never comes again";
  EXPECT_EQ(SkillsOf(purple).size(), 1u);
}

TEST_F(ForestTest, AMushroomPoisonsHeroesWithinOneAndKeepsWalking) {
  HeroesController* near = Hero({0.8f, 0, 0}, 1000);
  HeroesController* far = Hero({1.5f, 0, 0}, 1000);
  EnemiesController* m = Start("Mushroom");
  // Speed is set to zero instead of using stopMove, because the test checks below that casting
  // leaves stopMove false.
  m->movementEnemies->speed = m->movementEnemies->crrSpeed = 0;  // it stays where the heroes are measured from
  At(7.95f);
  EXPECT_FALSE(near->effPoison);
  At(12.05f);
  ASSERT_EQ(SkillsOf(m).size(), 1u);
  EXPECT_TRUE(near->effPoison);
  EXPECT_EQ(near->dmgPoison, 15);
  EXPECT_FALSE(far->effPoison);
  EXPECT_FALSE(m->stopMove) << "it walks while it casts";
  EXPECT_FALSE(m->targetOther);
}

// [SECTION] The binding tree

class BindingTreeTest : public ForestTest {
 protected:
  TreeBlue* tree = nullptr;
  void SetUp() override {
    ForestTest::SetUp();
    // The tree's clock starts here, before the test body places its heroes; the ten seconds until
    // it binds leave time for that.
    tree = dynamic_cast<TreeBlue*>(Start("TreeBlue"));
    ASSERT_NE(tree, nullptr);
    tree->movementEnemies->listPointMove = Route(3, 0, -30);
  }
};

TEST_F(BindingTreeTest, WithFourHeroesInReachItBindsTheFirstThreeEligibleAndStandsForGood) {
  std::vector<HeroesController*> heroes;
  // The heroes stand at x = -0.6, -0.2, 0.2 and 0.6, all within reach, so the limit of three is
  // what leaves one out.
  for (int i = 0; i < 4; ++i) heroes.push_back(Hero({-0.6f + 0.4f * static_cast<float>(i), 0, 0}));
  HeroesController* far = Hero({3, 0, 0});
  At(9.9f);
  // The tree has been walking for 9.9 s; it is put back at the origin, among the heroes, just
  // before its cast at 10 s.
  tree->transform().SetPosition({0, 0, 0});
  EXPECT_EQ(tree->countRope, 0);
  At(10.05f);
  EXPECT_EQ(tree->countRope, 3);
  int bound = 0;
  for (HeroesController* h : heroes) bound += h->isRope ? 1 : 0;
  EXPECT_EQ(bound, 3);
  EXPECT_FALSE(far->isRope);
  EXPECT_TRUE(tree->stopMove);
  EXPECT_TRUE(tree->isTaunt);
  EXPECT_EQ(tree->skeleton->AnimationName(), "idle");
  gk::Vector3 p = tree->trans->position();
  At(30);
  EXPECT_FLOAT_EQ(tree->trans->position().x, p.x) << "it stands";
  EXPECT_FLOAT_EQ(tree->trans->position().y, p.y);
  HeroesController* taunter = Hero({0.2f, 0, 0});
  tree->Taunt(taunter->gameObject());
  EXPECT_FALSE(tree->targetTaunt) << "never taunted again";
  // Freeing the heroes would let the tree take them again, yet countRope stays at 3: the skill is
  // spent, and the count does not fall when ropes end.
  for (HeroesController* h : heroes) h->EndRope();
  At(35);
  EXPECT_EQ(tree->countRope, 3) << "never binds again";
  EXPECT_EQ(SkillsOf(tree).size(), 1u);
}

TEST_F(BindingTreeTest, ItStopsEvenWhenNoHeroInReachIsEligible) {
  HeroesController* onTree = Hero({0.3f, 0, 0});
  // A hero on a tree and a hero already bound are both passed over, so the query finds nobody but
  // still uses up the skill.
  onTree->isOnTree = true;
  HeroesController* bound = Hero({-0.3f, 0, 0});
  bound->isRope = true;
  At(9.9f);
  tree->transform().SetPosition({0, 0, 0});
  At(10.05f);
  EXPECT_EQ(tree->countRope, 0);
  EXPECT_TRUE(tree->stopMove);
  onTree->isOnTree = false;
  At(20);
  EXPECT_EQ(tree->countRope, 0) << "the one query is spent";
}

TEST_F(BindingTreeTest, ATauntWhoseHeroWentLeavesNoCooldownToFreeIt) {
  HeroesController* taunter = Hero({0.2f, 5, 0});
  tree->transform().SetPosition({0, 5, 0});
  tree->stopMove = true;
  At(8);
  tree->Taunt(taunter->gameObject());
  // The taunt starts at 8 s and ends with its hero, which leaves a cooldown that would later clear
  // isTaunt. The binding at 10 s sets isTaunt for good, so that cooldown must no longer touch it.
  gk::Destroy(taunter->gameObject());
  Frame();
  HeroesController* h = Hero({0.5f, 5, 0});
  At(10.1f);
  EXPECT_TRUE(h->isRope);
  At(25);
  EXPECT_TRUE(tree->isTaunt) << "the ended taunt's cooldown does not clear it";
}

struct ExitCase {
  const char* how;
};
const ExitCase kExits[] = {{"killed"}, {"leaked"}, {"zone"}, {"cleared"}};

class BindingTreeExit : public BindingTreeTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(BindingTreeExit, EveryWayOutFreesItsHeroes) {
  std::string how = GetParam().how;
  HeroesController* a = Hero({0.3f, 0, 0});
  HeroesController* b = Hero({-0.3f, 0, 0});
  At(9.9f);
  tree->transform().SetPosition({0, 0, 0});
  At(10.05f);
  ASSERT_TRUE(a->isRope);
  ASSERT_TRUE(b->isRope);
  gk::Destroy(b->gameObject());  // a destroyed hero is skipped
  Frame();
  if (how == "killed") {
    Kill(tree);
  } else if (how == "leaked") {
    tree->MinusHeart();
    tree->DeathDestroy(false);
  } else if (how == "zone") {
    // The zone is a trigger tagged Drop; handing it straight to the handler needs no physics step.
    gk::GameObject* drop = gk::GameObject::Create("Drop");
    drop->tag = "Drop";
    auto* box = drop->AddComponent<gk::BoxCollider2D>();
    box->isTrigger = true;
    tree->OnTriggerEnter2D(box);
  } else {
    tree->DeathDestroy(false);
  }
  Frame();
  EXPECT_FALSE(a->isRope) << how;
  EXPECT_TRUE(a->GetComponent<gk::BoxCollider2D>()->enabled()) << how;
}

INSTANTIATE_TEST_SUITE_P(Exits, BindingTreeExit, ::testing::ValuesIn(kExits),
                         [](const ::testing::TestParamInfo<ExitCase>& i) { return std::string(i.param.how); });

// [SECTION] The tree breaker

class TreeBreakerTest : public ForestTest {
 protected:
  // A map tree on a cell with a hero on it.
  gk::GameObject* MapTree(gk::Vector3 at, HeroesController* hero = nullptr) {
    gk::GameObject* cellGo = gk::GameObject::Create("Cell");
    cellGo->transform().localPosition = at;
    auto* cell = cellGo->AddComponent<GridCell>();
    cell->idCell = 100;
    if (hero != nullptr) {
      // The cell knows its hero, and isOnTree marks the hero as standing in the tree, a state that
      // ends when the yellow tree breaks it.
      cell->heroCon = hero;
      hero->isOnTree = true;
    }
    gk::GameObject* go = gk::GameObject::Create("MapTree");
    go->layer = gk::LayerMask::NameToLayer("Tree");
    go->transform().localPosition = at;
    go->AddComponent<gk::CircleCollider2D>()->radius = 0.35f;
    go->AddComponent<TreeController>()->gridCell = cell;
    return go;
  }
};

TEST_F(TreeBreakerTest, AYellowTreeWalksToAMapTreeWithinTenBreaksItAndAGreenTreeGrowsThere) {
  HeroesController* hero = Hero({3, 2, 0});
  gk::Ref<gk::GameObject> mapTree = MapTree({3, 2, 0}, hero);
  auto* yellow = dynamic_cast<TreeYellow*>(Start("TreeYellow"));
  ASSERT_NE(yellow, nullptr);
  // The skill time lies between 12 and 20, so later moments are counted from skillTime and not
  // from fixed seconds.
  EXPECT_GE(yellow->skillTime, 12);
  EXPECT_LE(yellow->skillTime, 20);
  yellow->movementEnemies->listPointMove = Route(2, -1, 0);
  yellow->movementEnemies->speed = yellow->movementEnemies->crrSpeed = 0;  // only the skill moves it
  At(yellow->skillTime - 0.1f);
  EXPECT_FALSE(yellow->targetOther);
  At(yellow->skillTime + 0.05f);
  EXPECT_EQ(yellow->targetOther.Get(), mapTree.Get());
  // Walking was held off until the target was checked. From (0, 0) to (3, 2) is about 3.6 units,
  // which fits into the 8 s given below.
  yellow->movementEnemies->speed = yellow->movementEnemies->crrSpeed = 1;
  std::vector<gk::Vector3> born = Born("TreeGreenNoGold", yellow->skillTime + 8);
  EXPECT_TRUE(yellow->isBreakTree);
  EXPECT_FALSE(mapTree) << "the map tree went";
  EXPECT_FALSE(hero->isOnTree) << "the hero came down";
  ASSERT_EQ(born.size(), 1u);
  EXPECT_NEAR(born[0].x, 3, 0.02f);
  EXPECT_NEAR(born[0].y, 2 - 0.235f + 0.35f, 0.02f) << "on its circle, below where the map tree stood";
  std::vector<EnemiesController*> trees = Alive("TreeGreenNoGold");
  ASSERT_EQ(trees.size(), 1u);
  EXPECT_EQ(trees[0]->movementEnemies->listPointMove.back(), yellow->movementEnemies->listPointMove.back())
      << "the yellow tree's route";
  // A second map tree, placed after the first was broken; its hero is still up 32 s later, which
  // shows that the skill is not used again.
  HeroesController* other = Hero({-3, 2, 0});
  MapTree({-3, 2, 0}, other);
  At(yellow->skillTime + 40);
  EXPECT_TRUE(other->isOnTree) << "one map tree in its life";
}

TEST_F(TreeBreakerTest, ItChoosesAgainWhenItsTreeIsBrokenFirstAndFindingNoneItWalksItsPath) {
  gk::Ref<gk::GameObject> first = MapTree({4, 0, 0});
  auto* yellow = dynamic_cast<TreeYellow*>(Start("TreeYellow"));
  // Slow enough that it cannot reach the tree, 4 units off, before others break it.
  yellow->movementEnemies->speed = yellow->movementEnemies->crrSpeed = 0.1f;
  At(yellow->skillTime + 0.05f);
  ASSERT_EQ(yellow->targetOther.Get(), first.Get());
  first->GetComponent<TreeController>()->BreakTree();
  // Made after the first choice, since both trees lie 4 units from the start and either could have
  // been taken.
  gk::Ref<gk::GameObject> second = MapTree({-4, 0, 0});
  Frame();
  Frame();
  EXPECT_EQ(yellow->targetOther.Get(), second.Get());
  EXPECT_FALSE(yellow->isBreakTree);
  second->GetComponent<TreeController>()->BreakTree();
  Frame();
  Frame();
  EXPECT_FALSE(yellow->targetOther);
  EXPECT_TRUE(Alive("TreeGreenNoGold").empty()) << "a tree broken by others grows nothing";
}

}  // namespace
