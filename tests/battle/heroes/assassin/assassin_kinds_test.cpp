// The assassin kinds at tiers 1 and 2, built from their real templates, against probe enemies with
// fixed frames, the shipped clip events and scripted rolls.
#include <map>

#include "battle/grid/GridCell.h"
#include "state/events/EventKeys.h"
#include "heroes/HeroesContent.h"
#include "heroes/HeroesPaths.h"
#include "heroes/assassin/Assassin.h"
#include "platform/ui/Canvas.h"
#include "state/events/EventManager.h"
#include "tests/battle/heroes/HeroTestSupport.h"

namespace {

// The tests build a hero through Unit and put probe enemies in front of it, then either set its
// target and call DealDamage by hand for exact numbers or let frames run for anything that depends
// on time. What happened is read from the enemies' hits and health, from the hero's own timers, or
// from the coin events gathered here. Tests that loop over cases call Restart before building each
// one. It leaves GameManager::stage alone, so a test that changes the stage sets it back to 0 at
// its end.
class AssassinKindsTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    RegisterHeroes();
    ListenToCoins();
  }
  void ListenToCoins() {
    // Amount and source are pushed together, so coins[i] and robbed[i] describe the same event.
    // The callback holds `this`, which is why TearDown takes it off again before the fixture goes.
    EventManager::RegisterListener(EventKeys::kCoinFly, this, "coins", [this](const EventParam& p) {
      coins.push_back(p.data2.ToInt());
      robbed.push_back(p.data.gameObject());
    });
  }
  void TearDown() override {
    EventManager::RemoveListener(EventKeys::kCoinFly, this, "coins");
    gk::Random::ScriptForTest({});  // no scripted roll left over for the next test
    HeroTest::TearDown();
  }
  void Restart() {
    // The reset comes first, so that the templates and the coin listener are registered on the
    // fresh engine. Both lists are emptied too, or the next case would count the coins of the last
    // one.
    gk::Engine::Reset();
    GameManager::AllEnemies.clear();
    RegisterHeroes();
    coins.clear();
    robbed.clear();
    ListenToCoins();
  }
  // An assassin of `kind` at `tier` with skill levels and values, attack 40, no critical hits.
  template <class T = HeroesController>
  static T* Unit(int kind, int tier, gk::Vector2 at = {0, 0}, std::vector<int> levels = {1, 0, 0},
                 std::vector<float> stats = {0, 0, 0}) {
    // The 4 is the class number that the identity test expects in typeClass. EXPECT_NE does not
    // stop the run, hence the null return after it and the callers' own null checks.
    gk::GameObject* go = gk::Instantiate(heroes_paths::HeroTemplate(4, kind, tier), {at.x, at.y, 0});
    EXPECT_NE(go, nullptr) << kind << "_" << tier;
    if (go == nullptr) return nullptr;
    auto* h = go->GetComponent<HeroesController>();
    h->SetLevelSkill(levels, stats, 0, 0, 0);
    h->SetData(200, 40, 0, 1.5f);
    h->critChance = 0;
    // With the default T this cast just hands the hero back. With a concrete class it also proves
    // that the template carries that class, since another one gives null and a failure.
    auto* t = dynamic_cast<T*>(h);
    EXPECT_NE(t, nullptr) << kind << "_" << tier;
    return t;
  }
  static GridCell* Cell(gk::Vector2 at) {
    gk::GameObject* go = gk::GameObject::Create("Cell");
    go->transform().localPosition = {at.x, at.y, 0};
    return go->AddComponent<GridCell>();
  }
  std::vector<int> coins;
  std::vector<gk::GameObject*> robbed;
};

TEST_F(AssassinKindsTest, EveryKindHasItsIdentityAndOnlyTheSingerSparesItsTarget) {
  struct Case {
    int kind;
    bool damages;
  };
  const Case cases[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, false}};
  for (const Case& c : cases)
    for (int tier = 1; tier <= 2; ++tier) {
      Restart();
      GameManager::stage = 50;  // the tier-2 pirate fights from the grid here
      HeroesController* h = Unit(c.kind, tier, {0, 0}, {1, 0, 0}, {2, 0, 0});
      ASSERT_NE(h, nullptr);
      EXPECT_EQ(h->typeClass, 4);
      EXPECT_EQ(h->typeInClass, c.kind);
      EXPECT_EQ(h->level, tier);
      EXPECT_EQ(h->typeWeapon, 4);
      ProbeEnemy* e = Enemy({0.7f, 0}, 100000);
      Seconds(4);
      // The comparison fails both ways: when a fighting kind has dealt nothing within four
      // seconds, and when the singer has dealt something.
      EXPECT_EQ(e->total() > 0, c.damages) << "assassin " << c.kind << "_" << tier;
    }
  GameManager::stage = 0;
}

TEST_F(AssassinKindsTest, ThievesStealTheirAmountButNeverTwiceInARowFromOneEnemy) {
  const std::map<int, int> amount = {{0, 6}, {1, 8}, {2, 10}};  // by tier of the gold thief line
  for (const auto& [tier, coinsPerTheft] : amount) {
    Restart();
    // The thief line changes its kind on the way: tier 0 is kind 0, tiers 1 and 2 are kind 1.
    HeroesController* h = Unit(tier == 0 ? 0 : 1, tier);
    ASSERT_NE(h, nullptr);
    ProbeEnemy* a = Enemy({0.5f, 0}, 100000);
    ProbeEnemy* b = Enemy({0.6f, 0}, 100000);
    // Every strike: the theft roll, then the crit roll. 0 always steals when allowed.
    auto strike = [&](ProbeEnemy* on) {
      h->target = on->gameObject();
      // The script is set anew for each strike, so a roll left unused by a refused theft cannot
      // slip into the next strike.
      gk::Random::ScriptForTest({0, 50, 50});
      h->DealDamage();
    };
    // Three strikes on one enemy pay once, because the last robbed enemy is not robbed again
    // straight away. At tier 1 the list holds a single 8, not three.
    strike(a);
    strike(a);
    strike(a);
    EXPECT_EQ(coins, std::vector<int>{coinsPerTheft}) << "tier " << tier;
    // Robbing b makes b the last victim, which frees a for the strike after it. The order of
    // thefts is therefore a, b, a.
    strike(b);
    strike(a);
    EXPECT_EQ(coins, (std::vector<int>{coinsPerTheft, coinsPerTheft, coinsPerTheft}));
    EXPECT_EQ(robbed, (std::vector<gk::GameObject*>{a->gameObject(), b->gameObject(), a->gameObject()}));
    // The failed roll is tried on b because a was robbed last. On a the theft would be refused
    // anyway, and the roll of 18 would prove nothing.
    h->target = b->gameObject();
    gk::Random::ScriptForTest({18, 50});
    h->DealDamage();
    EXPECT_EQ(coins.size(), 3u) << "a roll of 18 steals nothing";
    EXPECT_FLOAT_EQ(a->hits.front().damage, 40);
  }
}

TEST_F(AssassinKindsTest, TheFirstTopThiefEarnsSixCoinsAPulseOnceTheWaveHasStarted) {
  GameManager::isStartGame = false;
  auto* first = Unit<AssassinStealGold2>(1, 2, {0, 0}, {1, 1, 0}, {2, 50, 0});
  auto* second = Unit<AssassinStealGold2>(1, 2, {3, 0}, {1, 1, 0}, {2, 50, 0});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Seconds(5);
  EXPECT_TRUE(coins.empty()) << "no income before the first wave";
  EXPECT_TRUE(GameManager::isSpawnGold);
  GameManager::isStartGame = true;
  // Pulses fall at 2, 4 and 6 s, and the extra 0.1 s keeps the third clear of frame rounding. If
  // both thieves earned, there would be six entries.
  Seconds(6.1f);
  EXPECT_EQ(coins, (std::vector<int>{6, 6, 6})) << "one thief's pulses only, every 2 s";
  // The 4.1 s that follow would be time for two more pulses, so a count still at 3 shows that the
  // income ended with the first thief.
  gk::Destroy(first->gameObject());
  Seconds(4.1f);
  EXPECT_EQ(coins.size(), 3u) << "the second thief never takes the income over";
}

TEST_F(AssassinKindsTest, OneLoanPerBattleOverEveryThief) {
  gk::GameObject* world = gk::GameObject::Create("CanvasWorld");
  world->AddComponent<gk::Canvas>()->renderMode = gk::RenderMode::WorldSpace;
  auto* a = Unit<AssassinStealGold2>(1, 2, {0, 0}, {1, 1, 0}, {0, 120, 0});
  auto* b = Unit<AssassinStealGold2>(1, 2, {2, 0}, {1, 1, 0}, {0, 80, 0});
  Frame();
  ASSERT_TRUE(a->uiSkill);
  EXPECT_FALSE(a->uiSkill->activeSelf()) << "hidden until the hero is touched";
  a->CheckSkill();
  EXPECT_TRUE(a->uiSkill->activeSelf());
  int before = GameManager::totalCoinStage;
  a->UseLendGold();
  EXPECT_EQ(GameManager::totalCoinStage, before + 120);
  EXPECT_FALSE(a->uiSkill->activeSelf());
  // A granted second loan would bring the total to 120 + 80 = 200 above the start. CheckSkill,
  // which showed the button for the first thief, must now leave it hidden.
  b->UseLendGold();
  b->CheckSkill();
  EXPECT_EQ(GameManager::totalCoinStage, before + 120) << "a second loan is refused";
  EXPECT_FALSE(b->uiSkill->activeSelf()) << "no loan button once a loan was taken";
  // The reference is copied before the hero is destroyed, since the hero's own field cannot be
  // read afterwards. It turns false once the button is gone.
  gk::Ref<gk::GameObject> button = a->uiSkill;
  gk::Destroy(a->gameObject());
  Frame();
  EXPECT_FALSE(button) << "the button goes with its hero";
}

TEST_F(AssassinKindsTest, BossKillerTakesAShareCappedAtTenTimesAndSlashesOnAMiss) {
  auto* k = Unit<AssassinKillBoss1>(0, 1);
  // 2 % of 1000000 is 20000, far above the cap, so the hit comes out at 10 x 40 = 400. The smaller
  // enemy further down stays below the cap with 40 + 20 = 60.
  ProbeEnemy* e = Enemy({0.5f, 0}, 1000000);
  k->target = e->gameObject();
  gk::Random::ScriptForTest({50});
  k->DealDamage();
  ASSERT_EQ(e->hits.size(), 1u);
  EXPECT_FLOAT_EQ(e->hits[0].damage, 400) << "40 + 2 % of a million, capped at 10 x 40";
  ProbeEnemy* small = Enemy({0.5f, 0.1f}, 1000);
  k->target = small->gameObject();
  k->DealDamage();
  EXPECT_FLOAT_EQ(small->hits.at(0).damage, 60) << "40 + 2 % of 1000";
  // The slashes of the two hits above need time to end. One still in the scene would satisfy the
  // final check without the miss having made any.
  Seconds(1);
  ASSERT_EQ(gk::GameObject::Find("SlashAssassin"), nullptr) << "earlier slashes are gone";
  k->isMissAll = true;
  size_t hitsBefore = small->hits.size();
  k->DealDamage();
  EXPECT_EQ(small->hits.size(), hitsBefore) << "a miss deals nothing";
  EXPECT_NE(gk::GameObject::Find("SlashAssassin"), nullptr) << "but still slashes";
}

TEST_F(AssassinKindsTest, TopBossKillerFocusesOnTheFirstPlainHitAfterFiveSeconds) {
  auto* k = Unit<AssassinKillBoss2>(0, 2, {0, 0}, {1, 1, 1}, {200, 50, 10});
  ProbeEnemy* e = Enemy({0.5f, 0}, 1000);
  k->target = e->gameObject();
  Seconds(5.1f);
  EXPECT_GE(k->timeFocus, 5.0f) << "focus gathers while the hero idles";
  // The focus is put exactly on its threshold, so the check after the back stab can compare
  // against 5 and show that the stab neither spent nor reset it.
  k->timeFocus = 5.0f;
  // Rolls: crit, back-stab float (below 15 stabs).
  gk::Random::ScriptForTest({99.0f, 10.0f});
  float health = e->currentHealth;
  k->DealDamage();
  EXPECT_FLOAT_EQ(health - e->currentHealth, 80) << "a back stab of 200 % keeps the focus";
  EXPECT_FLOAT_EQ(k->timeFocus, 5.0f);
  // Health is read again before each blow because the 3 % share is taken from what the enemy has
  // left. At 920 health, for example, the focused hit deals 50 x 1.5 + 27.6 = 102.6.
  health = e->currentHealth;
  gk::Random::ScriptForTest({99.0f, 50.0f});
  k->DealDamage();
  EXPECT_FLOAT_EQ(health - e->currentHealth, (40 + 10) * 1.5f + health * 0.03f);
  EXPECT_FLOAT_EQ(k->timeFocus, 0);
  health = e->currentHealth;
  gk::Random::ScriptForTest({99.0f, 50.0f});
  k->DealDamage();
  EXPECT_FLOAT_EQ(health - e->currentHealth, 50 + health * 0.03f) << "the wait starts again";
}

TEST_F(AssassinKindsTest, SingersPutToSleepWithoutDamageAndBossesAreImmune) {
  for (int tier = 1; tier <= 2; ++tier) {
    Restart();
    HeroesController* s = Unit(4, tier);
    ProbeEnemy* e = Enemy({0.5f, 0}, 1000);
    ProbeEnemy* boss = Enemy({0.5f, 0.1f}, 1000);
    // The boss flag is set before the strike, so the two enemies differ in nothing else but their
    // place.
    boss->isBoss = true;
    s->target = e->gameObject();
    s->DealDamage();
    s->target = boss->gameObject();
    s->DealDamage();
    EXPECT_TRUE(e->isComatose);
    EXPECT_FALSE(boss->isComatose);
    // The singer goes on acting during these three seconds, so the health checks cover its own
    // attacks as well as the two blows dealt by hand.
    Seconds(3);
    EXPECT_EQ(e->currentHealth, 1000);
    EXPECT_EQ(boss->currentHealth, 1000);
  }
}

TEST_F(AssassinKindsTest, TopSingerAuraReachesAssassinTypeHeroesAndIsTakenBack) {
  auto* singer = Unit<AssassinSinger2>(4, 2, {0, 0}, {1, 1, 0}, {12, 5, 0});
  auto* mate = Unit(0, 1, {0.6f, 0});
  auto* other = Hero<ProbeHero>({0.6f, 0.3f}, 1.5f, 100, 10, 0);
  Seconds(5.2f);
  EXPECT_FLOAT_EQ(mate->damageConnect, 12);
  EXPECT_FLOAT_EQ(other->damageConnect, 0) << "only weapon-4 heroes";
  // The aura is taken back by this call itself: no frame runs before the bonus is read as 0 again.
  singer->CheckDestroy();
  EXPECT_FLOAT_EQ(mate->damageConnect, 0);
}

TEST_F(AssassinKindsTest, PiratesTakeTheSpotsExceptTheTopPirateOnStagesFortyEightToSeventyOne) {
  struct Case {
    int tier, stage;
    bool spots;
  };
  // 48 and 71 are the two inclusive ends of the range and 72 is the first stage past it. Tier 1 on
  // stage 50 shows that the exception belongs to tier 2 alone.
  const Case cases[] = {{1, 50, true}, {2, 5, true}, {2, 48, false}, {2, 71, false}, {2, 72, true}};
  for (const Case& c : cases) {
    Restart();
    // The stage has to be set before the pirate is built, because the pirate asks for its spots no
    // later than its first frame.
    GameManager::stage = c.stage;
    int asked = 0;
    EventManager::RegisterListener(EventKeys::kSpawnWaterPirate, this, "pirate", [&](const EventParam&) { ++asked; });
    Unit(2, c.tier);
    Frame();
    EXPECT_EQ(asked, c.spots ? 1 : 0) << "tier " << c.tier << " stage " << c.stage;
    // The listener writes to `asked`, a local of this round, so it must be removed before the
    // round ends.
    EventManager::RemoveListener(EventKeys::kSpawnWaterPirate, this, "pirate");
  }
  GameManager::stage = 0;
}

TEST_F(AssassinKindsTest, TopPirateHeavyBlowEveryTwentySecondsAndPiranhaEveryFour) {
  GameManager::stage = 50;
  auto* p = Unit<AssassinPirate2>(2, 2, {0, 0}, {1, 0, 1}, {200, 0, 30});
  ProbeEnemy* e = Enemy({0.5f, 0}, 1000000);
  p->target = e->gameObject();
  Seconds(4.1f);
  // The count reads 0.1 after 4.1 s, so it began again at 4 s. The other timer, read next, has run
  // past 4 without a restart.
  EXPECT_NEAR(p->timePiranha, 0.1f, 0.05f) << "a bite at 4 s restarts the count";
  EXPECT_GT(p->timeSpecial, 4.0f);
  GameManager::stage = 0;
}

TEST_F(AssassinKindsTest, NinjaClonesSkipOrReplaceTakenCellsAndFollowTheNinja) {
  struct Case {
    int tier;
    size_t clones;
    float damage;  // of a clone, attack 40
  };
  // The clone's damage is a share of the ninja's 40: 30 % gives 12 at tier 1, 70 % gives 28 at
  // tier 2.
  const Case cases[] = {{1, 1, 12}, {2, 2, 28}};
  for (const Case& c : cases) {
    Restart();
    auto* ninja = Unit<AssassinNinja1>(3, c.tier, {0, 0}, {1, 0, 0}, {7, 0, 0});
    GridCell* free = Cell({1, 0});
    GridCell* taken = Cell({-1, 0});
    gk::Ref<gk::GameObject> rock(gk::GameObject::Create("Rock"));
    // A cell counts as taken once its `childen` is set. Tier 1 passes over this cell and makes one
    // clone, while tier 2 destroys the rock and uses both cells.
    taken->childen = rock;
    ninja->CreateClone({gk::Ref<GridCell>(free), gk::Ref<GridCell>(taken)});
    Frame();
    ASSERT_EQ(ninja->allChilden.size(), c.clones) << "tier " << c.tier;
    auto* clone = ninja->allChilden[0]->GetComponent<AssassinNinja1>();
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->isClone);
    EXPECT_FLOAT_EQ(clone->damage, c.damage);
    EXPECT_EQ(ninja->allGrid.size(), c.tier == 1 ? 1u : 0u);
    EXPECT_EQ(rock.Get() != nullptr, c.tier == 1) << "tier 2 replaces the rock";
    // Death reaches the clones through the ninja. EndTired and then LiveChild bring them back, and
    // the same clones stay listed the whole time.
    ninja->Death();  // knocked out
    for (auto& go : ninja->allChilden) EXPECT_TRUE(go->GetComponent<HeroesController>()->isDeath);
    ninja->EndTired();
    ninja->LiveChild();
    for (auto& go : ninja->allChilden) EXPECT_FALSE(go->GetComponent<HeroesController>()->isDeath);
    ninja->RemoveClone();
    Frame();
    EXPECT_TRUE(ninja->allChilden.empty());
  }
}

}  // namespace
