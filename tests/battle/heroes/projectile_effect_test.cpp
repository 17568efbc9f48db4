// Hero projectiles and the skill effect objects.
#include "battle/effects/BulletCrabColor.h"
#include "battle/effects/BulletRotate.h"
#include "battle/effects/ChildFirstTrigger.h"
#include "battle/effects/EffectHitTargetController.h"
#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "battle/effects/FirePillar.h"
#include "battle/effects/StormPriestForest.h"
#include "heroes/HeroesPaths.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Shoot.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/battle/heroes/HeroTestSupport.h"

namespace {

// Drives hero projectiles and skill effects through simulated frames against probe enemies that
// record the hits they take. The projectile tests build a bullet or shoot one from a template, set
// its flags and damage, then call its hit methods directly or let time run. The effect tests first
// register short clips, because some hit times follow from clip lengths and events. Results are
// read from the hit lists, and a gk::Ref that turns false shows that its object is gone.
// GameManager's lists are static, so tests that reuse or fill them clear them by hand.
class ProjectileTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // The explosion paths get bare named objects, so a projectile that spawns one needs no real
    // art.
    for (const char* path : {heroes_paths::kExplodeIce, heroes_paths::kExplodeHammer, heroes_paths::kExplodeHammer2,
                             heroes_paths::kExplodeArcherPoison, heroes_paths::kExplodeSkeletonBomb})
      gk::Templates::Replace(path, [](gk::GameObject& g) { g.name = "Boom"; });
    // Trigger collider plus rigid body: this arrow finds its targets through physics contacts,
    // unlike the objects made by Bullet().
    gk::Templates::Replace("Test/Arrow", [](gk::GameObject& g) {
      auto* c = g.AddComponent<gk::CircleCollider2D>();
      c->radius = 0.1f;
      c->isTrigger = true;
      g.AddComponent<gk::Rigidbody2D>();
      g.AddComponent<BulletHeroes>()->isDestroy = true;
    });
  }
  // The condition is checked before each frame, so one that already holds runs no frame. Running
  // out of time is silent; the caller must assert the result.
  static void StepUntil(const std::function<bool()>& cond, float maxSeconds) {
    for (float t = 0; t < maxSeconds && !cond(); t += kDt) Frame();
  }
  // No collider is added, so such a bullet hits when a test calls HitEnemy, an area method or a
  // movement method.
  static BulletHeroes* Bullet(gk::Vector2 at = {0, 0}) {
    gk::GameObject* go = gk::GameObject::Create("Bullet");
    go->transform().localPosition = {at.x, at.y, 0};
    go->AddComponent<gk::Rigidbody2D>();
    return go->AddComponent<BulletHeroes>();
  }
};

// [SECTION] Contact rule

TEST_F(ProjectileTest, MaxTargetCountsPassesBeforeTheEnd) {
  // maxTarget counts the enemies passed through before the last one: 0 gives 1 hit and 2 gives 3.
  // Four enemies are offered each time, so the surplus calls show that a spent bullet ignores
  // further contacts even before it is removed.
  for (int maxTarget : {0, 2}) {
    BulletHeroes* b = Bullet();
    b->isDestroy = true;
    b->maxTarget = maxTarget;
    b->SetDamage(10, nullptr);
    std::vector<ProbeEnemy*> enemies;
    for (int i = 0; i < 4; ++i) enemies.push_back(Enemy({static_cast<float>(i), 0}));
    for (ProbeEnemy* e : enemies) b->HitEnemy(e);
    int hit = 0;
    for (ProbeEnemy* e : enemies) hit += static_cast<int>(e->hits.size());
    EXPECT_EQ(hit, maxTarget + 1) << "maxTarget " << maxTarget;
    gk::Ref<gk::GameObject> ref(b->gameObject());
    Frame();
    EXPECT_FALSE(ref);
    // The second pass runs in the same world, so the first pass's enemies must leave the static
    // list.
    GameManager::AllEnemies.clear();
  }
}

TEST_F(ProjectileTest, HammerHitsArmouredEnemiesFiveTimes) {
  BulletHeroes* b = Bullet();
  b->isHammer = true;
  b->SetDamage(20, nullptr);
  ProbeEnemy* plain = Enemy({0, 0});
  ProbeEnemy* armoured = Enemy({1, 0});
  armoured->isHaveArmor = true;
  b->HitEnemy(plain);
  b->HitEnemy(armoured);
  // The factor of five depends on isHaveArmor: 20 stays 20 on the plain enemy and becomes 20 x 5 =
  // 100 on the armoured one.
  EXPECT_FLOAT_EQ(plain->total(), 20);
  EXPECT_FLOAT_EQ(armoured->total(), 100);
}

TEST_F(ProjectileTest, TheFirstFlagInOrderWins) {
  BulletHeroes* b = Bullet();
  b->isPoison = true;
  b->SetDamagePoison(10, 4, nullptr);
  b->SetIgnoreArmor();
  ProbeEnemy* e = Enemy({0, 0});
  b->HitEnemy(e);
  EXPECT_FALSE(e->isIgnoreArmor) << "a poison shot that also ignores armour only poisons";
  // The second bullet has no poison flag. It shows that SetIgnoreArmor does mark an enemy when
  // nothing ranks before it, so the check above is not true by accident.
  BulletHeroes* c = Bullet();
  c->SetIgnoreArmor();
  c->SetDamage(10, nullptr);
  ProbeEnemy* f = Enemy({1, 0});
  c->HitEnemy(f);
  EXPECT_TRUE(f->isIgnoreArmor);
}

TEST_F(ProjectileTest, IceObsessGoesToTheFirstListedEnemyOnlyInsideTheArea) {
  // The first enemy created is the farther one (0.5 against 0.2), so the obsess is seen to follow
  // list order and not distance.
  ProbeEnemy* first = Enemy({0.5f, 0});
  ProbeEnemy* second = Enemy({0.2f, 0});
  BulletHeroes* b = Bullet();
  b->isObsess = true;
  b->SetDamageIceObsess(10, 77, nullptr);
  b->SlowInRegion({0, 0, 0});
  EXPECT_EQ(first->hits.size(), 1u);
  EXPECT_EQ(second->hits.size(), 1u);
  EXPECT_TRUE(first->isExplodeIce) << "the first listed enemy is obsessed";
  EXPECT_FLOAT_EQ(first->dmgExplode, 77);
  EXPECT_FALSE(second->isExplodeIce) << "the others get the plain slow";
  EXPECT_TRUE(second->isIce);
  // No frame runs between this move and the next call, so the area check has to use current
  // positions.
  first->transform().localPosition = {5, 0, 0};
  b->SlowInRegion({0, 0, 0});
  EXPECT_EQ(first->hits.size(), 1u) << "outside the area: no hit, no obsess";
  EXPECT_EQ(second->hits.size(), 2u);
}

TEST_F(ProjectileTest, PushedArrowHitsByTriggerAndRetargetsOrEnds) {
  ProbeEnemy* a = Enemy({1, 0});
  // About 1.58 from the first enemy (1.5 across, 0.5 up), which is inside the retarget range of 2
  // but off the original line of flight.
  ProbeEnemy* b = Enemy({2.5f, 0.5f});
  BulletHeroes* arrow = hero_rules::Shoot("Test/Arrow", {0, 0, 0}, {1, 0});
  ASSERT_NE(arrow, nullptr);
  // One pass is allowed: the first contact uses it and turns the arrow, the second contact ends
  // the arrow.
  arrow->maxTarget = 1;
  arrow->isSomeTarget = true;
  arrow->SetDamage(7, nullptr);
  EXPECT_NEAR(arrow->GetComponent<gk::Rigidbody2D>()->velocity.x, 6, 1e-4f) << "push 300 is 6 units/s";
  EXPECT_NEAR(arrow->transform().rotationZ(), 0, 1e-4f);
  gk::Ref<BulletHeroes> ref(arrow);
  StepUntil([&] { return !a->hits.empty(); }, 1.0f);
  ASSERT_EQ(a->hits.size(), 1u);
  // The arrow must have survived its first hit, since the next line reads through the reference.
  ASSERT_TRUE(ref);
  EXPECT_NEAR(ref->pos.x, 2.5f, 1e-4f) << "turned to the next enemy within 2";
  Seconds(0.6f);
  EXPECT_EQ(b->hits.size(), 1u);
  EXPECT_FALSE(ref) << "its last pass ends it";
}

TEST_F(ProjectileTest, TurningWithNobodyNearEnds) {
  ProbeEnemy* a = Enemy({0, 0});
  // Five units away is beyond the retarget range of 2. The bullet still has passes left, so its
  // end comes from having no next target and not from maxTarget.
  Enemy({5, 0});
  BulletHeroes* b = Bullet();
  b->isDestroy = true;
  b->isSomeTarget = true;
  b->maxTarget = 3;
  gk::Ref<gk::GameObject> ref(b->gameObject());
  b->HitEnemy(a);
  Frame();
  EXPECT_FALSE(ref);
}

TEST_F(ProjectileTest, LifetimeCutsASlowThrowUnlessHorse) {
  for (bool horse : {false, true}) {
    BulletHeroes* b = Bullet();
    b->isHorse = horse;
    gk::Ref<gk::GameObject> ref(b->gameObject());
    b->DoHammerMoveTarget(10, {6, 0, 0}, 1, nullptr);  // 6 units at 3.5 units/s
    // The whole way would take 6 / 3.5 = 1.71 s, so neither throw has arrived when the checks end
    // at 1.3 s. The plain one disappearing between 1.1 and 1.3 s is therefore its lifetime at
    // work.
    Seconds(1.1f);
    EXPECT_TRUE(ref);
    Seconds(0.2f);
    EXPECT_EQ(static_cast<bool>(ref), horse) << "horse " << horse;
  }
}

TEST_F(ProjectileTest, AreaExplosionsHitEveryoneInsideEvenAfterAKill) {
  // Five health against a blast of 10, and created first, so this death happens before the later
  // enemies are dealt with.
  gk::Ref<gk::GameObject> weak(Enemy({0.1f, 0}, 5)->gameObject());
  ProbeEnemy* next = Enemy({0.2f, 0});
  ProbeEnemy* armoured = Enemy({0.3f, 0});
  armoured->isHaveArmor = true;
  ProbeEnemy* edge = Enemy({1.2f, 0});
  BulletHeroes* b = Bullet();
  // The path ends at the origin, where the blast is centred, so each enemy's x is its distance
  // from it. The last one stands at 1.2, the reach itself, and the comparison is strict.
  b->DoToPath(10, {{0, 0.5f, 0}, {0, 0.3f, 0}, {0, 0, 0}}, nullptr);
  Seconds(0.6f);
  EXPECT_FALSE(weak) << "killed by the blast";
  EXPECT_FLOAT_EQ(next->total(), 10) << "the kill before it does not stop the area";
  EXPECT_FLOAT_EQ(armoured->total(), 40) << "curved hammer: x4 on armour";
  EXPECT_TRUE(edge->hits.empty()) << "nothing is hit at exactly the reach";
}

TEST_F(ProjectileTest, FanDirectionsSpreadAcrossTheShot) {
  struct Case {
    gk::Vector2 d;
    int n;
    gk::Vector2 first, last;
  };
  // The spread goes on the smaller component of the direction, and its ends lie (n - 1) x 0.3 to
  // either side: 0.6 for 3 shots, 1.2 for 5, 1.5 for 6. So {3, 1} with 3 shots runs from y 0.4 to
  // 1.6, and {1, -4} with 5 runs from x -0.2 to 2.2.
  const Case cases[] = {{{3, 1}, 3, {3, 0.4f}, {3, 1.6f}}, {{1, -4}, 5, {-0.2f, -4}, {2.2f, -4}}, {{2, 0}, 6, {2, -1.5f}, {2, 1.5f}}};
  for (const Case& c : cases) {
    auto dirs = hero_rules::FanDirections(c.d, c.n);
    ASSERT_EQ(dirs.size(), static_cast<size_t>(c.n));
    EXPECT_NEAR(dirs.front().x, c.first.x, 1e-5f);
    EXPECT_NEAR(dirs.front().y, c.first.y, 1e-5f);
    EXPECT_NEAR(dirs.back().x, c.last.x, 1e-5f);
    EXPECT_NEAR(dirs.back().y, c.last.y, 1e-5f);
  }
}

// [SECTION] Effects

class EffectTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // The timings in the tests below rest on these lengths: a looping idle raises its attack event
    // at 0.25 s and then every 0.5 s, while the attack clip raises it once, at 0.2 s of 0.4 s.
    gk::AnimationLibrary::SetClip("EffectGamePlay/Test", "idle", 0.5f, {{"attack", 0.25f}}, true);
    gk::AnimationLibrary::SetClip("EffectGamePlay/Test", "born", 0.2f, {}, false);
    gk::AnimationLibrary::SetClip("EffectGamePlay/Test", "end", 0.2f, {}, false);
    gk::AnimationLibrary::SetClip("EffectGamePlay/Test", "attack", 0.4f, {{"attack", 0.2f}}, false);
  }
  template <class T>
  static T* Effect(gk::Vector2 at, const char* startAnim = "idle", bool loop = true) {
    gk::GameObject* go = gk::GameObject::Create("Effect");
    go->transform().localPosition = {at.x, at.y, 0};
    auto* sk = go->AddComponent<gk::SkeletonAnimation>();
    sk->skeletonDataName = "EffectGamePlay/Test";
    sk->startingAnimation = startAnim;
    sk->startingLoop = loop;
    // The skeleton is set up before the effect component is added, so the effect starts with its
    // animation already in place.
    sk->Initialize();
    return go->AddComponent<T>();
  }
};

TEST_F(EffectTest, BurningAreaExplodesTwelveTimesThenGoes) {
  ProbeEnemy* e = Enemy({0.2f, 0}, 100000);
  auto* fire = Effect<EffectHitTargetController>({0, 0});
  fire->isFire = true;
  fire->SetAttributeExplodeFire(30.7f, 0.5f, 200, nullptr);
  gk::Ref<gk::GameObject> ref(fire->gameObject());
  // Eleven hits by 5.45 s and the twelfth by 5.55 s fit one explosion at the start and one every
  // half second after it: 11 x 0.5 = 5.5 s.
  Seconds(5.45f);
  EXPECT_EQ(e->hits.size(), 11u);
  Seconds(0.1f);
  EXPECT_EQ(e->hits.size(), 12u);
  // The fraction is dropped: 30.7 arrives as 30.
  EXPECT_FLOAT_EQ(e->hits.front().damage, 30);
  EXPECT_FLOAT_EQ(e->healthMin, 200);
  // The area outlives its last explosion for a moment, and that remaining time must add no hit.
  EXPECT_TRUE(ref);
  Seconds(0.5f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(e->hits.size(), 12u);
}

TEST_F(EffectTest, HeavyBlowOnFrozenEnemiesOnlyOnTheStage) {
  ProbeEnemy* frozen = Enemy({0.1f, 0});
  frozen->isIce = true;
  ProbeEnemy* warm = Enemy({-0.1f, 0});
  ProbeEnemy* outside = Enemy({1, 0});
  auto* blast = Effect<EffectHitTargetController>({0, 0});
  blast->SetAttributeExplode(100, 1, 50, nullptr);
  // Frozen and warm enemies stand equally far from the centre, so the difference between 150 and
  // 100 comes from isIce alone.
  Frame();
  EXPECT_FLOAT_EQ(frozen->total(), 150);
  EXPECT_FLOAT_EQ(warm->total(), 100);
  EXPECT_TRUE(outside->hits.empty()) << "exactly at the radius is outside";

  // Arena fighters are not probe enemies, so this one sums up the damage it is given.
  struct Fighter : HeroesArena {
    float taken = 0;
    void get_hit(float d, bool) override { taken += d; }
  };
  auto* mine = gk::GameObject::Create("Mine")->AddComponent<Fighter>();
  auto* theirs = gk::GameObject::Create("Theirs")->AddComponent<Fighter>();
  // Both fighters stand at the centre of the blast, so the side passed as the last argument is
  // what decides who is hit.
  GameManager::ArenaHeroes = {gk::Ref<HeroesArena>(mine)};
  GameManager::ArenaEnemies = {gk::Ref<HeroesArena>(theirs)};
  auto* arena = Effect<EffectHitTargetController>({0, 0});
  arena->SetAttributeExplodeArena(100, 1, 50, 0);
  Frame();
  EXPECT_FLOAT_EQ(theirs->taken, 100) << "no heavy blow in the arena";
  EXPECT_FLOAT_EQ(mine->taken, 0) << "side 0 hits side 1";
  GameManager::ArenaHeroes.clear();
  GameManager::ArenaEnemies.clear();
}

TEST_F(EffectTest, StormHitsHalfItsDamageFourteenCycles) {
  ProbeEnemy* e = Enemy({0.3f, 0}, 100000);
  auto* storm = Effect<StormPriestForest>({0, 0});
  storm->SetAttributeExplode(75, 1, nullptr);
  gk::Ref<gk::GameObject> ref(storm->gameObject());
  // One hit per idle cycle: 14 x 0.5 = 7 s, and 0.2 s more for the storm to go. Half of 75 is
  // 37.5, which arrives as 37.
  Seconds(0.5f * 14 + 0.2f);
  EXPECT_EQ(e->hits.size(), 14u);
  EXPECT_FLOAT_EQ(e->hits.front().damage, 37);
  EXPECT_FALSE(ref);
}

TEST_F(EffectTest, PillarHitsFiveTimesThenEnds) {
  ProbeEnemy* e = Enemy({0.3f, 0}, 100000);
  auto* pillar = Effect<FirePillar>({0, 0}, "born", false);
  pillar->SetAttributeExplode(20, 1, nullptr);
  gk::Ref<gk::GameObject> ref(pillar->gameObject());
  // A generous wait: this checks the number of hits and that the pillar ends, not when either
  // happens.
  Seconds(5);
  EXPECT_EQ(e->hits.size(), 5u);
  EXPECT_FALSE(ref);
}

TEST_F(EffectTest, ChildStrikerHitsOnlyItsFacingSide) {
  ProbeEnemy* right = Enemy({0.5f, 0});
  ProbeEnemy* left = Enemy({-0.5f, 0});
  auto* child = Effect<ChildFirstTrigger>({0, 0}, "attack", false);
  // False turns the child to the left, which shows as a scaleX of -1. The enemies stand at equal
  // distances, so facing alone separates them.
  child->SetDamage(12, false);
  EXPECT_FLOAT_EQ(child->GetComponent<gk::SkeletonAnimation>()->skeleton().scaleX, -1);
  gk::Ref<gk::GameObject> ref(child->gameObject());
  Seconds(0.6f);
  EXPECT_TRUE(right->hits.empty());
  ASSERT_EQ(left->hits.size(), 1u);
  // The hit names no hero, so code that handles hits must accept a null one.
  EXPECT_EQ(left->hits[0].hero, nullptr);
  EXPECT_FALSE(ref) << "gone when its animation completes";
}

TEST_F(EffectTest, EventEffectHitsOnEachAttackEvent) {
  ProbeEnemy* e = Enemy({0.3f, 0}, 100000);
  auto* fx = Effect<EffectHitTargetHaveEvent>({0, 0});
  fx->SetAttributeExplode(9.9f, 0.5f, nullptr);
  // The looping idle raises its event at 0.25 s and 0.75 s; the next would come at 1.25 s, so two
  // hits are due by now. The damage 9.9 drops to 9.
  Seconds(1.05f);
  EXPECT_EQ(e->hits.size(), 2u);
  EXPECT_FLOAT_EQ(e->hits.front().damage, 9);
}

}  // namespace

namespace {

class SmallEffectTest : public HeroTest {};

TEST_F(SmallEffectTest, CrabGemBuffsEveryEnemyThatEntersForTwentySeconds) {
  gk::GameObject* go = gk::GameObject::Create("Gem");
  auto* col = go->AddComponent<gk::CircleCollider2D>();
  col->isTrigger = true;
  auto* gem = go->AddComponent<BulletCrabColor>();
  gem->type = 1;  // armour +10, once per enemy
  gk::Ref<gk::GameObject> ref(go);
  // The enemies stand well away from the gem at the origin, so the contacts are the ones made by
  // hand below.
  ProbeEnemy* a = Enemy({5, 0});
  ProbeEnemy* b = Enemy({6, 0});
  gem->OnTriggerEnter2D(a->GetComponent<gk::BoxCollider2D>());
  gem->OnTriggerEnter2D(a->GetComponent<gk::BoxCollider2D>());
  gem->OnTriggerEnter2D(b->GetComponent<gk::BoxCollider2D>());
  EXPECT_FLOAT_EQ(a->armor, 10) << "the armour gem changes an enemy only once";
  EXPECT_FLOAT_EQ(b->armor, 10) << "the gem stays for the next enemy";
  gk::GameObject* hero = gk::GameObject::Create("NotAnEnemy");
  auto* heroCol = hero->AddComponent<gk::BoxCollider2D>();
  gem->OnTriggerEnter2D(heroCol);  // ignored: not tagged "Enemy"
  // The two waits bracket the lifetime: still there at 19.9 s, gone at 20.1 s.
  Seconds(19.9f);
  EXPECT_TRUE(ref);
  Seconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(SmallEffectTest, RotatingObjectsEndByTheirTypeAndLeaveTheirEffect) {
  gk::Templates::Replace("Test/Spark", [](gk::GameObject& g) { g.name = "Spark"; });
  struct Case {
    int type;
    bool ends;
  };
  // The first three types end within 1.2 s, the others do not, including 99. The spark must appear
  // exactly when the object has ended.
  for (Case c : {Case{14, true}, Case{11, true}, Case{15, true}, Case{0, false}, Case{12, false}, Case{99, false}}) {
    gk::GameObject* go = gk::GameObject::Create("Rotate");
    go->transform().localScale = {0.2f, 0.2f, 1};
    auto* r = go->AddComponent<BulletRotate>();
    r->type = c.type;
    r->eff = "Test/Spark";
    gk::Ref<gk::GameObject> ref(go);
    Seconds(1.2f);
    EXPECT_EQ(!ref, c.ends) << "type " << c.type;
    EXPECT_EQ(gk::GameObject::Find("Spark") != nullptr, c.ends) << "type " << c.type;
    // Find goes by name, so a spark left over here would be taken for the next case's. The frame
    // at the end carries out the destruction.
    if (gk::GameObject* spark = gk::GameObject::Find("Spark")) gk::Destroy(spark);
    if (ref) gk::Destroy(ref.Get());
    Frame();
  }
}

}  // namespace
