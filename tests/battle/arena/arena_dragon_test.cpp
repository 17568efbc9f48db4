// The arena dragons: the templates of every star a record can hold, the skills each kind's stars
// unlock (kind by kind, star by star), the shadow clone, the firestorm's passes and burns, the one
// flight at a time of the fire dragon, the reach of the area skills, the target kept until it is
// destroyed and the competitor's side.
#include <functional>
#include <map>
#include <memory>

#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/DragonArena.h"
#include "heroes/dragon/DragonPaths.h"
#include "heroes/dragon/FireDragonArena.h"
#include "heroes/dragon/FrostDragonArena.h"
#include "heroes/dragon/MagicDragonArena.h"
#include "heroes/dragon/ShadowDragonArena.h"
#include "heroes/dragon/WhiteDragonArena.h"
#include "heroes/named/PikeElement.h"
#include "tests/battle/arena/ArenaTestSupport.h"
#include "tests/battle/heroes/dragon/DragonTestSupport.h"

namespace {

enum Kind { kWhite, kFrost, kShadow, kFire, kMagic };

// A pike hero that records the element its dragon gives it.
class ProbePike : public ProbeFighter, public PikeElement {};

class ArenaDragons : public ArenaTest {
 protected:
  static constexpr float kDamage = 37.9f;  // kept whole: 37

  void SetUp() override {
    ArenaTest::SetUp();
    log_ = std::make_unique<gk::LogCapture>();
    Restart();
  }
  void TearDown() override {
    for (const auto& line : log_->Lines())
      if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
    log_.reset();
    gk::Random::ScriptForTest({});
    ArenaTest::TearDown();
  }
  // An empty field with the real templates; fighters stand still where they are put.
  void Restart() {
    gk::Engine::Reset();
    gk::Templates::Clear();
    GameManager::ArenaHeroes.clear();
    GameManager::ArenaEnemies.clear();
    GameManager::isStartGame = true;
    GameManager::isStop = false;
    GameManager::speed = 0;
    gk::Random::ScriptForTest({});
    RegisterHeroes();
    RegisterEnemies();  // the statuses' effects
    RegisterResults();  // the shadow bomb's explosion
    elapsed_ = 0;
  }
  // Steps until `t` seconds have passed since the last Restart.
  void Until(float t) {
    while (elapsed_ + kDt * 0.5f < t) {
      Frame();
      elapsed_ += kDt;
    }
  }
  static ProbePike* Pike(int team = 0, gk::Vector2 at = {-2, 0}) { return Fighter<ProbePike>(team, at, 1e9f); }
  // A fighter of the other side no hit can end.
  static ProbeFighter* Foe(gk::Vector2 at, int team = 1) { return Fighter(team, at, 1e9f); }
  // The arena template of (kind, stars) beside `pike`, set up as the battle scene does.
  static DragonArena* Dragon(int kind, int stars, HeroesArena* pike, float radius = 3, float damage = kDamage) {
    const gk::Vector3 at = pike->transform().position() + gk::Vector3{0.45f, 0.4f, 0};
    gk::GameObject* go = gk::Instantiate(dragon_paths::ArenaTemplate(kind, stars), at);
    EXPECT_NE(go, nullptr) << kind << " " << stars;
    auto* d = go != nullptr ? go->GetComponent<DragonArena>() : nullptr;
    if (d == nullptr) return nullptr;
    d->SetData(900, damage, radius, stars, pike->teamID, nullptr, pike);
    go->transform().SetParent(&pike->transform(), true);
    return d;
  }
  static int Count(const char* what) {
    if (std::string(what) == "dragons") return static_cast<int>(gk::FindObjectsOfType<DragonArena>().size());
    if (std::string(what) == "bombs") return static_cast<int>(gk::FindObjectsOfType<EffectHitTargetHaveEvent>().size());
    return static_cast<int>(gk::FindObjectsOfType<StormPriestForest>().size());
  }
  float elapsed_ = 0;
  std::unique_ptr<gk::LogCapture> log_;
};

TEST_F(ArenaDragons, EveryStarARecordCanHoldHasASoundTemplate) {
  const auto rows = DragonStatRows();
  ASSERT_EQ(rows.size(), 25u);
  for (auto [kind, stars] : rows) {
    const std::string path = dragon_paths::ArenaTemplate(kind, stars);
    EXPECT_EQ(path, std::string("DragonsArena/") + dragon_paths::KindName(kind) + "Arena" + std::to_string(stars));
    for (const std::string& f :
         DragonFaults<DragonArena, BulletHeroesArena>(path, kind, stars, std::string(dragon_paths::KindName(kind)) + "Arena"))
      ADD_FAILURE() << f;
    // No fighter: nothing of the fighters' finds it.
    gk::GameObject* go = gk::Instantiate(path, {0, 0, 0});
    EXPECT_EQ(go->GetComponent<HeroesArena>(), nullptr);
    EXPECT_EQ(go->GetComponent<gk::Collider2D>(), nullptr);
  }
  Seconds(2);  // every effect starts, the short ones end
}

// [SECTION] Stars and kinds

TEST_F(ArenaDragons, TheStarsGateEachKindsSkills) {
  // One skill of one kind, seen (or not) at `at` seconds on a field of a pike hero, a fighter in the
  // dragon's reach and a listed one out of it, within 10 of the centre.
  struct Field {
    ProbePike* pike;
    DragonArena* dragon;
    ProbeFighter* near;
    ProbeFighter* far;
  };
  struct Gate {
    Kind kind;
    const char* skill;
    int fromStars;  // seen from this many stars
    float at;
    std::function<bool(const Field&)> seen;
  };
  const int element[5] = {-1, 0, 2, 1, 3};  // white none, frost ice, shadow, fire, magic
  const Gate gates[] = {
      {kWhite, "element", 9, 0, [](const Field& f) { return f.pike->isEffect != -1; }},
      {kFrost, "element", 2, 0, [&](const Field& f) { return f.pike->isEffect == element[kFrost]; }},
      {kShadow, "element", 2, 0, [&](const Field& f) { return f.pike->isEffect == element[kShadow]; }},
      {kFire, "element", 2, 0, [&](const Field& f) { return f.pike->isEffect == element[kFire]; }},
      {kMagic, "element", 2, 0, [&](const Field& f) { return f.pike->isEffect == element[kMagic]; }},
      {kShadow, "clone", 1, 0.1f, [](const Field&) { return Count("dragons") == 2; }},
      {kWhite, "tornado", 0, 20.6f, [](const Field&) { return Count("tornadoes") > 0; }},
      {kFrost, "breath", 0, 20.6f, [](const Field& f) { return f.dragon->isBlow; }},
      {kFire, "breath", 0, 20.6f, [](const Field& f) { return f.dragon->isBlow; }},
      {kShadow, "fast attack", 0, 20.2f, [](const Field& f) { return f.dragon->timeAtk == 0.2f; }},
      {kMagic, "fast attack", 0, 20.2f, [](const Field& f) { return f.dragon->timeAtk == 0.1f; }},
      {kFrost, "freeze-all", 3, 30.3f, [](const Field& f) { return f.far->isFreeze; }},
      {kFire, "firestorm", 3, 45, [](const Field& f) { return f.far->dmgBurn2 > 0; }},
      {kShadow, "shadow bomb", 3, 35.3f, [](const Field& f) { return f.far->hits > 0; }},
      {kMagic, "black hole", 3, 30.3f, [](const Field& f) { return f.far->isStun; }},
  };
  for (const Gate& g : gates)
    for (int stars = 0; stars <= dragon_paths::kMaxStars; ++stars) {
      SCOPED_TRACE(testing::Message() << dragon_paths::ArenaTemplate(g.kind, stars) << ": " << g.skill);
      Restart();
      Field f;
      f.pike = Pike();
      f.near = Foe({0.5f, 0});
      f.far = Foe({5, 3});
      f.dragon = Dragon(g.kind, stars, f.pike);
      ASSERT_NE(f.dragon, nullptr);
      Until(g.at);
      EXPECT_EQ(g.seen(f), stars >= g.fromStars);
    }
}

TEST_F(ArenaDragons, TheWhiteBombNeedsAStarAndARollOfNinety) {
  struct Case {
    int stars;
    float roll;
    bool bomb;
  };
  const Case cases[] = {{0, 99, false}, {1, 89.9f, false}, {1, 90, true}, {3, 100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " stars, roll " << c.roll);
    Restart();
    DragonArena* d = Dragon(kWhite, c.stars, Pike());
    d->target = Foe({0.5f, 0})->gameObject();
    const size_t shots = gk::FindObjectsOfType<BulletHeroesArena>().size();
    gk::Random::ScriptForTest({c.roll});
    d->DealDamage();
    EXPECT_EQ(gk::Random::ScriptedLeft(), c.stars == 0 ? 1u : 0u) << "no roll without a star";
    EXPECT_EQ(Count("bombs"), c.bomb ? 1 : 0);
    EXPECT_EQ(gk::FindObjectsOfType<BulletHeroesArena>().size(), shots + (c.bomb ? 0 : 1)) << "the bomb replaces the shot";
  }
}

TEST_F(ArenaDragons, ShotsCarryTheWholeDamageAndTheDragonsSideWithTheirMarks) {
  struct Case {
    Kind kind;
    float roll;
    int shots;
    bool frozen, burning;
  };
  const Case cases[] = {{kWhite, 50, 1, false, false}, {kFrost, 84.9f, 1, false, false}, {kFrost, 85, 1, true, false},
                        {kFire, 85, 1, false, true},   {kShadow, 99, 1, false, false},  {kMagic, 99, 3, false, false}};
  for (int team : {0, 1})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << dragon_paths::ArenaTemplate(c.kind, 0) << " roll " << c.roll << " team " << team);
      Restart();
      DragonArena* d = Dragon(c.kind, 0, Pike(team));
      d->target = Foe({0.5f, 0}, 1 - team)->gameObject();
      gk::Random::ScriptForTest({c.roll});
      d->DealDamage();
      const auto shots = gk::FindObjectsOfType<BulletHeroesArena>();
      ASSERT_EQ(static_cast<int>(shots.size()), c.shots);
      for (BulletHeroesArena* b : shots) {
        EXPECT_FLOAT_EQ(b->damage, 37);
        EXPECT_EQ(b->teamID, team);
        EXPECT_EQ(b->isFrezze, c.frozen);
        EXPECT_EQ(b->isFire, c.burning);
      }
    }
}

TEST_F(ArenaDragons, TheShadowCloneHasHalfTheHealthAndDamageTheSameStarsAndRadiusAndNoCloneOfItsOwn) {
  for (int stars : {1, 3}) {
    SCOPED_TRACE(testing::Message() << stars << " stars");
    Restart();
    ProbePike* pike = Pike();
    DragonArena* maker = Dragon(kShadow, stars, pike, 2.5f);
    ProbeFighter* far = Foe({5, 3});
    Foe({0.2f, 1});
    Frame();
    auto dragons = gk::FindObjectsOfType<DragonArena>();
    ASSERT_EQ(dragons.size(), 2u);
    DragonArena* clone = dragons[0] == maker ? dragons[1] : dragons[0];
    EXPECT_TRUE(clone->isClone);
    EXPECT_FALSE(maker->isClone);
    EXPECT_FLOAT_EQ(clone->healthMax, 450);
    EXPECT_FLOAT_EQ(clone->damage, 18) << "half of 37, kept whole";
    EXPECT_EQ(clone->stars, stars);
    EXPECT_FLOAT_EQ(clone->radius, 2.5f);
    EXPECT_EQ(clone->teamID, 0);
    EXPECT_EQ(clone->heroPike.Get(), pike);
    EXPECT_EQ(clone->transform().parent(), &pike->transform());
    EXPECT_NEAR((clone->transform().position() - maker->transform().position()).x, -0.9f, 1e-4);
    // The clone shoots beside its maker at its own damage; it never gets skills.
    std::map<float, int> damages;
    for (int f = 0; f < 40 * 60; ++f) {
      Frame();
      for (BulletHeroesArena* b : gk::FindObjectsOfType<BulletHeroesArena>()) ++damages[b->damage];
      if (f == 20 * 60 + 12) EXPECT_FLOAT_EQ(clone->timeAtk, 1.5f) << "no fast attack of its own";
    }
    EXPECT_FLOAT_EQ(clone->skeletonDragon->skeleton().a, 0.7f) << "a grey shade";
    EXPECT_GT(damages[18], 0);
    EXPECT_GT(damages[37], 0);
    EXPECT_EQ(damages.size(), 2u);
    EXPECT_EQ(gk::FindObjectsOfType<DragonArena>().size(), 2u);
    EXPECT_EQ(far->hits, stars >= 3 ? 1 : 0) << "one shadow bomb, the maker's";
  }
}

// [SECTION] The fire dragon's flights

TEST_F(ArenaDragons, TheFirestormSweepsThreeTimesThenBurnsEveryListedFighter) {
  ProbePike* pike = Pike();
  auto* d = dynamic_cast<FireDragonArena*>(Dragon(kFire, 3, pike));
  ASSERT_NE(d, nullptr);
  // Out of the dragon's reach: no target, no shots, no breath; the storm needs none.
  ProbeFighter* a = Fighter(1, {4, 2}, 1e6f);
  ProbeFighter* b = Fighter(1, {4, -2}, 1e6f);
  ProbeFighter* shade = Fighter(1, {3.5f, 0}, 1e6f);
  arena_teams::Remove(shade);  // on the layer, in no list
  Until(5.2f);
  const gk::Vector3 home = d->transform().position();
  d->crrTimeBlowLast = 49.99f;
  // Where the dragon is when each step of the storm begins.
  std::vector<gk::Vector3> steps;
  int last = 0;
  for (int f = 0; f < 20 * 60 && (d->isBlow || steps.empty()); ++f) {
    Frame();
    if (d->countFire != last) {
      last = d->countFire;
      steps.push_back(d->transform().position());
      EXPECT_EQ(a->dmgBurn2 > 0, last == 4) << "the burn comes after the third pass";
      EXPECT_EQ(static_cast<bool>(d->effBlowLast), last < 4);
    }
  }
  const gk::Vector2 expected[] = {{-6, -1}, {8, -1}, {-6, 0}, {8, 1}};
  ASSERT_EQ(steps.size(), 4u);
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_NEAR(steps[i].x, expected[i].x, 0.01f) << i;
    EXPECT_NEAR(steps[i].y, expected[i].y, 0.01f) << i;
  }
  EXPECT_FALSE(d->isBlow);
  EXPECT_NEAR((d->transform().position() - home).magnitude(), 0, 0.01f) << "home again";
  EXPECT_LT(d->crrTimeBlowLast, 0.1f) << "the storm's count starts anew";
  // Ten burns of 4/5 of the damage a second apart on each listed fighter (nothing else touched
  // them); none on the unlisted one.
  Seconds(11);
  EXPECT_EQ(a->hits, 10);
  EXPECT_FLOAT_EQ(1e6f - b->currentHealth, 10 * 29) << "29.6 a burn, whole";
  EXPECT_EQ(shade->hits, 0);
  EXPECT_EQ(shade->dmgBurn2, 0);
}

TEST_F(ArenaDragons, TheFireDragonFliesOneRunAtATimeWhenBreathAndStormFallDueTogether) {
  auto* d = dynamic_cast<FireDragonArena*>(Dragon(kFire, 3, Pike()));
  Foe({0.5f, 0});
  Until(5.2f);
  ASSERT_TRUE(d->target);
  ExpectOneFlightAtATime(*d, [] { Frame(); });
}

// [SECTION] Area skills, targets and sides

TEST_F(ArenaDragons, AreaSkillsReachWhatTheirWalkHolds) {
  // The shadow bomb and the black hole reach every fighter collider on the layer within 10 of the
  // centre, listed or not; the freeze-all every listed fighter, anywhere, and nothing else.
  struct Skill {
    Kind kind;
    float at;
    std::function<bool(ProbeFighter*)> reached;
    bool listedOnly;
  };
  const Skill skills[] = {
      {kShadow, 35.2f, [](ProbeFighter* f) { return f->hits > 0; }, false},
      {kMagic, 30.2f, [](ProbeFighter* f) { return f->isStun; }, false},
      {kFrost, 30.2f, [](ProbeFighter* f) { return f->isFreeze; }, true},
  };
  for (const Skill& s : skills) {
    SCOPED_TRACE(dragon_paths::ArenaTemplate(s.kind, 3));
    Restart();
    ProbePike* pike = Pike(0, {-8, 5});
    Dragon(s.kind, 3, pike, 0.5f);
    ProbeFighter* listedNear = Foe({9.5f, 0});
    ProbeFighter* listedFar = Foe({10.6f, 0});
    ProbeFighter* unlisted = Foe({0, -9.6f});
    arena_teams::Remove(unlisted);  // a ninja's shadow stands in no list
    ProbeFighter* ally = Foe({1, 1}, 0);
    // A list entry whose fighter is gone.
    gk::Destroy(Foe({2, 2})->gameObject());
    Frame();
    ASSERT_EQ(GameManager::ArenaEnemies.size(), 3u);
    Until(s.at);
    EXPECT_TRUE(s.reached(listedNear));
    EXPECT_EQ(s.reached(listedFar), s.listedOnly);
    EXPECT_EQ(s.reached(unlisted), !s.listedOnly);
    EXPECT_FALSE(s.reached(ally));
    EXPECT_FALSE(s.reached(pike));
  }
}

TEST_F(ArenaDragons, ATargetIsKeptUntilItsObjectIsDestroyed) {
  DragonArena* d = Dragon(kShadow, 0, Pike(), 2);
  ProbeFighter* first = Foe({0, 0});
  Frame();
  ASSERT_EQ(d->target.Get(), first->gameObject());
  first->transform().localPosition = {6, 0, 0};
  ProbeFighter* second = Foe({0, 0.3f});
  Seconds(3);
  EXPECT_EQ(d->target.Get(), first->gameObject()) << "out of the radius, still the target";
  gk::Destroy(first->gameObject());
  Frame();
  Frame();
  EXPECT_EQ(d->target.Get(), second->gameObject()) << "gone: the first of the next cast";
}

TEST_F(ArenaDragons, TheCompetitorsDragonFacesLeftAndAimsAtThePlayersSide) {
  ProbePike* pike = Pike(1, {2, 0});
  DragonArena* d = Dragon(kWhite, 0, pike);
  EXPECT_FLOAT_EQ(d->skeletonDragon->skeleton().scaleX, -1);
  EXPECT_TRUE(d->isRight);
  Foe({3, 0}, 1);  // its own side is never a target
  ProbeFighter* mine = Foe({0.5f, 0}, 0);
  gk::Random::ScriptForTest(std::vector<float>(10, 50));
  Seconds(4);
  EXPECT_EQ(d->target.Get(), mine->gameObject());
  EXPECT_FALSE(d->isRight) << "turned to it";
  EXPECT_GT(mine->hits, 0);
}

}  // namespace
