// The archer kinds at tiers 1 and 2, built from their real templates, shooting at probe enemies
// with fixed frames, real clip events and scripted rolls.
#include <set>

#include "heroes/HeroesContent.h"
#include "heroes/HeroesPaths.h"
#include "heroes/allies/Allies.h"
#include "heroes/archer/ArcherGun.h"
#include "heroes/archer/ArcherHunter.h"
#include "heroes/archer/ArcherMachine.h"
#include "heroes/archer/ArcherPlain.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/battle/heroes/soldier/FamilyKindsTest.h"

namespace {

// Builds archers through the family fixture and reads their effect from what a probe enemy
// records, from the arrows in the world or from the unit's own state. The template argument 1 is
// the class number that the units report as typeClass.
class ArcherKindsTest : public FamilyKindsTest<1> {
 protected:
  // An archer of `kind` at `tier`, attack 30, radius 3.
  template <class T = HeroesController>
  static T* Unit(int kind, int tier, gk::Vector2 at = {0, 0}, std::vector<int> levels = {1, 0, 0},
                 std::vector<float> stats = {0, 0, 0}) {
    // Levels and stats go by skill index: levels {1, 1, 0} with stats {12, 7, 0} means skills 0
    // and 1 are learned with values 12 and 7, and skill 2 is not.
    return Make<T>(kind, tier, at, levels, stats, 30, 3.0f);
  }
  // The arrows in flight now.
  static int Arrows() {
    int n = 0;
    // Arrows carry no tag of their own, so they are searched among the untagged objects. One
    // already being destroyed can still be found and must not count.
    for (gk::GameObject* go : gk::GameObject::FindGameObjectsWithTag("Untagged"))
      if (go->GetComponent<BulletHeroes>() != nullptr && !go->IsDestroying()) ++n;
    return n;
  }
};

TEST_F(ArcherKindsTest, EveryKindAtEveryTierDamagesAnEnemyInReach) {
  for (int kind = 0; kind < 5; ++kind)
    for (int tier = 1; tier <= 2; ++tier) {
      // Without a fresh world, an archer of the previous pair could deal the damage this pair is
      // checked for.
      Fresh();
      HeroesController* h = Unit(kind, tier, {0, 0}, {1, 1, 1}, {5, 10, 10});
      ASSERT_NE(h, nullptr);
      EXPECT_EQ(h->typeClass, 1);
      EXPECT_EQ(h->typeInClass, kind);
      ProbeEnemy* e = Enemy({2.0f, 0}, 100000);
      e->GetComponent<gk::BoxCollider2D>()->size = {0.8f, 0.8f};  // as wide as a real enemy: fans of 4 have no middle arrow
      Seconds(6);
      EXPECT_GT(e->total(), 0) << "archer " << kind << "_" << tier;
    }
}

TEST_F(ArcherKindsTest, ShootsFromExactlyOnePointFourAndStrikesNearer) {
  struct Case {
    float distance;
    const char* anim;
  };
  // The limit belongs to the shot: at 1.4 the archer still plays "attack", at 1.39 it changes to
  // "attack1". The three distances all lie within the radius of 3, so the enemy is found each
  // time.
  const Case cases[] = {{1.4f, "attack"}, {1.39f, "attack1"}, {2.5f, "attack"}};
  for (const Case& c : cases) {
    Fresh();
    auto* a = Unit<ArcherNormal1>(3, 1);
    Enemy({c.distance, 0}, 100000);
    // Finding a target may take some frames; the cap of ten keeps a failed search from looping
    // forever.
    for (int i = 0; i < 10 && !a->target; ++i) Frame();
    // Makes the attack due on the next frame instead of waiting out the interval.
    a->crrTime = a->timeAtk;
    Frame();
    EXPECT_EQ(a->skeletonHero->state().GetCurrent(0)->animationName(), c.anim) << c.distance;
  }
}

TEST_F(ArcherKindsTest, GunStreaksGrowToTheirCapAndRestartOnANewEnemy) {
  struct Case {
    int tier;
    std::vector<float> damages;  // consecutive shots at one enemy, attack 30
  };
  // A shot in a row adds 3, a tenth of the attack of 30. Tier 1 stops after six steps at 30 + 18 =
  // 48, tier 2 after five at 30 + 15 = 45; the repeated last value proves the cap.
  const Case cases[] = {
      {1, {30, 33, 36, 39, 42, 45, 48, 48}},
      {2, {30, 33, 36, 39, 42, 45, 45}},
  };
  for (const Case& c : cases) {
    Fresh();
    Unit(0, c.tier);
    ProbeEnemy* e = Enemy({2.0f, 0}, 100000);
    UntilHits(e, c.damages.size());
    std::vector<float> got;
    for (size_t i = 0; i < c.damages.size() && i < e->hits.size(); ++i) got.push_back(e->hits[i].damage);
    EXPECT_EQ(got, c.damages) << "tier " << c.tier;
    // The first enemy is moved out of reach rather than killed, so the streak must end through the
    // change of target alone.
    e->transform().localPosition = {50, 0, 0};
    ProbeEnemy* other = Enemy({2.0f, 0.2f}, 100000);
    UntilHits(other, 1);
    ASSERT_FALSE(other->hits.empty());
    EXPECT_FLOAT_EQ(other->hits[0].damage, 30) << "a new enemy restarts the streak";
  }
}

TEST_F(ArcherKindsTest, GunTwoSkillAddsDamageAndPlaysItsShots) {
  auto* g = Unit<ArcherGun2>(0, 2, {0, 0}, {1, 1, 1}, {10, 100, 50});
  ProbeEnemy* e = Enemy({2.0f, 0}, 100000);
  UntilHits(e, 1);
  ASSERT_FALSE(e->hits.empty());
  // The order matters: skill 0's flat 10 is added before skill 2's 50 %, giving 40 x 1.5 = 60. The
  // percentage taken first would give 30 x 1.5 + 10 = 55.
  EXPECT_FLOAT_EQ(e->hits[0].damage, 60) << "(30 + 10) + 50 %";
  EXPECT_TRUE(g->isSkill) << "skill 1 at 100 %: the next attack is the skill";
  EXPECT_FLOAT_EQ(g->timeAtk, 0);
  UntilHits(e, 4);
  EXPECT_EQ(e->hits.size(), 4u) << "three shots from the skill clip";
}

TEST_F(ArcherKindsTest, MachineFanSizes) {
  struct Case {
    int tier;
    bool onTree;
    float big;  // skill 1
    int arrows;
  };
  // The tree adds two arrows at tier 1 (3 to 5) but one at tier 2 (4 to 5). Skill 1 at 100 adds
  // one more at tier 2, on the ground or on the tree.
  const Case cases[] = {{1, false, 0, 3}, {1, true, 0, 5}, {2, false, 0, 4}, {2, false, 100, 5},
                        {2, true, 0, 5},  {2, true, 100, 6}};
  for (const Case& c : cases) {
    Fresh();
    HeroesController* m = Unit(2, c.tier, {0, 0}, {1, 1, 0}, {0, c.big, 0});
    if (c.onTree) m->isOnTree = true;
    Enemy({2.0f, 0}, 100000);
    Frame();
    ASSERT_TRUE(m->target);
    // Only the difference counts, so an arrow already in flight does not disturb the result.
    int before = Arrows();
    m->DealDamage();
    EXPECT_EQ(Arrows() - before, c.arrows) << "tier " << c.tier << " tree " << c.onTree << " big " << c.big;
  }
}

TEST_F(ArcherKindsTest, MachineTwoBurstsOnTheSeventhAttackOnly) {
  // Arrows are counted as they are made.
  int made = 0;
  // Counting in the template also catches arrows that are gone again before a check, which
  // Arrows() would miss. It has to be replaced before the first shot.
  gk::Templates::Replace("BulletHeroes/ArrowArcher", [&made](gk::GameObject& root) {
    ++made;
    root.AddComponent<gk::Rigidbody2D>();
    root.AddComponent<BulletHeroes>();
  });
  auto* m = Unit<ArcherMachine2>(2, 2, {0, 0}, {1, 0, 1}, {0, 0, 0});
  Enemy({2.0f, 0}, 100000);
  Frame();
  GameManager::isStop = true;  // only the calls below shoot
  std::vector<int> shots;
  for (int attack = 1; attack <= 8; ++attack) {
    int before = made;
    m->DealDamage();
    // A burst releases its arrows over time, so the count is taken only after it has finished; a
    // shorter wait would push some of them into the next attack's number.
    Seconds(0.4f);  // a burst runs 0.32 s
    shots.push_back(made - before);
  }
  // The seventh attack doubles the fan of 4 to 8, and the eighth is back at 4.
  EXPECT_EQ(shots, (std::vector<int>{4, 4, 4, 4, 4, 4, 8, 4}));
}

TEST_F(ArcherKindsTest, MachineTwoRegainsHealthAndWakesWhenFull) {
  auto* m = Unit<ArcherMachine2>(2, 2, {0, 0}, {1, 0, 0}, {50, 0, 0});
  Frame();
  m->currentHealth = 1;
  m->Tired();
  ASSERT_TRUE(m->isDeath);
  Seconds(2.1f);
  // From 1 health, the first 2.1 s bring 100, twice skill 0's 50. The unit stays in isDeath
  // meanwhile and wakes only when full.
  EXPECT_FLOAT_EQ(m->currentHealth, 101);
  Seconds(2.0f);
  EXPECT_FALSE(m->isDeath) << "full health wakes it";
}

TEST_F(ArcherKindsTest, PlainVolleyOnlyFromSkillZeroOfAHundred) {
  // The two values sit on either side of the limit: 99 must give the plain attack and 100 the
  // "skill" clip.
  for (float s0 : {99.0f, 100.0f}) {
    Fresh();
    auto* a = Unit<ArcherNormal2>(3, 2, {0, 0}, {1, 1, 0}, {s0, 0, 0});
    Enemy({2.0f, 0}, 100000);
    for (int i = 0; i < 10 && !a->target; ++i) Frame();
    a->crrTime = a->timeAtk;
    Frame();
    EXPECT_EQ(a->skeletonHero->state().GetCurrent(0)->animationName() == "skill", s0 >= 100) << s0;
  }
}

TEST_F(ArcherKindsTest, PlainVolleyIsEightArrowsOfAThirdOfSkillOneShareAndTheAttack) {
  // Half of the attack of 30 is 15, so with damageConnect 6 an arrow carries (15 + 30 + 6) / 3 =
  // 17.
  auto* a = Unit<ArcherNormal2>(3, 2, {0, 0}, {1, 1, 0}, {100, 50, 0});
  a->damageConnect = 6;
  Enemy({2.0f, 0}, 100000);
  for (int i = 0; i < 10 && !a->target; ++i) Frame();
  a->crrTime = a->timeAtk;
  Frame();
  ASSERT_EQ(a->skeletonHero->state().GetCurrent(0)->animationName(), "skill");
  a->timeAtk = 1000;  // no plain shot among the volley's
  std::vector<float> volley;
  std::set<uint64_t> seen;  // by instance id: a pooled arrow's memory comes back for the next one
  // Looks after each of 240 frames, about 4 s, because the arrows do not all start together. An
  // arrow's damage is taken only when its id first enters `seen`.
  for (int f = 0; f < 240; ++f) {
    Frame();
    for (gk::GameObject* go : gk::GameObject::FindGameObjectsWithTag("Untagged"))
      if (auto* b = go->GetComponent<BulletHeroes>(); b != nullptr && b->heroCon.Get() == a && seen.insert(b->GetInstanceID()).second)
        volley.push_back(b->damage);
  }
  // (30 x 50 / 100 + 30 + 6) / 3 each
  EXPECT_EQ(volley, std::vector<float>(ArcherNormal2::kVolley, (30 * 50 / 100.0f + 36) / 3.0f));
}

TEST_F(ArcherKindsTest, PlainTwoRadiusGrowsWithSkillTwo) {
  // Set before the unit is built, because the radius is worked out during its setup. openRadius
  // scales the skill's share too: 3 x 2 + 50 x 2 / 100 = 7.
  GameManager::openRadius = 2;
  auto* a = Unit<ArcherNormal2>(3, 2, {0, 0}, {1, 0, 1}, {0, 0, 50});
  EXPECT_FLOAT_EQ(a->radius, 3.0f * 2 + 50.0f * 2 / 100);
  EXPECT_FLOAT_EQ(a->crrRadius, a->radius);
}

TEST_F(ArcherKindsTest, PoisonOfEachTier) {
  EXPECT_EQ(ArcherPoison1::kPoison, 12);
  auto* p = Unit<ArcherPoison2>(4, 2, {0, 0}, {0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(p->Poison(), 16) << "no skill learned";
  // Changing statSkill after setup is enough, as Poison() reads it when called. The fraction is
  // dropped: 16 + 3.5 + 2 = 21.5 becomes 21.
  p->statSkill = {3.5f, 2, 0};
  EXPECT_EQ(p->Poison(), 21);
}

TEST_F(ArcherKindsTest, OnlyTheFirstTierTwoHunterWithSkillTwoCallsForABear) {
  // The flag is static and shared by the hunters, so it is cleared first; the second hunter joins
  // the same world and must be the one that sets it.
  GameManager::isOnlyBear = false;
  Unit<ArcherHunter2>(1, 2, {0, 0}, {1, 1, 0}, {5, 5, 5});
  Frame();
  EXPECT_FALSE(GameManager::isOnlyBear) << "no skill 2: no bear";
  Unit<ArcherHunter2>(1, 2, {3, 0}, {1, 1, 1}, {5, 5, 5});
  Frame();
  EXPECT_TRUE(GameManager::isOnlyBear);
}

TEST_F(ArcherKindsTest, TheFirstCompanionOfATierTwoHunterShootsStrongArrowsWithSkillOnesBonus) {
  struct Case {
    std::vector<int> levels;
    std::vector<float> stats;
    float bonus;
  };
  const Case cases[] = {{{1, 1, 0}, {12, 7, 0}, 7}, {{1, 0, 0}, {12, 0, 0}, 0}};
  for (const Case& c : cases) {
    Fresh();
    auto* hunter = Unit<ArcherHunter2>(1, 2, {0, 0}, c.levels, c.stats);
    // The companions are there only after the hunter's first frame.
    Frame();
    ASSERT_EQ(hunter->allChild.size(), 2u);
    auto* strong = dynamic_cast<SupportHunter1*>(hunter->allChild[0].Get());
    ASSERT_NE(strong, nullptr) << "companion 0 is the strong-arrow companion";
    EXPECT_EQ(strong->type, 100) << "it rolls for its strong arrow";
    EXPECT_FLOAT_EQ(strong->dmgAdd, c.bonus);
    EXPECT_EQ(dynamic_cast<SupportHunter1*>(hunter->allChild[1].Get()), nullptr) << "the other shoots plain arrows";
  }
}

TEST_F(ArcherKindsTest, CompanionsTakeTheHuntersStatsAndFallAndWakeWithIt) {
  // Stand-ins for the allies' companion templates.
  for (const char* path : {"Heroes/HeroesSupportHunter1", "Heroes/HeroesSupportHunter2"})
    gk::Templates::Replace(path, [](gk::GameObject& root) {
      auto* sk = root.AddComponent<gk::SkeletonAnimation>();
      sk->skeletonDataName = "SkeletonSoldier/Test";
      root.AddComponent<ProbeHero>()->skeletonHero = sk;
    });
  auto* one = Unit<ArcherHunter1>(1, 1);
  auto* two = Unit<ArcherHunter2>(1, 2, {3, 0}, {1, 1, 0}, {12, 5, 0});
  Frame();
  ASSERT_TRUE(one->allChild);
  ASSERT_EQ(two->allChild.size(), 2u);
  EXPECT_FLOAT_EQ(one->allChild->damage, 30);
  EXPECT_FLOAT_EQ(two->allChild[0]->damage, 30) << "companion 0 takes the hunter's attack";
  EXPECT_FLOAT_EQ(two->allChild[1]->damage, 12) << "the others skill 0";
  EXPECT_FLOAT_EQ(two->allChild[1]->healthMax, 200);
  // The tier 1 hunter holds a single companion and the tier 2 hunter a list; the casts to the
  // common base let one loop fell both hunters.
  for (HeroesController* h : {static_cast<HeroesController*>(one), static_cast<HeroesController*>(two)}) {
    h->currentHealth = 1;
    h->Death();
  }
  EXPECT_TRUE(one->allChild->isDeath);
  EXPECT_TRUE(two->allChild[0]->isDeath);
  EXPECT_TRUE(two->allChild[1]->isDeath);
  for (HeroesController* h : {static_cast<HeroesController*>(one), static_cast<HeroesController*>(two)}) h->LiveChild();
  EXPECT_FALSE(one->allChild->isDeath);
  EXPECT_FALSE(two->allChild[1]->isDeath);
  two->Fake();
  EXPECT_TRUE(two->allChild.empty());
}

}  // namespace
