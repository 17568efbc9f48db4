// The named heroes built from their real templates: awakening bonuses, the sword's skill rhythm
// and forms, souls, the group strike, the bombs, the pike's elements and the daggers, with fixed
// frames, the shipped clip events and scripted rolls.
#include "heroes/HeroesContent.h"
#include "state/events/EventKeys.h"
#include "heroes/HeroesPaths.h"
#include "heroes/named/HeroNamed.h"
#include "state/events/EventManager.h"
#include "tests/battle/heroes/HeroTestSupport.h"

namespace {

// The units come from the registered templates, while skills, attack and rolls are set by each
// test, so the expected damage can be worked out by hand.
class NamedHeroesTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    GameManager::tutorial = 20;  // past the tutorials: no first-battle bonus
    RegisterHeroes();
  }
  void TearDown() override {
    // Takes back the scripted rolls, so values a test did not use up cannot decide a roll in the
    // next one.
    gk::Random::ScriptForTest({});
    HeroTest::TearDown();
  }
  // Gives each case of a loop a fresh world. AllEnemies is static and is emptied by hand, or
  // targets of the previous case would stay listed; the templates are registered again after the
  // reset. Pointers to units made before this call must not be used after it.
  void Restart() {
    gk::Engine::Reset();
    GameManager::AllEnemies.clear();
    RegisterHeroes();
  }
  // The named hero of `kind` in `form` (0 built, 1 and 2 awakened), attack 40, no critical hits.
  template <class T = NamedHero>
  static T* Unit(int kind, int form, gk::Vector2 at = {0, 0}, std::vector<int> levels = {1, 0, 0},
                 std::vector<float> stats = {0, 0, 0}) {
    gk::GameObject* go = gk::Instantiate(heroes_paths::HeroTemplate(5, kind, form), {at.x, at.y, 0});
    EXPECT_NE(go, nullptr) << kind << "_" << form;
    // ASSERT needs a function returning void, so the failure is recorded with EXPECT and the null
    // is passed on by hand.
    if (go == nullptr) return nullptr;
    auto* h = go->GetComponent<HeroesController>();
    h->SetLevelSkill(levels, stats, 0, 0, 0);
    h->SetData(200, 40, 0, 1.5f);
    // Set after the template has been built, so its own chance is overridden and an extra roll
    // cannot raise the damage a test compares.
    h->critChance = 0;
    // A template with the wrong class gives null here, and the message below names its kind and
    // form.
    auto* t = dynamic_cast<T*>(h);
    EXPECT_NE(t, nullptr) << kind << "_" << form;
    return t;
  }
  // The clip on track 0 shows what an Attack call chose to play; an empty string means nothing is
  // playing.
  static std::string Current(HeroesController* h) {
    auto e = h->skeletonHero->state().GetCurrent(0);
    return e != nullptr ? e->animationName() : "";
  }
  // Fills the hero's hit list directly instead of waiting for a query. The order of the enemies is
  // kept, and the tests on group strikes and bombs rely on it.
  static void Collect(HeroesController* h, const std::vector<ProbeEnemy*>& enemies) {
    h->hit.clear();
    for (ProbeEnemy* e : enemies) h->hit.emplace_back(e->GetComponent<gk::Collider2D>());
  }
};

TEST_F(NamedHeroesTest, EveryFormHasItsIdentityAndAwakenedFormsTheirFlatBonus) {
  // Both tables are indexed by kind. The bonus is flat and the same for forms 1 and 2, and form 0
  // has none.
  const float bonus[7] = {6, 8, 5, 7, 8, 10, 6};
  const int weapon[7] = {0, 0, 1, 2, 0, 0, 4};
  for (int kind = 0; kind < 7; ++kind)
    for (int form = 0; form < 3; ++form) {
      Restart();
      auto* h = Unit(kind, form);
      ASSERT_NE(h, nullptr);
      Frame();
      EXPECT_EQ(h->typeClass, 5);
      EXPECT_EQ(h->typeBuild, 1);
      EXPECT_EQ(h->typeInClass, kind);
      EXPECT_EQ(h->level, form + 2);
      EXPECT_EQ(h->typeWeapon, weapon[kind]);
      EXPECT_FLOAT_EQ(h->damageAwake, form == 0 ? 0 : bonus[kind]) << kind << "_" << form;
      // These casts pick out the kinds with a value of their own that depends on the form; for
      // every other kind they give null and the check is skipped.
      if (auto* a = dynamic_cast<HeroPoisonArcher*>(h)) EXPECT_EQ(a->max, form == 0 ? 1 : 2);
      if (auto* m = dynamic_cast<HeroSoulMage*>(h)) EXPECT_FLOAT_EQ(m->hs, form == 0 ? 1.0f : 1.5f);
      if (auto* s = dynamic_cast<HeroSword*>(h)) EXPECT_EQ(s->typeHero, form);
    }
}

TEST_F(NamedHeroesTest, EveryKindDamagesAnEnemyInReach) {
  for (int kind = 0; kind < 7; ++kind) {
    Restart();
    Unit(kind, 0, {0, 0}, {1, 0, 0}, {10, 10, 0});
    // Nothing is called by hand here: the unit has to find the enemy and play its clips by itself.
    // The huge health keeps the enemy alive through all five seconds.
    ProbeEnemy* e = Enemy({0.9f, 0}, 100000);
    Seconds(5);
    EXPECT_GT(e->total(), 0) << "named hero " << kind;
  }
}

TEST_F(NamedHeroesTest, SwordSkillsOnTheFifthAndTenthAttack) {
  auto* s = Unit<HeroSword>(0, 0);
  ProbeEnemy* e = Enemy({0.6f, 0}, 100000);
  s->target = e->gameObject();
  std::vector<int> skills;
  for (int attack = 1; attack <= 10; ++attack) {
    s->Attack();
    // The test plays the part of the clip event. Attack only chooses the clip, and the matching
    // method has to be called afterwards, as the event would do it. Going back to idle readies the
    // unit for the next attack.
    if (Current(s) == "skill") {
      skills.push_back(attack);
      s->Skill();
    } else {
      s->DealDamage();
    }
    s->SetAnim("idle", true);
  }
  EXPECT_EQ(skills, (std::vector<int>{5, 10}));
}

TEST_F(NamedHeroesTest, SwordSkillFormTwoIsTwentyPointsStrongerAndWider) {
  struct Case {
    int form;
    float damage;  // attack 40, skill 0 at 50 %
    bool reachesFar;
  };
  // Form 0 deals 40 + 40 x 50 % = 60. Form 2 adds 20 points to the percentage, 70 %, which gives
  // 68, and reaches the enemy at 2.2 that form 0 leaves alone.
  const Case cases[] = {{0, 60, false}, {2, 40 + 40 * 0.7f, true}};
  for (const Case& c : cases) {
    Restart();
    auto* s = Unit<HeroSword>(0, c.form, {0, 0}, {1, 0, 0}, {50, 0, 0});
    // The flat awakening bonus is taken out, or the 6 points of form 2 would mix with the skill's
    // percentage.
    s->damageAwake = 0;
    ProbeEnemy* nearE = Enemy({1.0f, 0}, 100000);
    ProbeEnemy* farE = Enemy({0, 2.2f}, 100000);
    s->Skill();
    s->isFrezze = true;  // no swings of its own meanwhile
    Seconds(1);
    ASSERT_EQ(nearE->hits.size(), 1u) << "form " << c.form;
    EXPECT_FLOAT_EQ(nearE->hits[0].damage, c.damage);
    EXPECT_EQ(!farE->hits.empty(), c.reachesFar) << "form " << c.form;
  }
}

TEST_F(NamedHeroesTest, SoulsRaiseTheSoulLevelFromNearKillsOnly) {
  auto* m = Unit<HeroSoulMage>(3, 0);
  Frame();
  ProbeEnemy* nearE = Enemy({1, 0}, 10, false);
  ProbeEnemy* farE = Enemy({3, 0}, 10, false);
  // Each near kill is worth 3 soul experience. The 9 pay the 7 needed for level 2 and leave 2; the
  // kill at distance 3 would have made it 12.
  for (int i = 0; i < 3; ++i) EventManager::TriggerEvent(EventKeys::kEnemyKiller, true, nearE->gameObject());
  EventManager::TriggerEvent(EventKeys::kEnemyKiller, true, farE->gameObject());
  // The souls need time to travel; the experience is added when one completes its path, which the
  // direct CompletePath call below stands for.
  Seconds(1);
  EXPECT_EQ(m->levelSoul, 2) << "9 soul experience against 7";
  EXPECT_FLOAT_EQ(m->exp, 2);
  m->levelSoul = 100;
  m->exp = 0;
  m->CompletePath();
  EXPECT_EQ(m->levelSoul, 100);
  EXPECT_FLOAT_EQ(m->exp, 0) << "souls add nothing at the cap";
}

TEST_F(NamedHeroesTest, SoulMageGroupStrikeBeamsAtMostFiveHiddenOnesToo) {
  auto* m = Unit<HeroSoulMage>(3, 0);
  std::vector<ProbeEnemy*> all;
  for (int i = 0; i < 7; ++i) all.push_back(Enemy({0.2f * static_cast<float>(i), 0.5f}, 100000));
  // The hidden enemy is second in the list, so it uses up one of the five places. Indexes 0 to 4
  // are struck and index 5 is the first left out.
  all[1]->isHide = true;
  Collect(m, all);
  m->DealDamageGroup();
  int struck = 0;
  for (ProbeEnemy* e : all) struck += e->hits.empty() ? 0 : 1;
  EXPECT_EQ(struck, 5);
  EXPECT_FALSE(all[1]->hits.empty()) << "a hidden enemy is beamed too";
  EXPECT_TRUE(all[5]->hits.empty());
}

TEST_F(NamedHeroesTest, BombsGoToDistinctVisibleEnemies) {
  auto* a = Unit<HeroPoisonArcher>(2, 1);
  Frame();
  ASSERT_EQ(a->max, 2);
  ProbeEnemy* first = Enemy({1.2f, 0}, 100000);
  ProbeEnemy* hidden = Enemy({-1.2f, 0}, 100000);
  ProbeEnemy* second = Enemy({0, 1.2f}, 100000);
  hidden->isHide = true;
  a->damageSpecial = 30;
  // The hidden enemy stands between the two visible ones. A bomb spent on it, or both bombs on the
  // first enemy, would leave the last one without a hit.
  Collect(a, {first, hidden, second});
  gk::Random::ScriptForTest({5});  // the 10 % roll succeeds
  a->AttackPoisonExplode();
  Seconds(2);
  EXPECT_FALSE(first->effectHits.empty());
  EXPECT_FALSE(second->effectHits.empty());
  EXPECT_TRUE(hidden->effectHits.empty()) << "never a hidden enemy";
}

TEST_F(NamedHeroesTest, PikeElementsOnTheThrust) {
  struct Case {
    // A pointer to the method that gives the pike its element before the thrust; null leaves a
    // plain thrust.
    void (HeroPike::*element)();
    float roll;
    bool ice, freeze, ignoreArmor;
  };
  // Ice slows on either roll and freezes only on the high one. Magic pierces armour at 60 but not
  // at 40. Without an element even a roll of 99 does nothing extra.
  const Case cases[] = {
      {&HeroPike::AttackSlowIce, 10, true, false, false}, {&HeroPike::AttackSlowIce, 95, true, true, false},
      {&HeroPike::AttackMagic, 40, false, false, false},  {&HeroPike::AttackMagic, 60, false, false, true},
      {nullptr, 99, false, false, false},
  };
  for (const Case& c : cases) {
    Restart();
    auto* p = Unit<HeroPike>(5, 0);
    ProbeEnemy* e = Enemy({0.6f, 0}, 100000);
    if (c.element != nullptr) (p->*c.element)();
    p->target = e->gameObject();
    // Scripted after the element is set, so the first value goes to the thrust's own roll; the 99
    // is there for a roll that may follow.
    gk::Random::ScriptForTest({c.roll, 99});
    p->DealDamage();
    EXPECT_EQ(e->isIce, c.ice) << c.roll;
    EXPECT_EQ(e->isFreeze, c.freeze) << c.roll;
    EXPECT_EQ(e->isIgnoreArmor, c.ignoreArmor) << c.roll;
    EXPECT_EQ(e->hits.size(), 1u);
  }
}

TEST_F(NamedHeroesTest, DaggersDoubleOrTwoAndAHalfPlusFourPercentAndAMissFliesEmpty) {
  struct Case {
    bool skill2;
    float roll;
    float damage;  // attack 40 on 1000 health
  };
  // The added 40 is 4 % of the target's 1000 health. Without the third skill the rolls 10 and 79
  // both double 40 to 80. With it, 10 gives 2.5 times, 100, and 60 leaves the plain 40.
  const Case cases[] = {{false, 10, 80 + 40}, {true, 10, 100 + 40}, {true, 60, 40 + 40}, {false, 79, 80 + 40}};
  for (const Case& c : cases) {
    Restart();
    auto* h = Unit<HeroAssassin>(6, 0, {0, 0}, {1, 0, c.skill2 ? 1 : 0}, {0, 0, c.skill2 ? 30.0f : 0.0f});
    ProbeEnemy* e = Enemy({0.8f, 0}, 1000);
    h->target = e->gameObject();
    gk::Random::ScriptForTest({c.roll, 99});
    h->DealDamage();
    // Dropping the target after the throw keeps the hero from starting another attack, so the
    // single hit found below belongs to this dagger.
    h->target.Reset();
    for (int i = 0; i < 60 && e->hits.empty(); ++i) Frame();
    ASSERT_EQ(e->hits.size(), 1u) << c.roll;
    EXPECT_FLOAT_EQ(e->hits[0].damage, c.damage) << c.roll;
  }
  Restart();
  auto* h = Unit<HeroAssassin>(6, 0);
  ProbeEnemy* e = Enemy({0.8f, 0}, 1000);
  h->target = e->gameObject();
  // A miss is decided on the damage and not on the throw: the dagger must still appear, and a
  // second later the enemy must be unhurt.
  h->isMissAll = true;
  h->DealDamage();
  EXPECT_NE(gk::GameObject::Find("DaggerHero"), nullptr) << "the dagger flies";
  h->target.Reset();
  Seconds(1);
  EXPECT_FLOAT_EQ(e->total(), 0);
}

}  // namespace
