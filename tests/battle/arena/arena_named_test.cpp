// The named heroes' arena forms from their real templates: the awakening bonuses, the hero
// assassin's daggers and skill draws, the soul mage's group attack, the sword's rhythm, the poison
// archer's range and bombs, the horse's charge, the hammer's throws and the pike's dragon.
// Fighters stand still (GameManager::isStop) and the tests drive their steps and clips.
#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/named/HeroNamedArena.h"
#include "heroes/named/NamedRules.h"
#include "tests/battle/arena/ArenaKindTest.h"

namespace {

class ArenaNamedTest : public ArenaKindTest {
 protected:
  // The named hero of `kind`, attack 100, reach 3.
  template <class T>
  static T* Named(int kind, int team, gk::Vector2 at, std::vector<int> levels = {1, 0, 0}, std::vector<float> stats = {0, 0, 0}) {
    return Kind<T>(5, kind, team, at, levels, stats, 100000, 100, 3);
  }

  template <class T>
  static std::vector<T*> All() {
    std::vector<T*> out;
    for (T* t : gk::FindObjectsOfType<T>())
      if (!t->gameObject()->IsDestroying()) out.push_back(t);
    return out;
  }

  static std::string Current(HeroesArena* f) {
    auto e = f->skeletonHero->state().GetCurrent(0);
    return e != nullptr ? e->animationName() : "";
  }

  // Plays the attack the fighter chooses until its clip ends: its events act as in a fight.
  static std::string AttackOnce(HeroesArena* f) {
    f->Attack();
    const std::string clip = Current(f);
    for (int n = 0; n < 180 && Current(f) == clip; ++n) Frame();
    return clip;
  }

  static void Reach(HeroesArena* f, const std::vector<HeroesArena*>& fighters) {
    f->hit.clear();
    for (HeroesArena* o : fighters) f->hit.emplace_back(o->GetComponent<gk::Collider2D>());
  }
};

TEST_F(ArenaNamedTest, TheAwakeningBonusesAndTheTemplateValues) {
  const float awake[7] = {6, 8, 5, 7, 8, 10, 6};  // sword, horse, archer, soul mage, hammer, pike, assassin
  for (int kind = 0; kind < 7; ++kind) {
    SCOPED_TRACE(kind);
    HeroesArena* f = Named<HeroesArena>(kind, 0, {static_cast<float>(kind) * 2, 5}, {1, 0, 0}, {0, 0, 30});
    ASSERT_NE(f, nullptr);
    Frame();  // start-up: Init
    EXPECT_EQ(f->level, 4);
    float bonus = -1;
    if (auto* s = dynamic_cast<HeroSwordArena*>(f)) bonus = s->damageAwake;
    if (auto* h = dynamic_cast<HeroHorseArena*>(f)) bonus = h->damageAwake;
    if (auto* p = dynamic_cast<HeroPoisonArcherArena*>(f)) {
      bonus = p->damageAwake;
      EXPECT_EQ(p->max, 1) << "the bombs grow to two only when they are thrown";
      EXPECT_TRUE(gk::Templates::Exists(p->bulletPoisonExplode)) << p->bulletPoisonExplode;
    }
    if (auto* m = dynamic_cast<HeroSoulMageArena*>(f)) bonus = m->damageAwake;
    if (auto* h = dynamic_cast<HeroHammerArena*>(f)) bonus = h->damageAwake;
    if (auto* p = dynamic_cast<HeroPikeArena*>(f)) {
      bonus = p->damageAwake;
      EXPECT_FLOAT_EQ(p->damage, 130) << "CheckStat adds stat2";
    }
    if (auto* a = dynamic_cast<HeroAssassinArena*>(f)) bonus = a->damageAwake;
    EXPECT_FLOAT_EQ(bonus, awake[kind]);
    // The blows and the beam are effects; the sword's blow and the shots do what their kind needs.
    if (kind == 0) {
      gk::GameObject* blow = gk::Instantiate(f->effAttack, {20, 20, 0});
      ASSERT_NE(blow, nullptr);
      EXPECT_NE(blow->GetComponent<EffectHitTargetHaveEvent>(), nullptr);
    }
  }
}

// [SECTION] Hero assassin

TEST_F(ArenaNamedTest, TheDaggerDoublesBelowEightyMinusStat2AndTwoAndAHalfTimesWithSkill3) {
  struct Case {
    const char* name;
    float stat2;
    int level3;
    float roll;
    float factor;
  };
  const Case cases[] = {
      {"a low draw doubles", 0, 0, 50, 2},       {"at 80 it does not", 0, 0, 80, 1},
      {"below 80 - 30", 30, 0, 49.9f, 2},        {"at 80 - 30", 30, 0, 50, 1},
      {"stat2 80: never", 80, 0, 0, 1},          {"stat2 above 80: never", 95, 1, 0, 1},
      {"skill 3 learned: x 2.5", 30, 1, 10, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(named_rules::DaggerDamage(106, c.roll, c.stat2, c.level3 > 0), 106 * c.factor);
    auto* a = Named<HeroAssassinArena>(6, 1, {0, 0}, {1, 0, c.level3}, {0, 0, c.stat2});
    ProbeFighter* t = Fighter(0, {1.5f, 0});
    a->target = t;
    Frame();
    gk::Random::ScriptForTest({c.roll});
    a->DealDamage();
    auto shots = All<BulletHeroesArena>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0]->damage, 106 * c.factor) << "damage + damageAwake, then the factor";
    EXPECT_TRUE(shots[0]->isHitPercent);
    EXPECT_FLOAT_EQ(shots[0]->percentHit, 4);
    EXPECT_EQ(shots[0]->teamID, 1);
    gk::Destroy(a->gameObject());
    gk::Destroy(t->gameObject());
    for (auto* s : shots) gk::Destroy(s->gameObject());
    Frame();
  }
}

TEST_F(ArenaNamedTest, EachPlainAttacksDrawDecidesTheNextAndASkillResetsIt) {
  // The target stands on the assassin's own side: the daggers fly through it and can be counted.
  auto* a = Named<HeroAssassinArena>(6, 0, {0, 0}, {1, 0, 0}, {40, 0, 0});
  ProbeFighter* t = Fighter(0, {2, 0.5f});
  a->target = t;
  Frame();
  // The attack's event draws (10, then 70: >= 100 - 40), then its dagger draws.
  gk::Random::ScriptForTest({10, 50});
  EXPECT_EQ(AttackOnce(a), "attack") << "the first attack is plain: the draw starts at 0";
  EXPECT_FLOAT_EQ(a->randomAttack, 10);
  gk::Random::ScriptForTest({70, 50});
  EXPECT_EQ(AttackOnce(a), "attack");
  EXPECT_FLOAT_EQ(a->randomAttack, 70);
  EXPECT_EQ(AttackOnce(a), "skill");
  EXPECT_FLOAT_EQ(a->randomAttack, 0) << "the skill resets the draw";
  int fan = 0;
  for (BulletHeroesArena* b : All<BulletHeroesArena>()) fan += b->damage == 106.0f * 7 / 10 ? 1 : 0;
  EXPECT_EQ(fan, 8) << "the fan of eight, each 7/10";
  EXPECT_EQ(AttackOnce(a), "attack") << "after a skill the next attack is plain";
  // stat0 100: every attack is the skill, the first one too.
  auto* always = Named<HeroAssassinArena>(6, 0, {0, -2}, {1, 0, 0}, {100, 0, 0});
  always->target = t;
  Frame();
  EXPECT_EQ(AttackOnce(always), "skill");
  EXPECT_EQ(AttackOnce(always), "skill");
}

// [SECTION] Soul mage

TEST_F(ArenaNamedTest, TheGroupAttackBeamsTheFirstFiveOfItsReachOnly) {
  auto* m = Named<HeroSoulMageArena>(3, 0, {0, 0});
  std::vector<HeroesArena*> foes;
  for (int k = 0; k < 7; ++k) foes.push_back(Fighter(1, {1 + 0.3f * static_cast<float>(k), 0}, 10000));
  Frame();
  Reach(m, foes);
  m->DealDamageGroup();
  for (int k = 0; k < 7; ++k) EXPECT_FLOAT_EQ(foes[static_cast<size_t>(k)]->currentHealth, k < 5 ? 10000 - 107 : 10000) << k;
  EXPECT_EQ(m->countTarget, 5);
  EXPECT_EQ(m->target.Get(), foes[4]) << "the last one hit stays the target";
  // With skill 3 a draw from the top of stat1 multiplies by stat2.
  m->levelSkill[2] = 1;
  m->statSkill[1] = 30;
  m->statSkill[2] = 3;
  m->target = foes[6];
  gk::Random::ScriptForTest({70});
  m->DealDamage();
  EXPECT_FLOAT_EQ(foes[6]->currentHealth, 10000 - 321);
}

// [SECTION] Sword

TEST_F(ArenaNamedTest, TheSwordHitsFourTimesThenSwingsItsSkillAndASwingWithoutATargetCounts) {
  // The target stands beyond the blow's reach: what it loses is the swings' own hits.
  auto* s = Named<HeroSwordArena>(0, 0, {0, 0}, {1, 1, 1}, {50, 10, 20});
  ProbeFighter* t = Fighter(1, {5, 0}, 100000);
  Frame();
  std::vector<std::string> clips;
  std::vector<float> lost;
  struct Blow {
    float damage, radius;
    int teamID;
  };
  std::vector<Blow> blows;
  for (int n = 0; n < 6; ++n) {
    if (n == 2) {
      s->target.Reset();  // the third swing finds no target
    } else {
      s->target = t;
    }
    const float before = t->currentHealth;
    clips.push_back(AttackOnce(s));
    lost.push_back(before - t->currentHealth);
    if (n == 4)
      for (auto* b : All<EffectHitTargetHaveEvent>()) blows.push_back({b->damage, b->radius, b->teamID});
  }
  EXPECT_EQ(clips, (std::vector<std::string>{"attack", "attack", "attack", "attack", "skill", "attack"}));
  // (100 + 6) x 1.1, and x 1.2 more on the first swing after a skill swing (or of the round).
  EXPECT_FLOAT_EQ(lost[0], 139);
  EXPECT_FLOAT_EQ(lost[1], 116);
  EXPECT_FLOAT_EQ(lost[2], 0);
  EXPECT_FLOAT_EQ(lost[3], 116);
  EXPECT_FLOAT_EQ(lost[5], 139);
  // The skill blow: base + base x stat0 / 100 within radius + 0.4, on the other side.
  ASSERT_EQ(blows.size(), 1u);
  EXPECT_FLOAT_EQ(blows[0].damage, 159);
  EXPECT_FLOAT_EQ(blows[0].radius, 3.4f);
  EXPECT_EQ(blows[0].teamID, 0);
  EXPECT_EQ(s->countAtk, 1);
}

// [SECTION] Poison archer

TEST_F(ArenaNamedTest, ThePoisonArcherShootsFromExactlyOnePointTwoAndStabsCloser) {
  // Targets of its own side: the arrow flies through them and can be read.
  auto* p = Named<HeroPoisonArcherArena>(2, 0, {0, 0});
  ProbeFighter* at = Fighter(0, {1.2f, 0}, 10000);
  ProbeFighter* close = Fighter(0, {0, 1.19f}, 10000);
  Frame();
  p->target = at;
  gk::Random::ScriptForTest({50});  // no bombs
  EXPECT_EQ(AttackOnce(p), "attack");
  auto shots = All<BulletHeroesArena>();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_FLOAT_EQ(shots[0]->damage, 105);
  EXPECT_EQ(shots[0]->damagePoison, 25);
  EXPECT_TRUE(shots[0]->isPoison);
  p->target = close;
  EXPECT_EQ(AttackOnce(p), "attack1");
  EXPECT_FLOAT_EQ(close->currentHealth, 10000 - 52) << "half the attack, in place";
}

TEST_F(ArenaNamedTest, PoisonBombsNeedTheirTenPercentAndOneFighterTakesOneBomb) {
  auto* p = Named<HeroPoisonArcherArena>(2, 0, {0, 0});
  p->damageSpecial = 40;
  ProbeFighter* one = Fighter(1, {2, 0}, 10000);
  Frame();
  Reach(p, {one});
  gk::Random::ScriptForTest({10});
  p->AttackPoisonExplode();
  EXPECT_EQ(p->max, 2) << "awakened: two bombs a burst";
  EXPECT_TRUE(All<BulletHeroesArena>().empty()) << "a draw of 10 is no bomb";
  gk::Random::ScriptForTest({9.9f, 0});
  p->AttackPoisonExplode();
  ASSERT_EQ(All<BulletHeroesArena>().size(), 1u) << "one fighter in reach, one bomb";
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(one->currentHealth, 10000 - 120) << "it bursts at the fighter for 3 x its damage";
}

// [SECTION] Horse, hammer, pike

TEST_F(ArenaNamedTest, TheHorseVanishesWhileItsChargeRuns) {
  auto* h = Named<HeroHorseArena>(1, 1, {0, 0}, {1, 1, 0}, {40, 50, 60});
  ProbeFighter* t = Fighter(0, {-1, 0.5f}, 10000);
  h->target = t;
  Frame();
  h->FlipHeroes();
  h->DealDamage();
  EXPECT_FLOAT_EQ(h->skeletonHero->skeleton().GetColor().a, 0);
  auto shots = All<BulletHeroesArena>();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_FLOAT_EQ(shots[0]->damage, 162) << "(100 + 8) x 1.5";
  EXPECT_FLOAT_EQ(shots[0]->damageChild, 40);
  EXPECT_FALSE(shots[0]->isRight);
  EXPECT_FLOAT_EQ(shots[0]->transform().localScale.x, -1);
  h->EndAnimation();
  EXPECT_FLOAT_EQ(h->skeletonHero->skeleton().GetColor().a, 1);
}

TEST_F(ArenaNamedTest, TheHammerLobsAtLevelFourAndThrowsOtherwise) {
  auto* h = Named<HeroHammerArena>(4, 0, {0, 0});
  ProbeFighter* t = Fighter(1, {2, 0}, 10000);
  h->target = t;
  Frame();
  h->DealDamage();
  EXPECT_FLOAT_EQ(h->pointPath[1].y, 1);
  EXPECT_FLOAT_EQ(h->pointPath[1].x, 1);
  Seconds(0.55f);
  EXPECT_FLOAT_EQ(t->currentHealth, 10000 - 108) << "it bursts where the target stood";
  h->level = 2;
  h->DealDamage();
  auto shots = All<BulletHeroesArena>();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_FLOAT_EQ(shots[0]->damage, 108);
}

class DragonField : public RecordingField {
 public:
  std::vector<std::pair<HeroesArena*, int>> asked;
  gk::GameObject* InstanceDragon(HeroesArena* heroPike, int teamID) override {
    asked.emplace_back(heroPike, teamID);
    return nullptr;
  }
};

TEST_F(ArenaNamedTest, ThePikeAsksForItsDragonAtStartAndItsElementChangesNothing) {
  auto* field = gk::GameObject::Create("Field")->AddComponent<DragonField>();
  auto* p = Named<HeroPikeArena>(5, 1, {0, 0}, {1, 0, 0}, {20, 0, 30});
  p->_UIArena = field;
  ProbeFighter* t = Fighter(1, {-0.8f, 0}, 100000);  // of its own side: the pikes fly through
  p->target = t;
  Frame();
  ASSERT_EQ(field->asked.size(), 1u);
  EXPECT_EQ(field->asked[0].first, p);
  EXPECT_EQ(field->asked[0].second, 1);
  std::vector<float> thrown;
  for (int element = -1; element < 4; ++element) {
    switch (element) {
      case 0: p->AttackSlowIce(); break;
      case 1: p->AttackFire(); break;
      case 2: p->AttackShadow(); break;
      case 3: p->AttackMagic(); break;
      default: break;
    }
    EXPECT_EQ(p->isEffect, element);
    p->DealDamage();
    auto shots = All<BulletHeroesArena>();
    ASSERT_EQ(shots.size(), 1u);
    thrown.push_back(shots[0]->damage);
    EXPECT_FALSE(shots[0]->isFire || shots[0]->isFrezze || shots[0]->isIgnoreArmor);
    gk::Destroy(shots[0]->gameObject());
    Frame();
  }
  EXPECT_EQ(thrown, std::vector<float>(5, 130 + 10 + 20)) << "damage (with stat2) + awake + stat0, whatever the element";
  p->level = 2;
  p->DealDamage();
  EXPECT_FLOAT_EQ(t->currentHealth, 100000 - 160) << "the thrust at level 2 hits in place";
  p->target = nullptr;
  p->DealDamage();  // the sword sound, nothing more
  EXPECT_TRUE(All<BulletHeroesArena>().empty());
}

}  // namespace
