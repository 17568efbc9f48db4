// The bucket rule: a blue sailor that is hit calls a bucket onto its row; the bucket boxes the
// first sailor it touches; killing the box frees the sailor at full health on the box's path, and
// a box that leaks frees nobody.
#include "enemies/sea/Sailors.h"
#include "state/events/EventKeys.h"
#include "sea_support.h"

using namespace seatest;

namespace {

// The tests place sailors and buckets on a row, let frames pass and then check which kinds are
// alive under which names. Boxing and freeing replace one enemy with another of a different kind,
// so a test fetches the new enemy by name and doesn't go on with the old pointer. Health
// percentage, position and remaining path are compared across each change where they matter. The
// EventLog shows what each departure paid in gold or cost in hearts.
class BucketTest : public SeaTest {
 protected:
  // A path of waypoints (map objects), walked from its first point.
  std::vector<gk::Ref<gk::GameObject>> Path(std::initializer_list<gk::Vector3> points) {
    std::vector<gk::Ref<gk::GameObject>> out;
    for (gk::Vector3 p : points) {
      // Waypoints are game objects because listPointMove holds references to objects, not
      // coordinates.
      gk::GameObject* go = gk::GameObject::Create("P");
      go->transform().localPosition = p;
      out.emplace_back(go);
    }
    return out;
  }
  EnemiesController* Standing(const std::string& name, gk::Vector3 at, float hp = 1000) {
    EnemiesController* e = Kind(name, hp, 50, at);
    // Stopped, the enemy keeps its place, so the order in which a bucket meets several of them is
    // known.
    e->stopMove = true;
    return e;
  }
  EnemiesController* Bucket(gk::Vector3 at) { return Kind("Bucket", 300, 0, at); }
};

TEST_F(BucketTest, ABlueSailorHitBefore5sCallsNoBucketAndAfter5sCallsOneAndTakesTheHitInFull) {
  struct Case {
    // Seconds into the scene at which the sailor is hit, just under or over the 5 s limit.
    float hitAt;
    // How many buckets that hit must call; the number of skill events must match it.
    size_t buckets;
  };
  const Case cases[] = {{4.9f, 0}, {5.1f, 1}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hitAt);
    if (!first) {
      // The fixture has already set up the first case, so a rebuild is needed just for later ones;
      // it gives the sailor a fresh clock and clears the earlier enemies.
      TearDown();
      SetUp();
    }
    first = false;
    EventLog log;
    EnemiesController* blue = Start("BlueSailor", 1000, 50, {2, 1.5f, 0});
    blue->stopMove = true;
    At(c.hitAt);
    blue->get_hit(100, false, nullptr);
    EXPECT_FLOAT_EQ(blue->currentHealth, 900) << "the hit lands in full";
    std::vector<EnemiesController*> buckets = Alive("Bucket");
    ASSERT_EQ(buckets.size(), c.buckets);
    EXPECT_EQ(log.skills, static_cast<int>(c.buckets));
    // Without a bucket there is no buckets[0] to look at, so the 4.9 s case ends here.
    if (c.buckets == 0) continue;
    EXPECT_FLOAT_EQ(buckets[0]->transform().position().x, -6);
    EXPECT_FLOAT_EQ(buckets[0]->transform().position().y, 1.5f) << "on the sailor's row";
    EXPECT_GT(buckets[0]->healthMax, 0) << "its own stats";
    // The next call waits 8 s.
    At(c.hitAt + 1);
    // This hit comes at 6.1 s. With a wait of 8 s after 5.1 s, the next call can't come before
    // 13.1 s, so the count stays at one.
    blue->get_hit(10, false, nullptr);
    EXPECT_EQ(Alive("Bucket").size(), 1u);
  }
}

// A hero that answers every "ShowSkill" with a hit (the wolf priest does) strikes the sailor again
// while its call runs: that hit lands and calls no second bucket.
TEST_F(BucketTest, AHitThatAnswersTheCallLandsAndCallsNoSecondBucket) {
  EnemiesController* blue = Start("BlueSailor", 1000, 50, {2, 1.5f, 0});
  blue->stopMove = true;
  int answers = 0;
  const int tag = 0;
  // The address of tag together with the name "answer" identifies this listener, and the same pair
  // removes it below.
  EventManager::RegisterListener(EventKeys::kShowSkill, &tag, "answer", [&](const EventParam&) {
    ++answers;
    // This hit runs inside the first get_hit, while its event is still being sent. If the sailor
    // were still ready to call at that moment, the hit would send the event again and the two
    // would call each other without end.
    blue->get_hit(10, false, nullptr);
  });
  At(5.1f);
  blue->get_hit(100, false, nullptr);
  // The listener holds references to locals of this test, so it must be gone before they are.
  EventManager::RemoveListener(EventKeys::kShowSkill, &tag, "answer");
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(Alive("Bucket").size(), 1u);
  // 1000 - 100 - 10 = 890.
  EXPECT_FLOAT_EQ(blue->currentHealth, 890) << "both hits land";
}

TEST_F(BucketTest, ABlueSailorAloneOnItsRowIsBoxedByItsOwnBucket) {
  EventLog log;
  EnemiesController* blue = Start("BlueSailor", 1000, 50, {-2, 0.5f, 0});
  blue->stopMove = true;
  At(5.5f);
  // 200 of 1000 leaves 80 percent, the share the box is expected to take over.
  blue->get_hit(200, false, nullptr);
  // The bucket has to cover about four units, from x = -6 to the sailor at x = -2.
  Seconds(4);
  EXPECT_TRUE(Alive("BlueSailor").empty());
  EXPECT_TRUE(Alive("Bucket").empty()) << "a bucket boxes one sailor and is gone";
  std::vector<EnemiesController*> box = Alive("BlueSailorBox");
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(box[0]->id, sea_kinds::kBucketId);
  EXPECT_NE(dynamic_cast<BlueSailor*>(box[0]), nullptr) << "the box keeps the sailor's class";
  EXPECT_NEAR(box[0]->checkPercentHp(), 80, 0.01);
  EXPECT_EQ(log.killGold, (std::vector<bool>{false, false})) << "sailor and bucket leave without gold";
}

TEST_F(BucketTest, ABucketPassesABoxAndAFishManAndBoxesTheRedSailorBehindThem) {
  EnemiesController* box = Standing("BlackSailorBox", {-4, 0, 0});
  EnemiesController* fish = Standing("FishManBlue", {-3, 0, 0});
  Standing("RedSailor", {-1, 0, 0});
  // From x = -6 the bucket meets the box at -4, then the fish-man at -3 and last the red sailor at
  // -1.
  Bucket({-6, 0, 0});
  Seconds(5);
  EXPECT_EQ(Alive("BlackSailorBox").size(), 1u);
  // A count of one could also be a new box in place of the old, so the original object is checked
  // as well.
  EXPECT_FALSE(box->isRemoved);
  EXPECT_FALSE(fish->isRemoved);
  EXPECT_TRUE(Alive("RedSailor").empty());
  EXPECT_EQ(Alive("RedSailorBox").size(), 1u);
  EXPECT_TRUE(Alive("Bucket").empty());
}

TEST_F(BucketTest, ARedSailorAt40PercentBecomesABoxAt40AndIsFreedAt100OnTheBoxPathWithoutGold) {
  auto path = Path({{3, 0, 0}, {3, 3, 0}, {5, 3, 0}});
  EnemiesController* red = Kind("RedSailor", 1000, 50, {0, 0, 0});
  // 400 of 1000 health is the 40 percent that the box must show.
  red->currentHealth = 400;
  for (auto& p : path) red->movementEnemies->listPointMove.push_back(p);
  Bucket({-2, 0, 0});
  Seconds(3);  // the bucket overtakes the walking sailor
  std::vector<EnemiesController*> boxes = Alive("RedSailorBox");
  ASSERT_EQ(boxes.size(), 1u);
  EnemiesController* box = boxes[0];
  EXPECT_NEAR(box->checkPercentHp(), 40, 0.01) << "at the sailor's health percentage";
  EXPECT_EQ(box->movementEnemies->listPointMove.size(), 3u) << "the sailor's path";
  Seconds(4);  // walks on to the second point
  ASSERT_FALSE(box->isRemoved);
  // Path length and position are read before the kill, because the freed sailor is compared with
  // the box as it was at its death.
  size_t left = box->movementEnemies->listPointMove.size();
  gk::Vector3 at = box->transform().position();
  EventLog log;
  Kill(box);
  std::vector<EnemiesController*> freed = Alive("RedSailor");
  ASSERT_EQ(freed.size(), 1u);
  EXPECT_FLOAT_EQ(freed[0]->checkPercentHp(), 100);
  EXPECT_EQ(freed[0]->id, 58);
  EXPECT_FLOAT_EQ(freed[0]->transform().position().x, at.x);
  EXPECT_FLOAT_EQ(freed[0]->transform().position().y, at.y);
  EXPECT_EQ(freed[0]->movementEnemies->listPointMove.size(), left) << "the rest of the box's path";
  EXPECT_EQ(log.killGold, std::vector<bool>{false}) << "the box pays nothing";
  // The first log already holds the box's entry, so the freed sailor's pay needs its own.
  EventLog again;
  Kill(freed[0]);
  EXPECT_EQ(again.killGold, std::vector<bool>{true}) << "the freed sailor pays as usual";
}

TEST_F(BucketTest, ABoxedSailorThatLeaksCostsItsHeartsAndFreesNobody) {
  auto path = Path({{0.5f, 0, 0}});
  EnemiesController* box = Kind("BarmanBox", 1000, 50, {0, 0, 0});
  for (auto& p : path) box->movementEnemies->listPointMove.push_back(p);
  EventLog log;
  Seconds(3);
  // The single waypoint is also the end of the path: reaching it counts as a leak and costs one
  // heart.
  EXPECT_EQ(log.hearts, std::vector<int>{1});
  EXPECT_TRUE(Alive("BarmanBox").empty());
  EXPECT_TRUE(Alive("Barman").empty());
}

TEST_F(BucketTest, BoxingAndFreeingHappenOnceWhateverFallsInOneFrame) {
  // Two buckets reach one sailor in the same frame: it is boxed once, and one bucket goes on.
  Standing("BlackSailor", {0, 0, 0});
  Bucket({-0.1f, 0, 0});
  // Both buckets start at the same point, 0.1 left of the sailor, so they touch it together.
  Bucket({-0.1f, 0, 0});
  Frame();
  Frame();
  EXPECT_EQ(Alive("BlackSailorBox").size(), 1u);
  EXPECT_EQ(Alive("Bucket").size(), 1u);

  // One bucket on two sailors at once boxes one of them.
  Standing("Barman", {0, 3, 0});
  Standing("Barman", {0, 3, 0});
  // This scene is three units above the first, out of the way of the spare bucket still travelling
  // along y = 0.
  Bucket({-0.1f, 3, 0});
  Frame();
  Frame();
  EXPECT_EQ(Alive("BarmanBox").size(), 1u);
  EXPECT_EQ(Alive("Barman").size(), 1u);

  // A box killed twice in one frame frees one sailor.
  EnemiesController* box = Standing("BarmanRedBox", {3, -2, 0});
  // No frame passes between these three removals, so the box must itself remember that it has
  // already freed its sailor.
  Kill(box);
  Kill(box);
  box->DeathDestroy(false);
  EXPECT_EQ(Alive("BarmanRed").size(), 1u);
}

TEST_F(BucketTest, TheBoxesOfTheBossesLoweredSailorPayNothingAndFreeTheNoGoldForm) {
  EnemiesController* s = Standing("BlackSailorNoGold", {0, 0, 0});
  // Calling TriggerBucket directly boxes the sailor without waiting for a bucket to arrive.
  s->TriggerBucket();
  std::vector<EnemiesController*> box = Alive("BlackSailorBoxNoGold");
  ASSERT_EQ(box.size(), 1u);
  EventLog log;
  Kill(box[0]);
  ASSERT_EQ(Alive("BlackSailorNoGold").size(), 1u);
  Kill(Alive("BlackSailorNoGold")[0]);
  // One entry for the box and one for the sailor it freed: the no-gold form survives a full round
  // of boxing and freeing.
  EXPECT_EQ(log.killGold, (std::vector<bool>{false, false}));
}

TEST_F(BucketTest, ABucketThatCrossesTheFieldLeavesAtTheRightWithoutGoldOrHearts) {
  EventLog log;
  Bucket({-6, -1, 0});
  Seconds(11);
  EXPECT_TRUE(Alive("Bucket").empty());
  // Leaving the field still sends one kill event, but with the gold flag false. The kill below
  // gives true, so the flag depends on how the bucket goes, not on its kind.
  EXPECT_EQ(log.killGold, std::vector<bool>{false});
  EXPECT_TRUE(log.hearts.empty());
  EnemiesController* shot = Bucket({-6, 2, 0});
  EventLog kill;
  Kill(shot);
  EXPECT_EQ(kill.killGold, std::vector<bool>{true}) << "killed by heroes it pays like any enemy";
}

}  // namespace
