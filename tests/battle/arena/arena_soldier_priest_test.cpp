// The arena soldiers and priests built from their real templates, on a fixed 1/60 s clock with the
// real clip events and scripted rolls, against probe fighters that stand still and never strike.
#include <cmath>
#include <map>

#include "battle/effects/EffectHitTargetController.h"
#include "state/events/EventKeys.h"
#include "battle/effects/StormPriestForest.h"
#include "battle/widgets/FlameAngry.h"
#include "enemies/EnemyUnits.h"
#include "heroes/HeroesContent.h"
#include "heroes/arena/ArenaUnits.h"
#include "heroes/dev/ArenaGround.h"
#include "heroes/priest/PriestDamage.h"
#include "heroes/priest/PriestForest.h"
#include "heroes/priest/PriestHealing.h"
#include "heroes/priest/PriestSeen.h"
#include "heroes/priest/PriestWolf.h"
#include "heroes/rules/Sides.h"
#include "heroes/soldier/SoldierAxe.h"
#include "heroes/soldier/SoldierHammer.h"
#include "heroes/soldier/SoldierHorse.h"
#include "heroes/soldier/SoldierShield.h"
#include "heroes/soldier/SoldierSword.h"
#include "tests/battle/arena/ArenaTestSupport.h"

namespace {

// Fixture for the soldier and priest tests. Kind builds the fighter under test from its real
// template, while Foe and Ally place probes around it. A test then runs frames through Frame,
// Seconds or Until and reads health, clips and attack state. Skill announcements arrive as events
// and collect in casts. Engine, template and side-list state is shared, so a test that loops over
// cases calls Fresh before building fighters that must not meet those of the case before.
class ArenaKindsTest : public ArenaTest {
 protected:
  // One skill announcement: the event's first value is the casting object, its second the side it
  // fights for.
  struct Cast {
    gk::GameObject* caster;
    int team;
  };

  void SetUp() override {
    HeroTest::SetUp();  // the real templates, not ArenaTest's stand-ins
    RegisterHeroes();
    RegisterEnemies();
    // The side lists are static and outlive a test, so fighters of an earlier one could still be
    // listed here.
    GameManager::ArenaHeroes.clear();
    GameManager::ArenaEnemies.clear();
    GameManager::speed = 0;  // nobody walks: the probes stay where they are put
    Listen();
  }
  void Listen() {
    // Emptying the list here means that a case started by Fresh counts its own announcements only.
    casts.clear();
    // Kind puts a fighter on its side's list; this takes it off again when its death is announced.
    EventManager::RegisterListener(EventKeys::kHeroDeath, this, "kinds", [](const EventParam& e) { arena_teams::Remove(e.data.As<HeroesArena>()); });
    EventManager::RegisterListener(EventKeys::kShowSkillArena, this, "kinds",
                                   [this](const EventParam& e) { casts.push_back({e.data.gameObject(), e.data2.ToInt()}); });
  }
  void TearDown() override {
    // The skill listener's lambda holds this fixture's address, so it must not outlive the
    // fixture.
    EventManager::RemoveListener(EventKeys::kHeroDeath, this, "kinds");
    EventManager::RemoveListener(EventKeys::kShowSkillArena, this, "kinds");
    ArenaTest::TearDown();
  }
  // A clean world with the real templates again (between the cases of a table).
  void Fresh() {
    // After the reset no fighter pointer from before the call may be used, so cases build their
    // fighters after Fresh.
    gk::Engine::Reset();
    gk::Templates::Clear();
    RegisterHeroes();
    RegisterEnemies();
    GameManager::ArenaHeroes.clear();
    GameManager::ArenaEnemies.clear();
    Listen();
  }

  // A fighter of family/kind from its template, set up as the battle scene does, listed and already
  // on its side's layer; armour 0 so hits on it are their value.
  template <class T = HeroesArena>
  static T* Kind(int family, int kind, int team, gk::Vector2 at, std::vector<int> levels, std::vector<float> stats,
                 float damage = 100, float radius = 1.5f, float health = 10000) {
    gk::GameObject* go = gk::Instantiate(arena_units::FighterTemplate(family, kind), {at.x, at.y, 0});
    // ASSERT cannot be used in a function that returns a value, hence an EXPECT followed by an
    // explicit return. A template without the wanted class T also yields null, after a recorded
    // failure.
    EXPECT_NE(go, nullptr) << family << "_" << kind;
    if (go == nullptr) return nullptr;
    auto* f = go->GetComponent<HeroesArena>();
    f->SetLevelSkill(levels, stats, 0, 0, 0);
    f->SetData(health, damage, 0, radius, team, 0, 0);
    f->SetLayer();
    arena_teams::Add(f, team);
    auto* t = dynamic_cast<T*>(f);
    EXPECT_NE(t, nullptr) << family << "_" << kind;
    return t;
  }
  // A probe of `team` that never strikes and (with speed 0) never walks.
  static ProbeFighter* Foe(int team, gk::Vector2 at, float health = 100000, float damage = 0) {
    return Fighter(team, at, health, damage, 0, 0.1f);
  }
  // Allies are on team 0, so a priest that is to help them must be built on team 0 as well. The
  // default damage of 100 makes a percentage bonus easy to read.
  static ProbeFighter* Ally(gk::Vector2 at, float damage = 100) { return Foe(0, at, 100000, damage); }
  // Measured from full health, so a heal makes it smaller, and health that a test takes away by
  // hand counts as lost too.
  static float Lost(const HeroesArena* f) { return f->healthMax - f->currentHealth; }
  static std::string Clip(const HeroesArena* f) {
    auto e = f->skeletonHero->state().GetCurrent(0);
    return e != nullptr ? e->animationName() : "";
  }
  // Frames until `done` or `seconds` have passed.
  template <class Done>
  static void Until(Done done, float seconds = 20) {
    // Tests the condition before each frame and gives up silently when the time runs out, so the
    // caller has to check the outcome itself.
    for (float t = 0; t < seconds && !done(); t += kDt) Frame();
  }

  std::vector<Cast> casts;
};

// [SECTION] Templates the kinds name

TEST_F(ArenaKindsTest, TheTemplatesAndClipsTheKindsNameAreWhatTheyAreUsedAs) {
  auto* sword = Kind<SoldierSwordArena>(0, 0, 0, {0, 0}, {1, 1, 1}, {0, 0, 0});
  // effAttack is only a template name; creating it shows that the name resolves and that the
  // object carries the component the strike relies on.
  gk::GameObject* strike = gk::Instantiate(sword->effAttack, {5, 5, 0});
  ASSERT_NE(strike, nullptr);
  EXPECT_NE(strike->GetComponent<EffectHitTargetController>(), nullptr);
  auto* hammer = Kind<SoldierHammerArena>(0, 3, 0, {0, 0}, {1, 1, 1}, {0, 0, 0});
  for (const std::string& shot : {hammer->effAttack, hammer->hammerExplode}) {
    gk::GameObject* go = gk::Instantiate(shot, {5, 5, 0});
    ASSERT_NE(go, nullptr) << shot;
    EXPECT_NE(go->GetComponent<BulletHeroesArena>(), nullptr) << shot;
  }
  auto* horse = Kind<SoldierHorseArena>(0, 1, 0, {0, 0}, {1, 1, 1}, {0, 0, 0});
  gk::GameObject* charge = gk::Instantiate(horse->effAttack, {5, 5, 0});
  ASSERT_NE(charge, nullptr);
  // Shots with isHorse are exempt from the 1.2 s lifetime, so without the flag a long charge would
  // be cut short.
  EXPECT_TRUE(charge->GetComponent<BulletHeroesArena>()->isHorse) << "a charge runs its whole flight";
  auto* forest = Kind<PriestForestArena>(3, 3, 0, {0, 0}, {1, 1, 1}, {0, 0, 0});
  gk::GameObject* storm = gk::Instantiate(forest->storm, {5, 5, 0});
  ASSERT_NE(storm, nullptr);
  EXPECT_NE(storm->GetComponent<StormPriestForest>(), nullptr);
  auto* axe = Kind<SoldierAxeArena>(0, 2, 0, {0, 0}, {1, 1, 1}, {0, 0, 0});
  EXPECT_TRUE(gk::AnimationLibrary::Has(axe->skeletonHero->skeletonDataName, "angry"));
  for (int kind = 0; kind < 5; ++kind) {
    HeroesArena* p = Kind(3, kind, 0, {0, 0}, {1, 1, 1}, {0, 0, 0});
    EXPECT_EQ(p->isBuff, kind == 1) << "only the healing priest takes the healer's branch";
  }
}

// [SECTION] Soldiers

TEST_F(ArenaKindsTest, SwordSwingsTwiceThenStrikesAnAreaAndAnnouncesIt) {
  // Skill 1 stays unlearnt, so no quick interval comes into the rhythm.
  auto* s = Kind<SoldierSwordArena>(0, 0, 0, {0, 0}, {1, 0, 1}, {15, 0, 50});
  ProbeFighter* e = Foe(1, {0.6f, 0});
  // 1.7 from the soldier, past its 1.5 reach, but 1.1 from the target at 0.6, so only the area
  // strike can hurt it.
  ProbeFighter* near = Foe(1, {1.7f, 0});  // out of the sword's reach, within 1.2 of its target
  std::vector<std::string> clips;
  std::vector<float> lost;
  float before = 0;
  Until([&] {
    // A changed hit count marks the frame of a blow. The clip playing then and the health lost
    // since the previous blow are stored together, so clips and lost match index by index.
    if (e->hits != static_cast<int>(lost.size())) {
      lost.push_back(Lost(e) - before);
      before = Lost(e);
      clips.push_back(Clip(s));
    }
    return lost.size() >= 4;
  });
  EXPECT_EQ(clips, (std::vector<std::string>{"attack", "attack", "attack1", "attack"}));
  EXPECT_EQ(lost, (std::vector<float>{100, 100, 2 * 100 + 15, 100})) << "the strike: twice the attack plus skill 0";
  EXPECT_FLOAT_EQ(Lost(near), 215) << "every opposing fighter within 1.2 of the strike";
  ASSERT_EQ(casts.size(), 1u);
  EXPECT_EQ(casts[0].caster, s->gameObject());
  EXPECT_EQ(casts[0].team, 0);
}

TEST_F(ArenaKindsTest, SwordStrikeWithoutATargetStillAnnouncesAndRestoresTheInterval) {
  auto* s = Kind<SoldierSwordArena>(0, 0, 1, {0, 0}, {1, 1, 1}, {0, 30, 0});
  s->timeAtk = 0.2f;
  // Puts the soldier at the strike in its rhythm with a shortened interval. No opponent exists, so
  // target is empty when the strike is called directly, and the count must still go back to 1.
  s->countAtk = 3;
  s->DealDamage1();
  EXPECT_FLOAT_EQ(s->timeAtk, s->crrTimeAtk);
  EXPECT_EQ(s->countAtk, 1);
  ASSERT_EQ(casts.size(), 1u);
  EXPECT_EQ(casts[0].caster, s->gameObject());
  EXPECT_EQ(casts[0].team, 1);
}

TEST_F(ArenaKindsTest, SwordQuickSwingsFollowALuckyRollAfterAStrike) {
  struct Case {
    float roll, stat1;
    bool quick;
  };
  // With stat 30 the rolls 80 and 69 fall on either side of 70. With stat 0 even a roll of 100
  // must not bring the quick interval.
  const Case cases[] = {{80, 30, true}, {69, 30, false}, {100, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    Fresh();
    auto* s = Kind<SoldierSwordArena>(0, 0, 0, {0, 0}, {1, 1, 1}, {0, c.stat1, 0});
    Foe(1, {0.6f, 0});
    // The roll is scripted only after a target has been found, so that it is there for the swing
    // that takes countAtk to 2.
    Until([&] { return static_cast<bool>(s->target); });
    gk::Random::ScriptForTest({c.roll});
    Until([&] { return s->countAtk == 2; });
    EXPECT_FLOAT_EQ(s->timeAtk, c.quick ? soldier_rules::kQuickInterval : s->crrTimeAtk);
    // Empties the script so that an unused roll cannot reach the next case.
    gk::Random::ScriptForTest({});
  }
}

TEST_F(ArenaKindsTest, AxeAngerStartsAtTheFirstHitAnywhereAndEndsOnTime) {
  struct Case {
    const char* name;
    float s0, s1, s2;
    bool shielded;     // the first hit lands on a shielded fighter
    float interval;    // during the anger, of 1.0
    float radius;      // during the anger, of 1.5
    float seconds;     // how long it lasts
  };
  // From an interval of 1.0, skill 0 divides: 1 / 2 = 0.5 and 1 / 4 = 0.25, while a value of 0
  // must leave it alone. Skill 1 lengthens the 8 s by its percentage, 8 x 1.5 = 12, and skill 2
  // the reach, 1.5 x 1.5 = 2.25. Zero seconds marks the case in which no anger may start.
  const Case cases[] = {
      {"a hit on the other side", 2, 0, 50, false, 0.5f, 2.25f, 8},
      {"longer with skill 1", 4, 50, 0, false, 0.25f, 1.5f, 12},
      {"skill 0 unlearnt leaves the interval", 0, 0, 0, false, 1.0f, 1.5f, 8},
      {"a shielded hit does not count", 2, 0, 0, true, 1.0f, 1.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    auto* axe = Kind<SoldierAxeArena>(0, 2, 0, {0, 0}, {1, 1, 1}, {c.s0, c.s1, c.s2});
    // Both the current interval and the normal one are set, so the anger starts from 1.0 and has
    // 1.0 to return to.
    axe->timeAtk = axe->crrTimeAtk = 1.0f;
    // More than 4 units away, beyond even the enlarged reach of 2.25, so the axe never strikes it
    // and the anger comes from the hit dealt by hand.
    ProbeFighter* far = Foe(1, {3, 3});
    if (c.shielded) far->BuffShield();
    far->get_hit(10, false);
    if (c.seconds == 0) {
      EXPECT_FALSE(axe->isAngry);
      EXPECT_TRUE(casts.empty());
      continue;
    }
    EXPECT_TRUE(axe->isAngry);
    EXPECT_EQ(Clip(axe), "angry");
    EXPECT_FLOAT_EQ(axe->timeAtk, c.interval);
    EXPECT_FLOAT_EQ(axe->radius, c.radius);
    ASSERT_TRUE(axe->skeletonFlame);
    EXPECT_TRUE(axe->skeletonFlame->gameObject()->activeSelf());
    EXPECT_EQ(casts.size(), 1u);
    // For 8 s the second hit comes at 4 s and the checks at 7.9 s and 8.1 s. Had that hit
    // restarted the anger, it would still be running at the last check.
    Seconds(c.seconds / 2);
    axe->get_hit(10, false);  // a second hit, its own: nothing changes, nothing is extended
    EXPECT_EQ(casts.size(), 1u);
    EXPECT_FLOAT_EQ(axe->timeAtk, c.interval);
    Seconds(c.seconds / 2 - 0.1f);
    EXPECT_TRUE(axe->isAngry);
    Seconds(0.2f);
    EXPECT_FALSE(axe->isAngry);
    EXPECT_FLOAT_EQ(axe->timeAtk, 1.0f);
    EXPECT_FLOAT_EQ(axe->radius, 1.5f);
    EXPECT_FALSE(axe->skeletonFlame->gameObject()->activeSelf());
  }
}

TEST_F(ArenaKindsTest, AxeSwingsAlternateAndWaitForTheRoar) {
  auto* axe = Kind<SoldierAxeArena>(0, 2, 0, {0, 0}, {1, 0, 0}, {2, 0, 0});
  ProbeFighter* e = Foe(1, {0.6f, 0});
  e->BuffShield();  // its hits raise nothing, so the axe stays calm
  std::vector<std::string> clips;
  Until([&] {
    std::string c = Clip(axe);
    // A swing's clip spans many frames, so it is noted only when it differs from the last one
    // noted; the clips between swings are left out.
    if ((c == "attack" || c == "attack1") && (clips.empty() || clips.back() != c)) clips.push_back(c);
    return clips.size() >= 3;
  });
  EXPECT_EQ(clips, (std::vector<std::string>{"attack", "attack1", "attack"}));
  EXPECT_FALSE(axe->isAngry);
  // With the shield gone the axe's next blow counts as a hit and sets off its own anger.
  e->EndBuffShield();
  Until([&] { return axe->isAngry; });
  EXPECT_EQ(Clip(axe), "angry");
  const int hits = e->hits;
  // Makes a swing due at once, so that only the roar can be holding it back.
  axe->crrTime = axe->timeAtk;
  Frame();
  EXPECT_EQ(Clip(axe), "angry") << "no swing during the roar";
  EXPECT_EQ(e->hits, hits);
  // isAngrying covers just the roar, while isAngry lasts for the whole anger; swings resume when
  // the first ends.
  Until([&] { return !axe->isAngrying; });
  Until([&] { return e->hits > hits; });
  EXPECT_GT(e->hits, hits) << "it swings again once the roar is over";
}

TEST_F(ArenaKindsTest, HammerThrowsAndExplodesOnlyWithItsSkill) {
  struct Case {
    const char* name;
    std::vector<int> levels;
    float roll;
    bool explodes;
  };
  // The first case draws 99, which would explode if the skill were learnt, so the level alone
  // decides it. The other two sit directly on either side of the limit of 90.
  const Case cases[] = {
      {"no skill 2: every throw plain", {1, 0, 1}, 99, false},
      {"skill 2, a roll below 90", {1, 1, 1}, 89, false},
      {"skill 2, a roll of 90", {1, 1, 1}, 90, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    auto* h = Kind<SoldierHammerArena>(0, 3, 0, {0, 0}, c.levels, {0, 200, 0});
    ProbeFighter* e = Foe(1, {1.0f, 0});
    Until([&] { return static_cast<bool>(h->target); });
    gk::Random::ScriptForTest({c.roll});
    // Stops at the first hit, so the announcements and the loss below belong to a single throw.
    Until([&] { return e->hits > 0; }, 5);
    gk::Random::ScriptForTest({});
    EXPECT_EQ(casts.size(), c.explodes ? 1u : 0u);
    // The plain hammer hits for the attack; the exploding one for the bare damage within 1.
    EXPECT_FLOAT_EQ(Lost(e), 100);
  }
}

TEST_F(ArenaKindsTest, HammerSkillTwoAddsDamageAndCutsTheIntervalToItsFloor) {
  struct Case {
    float s2, damage, interval;
  };
  // The values are read with no frame run, so they must be in place once Kind has set levels and
  // data. From an attack of 100, a stat of 150 still raises the damage to 250, while the interval
  // stops at kMinInterval.
  const Case cases[] = {{50, 150, 0.6f}, {150, 250, SoldierHammerArena::kMinInterval}};
  for (const Case& c : cases) {
    auto* h = Kind<SoldierHammerArena>(0, 3, 0, {0, 0}, {1, 1, 1}, {0, 0, c.s2});
    EXPECT_FLOAT_EQ(h->damage, c.damage);
    EXPECT_NEAR(h->crrTimeAtk, c.interval, 1e-5f) << c.s2;
  }
}

TEST_F(ArenaKindsTest, HorseFacingLeftChargesLeftThroughEveryFighterOnItsWay) {
  // The horse is on team 1 here, so its targets are team 0 probes placed to its left. The second
  // stands at 1.8, outside the 1.5 reach, and can only be hurt by the charge passing through.
  auto* horse = Kind<SoldierHorseArena>(0, 1, 1, {0, 0}, {1, 1, 1}, {20, 0, 0});
  ProbeFighter* a = Foe(0, {-0.8f, 0.3f});
  ProbeFighter* b = Foe(0, {-1.8f, 0.3f});
  // The rider turns transparent when the charge leaves, which makes this the moment to look for
  // the shot.
  Until([&] { return horse->skeletonHero->skeleton().a == 0; }, 5);
  EXPECT_FALSE(horse->isRight);
  auto* shot = gk::FindObjectOfType<BulletHeroesArena>();
  ASSERT_NE(shot, nullptr);
  gk::GameObject* charge = shot->gameObject();
  EXPECT_FLOAT_EQ(charge->transform().localScale.x, -1);
  Seconds(0.6f);
  EXPECT_LT(charge->transform().position().x, -0.9f) << "it ran on to the left";
  EXPECT_FLOAT_EQ(Lost(a), 120) << "the charge: attack plus skill 0";
  EXPECT_FLOAT_EQ(Lost(b), 120);
  Until([&] { return horse->skeletonHero->skeleton().a == 1; }, 2);
  EXPECT_FLOAT_EQ(horse->skeletonHero->skeleton().a, 1) << "the rider shows again once its attack ends";
}

TEST_F(ArenaKindsTest, ShieldHealsItselfAfterFiveSecondsWithoutAnEnemy) {
  // Skill 1 adds 50 % to 1000 health, giving 1500, and skill 0 adds 10 to a base reduction of 15.
  auto* s = Kind<SoldierShieldArena>(0, 4, 0, {0, 0}, {1, 1, 1}, {10, 50, 40}, 100, 1.5f, 1000);
  EXPECT_FLOAT_EQ(s->healthMax, 1500);
  EXPECT_FLOAT_EQ(s->reduceDmg, 15 + 10);
  // Health is lowered below the maximum so that the whole heal of 40 fits; the checks at 4.9 s and
  // 5.1 s enclose the 5 s.
  s->currentHealth = 1000;
  Seconds(4.9f);
  EXPECT_FLOAT_EQ(s->currentHealth, 1000);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(s->currentHealth, 1040);
}

// [SECTION] Priests

TEST_F(ArenaKindsTest, DamagePriestHealsTheFirstHurtAllyFromWhatItsBurstDealt) {
  // 90 damage plus 10 from skill 1 gives 100 a foe. Three foes make 300, and 10 % of that heals
  // 30, so the ally's loss goes from 500 to 470.
  auto* p = Kind<PriestDamageArena>(3, 0, 0, {0, 0}, {1, 1, 1}, {0, 10, 10}, 90, 1.8f);
  ProbeFighter* ally = Ally({-0.5f, 0});
  ally->currentHealth = ally->healthMax - 500;
  std::vector<ProbeFighter*> foes{Foe(1, {0.5f, 0}), Foe(1, {0.5f, 0.5f}), Foe(1, {0.5f, -0.5f})};
  Until([&] { return foes[0]->hits > 0; }, 5);
  EXPECT_EQ(p->countEnemies, 3);
  for (ProbeFighter* f : foes) EXPECT_FLOAT_EQ(Lost(f), 100) << "damage + skill 1 on each";
  EXPECT_FLOAT_EQ(Lost(ally), 500 - 30) << "(damage + skill 1) x 3 x 10 %";
  EXPECT_EQ(p->targetBuff.Get(), ally);
}

TEST_F(ArenaKindsTest, HealingPriestShieldsTheWeakestOrElseTheFirstFound) {
  struct Case {
    const char* name;
    bool hurtAndShielded;  // the ally is hurt but already shielded
  };
  for (const Case c : {Case{"a hurt ally", false}, Case{"every ally full or shielded", true}}) {
    SCOPED_TRACE(c.name);
    Fresh();
    auto* p = Kind<PriestHealingArena>(3, 1, 0, {0, 0}, {1, 1, 0}, {0, 2, 0});
    ProbeFighter* ally = Ally({0.5f, 0});
    ProbeFighter* full = Ally({-0.5f, 0});
    ally->currentHealth = ally->healthMax / 2;
    if (c.hurtAndShielded) ally->BuffShield();
    Seconds(1.9f);
    // Taken at 1.9 s, just before the shield is given at 2 s, so it names the fighter the fallback
    // should choose. The priest counts among its own allies in reach and may be the first itself.
    HeroesArena* first = hero_rules::AlliesInReach(*p).front();
    Seconds(0.2f);
    if (!c.hurtAndShielded) {
      EXPECT_TRUE(ally->isShield);
      EXPECT_FALSE(full->isShield);
    } else {
      EXPECT_TRUE(first->isShield) << "the first found takes it (lost on one shielded already)";
      // The hurt ally is left out because it already had a shield before the priest acted.
      for (HeroesArena* f : {static_cast<HeroesArena*>(p), static_cast<HeroesArena*>(full)})
        if (f != first) EXPECT_FALSE(f->isShield);
    }
  }
}

TEST_F(ArenaKindsTest, HealingPriestHealsAHurtAllyByItsBoostedDamage) {
  Kind<PriestHealingArena>(3, 1, 0, {0, 0}, {1, 0, 0}, {20, 0, 0}, 100);
  ProbeFighter* ally = Ally({0.5f, 0});
  ally->currentHealth = ally->healthMax - 1000;
  Until([&] { return Lost(ally) < 1000; }, 5);
  // 100 raised by 20 % heals 120, which leaves 880 of the 1000 still missing.
  EXPECT_FLOAT_EQ(Lost(ally), 1000 - 120) << "damage + skill 0 %";
}

TEST_F(ArenaKindsTest, WolfPriestStrikesOnlyACasterOfTheOtherSideInItsReach) {
  auto* w = Kind<PriestWolfArena>(3, 4, 0, {0, 0}, {1, 0, 0}, {0, 0, 0}, 70, 1.5f);
  ProbeFighter* own = Foe(0, {0.5f, 0});
  ProbeFighter* inReach = Foe(1, {1.0f, 0});   // within 1.5 - 0.3
  ProbeFighter* edge = Foe(1, {1.45f, 0});    // within 1.5 of it, its collider clear of 1.2
  // Lets the priest's start-up run before anybody announces a skill.
  Frame();
  for (ProbeFighter* caster : {own, edge}) arena_teams::ShowSkill(*caster);
  EXPECT_FLOAT_EQ(Lost(own), 0) << "its own side's casters are spared";
  EXPECT_FLOAT_EQ(Lost(edge), 0) << "beyond its reach - 0.3";
  // The loss is checked with no frame in between, so the strike must happen within the
  // announcement itself.
  arena_teams::ShowSkill(*inReach);
  EXPECT_FLOAT_EQ(Lost(inReach), 70);
  EXPECT_EQ(w->target.Get(), inReach);
  gk::GameObject* streak = gk::GameObject::Find("Effect_LightningWolf");
  ASSERT_NE(streak, nullptr);
  // The streak is stretched to the distance of 1.0 between priest and caster, divided by the
  // length it has at scale 1.
  EXPECT_NEAR(streak->transform().localScale.x, 1.0f / priest_rules::kStreakLength, 1e-3f);
}

TEST_F(ArenaKindsTest, WolfTotemsHealOnlyItsOwnSideAndBurnTheOtherEvery5Seconds) {
  auto* w = Kind<PriestWolfArena>(3, 4, 0, {0, 0}, {1, 1, 1}, {0, 100, 30}, 70, 1.5f);
  // Kind passes no intelligence, so it is set by hand; the fire totem then burns for 20 + 30 = 50.
  w->intell = 20;
  ProbeFighter* foe = Foe(1, {0.8f, 0});
  ProbeFighter* ally = Ally({-0.5f, 0});
  // The foe is hurt beforehand so that a heal given to the wrong side would have something to
  // restore and would show.
  foe->currentHealth -= 1000;
  ASSERT_TRUE(w->totemHp && w->totemFire);
  Frame();
  EXPECT_TRUE(w->totemHp->activeSelf());
  EXPECT_TRUE(w->totemFire->activeSelf());
  Seconds(5.05f);
  EXPECT_FLOAT_EQ(foe->healthMax - foe->currentHealth, 1000 + 50) << "intelligence + skill 2";
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(foe->healthMax - foe->currentHealth, 1050) << "the heal totem never heals the other side";
  // Hurt only now, so the wait that follows holds the one heal counted: 1.96 x 100 = 196.
  ally->currentHealth = ally->healthMax - 500;
  Seconds(6.0f);
  EXPECT_FLOAT_EQ(Lost(ally), 500 - 196) << "1.96 x skill 1";
  EXPECT_EQ(w->tarBuff.Get(), ally);
}

TEST_F(ArenaKindsTest, SeenPriestHealsEveryHurtAllyWithNoEnemyNearAndGivesItsAura) {
  // The allies are placed before the priest, so they are already there when its aura is given in
  // the first frame.
  ProbeFighter* a = Ally({0.5f, 0});
  ProbeFighter* b = Ally({-0.5f, 0});
  ProbeFighter* far = Ally({2.5f, 0});
  auto* p = Kind<PriestSeenArena>(3, 2, 0, {0, 0}, {1, 0, 1}, {50, 0, 10}, 40, 1.5f);
  Frame();
  EXPECT_FLOAT_EQ(a->damage, 150) << "the aura: skill 0 % damage";
  EXPECT_FLOAT_EQ(a->crrArmor, 10) << "and skill 2 armour";
  EXPECT_FLOAT_EQ(p->damage, 60) << "itself too";
  EXPECT_FLOAT_EQ(far->damage, 100) << "beyond its reach";
  a->currentHealth -= 500;
  b->currentHealth -= 500;
  far->currentHealth -= 500;
  // Makes the priest's action due at once. It heals by its own boosted damage, 40 x 1.5 = 60, so
  // 500 lost becomes 440.
  p->crrTime = p->timeAtk;
  Frame();
  EXPECT_FLOAT_EQ(Lost(a), 440);
  EXPECT_FLOAT_EQ(Lost(b), 440);
  EXPECT_FLOAT_EQ(Lost(far), 500);
  EXPECT_FALSE(p->target);
}

TEST_F(ArenaKindsTest, ForestPriestDropsItsStormAtOnceOnItsNextTargetAfter20Seconds) {
  auto* p = Kind<PriestForestArena>(3, 3, 0, {0, 0}, {1, 0, 1}, {0, 0, 40}, 50, 1.5f);
  // One second more than the 20 s wait. The timer must run on with nobody to aim at, instead of
  // spending the storm.
  Seconds(21);
  EXPECT_GT(p->timeStorm, 20) << "no target: it waits";
  ProbeFighter* e = Foe(1, {0.8f, 0});
  // The timer falling back below 1 shows that the storm was dropped, within a second of the foe's
  // arrival.
  Until([&] { return p->timeStorm < 1; }, 1);
  EXPECT_EQ(p->target.Get(), e);
  // Time for all 14 pulses at 0.6 s, plus a margin. How many star falls land meanwhile is not
  // fixed, so the check takes off the storm's 280 and asks for a multiple of 50; a single missing
  // pulse of 20 would break that.
  Seconds(14 * 0.6f + 0.2f);
  // Star falls of 50 each and 14 storm pulses of 40 x 0.5.
  EXPECT_FLOAT_EQ(std::fmod(Lost(e) - 14 * 20, 50), 0) << Lost(e);
  // At least one star fall must have landed besides the storm: 280 + 50 = 330.
  EXPECT_GE(Lost(e), 14 * 20 + 50);
}

// [SECTION] On the arena ground

// Each kind (with a sword soldier beside it) against a mixed side: axe and hammer soldiers (who
// announce their skills), an archer, a witch and a named hero, for 60 s.
TEST_F(ArenaKindsTest, EachKindFightsAMinuteOnTheArenaGroundAndDoesWhatItsKindDoes) {
  // An id is family x 5 + kind: 0 to 4 are the soldiers, 15 to 19 the priests, so 16 is the
  // healing priest and 19 the wolf priest.
  for (int id : {0, 1, 2, 3, 4, 15, 16, 17, 18, 19}) {
    SCOPED_TRACE(arena_units::FighterTemplate(id));
    Fresh();
    gk::LogCapture log;
    auto* ground = gk::GameObject::Create("ArenaGround")->AddComponent<ArenaGround>();
    // Nine slots a side, with -1 for an empty one. The kind under test takes the first slot, so it
    // is entries[0] below; two fighters here and five opposite give the 7 entries expected.
    ground->team0 = {id, -1, -1, -1, 0, -1, -1, -1, -1};
    ground->team1 = {2, -1, 3, 5, -1, 11, -1, 26, -1};
    bool aimed = false, healed = false;
    std::map<const HeroesArena*, float> health;
    for (int f = 0; f < 60 * 60; ++f) {
      Frame();
      // The ground may not have placed its fighters yet, and entries[0] is read next.
      if (ground->entries.empty()) continue;
      // Once true, aimed stays true, because the target may be lost again or the fighter may be
      // dead by the end.
      if (const HeroesArena* k = ground->entries[0].fighter.Get()) aimed = aimed || k->target;
      for (const auto& e : ground->entries) {
        const HeroesArena* h = e.fighter.Get();
        if (h == nullptr || e.team != 0) continue;
        auto it = health.find(h);
        // A rise in health since the previous frame can only be noticed from the second sight of a
        // fighter on, hence the lookup before the new value is stored.
        healed = healed || (it != health.end() && h->currentHealth > it->second);
        health[h] = h->currentHealth;
      }
    }
    ASSERT_EQ(ground->entries.size(), 7u);
    float dealt = 0;
    // A fallen fighter has no health left to read and counts as 1, which is enough for a test that
    // asks only for more than 0.
    for (const auto& e : ground->entries)
      if (e.team == 1) dealt += e.fighter ? e.fighter->healthMax - e.fighter->currentHealth : 1;
    EXPECT_GT(dealt, 0);
    // The wolf priest strikes in answer to a caster's announcement, so having had a target is its
    // proof of action in place of the attack count.
    if (id == 19) {
      EXPECT_TRUE(aimed) << "the wolf priest struck a caster";
    } else {
      EXPECT_GT(ground->entries[0].attacks, 0);
    }
    if (id == 16 || id == 17) EXPECT_TRUE(healed) << "a healer healed";
    for (const auto& line : log.Lines())
      if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
  }
}

}  // namespace
