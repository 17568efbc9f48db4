// The witch kinds built from their real templates, driven by direct attack events (DealDamage,
// as the "attack" event calls it), scripted rolls and fixed frames.
#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "state/events/EventKeys.h"
#include "battle/effects/FirePillar.h"
#include "heroes/HeroesContent.h"
#include "heroes/HeroesPaths.h"
#include "heroes/allies/AlliesPaths.h"
#include "heroes/allies/Allies.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/witch/WitchFire.h"
#include "heroes/witch/WitchIce.h"
#include "heroes/witch/WitchPurple.h"
#include "heroes/witch/WitchShadow.h"
#include "heroes/witch/WitchYellow.h"
#include "state/events/EventManager.h"
#include "tests/battle/heroes/HeroTestSupport.h"

namespace {

// Builds stage witches at the origin and sets them up in code. Most tests then strike by calling
// DealDamage directly, with no frame run, so a scripted roll meets only the attack under test.
// Tests that loop over cases end each pass with a reset, a new registration and an emptied
// AllEnemies, which is a global list and would keep the old enemies.
class WitchFamilyTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    RegisterHeroes();
  }
  template <class T>
  static T* Witch(int kind, int tier, std::vector<int> levels = {}, std::vector<float> stats = {}) {
    gk::GameObject* go = gk::Instantiate(heroes_paths::HeroTemplate(2, kind, tier), {0, 0, 0});
    EXPECT_NE(go, nullptr);
    T* w = go != nullptr ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(w, nullptr) << kind << "_" << tier;
    if (w == nullptr) return nullptr;
    // Without levels the skill setup is skipped altogether, which is how the tests build their
    // tier 1 witches. The setup comes before SetData, as in the arena fixture.
    if (!levels.empty()) w->SetLevelSkill(levels, stats, 0, 0, 0);
    w->SetData(300, 40, 2, 2.5f);
    return w;
  }
};

TEST_F(WitchFamilyTest, BurnChanceIsStrictlyBelowItsPercent) {
  struct Case {
    int tier;
    float roll;
    bool burns;
  };
  // Each tier is tried just below its bound and on it: 20 for tier 1, 22 for tier 2 with the skill
  // values given below. The bound itself does not burn.
  const Case cases[] = {{1, 19.99f, true}, {1, 20.0f, false}, {2, 21.99f, true}, {2, 22.0f, false}};
  for (const Case& c : cases) {
    // The two forms are different classes, so one side is cast to the shared base to give the
    // conditional a single type.
    HeroesController* w = c.tier == 1 ? static_cast<HeroesController*>(Witch<WitchFire1>(0, 1))
                                      : Witch<WitchFire2>(0, 2, {1, 0, 1}, {15, 0, 3});
    ProbeEnemy* e = Enemy({1.5f, 0});
    w->target = e->gameObject();
    gk::Random::ScriptForTest({c.roll, 99});  // the burn roll, then the bolt's crit roll
    w->DealDamage();
    std::vector<BulletHeroes*> bolts = gk::FindObjectsOfType<BulletHeroes>();
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_EQ(bolts[0]->isFireBurn, c.burns) << "tier " << c.tier << " roll " << c.roll;
    EXPECT_TRUE(bolts[0]->isFire) << "a fire bolt carries the fire flag";
    // The burst of tier 1 is a constant of the class, that of tier 2 is its stat0, here 15.
    if (c.burns) EXPECT_FLOAT_EQ(bolts[0]->damageFire, c.tier == 1 ? WitchFire1::kBurnDamage : 15);
    gk::Engine::Reset();
    RegisterHeroes();
    GameManager::AllEnemies.clear();
  }
}

TEST_F(WitchFamilyTest, FirePillarWaitsForATargetThenComesMoreThanTenSecondsLater) {
  auto* w = Witch<WitchFire2>(0, 2, {1, 1, 1}, {10, 50, 0});
  Seconds(30);
  EXPECT_EQ(CountOf<FirePillar>(), 0) << "no target, no pillar";
  EXPECT_GT(w->timeFirePillar, 29.0f);
  // The target is not set by hand as in the arena test: the witch has to find this enemy itself
  // and raise the pillar within the same frame.
  Enemy({1.0f, 0});
  Frame();
  EXPECT_EQ(CountOf<FirePillar>(), 1) << "the first frame with a target";
  EXPECT_FLOAT_EQ(w->timeFirePillar, 0);
  // 9.9 s keeps short of the ten-second wait, so at most the first pillar may be there and the
  // count must still be below kPillarEvery.
  Seconds(9.9f);
  EXPECT_LE(gk::FindObjectsOfType<FirePillar>().size(), 1u);
  EXPECT_LT(w->timeFirePillar, WitchFire2::kPillarEvery);
}

TEST_F(WitchFamilyTest, IceExplosionOnTheSeventhAndFifteenthCastsWithATarget) {
  auto* w = Witch<WitchIce2>(1, 2, {1, 0, 1}, {30, 0, 20});
  ProbeEnemy* e = Enemy({1.5f, 0}, 1e9f);
  // countAtk begins at 1 and must still be 1 after this call; if it were counted, the explosions
  // below would come one cast early, on 6 and 14.
  w->DealDamage();  // no target: not counted
  EXPECT_EQ(w->countAtk, 1);
  w->target = e->gameObject();
  std::vector<int> explosions;
  for (int cast = 1; cast <= 15; ++cast) {
    int before = CountOf<EffectHitTargetHaveEvent>();
    w->DealDamage();
    if (CountOf<EffectHitTargetHaveEvent>() > before) explosions.push_back(cast);
  }
  EXPECT_EQ(explosions, (std::vector<int>{7, 15}));
}

TEST_F(WitchFamilyTest, FreezingBoltOnlyOnAHundredWithoutSkillOne) {
  struct Case {
    bool skill1;
    float roll;
    bool freezes;
  };
  // Without the skill only a roll of 100 freezes. With it the bound is 90, inclusive, and the stat
  // of 25 passed below does not move it: 89.9 still gives a plain bolt.
  const Case cases[] = {{false, 99.99f, false}, {false, 100, true}, {true, 90, true}, {true, 89.9f, false}};
  for (const Case& c : cases) {
    // skill1 is counted from zero here and fills levels[1], the place the arena tests call skill
    // 2.
    auto* w = Witch<WitchIce2>(1, 2, {1, c.skill1 ? 1 : 0, 1}, {30, c.skill1 ? 25.0f : 0.0f, 20});
    w->Init();
    ProbeEnemy* e = Enemy({1.5f, 0});
    w->target = e->gameObject();
    gk::Random::ScriptForTest({c.roll, 99});
    w->DealDamage();
    std::vector<BulletHeroes*> bolts = gk::FindObjectsOfType<BulletHeroes>();
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_EQ(bolts[0]->isObsess, c.freezes) << "skill 1 " << c.skill1 << " roll " << c.roll;
    EXPECT_TRUE(bolts[0]->isSlowIce);
    gk::Engine::Reset();
    RegisterHeroes();
    GameManager::AllEnemies.clear();
  }
}

TEST_F(WitchFamilyTest, ThreeArcaneBoltsOnlyAboveSeventyWithSkillTwoAtThirty) {
  for (float roll : {70.0f, 70.01f}) {
    auto* w = Witch<WitchPurple2>(2, 2, {1, 0, 1}, {60, 0, 30});
    ProbeEnemy* e = Enemy({1.5f, 0});
    w->target = e->gameObject();
    // The first value decides between one bolt and three; a 99 follows for the crit roll of each
    // of up to three bolts.
    gk::Random::ScriptForTest({roll, 99, 99, 99});
    w->DealDamage();
    // The bound is 100 - 30 = 70 and must be exceeded, so exactly 70 gives one bolt.
    EXPECT_EQ(gk::FindObjectsOfType<BulletHeroes>().size(), roll > 70 ? 3u : 1u) << roll;
    gk::Engine::Reset();
    RegisterHeroes();
    GameManager::AllEnemies.clear();
  }
}

TEST_F(WitchFamilyTest, FreeBuildEverySkillZeroSecondsRestartedOnUseLostOnSale) {
  auto* w = Witch<WitchPurple2>(2, 2, {1, 0, 0}, {60, 0, 0});
  // stat0 is 60, so the grant is missing at 59.9 s and present at 60.1 s.
  Seconds(59.9f);
  EXPECT_FALSE(GameManager::isFreeUpgrade);
  Seconds(0.2f);
  EXPECT_TRUE(GameManager::isFreeUpgrade);
  // Used: the buttons clear the flag and raise the reset; the count starts again.
  GameManager::isFreeUpgrade = false;
  EventManager::TriggerEvent(EventKeys::kResetCooldown);
  // Counted from the reset: 59.8 s is too early and 60.1 s is enough. Had the count gone on from
  // before, the grant would stand already.
  Seconds(59.8f);
  EXPECT_FALSE(GameManager::isFreeUpgrade);
  Seconds(0.3f);
  EXPECT_TRUE(GameManager::isFreeUpgrade);
  w->CheckDestroy();
  EXPECT_FALSE(GameManager::isFreeUpgrade) << "a sale takes the pending grant away";
}

TEST_F(WitchFamilyTest, LightningBonusBelowAQuarterOfHealth) {
  for (float percent : {24.0f, 25.0f}) {
    auto* w = Witch<WitchYellow2>(3, 2, {1, 0, 1}, {100, 0, 50});
    ProbeEnemy* e = Enemy({1.0f, 0}, 1000);
    // Of 1000 health, 24 percent is 240 and earns the bonus; 25 percent is 250, exactly a quarter,
    // and does not.
    e->currentHealth = percent * 10;
    w->target = e->gameObject();
    // Uses up the crit roll with a value that gives no crit, so the damage can be compared
    // exactly.
    gk::Random::ScriptForTest({99});
    w->DealDamage();
    ASSERT_EQ(e->hits.size(), 1u);
    // The strike of 40 gains stat0, 100, and stat2 percent of the damage, 40 x 50 / 100 = 20,
    // which makes 160.
    EXPECT_FLOAT_EQ(e->hits[0].damage, percent < 25 ? 40 + 100 + 20 : 40) << percent;
    gk::Engine::Reset();
    RegisterHeroes();
    GameManager::AllEnemies.clear();
  }
}

TEST_F(WitchFamilyTest, StoredPowerGivesFastStrikesThenTheNormalInterval) {
  auto* w = Witch<WitchYellow2>(3, 2);
  // Interval and elapsed time are made equal, so the first strike need not wait out a full
  // interval.
  w->timeAtk = w->crrTimeAtk = 1.5f;
  Frame();  // starts: the first power tick
  // Set after the first frame, so that the power gained at the start is not added on top of the 5.
  w->countPower = 5;
  Enemy({1.0f, 0}, 1e9f);
  std::vector<float> strikes;
  float t = 0;
  int seen = 0;
  auto* probe = gk::FindObjectOfType<ProbeEnemy>();
  for (; t < 6 && strikes.size() < 5; t += kDt) {
    Frame();
    // A strike is a frame on which the enemy's list of hits has grown; its time is kept to measure
    // the gaps.
    if (static_cast<int>(probe->hits.size()) > seen) {
      seen = static_cast<int>(probe->hits.size());
      strikes.push_back(t);
    }
  }
  ASSERT_GE(strikes.size(), 5u);
  // The gap between the third and fourth strike is left out, since the change from the fast to the
  // normal interval falls around there.
  EXPECT_NEAR(strikes[1] - strikes[0], 0.4f, 0.05f);
  EXPECT_NEAR(strikes[2] - strikes[1], 0.4f, 0.05f);
  EXPECT_NEAR(strikes[4] - strikes[3], 1.5f, 0.05f) << "below 3 power: the normal interval";
}

TEST_F(WitchFamilyTest, SixPayingKillsRaiseFiveUndeadAndTheSixthMarkWaits) {
  // The undead is replaced by a bare SupportHunter1, so the test rests on the witch's bookkeeping
  // and not on the real ally's parts.
  gk::Templates::Replace(allies_paths::kUndeadFighter, [](gk::GameObject& root) { root.AddComponent<SupportHunter1>(); });
  auto* w = Witch<WitchShadow1>(4, 1);
  // A short interval lets five undead rise one after another within the six seconds below.
  w->timeAtk = 1;
  Frame();  // starts: the stand places are free
  for (int i = 0; i < 6; ++i) {
    gk::GameObject* dead = gk::GameObject::Create("Dead");
    dead->transform().localPosition = {1, 0, 0};
    // The first value says whether the kill pays, the second is the dead object, whose position
    // decides if it is within reach.
    EventManager::TriggerEvent(EventKeys::kEnemyKiller, true, dead);
  }
  gk::GameObject* far = gk::GameObject::Create("Far");
  far->transform().localPosition = {9, 0, 0};
  EventManager::TriggerEvent(EventKeys::kEnemyKiller, true, far);
  gk::GameObject* unpaid = gk::GameObject::Create("Unpaid");
  EventManager::TriggerEvent(EventKeys::kEnemyKiller, false, unpaid);
  // Six of the eight deaths count: the one at distance 9 and the one that pays nothing are turned
  // away as the event arrives.
  EXPECT_EQ(w->listPosdeath.size(), 6u) << "out of reach and unpaid deaths leave no mark";
  Seconds(6);
  EXPECT_EQ(w->listChild.size(), 5u);
  EXPECT_EQ(w->listPosdeath.size(), 1u) << "the sixth waits for a free place";
  EXPECT_TRUE(w->listPosChild.empty());
  Seconds(6);  // the first fighters end after 10 s and give their places back
  EXPECT_TRUE(w->listPosdeath.empty());
  EXPECT_LE(w->listChild.size(), 5u);
}

TEST_F(WitchFamilyTest, TheShadowWitchesSummonTheAlliesTemplates) {
  auto* one = Witch<WitchShadow1>(4, 1);
  auto* two = Witch<WitchShadow2>(4, 2, {1, 1, 1}, {10, 30, 5});
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(one->child, allies_paths::kUndeadFighter);
  EXPECT_EQ(two->child, allies_paths::kUndeadFighter);
  EXPECT_EQ(two->childPriest, allies_paths::kUndeadPriest);
  EXPECT_EQ(two->childWarrior, allies_paths::kWarrior);
  // Checks that each path named by the witches leads to a registered template, which comparing the
  // strings alone would not show.
  for (const std::string& path : {one->child, two->child, two->childPriest, two->childWarrior, two->bombSkeleton})
    EXPECT_TRUE(gk::Templates::Exists(path)) << path;
}

TEST_F(WitchFamilyTest, AnEleventhMarkIsDropped) {
  auto* w = Witch<WitchShadow1>(4, 1);
  // Keeps the witch from raising anything, so that marks are only added; no frame runs here
  // either.
  w->timeAtk = 100;
  for (int i = 0; i < 11; ++i) {
    gk::GameObject* dead = gk::GameObject::Create("Dead");
    EventManager::TriggerEvent(EventKeys::kEnemyKiller, true, dead);
  }
  EXPECT_EQ(w->listPosdeath.size(), ShadowWitch::kMaxMarks);
}

TEST_F(WitchFamilyTest, OnlyOneWarriorPerBattle) {
  int warriors = 0;
  // The replacement only counts how often a warrior is built and puts nothing in it.
  gk::Templates::Replace(allies_paths::kWarrior, [&warriors](gk::GameObject&) { ++warriors; });
  Witch<WitchShadow2>(4, 2, {1, 1, 0}, {10, 30, 0});
  Frame();
  // The second witch comes while the first still stands; isOnlyWarrior, set by the first, must
  // keep it from bringing another.
  Witch<WitchShadow2>(4, 2, {1, 1, 0}, {10, 30, 0});
  Frame();
  EXPECT_EQ(warriors, 1);
  EXPECT_TRUE(GameManager::isOnlyWarrior);
}

TEST_F(WitchFamilyTest, AKillRemovedTwiceLeavesOneMark) {
  auto* w = Witch<WitchShadow1>(4, 1);
  w->timeAtk = 100;
  gk::GameObject* go = gk::GameObject::Create("Enemy");
  go->transform().localPosition = {1, 0, 0};
  auto* e = go->AddComponent<EnemiesController>();
  // The enemy is put together by hand, so it is also entered by hand in the global list of
  // enemies.
  GameManager::AllEnemies.emplace_back(go);
  e->Death(true);
  e->Death(true);
  // Three calls on one enemy, by two different ways of removing it, must raise a single paying
  // kill between them.
  e->DeathDestroy(true);
  EXPECT_EQ(w->listPosdeath.size(), 1u);
}

TEST_F(WitchFamilyTest, TheBombTargetIsKeptWhenItWalksOutOfReach) {
  auto* w = Witch<WitchShadow2>(4, 2, {0, 0, 1}, {0, 0, 80});
  ProbeEnemy* e = Enemy({1, 0}, 1e9f);
  // Stops on the very frame the target is found, so the next lines see the moment between finding
  // and throwing. The 26 s limit ends the loop if none is ever found.
  for (float t = 0; t < 26 && !w->target; t += kDt) Frame();
  ASSERT_EQ(w->target.Get(), e->gameObject()) << "found on the frame the bomb fell due";
  EXPECT_GE(w->crrTimeBomb, WitchShadow2::kBombEvery);
  EXPECT_TRUE(gk::FindObjectsOfType<BulletHeroes>().empty());
  // Moved out of reach between the two frames: the bomb must still go to the target already
  // chosen, without a new check of the distance.
  e->transform().localPosition = {9, 0, 0};
  Frame();
  EXPECT_EQ(gk::FindObjectsOfType<BulletHeroes>().size(), 1u) << "thrown at the kept target";
  EXPECT_FLOAT_EQ(w->crrTimeBomb, 0);
  // Long enough for the next bomb to fall due, and the enemy at distance 9 is still the target.
  Seconds(25.1f);
  EXPECT_EQ(w->target.Get(), e->gameObject());
}

}  // namespace
