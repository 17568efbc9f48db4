// The assassins' arena forms from their real templates: the ninja's shadows (spots, band, line of
// sight, count, lifetime), the pirate's strong hit and piranha, the singer's aura and coma, and the
// boss killer's back stab and focus. Fighters stand still (GameManager::isStop) and the tests drive
// their hits; their clocks and timed calls run on the frames stepped.
#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/assassin/AssassinArena.h"
#include "tests/battle/arena/ArenaKindTest.h"

namespace {

// Only notes who was handed over and leaves the hero's parent alone, so shadow positions can be
// compared in world space.
class ParentingField : public RecordingField {
 public:
  std::vector<gk::GameObject*> parented;
  void SetParentTeam(gk::GameObject* hero, int) override { parented.push_back(hero); }
};

class ArenaAssassinsTest : public ArenaKindTest {
 protected:
  // The assassin of `kind`, attack 100, reach 1.5.
  template <class T>
  static T* Assassin(int kind, int team, gk::Vector2 at, std::vector<int> levels = {1, 0, 0},
                     std::vector<float> stats = {0, 0, 0}) {
    // Health 5000 is well below the 1e9 hit with which the tests kill an assassin.
    return Kind<T>(4, kind, team, at, levels, stats, 5000, 100, 1.5f);
  }

  static std::vector<AssassinNinjaArena*> Shadows() {
    std::vector<AssassinNinjaArena*> out;
    for (auto* n : gk::FindObjectsOfType<AssassinNinjaArena>())
      if (n->isClone && !n->gameObject()->IsDestroying()) out.push_back(n);
    return out;
  }

  static int Named(const std::string& name) {
    int n = 0;
    // Counts every effect still in the scene, so the pirate's checks compare totals by name and
    // not the effects of one hit.
    for (auto* e : gk::FindObjectsOfType<EffectHitTargetHaveEvent>()) n += e->gameObject()->name == name ? 1 : 0;
    return n;
  }
};

// [SECTION] Ninja

TEST_F(ArenaAssassinsTest, TheNinjasShadowsTakeTheFreeSpotsOfItsBandInLineOfSight) {
  struct Case {
    const char* name;
    int team;
    gk::Vector2 at;
    int level3;
    bool blocker;  // a teammate on the line to the spot (-1, 0)
    std::vector<gk::Vector2> spots;  // offsets that get a shadow, in order
  };
  // The order is the order of filling: with a limit of four only the straight neighbours get a
  // shadow, the corners come after them.
  const std::vector<gk::Vector2> all = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  // The cases close in on the band's edges: x = -7 is still used and -6.2 is not; y = 1.4 is still
  // used and 2.0 is not. For side 1 the band lies at positive x.
  const Case cases[] = {
      {"skill 3 not learned: four of eight", 0, {-8, 0.4f}, 0, false, {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}},
      {"skill 3 at 4: every free spot", 0, {-8, 0.4f}, 4, false, all},
      {"the other side mirrors the band", 1, {8, 0.4f}, 5, false, all},
      {"spots past the band's edge are never used", 0, {-7.2f, 0.4f}, 4, false, {{-1, 0}, {0, 1}, {0, -1}, {-1, 1}, {-1, -1}}},
      {"nor above or below it", 1, {8, 1.0f}, 4, false, {{1, 0}, {-1, 0}, {0, -1}, {1, -1}, {-1, -1}}},
      {"nor behind a teammate", 0, {-8, 0.4f}, 4, true, {{1, 0}, {0, 1}, {0, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* field = gk::GameObject::Create("Field")->AddComponent<ParentingField>();
    auto* n = Assassin<AssassinNinjaArena>(3, c.team, c.at, {1, 0, c.level3}, {3, 0, 0});
    n->damageConnect = 20;
    n->_UIArena = field;
    // The teammate's box, 0.4 by 0.6, lies across the way to the left spot only; the lines to the
    // left corners pass above and below it.
    ProbeFighter* mate = c.blocker ? Fighter(c.team, {c.at.x - 0.6f, c.at.y}) : nullptr;
    // The checks at 0.45 s and 0.55 s close in on the moment the shadows are made.
    Seconds(0.45f);
    EXPECT_TRUE(Shadows().empty()) << "made 0.5 s after the ninja starts";
    Seconds(0.1f);
    auto shadows = Shadows();
    // Stops the test on a wrong count, since allChilden is indexed by the expected spots below.
    ASSERT_EQ(shadows.size(), c.spots.size());
    // The limit is four plus the level of skill 3, so level 5 allows nine, yet there are only
    // eight spots to fill.
    EXPECT_EQ(n->maxShadow, c.level3 + 4);
    for (size_t k = 0; k < c.spots.size(); ++k) {
      const gk::Vector3 p = n->allChilden[k]->transform().position();
      EXPECT_NEAR(p.x, c.at.x + c.spots[k].x, 1e-4) << k;
      EXPECT_NEAR(p.y, c.at.y + c.spots[k].y, 1e-4) << k;
    }
    for (AssassinNinjaArena* s : shadows) {
      // (100 + 20) x 3 / 10 = 36.
      EXPECT_FLOAT_EQ(s->damage, 36) << "(damage + damageConnect) x stat0 / 10";
      EXPECT_EQ(s->teamID, c.team);
      EXPECT_FLOAT_EQ(s->skeletonHero->skeleton().GetColor().a, 0.7f);
    }
    EXPECT_EQ(field->parented.size(), c.spots.size()) << "each goes under its side";
    EXPECT_EQ(arena_teams::List(c.team).size(), c.blocker ? 2u : 1u) << "shadows stand in no list";
    // The ninja's own collider must be on once the spots are chosen, or the other side could no
    // longer find it.
    EXPECT_TRUE(n->GetComponent<gk::BoxCollider2D>()->enabled());
    Seconds(1);
    EXPECT_EQ(Shadows().size(), c.spots.size()) << "a shadow makes no shadows";
    // They die with their ninja.
    n->get_hit(1e9f, true);
    Frame();
    EXPECT_TRUE(Shadows().empty());
    if (mate != nullptr) gk::Destroy(mate->gameObject());
    gk::Destroy(field->gameObject());
    Frame();
  }
}

TEST_F(ArenaAssassinsTest, TheNinjaFindsATeammateEveryTwentySecondsAndChangesNothing) {
  auto* n = Assassin<AssassinNinjaArena>(3, 0, {0, 0}, {1, 1, 0}, {30, 40, 0});
  ProbeFighter* mate = Fighter(0, {0.5f, 0});
  const float before[] = {mate->damage, mate->currentHealth, mate->damageConnect, mate->armor};
  // Covers two turns of twenty seconds; the pending call checked at the end shows that the cycle
  // goes on.
  Seconds(41);
  const float after[] = {mate->damage, mate->currentHealth, mate->damageConnect, mate->armor};
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(after[k], before[k]) << k;
  EXPECT_TRUE(n->IsInvoking("CreatShadowTeammate"));
}

// [SECTION] Pirate

TEST_F(ArenaAssassinsTest, ThePiratesFirstStrongHitIsItsFirstHitAfterTwentySeconds) {
  auto* p = Assassin<AssassinPirateArena>(2, 0, {0, 0}, {1, 0, 0}, {200, 0, 0});
  p->damageConnect = 50;
  ProbeFighter* t = Fighter(1, {0.5f, 0});
  // The clock stands at 5 + 14.9 = 19.9 s for the first hit and 20.1 s for the second; without the
  // ready phase the second would come at 15.1 s and be plain.
  GameManager::isStartGame = false;  // the ready phase counts too
  Seconds(5);
  GameManager::isStartGame = true;
  p->target = t;
  Seconds(14.9f);
  p->DealDamage();
  EXPECT_EQ(Named("Effect_PirateHit"), 1);
  EXPECT_EQ(Named("Effect_PirateSpecial"), 0);
  Seconds(0.2f);
  p->DealDamage();
  ASSERT_EQ(Named("Effect_PirateSpecial"), 1);
  for (auto* e : gk::FindObjectsOfType<EffectHitTargetHaveEvent>()) {
    if (e->gameObject()->name != "Effect_PirateSpecial") continue;
    EXPECT_FLOAT_EQ(e->damage, 200) << "only the bonus is scaled: 100 + 50 x 200 / 100";
    EXPECT_FLOAT_EQ(e->radius, 0.8f);
  }
  // The strong hit starts the count anew, so the hit right after it in the same frame is plain.
  EXPECT_LT(p->timeSpecial, 0.1f);
  p->DealDamage();
  EXPECT_EQ(Named("Effect_PirateSpecial"), 1) << "the next hit is plain again";
}

TEST_F(ArenaAssassinsTest, ThePiranhaBitesEveryFourSecondsOnlyWithSkill3AndATarget) {
  for (int level3 : {0, 1}) {
    SCOPED_TRACE(level3);
    auto* p = Assassin<AssassinPirateArena>(2, 0, {0, 0}, {1, 0, level3}, {0, 0, 70});
    p->damageConnect = 5;
    ProbeFighter* t = Fighter(1, {0.5f, 0}, 10000);
    // The first bite falls due at 4 s, the second at 8 s, and the last check comes at 8.5 s. One
    // bite takes 70 + 5 = 75; a bite held back for the missing target would make it 150.
    Seconds(4.5f);  // no target: the bite of this turn is lost
    EXPECT_EQ(t->hits, 0);
    p->target = t;
    Seconds(4);
    EXPECT_FLOAT_EQ(t->currentHealth, level3 > 0 ? 10000 - 75 : 10000);
    gk::Destroy(p->gameObject());
    gk::Destroy(t->gameObject());
    Frame();
  }
}

// [SECTION] Singer

TEST_F(ArenaAssassinsTest, TheSingersAuraReachesOnlyAssassinTypeAlliesAndItsAttackOnlyPutsToSleep) {
  auto* s = Assassin<AssassinSingerArena>(4, 0, {0, 0}, {1, 1, 1}, {30, 7, 9});
  ProbeFighter* dagger = Fighter(0, {0.5f, 0});
  dagger->typeWeapon = 4;
  // Base strength 10 and agility 20 show apart what the aura adds to each: 7 from stat1 and 9 from
  // stat2.
  dagger->SetLevelSkill({0, 0, 0}, {0, 0, 0}, 10, 20, 0);
  ProbeFighter* bow = Fighter(0, {0, 0.5f});
  bow->typeWeapon = 1;
  // The right weapon type but out of reach, while the bow is in reach with the wrong type; each
  // breaks just one of the two conditions.
  ProbeFighter* far = Fighter(0, {4, 0});
  far->typeWeapon = 4;
  ProbeFighter* foe = Fighter(1, {0.6f, 0.3f});
  Seconds(4.9f);
  EXPECT_FLOAT_EQ(dagger->damageConnect, 0) << "the first grant comes at 5 s";
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(dagger->damageConnect, 30 + 20 + 9) << "stat0, then AddAgile's base agility + stat2";
  EXPECT_FLOAT_EQ(dagger->str, 17);
  EXPECT_FLOAT_EQ(dagger->agi, 29);
  // The singer's own base agility is 0, so only stat0 30 and stat2 9 count.
  EXPECT_FLOAT_EQ(s->damageConnect, 30 + 9) << "the singer finds itself too";
  for (ProbeFighter* other : {bow, far}) {
    EXPECT_FLOAT_EQ(other->damageConnect, 0);
    EXPECT_FLOAT_EQ(other->str, 0);
  }
  const float hp[] = {dagger->currentHealth, bow->currentHealth, foe->currentHealth};
  s->target = foe;
  s->DealDamage();
  EXPECT_TRUE(foe->isComatose);
  // By now 10.1 s have passed, so the second grant at 10 s has run and the 3 s of the coma are
  // over.
  Seconds(5);  // a renewal
  EXPECT_FLOAT_EQ(foe->currentHealth, hp[2]) << "the coma deals nothing";
  EXPECT_FLOAT_EQ(dagger->currentHealth, hp[0]);
  EXPECT_FLOAT_EQ(bow->currentHealth, hp[1]);
  EXPECT_FALSE(foe->isComatose) << "it lasts 3 s";
  // At its death the aura is taken back from those in reach.
  s->get_hit(1e9f, true);
  // Two grants have been given, yet taking the aura back once restores the starting values, so a
  // renewal must not pile up.
  EXPECT_FLOAT_EQ(dagger->damageConnect, 0);
  EXPECT_FLOAT_EQ(dagger->str, 10);
  EXPECT_FLOAT_EQ(dagger->agi, 20);
}

// [SECTION] Boss killer and gold stealer

TEST_F(ArenaAssassinsTest, TheFocusBonusNeedsSkill2AndIsSpentByTheFirstPlainHitAfterFiveSeconds) {
  // A roll of 10 gives a back stab and 50 a plain hit.
  struct Step {
    float wait, roll;
    float lost;  // by the target (10000 at first): back stab 100 x 50 / 100; else d + 3 % of its health
  };
  struct Case {
    const char* name;
    int level2;
    std::vector<Step> steps;
  };
  // d = 100 + stat2 10 = 110; with the focus bonus 110 + 110 x 40 / 100 = 154.
  const Case cases[] = {
      {"without skill 2 no bonus", 0, {{6, 50, 410}, {6, 50, 397}}},
      {"the bonus after 5 s, then spent", 1, {{4.9f, 50, 410}, {0.2f, 50, 441}, {0.1f, 50, 384}}},
      {"a back stab leaves the focus", 1, {{6, 10, 50}, {0, 50, 452}, {0, 50, 394}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* k = Assassin<AssassinKillBossArena>(0, 0, {0, 0}, {1, c.level2, 0}, {50, 40, 10});
    ProbeFighter* t = Fighter(1, {0.5f, 0}, 10000);
    k->target = t;
    for (const Step& step : c.steps) {
      Seconds(step.wait);
      const float before = t->currentHealth;
      // Scripted right before the hit, after the frames of the wait, so no other draw can use up
      // the value.
      gk::Random::ScriptForTest({step.roll});
      k->DealDamage();
      EXPECT_FLOAT_EQ(before - t->currentHealth, step.lost) << step.wait;
    }
    gk::Destroy(k->gameObject());
    gk::Destroy(t->gameObject());
    Frame();
  }
}

TEST_F(ArenaAssassinsTest, TheGoldStealersSlashOnlyShowsAndItsHitIsItsAttack) {
  auto* g = Assassin<AssassinStealGoldArena>(1, 1, {0, 0});
  g->damageConnect = 15;
  ProbeFighter* t = Fighter(0, {-1, 0}, 10000);
  g->target = t;
  // Turns the assassin towards the target on its left first; the slash is then expected mirrored,
  // with x scale -1.
  g->FlipHeroes();
  g->DealDamage();
  EXPECT_FLOAT_EQ(t->currentHealth, 10000 - 115);
  auto slashes = gk::FindObjectsOfType<BulletHeroesArena>();
  ASSERT_EQ(slashes.size(), 1u);
  EXPECT_EQ(slashes[0]->teamID, -1) << "a side that hits nobody";
  EXPECT_NEAR(slashes[0]->transform().position().x, -0.5f, 1e-4) << "before the target on the assassin's side";
  EXPECT_FLOAT_EQ(slashes[0]->transform().localScale.x, -1);
  // Gives the slash time to touch the target: the loss must stay at the 100 + 15 of the direct
  // hit.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(t->currentHealth, 10000 - 115);
}

}  // namespace
