/*
 * Runs the final tree boss against a hand-built route and checks its timetable, its vines and its
 * death. The fixture lays six path points, hangs the tree under their map and steps one frame; the
 * tree then sleeps until Wake raises the show event, and that moment becomes t0 for the timed
 * checks. Helpers read its state from three places that must agree: the enemy list, the collider
 * with the heart object, and the parent of the focus marker. Tests that need an awake tree call
 * Wake before any timed step.
 */
#include "../forest/forest_support.h"
#include "state/events/EventKeys.h"
#include "battle/grid/PathMapController.h"
#include "enemies/bosses/TreeFinalBoss.h"
#include "platform/physics/Physics2D.h"
#include "stage_tables/StagePaths.h"
#include "stage_tables/WaveLookups.h"
#include "state/stats/SetDataEnemies.h"

using namespace foresttest;

namespace {

class TreeFinalBossTest : public ForestTest {
 protected:
  void SetUp() override {
    ForestTest::SetUp();
    gk::GameObject* map = gk::GameObject::Create("Map35");
    // The points have no parent, so their local positions are also their world positions.
    paths = map->AddComponent<PathMapController>();
    // Long legs: no vine reaches the end while a test watches.
    for (gk::Vector3 at : {gk::Vector3{-6, -2, 0}, gk::Vector3{-6, -40, 0}, gk::Vector3{40, -40, 0},
                           gk::Vector3{40, 40, 0}, gk::Vector3{-40, 40, 0}, gk::Vector3{-40, -40, 0}}) {
      gk::GameObject* p = gk::GameObject::Create("P");
      p->transform().localPosition = at;
      paths->listPath.emplace_back(p);
    }
    marker = gk::GameObject::Create("TargetChoose");
    ui->targetChoose = marker;
    // The tree is created as a child of the map, below the component that holds the route.
    gk::GameObject* go = gk::Instantiate(EnemyPaths::Monster("TreeFinalBoss"), &map->transform());
    ASSERT_NE(go, nullptr);
    tree = go->GetComponent<TreeFinalBoss>();
    ASSERT_NE(tree, nullptr);
    Frame();
  }
  // Raises the event with the spawner as sender, then restarts the clock. A second call moves t0
  // as well, so it is harmless to the schedule only when no frame has passed since the first.
  void Wake() {
    EventManager::TriggerEvent(EventKeys::kShowBossTree, static_cast<gk::Component*>(spawner));
    t0 = gk::Time::time;
  }
  bool Listed() const {
    for (auto& r : GameManager::AllEnemies)
      if (r.Get() == tree->gameObject()) return true;
    return false;
  }
  // Open and Closed are not opposites: if the collider and the heart disagree, both are false, so
  // a half-finished switch fails either check.
  bool Open() const { return tree->box->enabled() && tree->heart->activeSelf(); }
  bool Closed() const { return !tree->box->enabled() && !tree->heart->activeSelf(); }
  std::vector<EnemiesController*> Vines() { return Alive("TreeVines"); }
  // Works out the expected stats through the game's own calculator instead of fixed numbers. The
  // level is that of boss 42 whatever id is asked for, so the vines, id 43, are expected at the
  // tree's level.
  static void StatsOf(int id, float& hp, float& atk, float& armor) {
    auto* calc = gk::GameObject::Create("Calc")->AddComponent<SetDataEnemies>();
    calc->SetDataInfo(id, WaveLookups::SceneBossLevel(42).value());
    hp = calc->sumHp;
    atk = calc->sumAtk;
    armor = calc->sumArmor;
  }

  // The player's focus on the tree: the focus marker rides on it.
  void Focus() {
    ui->generalTarget = tree->gameObject();
    marker->transform().SetParent(&tree->transform(), false);
  }
  bool Focused() const { return marker->transform().parent() == &tree->transform(); }

  PathMapController* paths = nullptr;
  gk::GameObject* marker = nullptr;
  TreeFinalBoss* tree = nullptr;
};

// The vines join the route as late as its fourth point, index 3, so the real stage needs at least
// four points. The level lookup must also hold a value, because StatsOf takes it unchecked.
TEST_F(TreeFinalBossTest, StageThirtyFivesRouteIsLongEnoughForTheVines) {
  EXPECT_GE(StagePaths::Get(35).at(0).size(), 4u);
  ASSERT_TRUE(WaveLookups::SceneBossLevel(42).has_value());
}

TEST_F(TreeFinalBossTest, AsleepItIsUntouchableAndOutOfTheBattle) {
  EXPECT_FALSE(Listed());
  EXPECT_FALSE(tree->box->enabled());
  EXPECT_FALSE(tree->heart->activeSelf());
  EXPECT_EQ(tree->skeleton->AnimationName(), "idle");
  // Far longer than the 4.8 s an awake tree needs to its first lash, so an empty list shows that
  // the timetable has not begun.
  Seconds(30);
  EXPECT_TRUE(Vines().empty()) << "it sleeps until its wave";
  tree->get_hit(1e9f, false, nullptr);
  EXPECT_FALSE(tree->isExplode) << "a stray hit does not kill a sleeping tree";
}

TEST_F(TreeFinalBossTest, WakesChangesLashesTenVinesThenClosedTwentyOpenTwenty) {
  EventLog log;
  Focus();
  Wake();
  EXPECT_TRUE(Listed());
  EXPECT_TRUE(Open()) << "its collider is on from its wake";
  float hp, atk, armor;
  StatsOf(42, hp, atk, armor);
  EXPECT_FLOAT_EQ(tree->healthMax, hp);
  // The computed attack may have a fraction, while the damage an enemy carries is cut to a whole
  // number.
  EXPECT_FLOAT_EQ(tree->damage, std::trunc(atk));
  EXPECT_FLOAT_EQ(tree->armor, armor);
  Wake();  // a second raise changes nothing
  int listed = 0;
  for (auto& r : GameManager::AllEnemies) listed += r.Get() == tree->gameObject() ? 1 : 0;
  EXPECT_EQ(listed, 1);

  // Each step is bracketed by a check just before and just after it: change near 2 s, attack near
  // 4, vines near 4.8, closing near 5.5, opening near 25.5 and the next attack near 45.5.
  At(1.95f);
  EXPECT_EQ(tree->skeleton->AnimationName(), "idle");
  At(2.05f);
  EXPECT_EQ(tree->skeleton->AnimationName(), "change");
  At(3.95f);
  EXPECT_EQ(tree->skeleton->AnimationName(), "change");
  At(4.1f);
  EXPECT_EQ(tree->skeleton->AnimationName(), "attack");
  At(4.75f);
  EXPECT_TRUE(Vines().empty());
  At(4.85f);
  std::vector<EnemiesController*> vines = Vines();
  ASSERT_EQ(vines.size(), 10u);
  StatsOf(43, hp, atk, armor);
  for (size_t i = 0; i < tree->posVines.size(); ++i) {
    gk::Vector3 spot = tree->posVines[i];
    EnemiesController* v = nullptr;
    // Vines are matched by place, not by list order. This has to happen right after the lash,
    // while each is still within 0.05 of its spot.
    for (EnemiesController* c : vines)
      if (gk::Vector2::Distance(c->trans->position().xy(), spot.xy()) < 0.05f) v = c;
    ASSERT_NE(v, nullptr) << "a vine at spot " << i;
    EXPECT_FLOAT_EQ(v->healthMax, hp);
    EXPECT_FLOAT_EQ(v->currentHealth, hp);
    EXPECT_EQ(v->movementEnemies->wayMove, 0);
    // Spots 0 and 1 join at index 1, spots 2 to 6 at index 2 and the rest at index 3. With six
    // route points, a vine keeps 5, 4 or 3 of them to walk.
    size_t from = i < 2 ? 1 : i < 7 ? 2 : 3;
    ASSERT_EQ(v->movementEnemies->listPointMove.size(), paths->listPath.size() - from) << "spot " << i;
    EXPECT_EQ(v->movementEnemies->listPointMove.front().Get(), paths->listPath[from].Get()) << "joins at point " << from + 1;
  }
  At(5.45f);
  EXPECT_TRUE(Open());
  At(5.6f);
  EXPECT_TRUE(Closed());
  EXPECT_FALSE(Focused()) << "the focus is released when it closes";
  EXPECT_EQ(tree->skeleton->AnimationName(), "idle_heart");
  At(25.45f);
  EXPECT_TRUE(Closed());
  At(25.6f);
  EXPECT_TRUE(Open());
  EXPECT_EQ(tree->skeleton->AnimationName(), "idle");
  At(45.45f);
  EXPECT_EQ(tree->skeleton->AnimationName(), "idle");
  At(45.6f);
  EXPECT_EQ(tree->skeleton->AnimationName(), "attack");
  At(46.35f);
  // The count reaches 20 only because the first ten are still walking after some 41 s, which the
  // long legs of the route ensure.
  EXPECT_EQ(Vines().size(), 20u) << "ten more each lash";
  At(47.1f);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(log.bossKills, 0);
}

TEST_F(TreeFinalBossTest, KilledOpenItRaisesOneBossKillerAndOneEnemyKillerAndItsVinesStay) {
  EventLog log;
  Wake();
  At(26);
  ASSERT_TRUE(Open());
  ASSERT_EQ(Vines().size(), 10u);
  Focus();
  gk::Ref<gk::GameObject> ref(tree->gameObject());
  tree->get_hit(1e9f, false, nullptr);
  // The hit has already killed it; this second death must not raise either event again, so both
  // counts below stay at one.
  tree->Death(true);
  EXPECT_EQ(log.bossKills, 1);
  EXPECT_EQ(log.killGold, std::vector<bool>{true});
  // Listed and Focused read through the tree pointer, so they are asked before the frame that
  // removes its object.
  EXPECT_FALSE(Listed());
  EXPECT_FALSE(Focused());
  Frame();
  EXPECT_FALSE(ref) << "its object goes";
  // Well past 45.5 s, when a living tree would have lashed again.
  At(70);
  EXPECT_EQ(Vines().size(), 10u) << "the vines stay and no lash comes";
}

TEST_F(TreeFinalBossTest, ClosedNoHeroCanFindIt) {
  Wake();
  At(10);
  ASSERT_TRUE(Closed());
  // Probes half a unit above the tree's root on the enemy layer. Other colliders may turn up
  // there; only the tree's own object is ruled out.
  auto found = gk::Physics2D::OverlapPointAll(tree->trans->position().xy() + gk::Vector2{0, 0.5f},
                                              gk::LayerMask::GetMask("Enemy"));
  for (gk::Collider2D* c : found) EXPECT_NE(c->gameObject(), tree->gameObject());
}

}  // namespace
