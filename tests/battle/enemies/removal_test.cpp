/*
 * Checks that an enemy leaves the field once, whichever ways out meet in the same frame. Killing
 * hits, path ends, map zones and a clearing of the field are called directly on the enemy, and an
 * event log records the gold flags, hearts and boss kills that result. The first exit decides the
 * outcome and later ones must add nothing. Removal takes the enemy off GameManager::AllEnemies at
 * once, while its object can still be read until the next frame.
 */
#include <functional>

#include "enemy_test_support.h"
#include "state/events/EventKeys.h"
#include "heroes/projectiles/BulletHeroes.h"

using namespace enemytest;

namespace {

class RemovalTest : public EnemyTest {};

// A map zone object of the given tag with a trigger, for the enemy's trigger step.
gk::Collider2D* Zone(const char* tag) {
  gk::GameObject* go = gk::GameObject::Create(tag);
  go->tag = tag;
  go->transform().localPosition = {40, 40, 0};  // touched by hand only, never by the physics
  auto* c = go->AddComponent<gk::BoxCollider2D>();
  c->isTrigger = true;
  return c;
}

// What the movers do at a path end.
void Leak(EnemiesController* e) {
  // The hearts go first: on an enemy that is already removed this must cost nothing, which the hit
  // and leak case relies on.
  e->MinusHeart();
  e->DeathDestroy(false);
}

struct ExitCase {
  const char* what;
  const char* name;
  std::function<void(EnemiesController*)> exits;  // every way out taken in one frame
  // Whether the one removal pays gold, as set by the exit that came first: a hit before a leak
  // pays and takes no hearts, a leak alone does the reverse.
  bool gold;
  int hearts;
  int bossKills;
  int shards;
};

TEST_F(RemovalTest, EveryPairOfExitsInOneFrameRemovesTheEnemyOnce) {
  const std::vector<ExitCase> cases = {
      {"hit + hit", "SkeletonSword", [](EnemiesController* e) { e->get_hit(1e5f, false, nullptr); e->get_hit(1e5f, false, nullptr); }, true, 0, 0, 0},
      {"hit + leak", "SkeletonSword", [](EnemiesController* e) { e->get_hit(1e5f, false, nullptr); Leak(e); }, true, 0, 0, 0},
      {"leak + revive clearing", "SkeletonSword",
       [](EnemiesController* e) {
         e->MinusHeart();  // the hearts open the revive offer, which clears the field
         for (auto ref : std::vector<gk::Ref<gk::GameObject>>(GameManager::AllEnemies))
           if (ref) ref->GetComponent<EnemiesController>()->DeathDestroy(false);
         e->DeathDestroy(false);
       },
       false, 1, 0, 0},
      {"zone + hit", "SkeletonSword", [](EnemiesController* e) { e->OnTriggerEnter2D(Zone("Drop")); e->get_hit(1e5f, false, nullptr); }, true, 0, 0, 0},
      {"obsessed enemy leaking", "SkeletonSword",
       [](EnemiesController* e) { e->ShowEffectSlowIceObsess(40); e->ShowEffectSlowIceObsess(90); Leak(e); e->DeathDestroy(false); },
       false, 1, 0, 8},
      {"boss hit twice", "WaterDragon", [](EnemiesController* e) { e->get_hit(1e6f, false, nullptr); e->get_hit(1e6f, false, nullptr); }, true, 0, 1, 0},
  };
  for (const auto& c : cases) {
    EventLog log;
    EnemiesController* e = Enemy(c.name, 1000, 50, 1);
    ASSERT_NE(e, nullptr) << c.what;
    gk::GameObject* go = e->gameObject();
    c.exits(e);
    EXPECT_EQ(log.killGold, std::vector<bool>{c.gold}) << c.what;
    EXPECT_EQ(static_cast<int>(log.hearts.size()), c.hearts) << c.what;
    EXPECT_EQ(log.bossKills, c.bossKills) << c.what;
    EXPECT_TRUE(GameManager::AllEnemies.empty()) << c.what;
    EXPECT_TRUE(go->IsDestroying()) << c.what;
    auto shards = gk::FindObjectsOfType<BulletHeroes>();
    EXPECT_EQ(static_cast<int>(shards.size()), c.shards) << c.what;
    // The enemy is marked with 40 and then 90, and its eight shards all carry 40, so a second mark
    // does not replace the first.
    for (BulletHeroes* s : shards) EXPECT_FLOAT_EQ(s->damage, 40) << c.what << ": the first mark's damage";
    // The enemy is only marked for destruction here, so it can still be read and hit. After the
    // Frame() below it must not be used.
    float hp = e->currentHealth;
    e->get_hit(100, false, nullptr);
    e->ShowEffectPoison(10);
    EXPECT_FLOAT_EQ(e->currentHealth, hp) << c.what << ": a hit on a removed enemy changes nothing";
    Frame();
    EXPECT_EQ(log.killGold.size(), 1u) << c.what;
    gk::Engine::Reset();
  }
}

TEST_F(RemovalTest, KillerListenersStillSeeTheObjectButNotTheListEntry) {
  EnemiesController* e = Enemy();
  gk::GameObject* go = e->gameObject();
  // Both start at the failing value, so a listener that is never called fails the test too.
  bool sawObject = false, listed = true;
  EventManager::RegisterListener(EventKeys::kEnemyKiller, this, "probe", [&](const EventParam& p) {
    sawObject = p.data2.gameObject() == go;
    listed = !GameManager::AllEnemies.empty();
  });
  e->get_hit(1e5f, false, nullptr);
  EventManager::RemoveListener(EventKeys::kEnemyKiller, this, "probe");
  EXPECT_TRUE(sawObject);
  EXPECT_FALSE(listed);
}

TEST_F(RemovalTest, ZonesRemoveOrHoldOrdinaryEnemiesAndLeaveBossesAlone) {
  EventLog log;
  EnemiesController* drop = Enemy();
  drop->OnTriggerEnter2D(Zone("Drop"));
  EXPECT_EQ(log.killGold, std::vector<bool>{true});
  EXPECT_EQ(Live("Effect_DeathDrop"), 1);

  EnemiesController* walker = Enemy();
  walker->numberHeart = 2;
  walker->OnTriggerEnter2D(Zone("Goddess"));
  EXPECT_TRUE(walker->stopMove);
  EXPECT_EQ(log.hearts, std::vector<int>{2});
  // Just over the half second of the hold, so its end has been handled by the time of the check.
  Seconds(0.55f);
  EXPECT_FALSE(walker->stopMove) << "walks on after half a second";
  Leak(walker);
  EXPECT_EQ(log.hearts, (std::vector<int>{2, 2})) << "and costs its hearts again at the path end";

  EnemiesController* boss = Enemy("WaterDragon");
  for (const char* tag : {"Drop", "Temple", "Goddess"}) boss->OnTriggerEnter2D(Zone(tag));
  EXPECT_FALSE(boss->isRemoved);
  EXPECT_FALSE(boss->stopMove);
  EXPECT_EQ(log.hearts.size(), 2u);
}

}  // namespace
