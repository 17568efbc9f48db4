// The arena fighter base: damage intake on both forms, statuses on a fixed 1/60 s clock, the
// per-frame step (walking, targeting, the attack timer), clip dispatch, death and sweeps.
#include <cmath>

#include "heroes/arena/PlainArena.h"
#include "platform/anim/AnimationLibrary.h"
#include "tests/battle/arena/ArenaTestSupport.h"

namespace {

// [SECTION] Damage intake: one table, both forms

struct DamageCase {
  const char* name;
  // reduce is a percentage, not a flat amount: in the first row armour leaves 80 of 100, and 10
  // off that gives 72, where a flat 10 would give 70.
  float damage, armor, reduce;
  bool effect, shield;
  float lost;      // health lost by both forms
  bool raises;     // "HitTeammate"
};

// Each row gives both forms the same armour and reduction at 1000 health, so the loss reads
// directly as 1000 minus what is left. A fresh pair per row keeps a shield or lost health from
// leaking into the next.
TEST_F(ArenaTest, DamageIntakeIsOneRuleOnBothForms) {
  // Worked through: 100 against armour 20 is 80, less 10 percent is 72. With the effect flag the
  // armour step is left out, so 100 less 10 percent is 90. A reduction of 150 would turn the
  // damage negative, and the result must then be 0 rather than a heal.
  const DamageCase cases[] = {
      {"armour and reduction", 100, 20, 10, false, false, 72, true},
      {"an effect hit skips armour", 100, 20, 10, true, false, 90, true},
      {"a shield stops everything with no event", 100, 20, 10, false, true, 0, false},
      {"whole numbers, truncated", 33.9f, 0, 0, false, false, 33, true},
      {"reduction above 100 never heals", 100, 0, 150, false, false, 0, true},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProbeFighter* f = Fighter(1, {0, 0}, 1000, 10, c.armor);
    f->reduceDmg = c.reduce;
    ProbeHero* h = Hero({5, 5}, 1.5f, 1000);
    h->crrArmor = c.armor;
    h->reduceDmg = c.reduce;
    if (c.shield) {
      f->BuffShield();
      h->BuffShield();
    }
    // The count is zeroed here and read before the stage hero is hit, so it covers the arena
    // fighter's hit alone.
    hitEvents = 0;
    f->get_hit(c.damage, c.effect);
    EXPECT_EQ(hitEvents, c.raises ? 1 : 0);
    h->get_hitEnemy(c.damage, c.effect, false);
    EXPECT_FLOAT_EQ(1000 - f->currentHealth, c.lost) << "arena";
    EXPECT_FLOAT_EQ(1000 - h->currentHealth, c.lost) << "stage";
    // Destroyed objects leave at the end of a frame, so the Frame below is needed before the next
    // row builds its pair.
    gk::Destroy(f->gameObject());
    gk::Destroy(h->gameObject());
    Frame();
  }
}

// The timed buffs and the poison series are one rule on both forms; the poison value is where the
// forms differ on purpose: the stage hero takes the new value, the arena fighter keeps the highest.
TEST_F(ArenaTest, SharedStatusRulesRunAlikeOnBothFormsWithTheirIntendedDifference) {
  struct Row {
    const char* name;
    float start;  // health of both before the scenario (of 10000)
    // A plain function pointer: the scenarios cannot capture anything and work only through the
    // two fighters passed in.
    void (*run)(HeroesController& h, HeroesArena& f);
    float stageChange, arenaChange;  // health after minus before
  };
  const Row rows[] = {
      {"a shield stops hits for 5 s", 10000,
       [](HeroesController& h, HeroesArena& f) {
         // The first hit meets the shield and costs nothing; the second comes just after the 5 s
         // are over and lands. A change of -100 therefore proves both halves, where -200 would
         // mean no shield and 0 one that never ended.
         h.BuffShield();
         f.BuffShield();
         h.get_hitEnemy(100, false, false);
         f.get_hit(100, false);
         Seconds(5.05f);
         h.get_hitEnemy(100, false, false);
         f.get_hit(100, false);
       },
       -100, -100},
      {"12 heals a second apart", 5000,
       [](HeroesController& h, HeroesArena& f) {
         // The wait runs past 13 s so that a thirteenth heal would show: 12 heals of 30 make 360.
         h.BuffHpPerSecond(30);
         f.BuffHpPerSecond(30);
         Seconds(13.5f);
       },
       360, 360},
      {"a weaker poison after a stronger one", 10000,
       [](HeroesController& h, HeroesArena& f) {
         // Ticks fall at 0, 1 and 2 s, so 3 at 50 are spent before the weaker poison starts a new
         // series of 10. The stage hero then loses 10 times 20, 350 in all; the arena fighter
         // loses 10 times 50, 650 in all.
         h.ShowEffectPoison(50);
         f.ShowEffectPoison(50);
         Seconds(2.5f);
         h.ShowEffectPoison(20);
         f.ShowEffectPoison(20);
         Seconds(30);
       },
       -(3 * 50 + 10 * 20), -(3 * 50 + 10 * 50)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProbeHero* h = Hero({5, 5}, 1.5f, 10000);
    ProbeFighter* f = Fighter(1, {0, -3}, 10000);
    GameManager::isStartGame = false;  // neither looks for targets
    // Set after creation so that the maximum stays 10000; the heal scenario starts at 5000 and is
    // not cut short by the cap.
    h->currentHealth = f->currentHealth = row.start;
    row.run(*h, *f);
    EXPECT_FLOAT_EQ(h->currentHealth - row.start, row.stageChange) << "stage";
    EXPECT_FLOAT_EQ(f->currentHealth - row.start, row.arenaChange) << "arena";
    gk::Destroy(h->gameObject());
    gk::Destroy(f->gameObject());
    Frame();
  }
}

// The marked hit loses just the 10 percent reduction, 90, leaving 910. The next meets armour 20
// again and loses 72, leaving 838.
TEST_F(ArenaTest, IgnoreArmourMarksOnlyTheNextHitAndATickUsesItUp) {
  ProbeFighter* f = Fighter(1, {0, 0}, 1000, 10, 20);
  f->reduceDmg = 10;
  f->IgnoreArmor();
  f->get_hit(100, false);
  EXPECT_FLOAT_EQ(f->currentHealth, 910);
  f->get_hit(100, false);
  EXPECT_FLOAT_EQ(f->currentHealth, 838);
  f->IgnoreArmor();
  f->get_hit(100, true);  // a tick ignores armour anyway, and spends the mark
  EXPECT_FALSE(f->isIgnoreArmor);
}

// The cap holds for the whole hit, not just the added share: half of 100000 is 50000, yet the loss
// is 15 times 100, 1500, not 1600. In the first case 10 percent of 1000 adds 100 to the 100.
TEST_F(ArenaTest, PercentHitAddsAShareOfCurrentHealthCappedAtFifteenTimesTheDamage) {
  struct Case {
    float health, dmg, percent, lost;
  } cases[] = {{1000, 100, 10, 200}, {100000, 100, 50, 1500}, {0.5f, 100, 10, 100}};
  for (const Case& c : cases) {
    ProbeFighter* f = Fighter(1, {0, 0}, 1e6f);
    f->currentHealth = c.health;
    f->HitPercent(c.dmg, c.percent);
    // A hit cannot take more than is left: the third case deals 100 to a fighter with 0.5, so the
    // expected loss is 0.5.
    EXPECT_FLOAT_EQ(c.health - f->currentHealth, std::min(c.lost, c.health)) << c.health;
    gk::Destroy(f->gameObject());
    Frame();
  }
}

TEST_F(ArenaTest, DeathIsRaisedOnceTheBodyGoesAtTheEndOfTheFrame) {
  ProbeFighter* f = Fighter(1, {0, 0}, 50);
  // The Ref turns false once the object is destroyed, which a raw pointer could not show. After
  // the Frame below, f must not be used again.
  gk::Ref<gk::GameObject> body(f->gameObject());
  f->get_hit(100, false);
  f->get_hit(100, false);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(hitEvents, 2) << "a dead fighter still raises HitTeammate";
  EXPECT_FLOAT_EQ(f->currentHealth, 0);
  EXPECT_TRUE(f->isDeath);
  EXPECT_TRUE(GameManager::ArenaEnemies.empty()) << "off its list at once";
  EXPECT_TRUE(body) << "still there while its death is announced";
  Frame();
  EXPECT_FALSE(body);
}

// [SECTION] Heals

TEST_F(ArenaTest, HealsAreWholeAndCapped) {
  ProbeFighter* f = Fighter(0, {0, 0}, 1000);
  f->currentHealth = 900;
  f->Buff(500);
  EXPECT_FLOAT_EQ(f->currentHealth, 1000);
  f->currentHealth = 500;
  f->BuffHpPerSecond(30);
  // Checked shortly before the first heal at 1 s. The next wait ends at 13.05 s, past the twelfth
  // heal and late enough for a thirteenth to show.
  Seconds(0.95f);
  EXPECT_FLOAT_EQ(f->currentHealth, 500);
  Seconds(12.1f);
  EXPECT_FLOAT_EQ(f->currentHealth, 500 + 12 * 30);
  EXPECT_EQ(CountObjects(heroes_paths::kPriestForestBuffHp), 0) << "gone with the 12th heal";
  // The pending heal arrives about 3 s later with its fraction dropped, 70.9 becoming 70. Had the
  // 500 been taken as well, health would stand at the cap of 1000 instead of 930.
  f->BuffShieldRecoverHp(70.9f);
  f->BuffShieldRecoverHp(500);  // ignored while one is pending
  Seconds(3.05f);
  EXPECT_FLOAT_EQ(f->currentHealth, 500 + 360 + 70);
}

// [SECTION] Statuses on a 1/60 s clock

TEST_F(ArenaTest, BurnTicksTenTimesFromATenthOfASecondAndIgnoresArmour) {
  // Armour 80 is there to be ignored: each tick must still cost the full 40.
  ProbeFighter* f = Fighter(1, {0, 0}, 10000, 10, 80);
  f->ShowEffectFire();
  EXPECT_EQ(CountObjects(heroes_paths::kFireBurn), 1);
  Seconds(0.08f);
  EXPECT_FLOAT_EQ(f->currentHealth, 10000);
  Seconds(0.05f);
  EXPECT_FLOAT_EQ(f->currentHealth, 9960);
  Seconds(9.05f);  // the tenth tick falls at 9.1 s
  EXPECT_FLOAT_EQ(f->currentHealth, 10000 - 400);
  EXPECT_EQ(CountObjects(heroes_paths::kFireBurn), 1) << "the flame stays 1 s after the last tick";
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(f->currentHealth, 10000 - 400);
  EXPECT_EQ(CountObjects(heroes_paths::kFireBurn), 0);

  // A new burn restarts a full series of ten.
  ProbeFighter* g = Fighter(1, {3, 0}, 10000);
  g->ShowEffectFire();
  // Five ticks have fallen by now, at 0.1, 1.1, 2.1, 3.1 and 4.1 s. The second call drops the rest
  // of that series and starts ten new ones, so 15 ticks of 40 cost 600.
  Seconds(4.15f);
  g->ShowEffectFire();
  Seconds(20);
  EXPECT_FLOAT_EQ(g->currentHealth, 10000 - 40 * 5 - 40 * 10);
  EXPECT_FALSE(g->effFire);
}

// The two burns keep separate flames and timers and run side by side. At 11 s all ten strong ticks
// and eight ordinary ones (3.1 to 10.1 s) have landed, 300 plus 320, and the ordinary flame still
// has about 2 s to go.
TEST_F(ArenaTest, TheStrongBurnRemovesOnlyItsOwnFlame) {
  ProbeFighter* f = Fighter(1, {0, 0}, 100000);
  f->BurnFire(30);  // ticks 0.5 .. 9.5 s, its flame gone at 10.5 s
  Seconds(3);
  f->ShowEffectFire();  // ticks 3.1 .. 12.1 s, its flame gone at 13.1 s
  EXPECT_EQ(CountObjects(heroes_paths::kFireBurn), 2);
  Seconds(8);
  EXPECT_FALSE(f->effFire2);
  EXPECT_TRUE(f->effFire);
  EXPECT_FLOAT_EQ(f->currentHealth, 100000 - 10 * 30 - 8 * 40);
}

TEST_F(ArenaTest, PoisonKeepsItsHighestValueAndTicksAtOnce) {
  ProbeFighter* f = Fighter(1, {0, 0}, 10000, 10, 50);
  f->ShowEffectPoison(50);
  EXPECT_FLOAT_EQ(f->currentHealth, 9950) << "the first tick at once";
  Seconds(2.5f);  // ticks at 1 and 2 s
  // The new series also ticks at once, making the fourth tick, and it does so at the kept 50. The
  // old series must end here: otherwise its remaining ticks would add to the 13 expected in total.
  f->ShowEffectPoison(20);
  EXPECT_FLOAT_EQ(f->currentHealth, 10000 - 4 * 50) << "50 per tick from the weaker poison too";
  Seconds(30);
  EXPECT_FLOAT_EQ(f->currentHealth, 10000 - 3 * 50 - 10 * 50) << "a new series of 10";
  EXPECT_FALSE(f->effPoison);
}

TEST_F(ArenaTest, ASecondStunIsIgnoredASecondFreezeRestarts) {
  ProbeFighter* f = Fighter(1, {0, 0});
  f->Stun(2);
  Seconds(1);
  // Taken up, this would hold the fighter until 6 s; the check just after 2 s shows the first
  // stun's end still counts.
  f->Stun(5);
  EXPECT_FLOAT_EQ(f->dSpeed, 0);
  Seconds(1.05f);
  EXPECT_FALSE(f->isStun);
  EXPECT_FLOAT_EQ(f->dSpeed, 1);
  EXPECT_EQ(CountObjects(heroes_paths::kStunning), 0);

  f->ShowEffectFreeze(2);
  Seconds(1.5f);
  f->ShowEffectFreeze(2);
  // Now 3.3 s in: the first freeze would have ended at 2 s, the restarted one ends at 3.5 s.
  Seconds(1.8f);
  EXPECT_TRUE(f->isFreeze) << "restarted at 1.5 s with 2 s";
  EXPECT_EQ(CountObjects(heroes_paths::kFreeze), 1) << "attached once";
  Seconds(0.3f);
  EXPECT_FALSE(f->isFreeze);
  EXPECT_EQ(CountObjects(heroes_paths::kFreeze), 0);
}

// The stun would end at 2 s and the hold, begun at 1 s, ends at 4 s. The checks at about 2.5 s and
// 4.1 s lie on either side of the hold's end, and the first is already past the stun's.
TEST_F(ArenaTest, ABlackHoleReplacesARunningStunAndItsEnd) {
  ProbeFighter* f = Fighter(1, {0, 0}, 1000);
  f->Stun(2);
  Seconds(1);
  f->StopBlackHole(3, 100);
  Frame();
  EXPECT_EQ(CountObjects(heroes_paths::kStunning), 0) << "the stun's effect is destroyed";
  EXPECT_EQ(CountObjects(heroes_paths::kBlackHoleMagic), 1);
  Seconds(1.5f);
  EXPECT_TRUE(f->isStun) << "the stun's earlier end no longer cuts the hold short";
  EXPECT_FLOAT_EQ(f->currentHealth, 1000);
  Seconds(1.6f);
  EXPECT_FALSE(f->isStun);
  EXPECT_FLOAT_EQ(f->currentHealth, 900) << "the hole's hit at its end";
  EXPECT_EQ(CountObjects(heroes_paths::kBlackHoleMagic), 0);
}

TEST_F(ArenaTest, AShieldStopsEveryHitForFiveSecondsWhileTicksCountDown) {
  ProbeFighter* f = Fighter(1, {0, 0}, 1000);
  f->BuffShield();
  Seconds(0.5f);
  f->ShowEffectPoison(10);  // ticks at 0.5 .. 4.5 s are stopped, 5.5 .. 9.5 s land
  f->get_hit(500, false);
  EXPECT_FLOAT_EQ(f->currentHealth, 1000);
  EXPECT_EQ(hitEvents, 0);
  // This brings the clock to 5.05 s, between the shield's end and the sixth tick, so the single
  // hit of 1 is told apart from the five ticks of 10 that follow.
  Seconds(4.55f);
  EXPECT_FALSE(f->isShield);
  f->get_hit(1, true);
  Seconds(5);
  EXPECT_FLOAT_EQ(f->currentHealth, 1000 - 1 - 5 * 10);
}

// The blast and the coma run on separate timers: at 1.05 s the 400 is gone while the coma still
// holds, and by 3.05 s the coma and its effect have ended.
TEST_F(ArenaTest, ComatoseAndTheDelayedBlast) {
  ProbeFighter* f = Fighter(1, {0, 0}, 1000);
  f->Comatose();
  f->ExplodeHealth(1);
  Seconds(1.05f);
  EXPECT_FLOAT_EQ(f->currentHealth, 600);
  EXPECT_TRUE(f->isComatose);
  Seconds(2);
  EXPECT_FALSE(f->isComatose);
  EXPECT_EQ(CountObjects(heroes_paths::kComatose), 0);
}

TEST_F(ArenaTest, StatChangesKeepToTheirSetUpValues) {
  ProbeFighter* f = Fighter(0, {0, 0}, 1000, 100, 10);
  // The last three arguments are the starting strength 5, agility 6 and intelligence 7 that the
  // later changes are measured from.
  f->SetLevelSkill({1, 2, 3}, {10, 20, 30}, 5, 6, 7);
  f->AddStrength(4);
  // 5 plus 4 minus 10 would be -1; strength does not fall below its starting 5.
  f->MinusStrength(10);
  EXPECT_FLOAT_EQ(f->str, 5);
  // Repeated agility gains do not add up: each is counted from the starting 6, giving 9 twice, and
  // the loss of 1 leaves 8.
  f->AddAgile(3);
  f->AddAgile(3);
  f->MinusAgile(1);
  EXPECT_FLOAT_EQ(f->agi, 8);
  EXPECT_FLOAT_EQ(f->damageConnect, 18) << "cumulative, and not taken back";
  f->AddIntell(2);
  EXPECT_FLOAT_EQ(f->intell, 9);
  f->IncreaseArmor(5);
  EXPECT_FLOAT_EQ(f->crrArmor, 15);
  // Unlike agility, damage compounds: 100 becomes 110, then 121.
  f->IncreaseDamagePercent(10);
  f->IncreaseDamagePercent(10);
  EXPECT_FLOAT_EQ(f->damage, 121);
}

// [SECTION] Set-up and the per-frame step

TEST_F(ArenaTest, SetDataTakesWholeDamageAndFacesTheCompetitorLeft) {
  struct Boost : ProbeFighter {
    // Runs within SetData, so the values checked below already include it: armour 10 plus 50 is
    // 60, while crrArmor stays at 10.
    void CheckStat() override {
      armor += 50;
      timeAtk *= 0.5f;
    }
  };
  Boost* f = Fighter<Boost>(1, {0, 0}, 900, 77.8f, 10, 2);
  EXPECT_FLOAT_EQ(f->damage, 77);
  EXPECT_FLOAT_EQ(f->crrArmor, 10) << "measured against the armour argument";
  EXPECT_FLOAT_EQ(f->armor, 60);
  EXPECT_FLOAT_EQ(f->crrTimeAtk, 0.5f);
  EXPECT_FLOAT_EQ(f->currentHealth, 900);
  EXPECT_FLOAT_EQ(f->skeletonHero->skeleton().scaleX, -1);
  EXPECT_TRUE(f->isRight);
}

// The fighter is built by hand, without the Fighter helper, so its own start-up can be watched:
// the layer is still 0 at 0.2 s and set by 0.3 s.
TEST_F(ArenaTest, LayerAndTagAQuarterSecondAfterStartUp) {
  gk::GameObject* go = gk::GameObject::Create("Late");
  auto* f = go->AddComponent<ProbeFighter>();
  f->SetData(100, 1, 0, 1, 1, 0, 0);
  Seconds(0.2f);
  EXPECT_EQ(go->layer, 0);
  Seconds(0.1f);
  EXPECT_EQ(go->layer, arena_teams::kEnemyLayer);
  EXPECT_EQ(go->tag, "Enemy");
}

// Without targets the sides walk towards each other's end, team 0 to the right and team 1 to the
// left. Each starts just short of its edge, is sent back once to the opposite end, and walks on in
// the same direction.
TEST_F(ArenaTest, AWalkerPastTheEdgeReturnsToSlotSeven) {
  auto* field = gk::GameObject::Create("Field")->AddComponent<RecordingField>();
  ProbeFighter* a = Fighter(0, {3.35f, 0});
  ProbeFighter* b = Fighter(1, {-3.35f, 3});
  a->_UIArena = field;
  b->_UIArena = field;
  Seconds(0.05f);
  EXPECT_TRUE(field->sentBack.empty());
  Seconds(0.1f);  // 0.5 units a second
  ASSERT_EQ(field->sentBack.size(), 2u);
  EXPECT_NEAR(a->transform().position().x, -3.0f, 0.05f) << "then walks on from there";
  Frame();
  EXPECT_GT(a->transform().position().x, -3.0f);
  EXPECT_LT(b->transform().position().x, 3.0f);
  EXPECT_GT(a->noTargets, 0);
}

// The timer starts at 4, so an interval of 3 is already due when the target is found, and the
// attack follows one frame later. An interval of 5 still needs another second.
TEST_F(ArenaTest, FirstAttackComesTheFrameAfterTheTargetUnlessTheIntervalIsLonger) {
  ProbeFighter* quick = Fighter(0, {0, 0});
  quick->timeAtk = 3;
  ProbeFighter* slow = Fighter(0, {0, 3});
  slow->timeAtk = 5;
  Fighter(1, {0.5f, 0});
  Fighter(1, {0.5f, 3});
  Frame();
  EXPECT_TRUE(quick->target);
  EXPECT_EQ(quick->attacks, 0);
  Frame();
  EXPECT_EQ(quick->attacks, 1) << "crrTime starts at 4";
  EXPECT_EQ(slow->attacks, 0);
  Seconds(1.0f);
  EXPECT_EQ(slow->attacks, 1);
}

TEST_F(ArenaTest, ATargetLeavingReachIsAttackedOnceMoreThenDropped) {
  ProbeFighter* f = Fighter(0, {0, 0});
  f->timeAtk = 0.5f;
  ProbeFighter* foe = Fighter(1, {0.8f, 0});
  Frame();
  ASSERT_EQ(f->target.Get(), foe);
  Seconds(1);
  int before = f->attacks;
  // With the timer past the 0.5 s interval, the attack and the loss of the target fall in the same
  // frame, which shows that the attack comes before the target is dropped.
  f->crrTime = 1;  // due now
  foe->transform().SetPosition({2.5f, 0, 0});
  Frame();
  EXPECT_EQ(f->attacks, before + 1);
  EXPECT_FALSE(f->target);
  Seconds(0.5f);
  EXPECT_EQ(f->attacks, before + 1);
}

// The rock matches a fighter in layer, tag and collider, so only the missing fighter component can
// rule it out. At 0.5 units a second the walker covers about 0.25 in the half second, so it was
// not stopped either.
TEST_F(ArenaTest, CollidersWithoutAFighterAreNeverTargets) {
  ProbeFighter* f = Fighter(0, {0, 0});
  gk::GameObject* rock = gk::GameObject::Create("Rock");
  rock->layer = arena_teams::kEnemyLayer;
  rock->tag = "Enemy";
  rock->transform().localPosition = {0.5f, 0, 0};
  rock->AddComponent<gk::BoxCollider2D>()->size = {0.4f, 0.4f};
  Seconds(0.5f);
  EXPECT_FALSE(f->target);
  EXPECT_GT(f->transform().position().x, 0.2f) << "it walks past";
}

// A healer's search takes in its own side, itself included. Back at full health it no longer
// qualifies, and the target is dropped on the next frame.
TEST_F(ArenaTest, AHurtHealerFindsItselfAndDropsAHealedTarget) {
  ProbeFighter* healer = Fighter(0, {0, 0});
  healer->isBuff = true;
  healer->isHealing = true;
  healer->currentHealth = 500;
  Frame();
  EXPECT_EQ(healer->target.Get(), healer);
  healer->currentHealth = 1000;
  Frame();
  EXPECT_FALSE(healer->target);
  EXPECT_FLOAT_EQ(healer->transform().position().x, 0) << "a healer never walks";
}

TEST_F(ArenaTest, NothingActsBeforeTheRoundOrWhileHeld) {
  ProbeFighter* f = Fighter(0, {0, 0});
  Fighter(1, {0.5f, 0});
  GameManager::isStartGame = false;
  Seconds(0.5f);
  EXPECT_FALSE(f->target);
  GameManager::isStartGame = true;
  // Stunned before a frame can pass, so the fighter has no chance to find the foe between the
  // round's start and the hold.
  f->Stun(1);
  Seconds(0.5f);
  EXPECT_FALSE(f->target);
  Seconds(0.6f);
  EXPECT_TRUE(f->target);
}

// Each clip's event must reach its own step and no other, hence a count of exactly one apiece;
// walk is played to show that it adds to none of them.
TEST_F(ArenaTest, AttackEventsCallTheStepOfTheClipPlaying) {
  ProbeFighter* f = Fighter(0, {0, 0});
  GameManager::isStartGame = false;  // no step walks over the clips
  Frame();  // start-up installs the clip hooks
  for (const char* clip : {"attack", "attack1", "skill", "walk"}) {
    f->SetAnim(clip, false);
    Seconds(1.2f);
  }
  EXPECT_EQ(f->deals, 1);
  EXPECT_EQ(f->deals1, 1);
  EXPECT_EQ(f->skills, 1);
  EXPECT_EQ(f->skeletonHero->state().GetCurrent(0)->animationName(), "idle") << "back to idle after each clip";
}

// Every hit of 100 kills a foe with 50 health, and a death takes the fighter off ArenaEnemies at
// once. The sweep must not skip or repeat anyone while that list shrinks under it.
TEST_F(ArenaTest, ASweepThatKillsMidwayHitsEveryFighterInReachOnce) {
  auto* sweeper = Fighter<PlainArena>(0, {0, 0}, 1000, 100, 0, 1.5f);
  std::vector<ProbeFighter*> foes;
  for (float x : {0.3f, 0.6f, 0.9f, 1.2f}) foes.push_back(Fighter(1, {x, 0}, 50));
  Fighter(1, {1.6f, 0}, 50);  // out of reach
  sweeper->Skill();
  // Read before a Frame passes, because the dead fighters' objects last only until the end of the
  // current one.
  for (ProbeFighter* f : foes) EXPECT_EQ(f->hits, 1);
  EXPECT_EQ(deaths, 4);
  EXPECT_EQ(GameManager::ArenaEnemies.size(), 1u);
}

}  // namespace
