// The five arena witches built from their real templates, driven by direct attack events (as the
// "attack" event calls DealDamage), scripted rolls and fixed 1/60 s frames; the rules they share
// with their stage forms are run on both forms by the same table where the forms meet.
#include <algorithm>
#include <cmath>

#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "state/events/EventKeys.h"
#include "battle/effects/FirePillar.h"
#include "enemies/EnemyUnits.h"
#include "heroes/HeroesContent.h"
#include "heroes/HeroesPaths.h"
#include "heroes/allies/AlliesArena.h"
#include "heroes/arena/ArenaBrawler.h"
#include "heroes/arena/ArenaUnits.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/dev/ArenaGround.h"
#include "heroes/witch/WitchFireArena.h"
#include "heroes/witch/WitchIce.h"
#include "heroes/witch/WitchIceArena.h"
#include "heroes/witch/WitchPurpleArena.h"
#include "heroes/witch/WitchShadowArena.h"
#include "heroes/witch/WitchYellowArena.h"
#include "platform/ui/Graphic.h"
#include "tests/battle/arena/ArenaTestSupport.h"

namespace {

// A brawler stand-in: what the shadow witch hands its warrior.
class TestBrawler : public gk::Component, public ArenaBrawler {
 public:
  // Both fields start at -1, a value no test hands over, so a brawler that never got SetData fails
  // the checks on its damage and team.
  float damage = -1;
  int teamID = -1;
  void SetData(float _damage, int _teamID) override {
    damage = _damage;
    teamID = _teamID;
  }
};

// Counts the kShowSkillArena events in skills and keeps the team of the latest one in
// lastSkillTeam, so a test can tell how often a pillar, area skill or bomb was announced and by
// which side. A test that loops over cases ends each pass with Clean(), since the world and the
// global fighter lists would otherwise carry into the next pass.
class WitchArenaTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    RegisterHeroes();
    GameManager::speed = 0;  // nobody walks out of reach
    Listen();
  }
  // The bus goes with the world: a reset world listens again.
  void Listen() {
    // Keyed by this fixture and the name "test"; the removal in TearDown must use the same pair to
    // find it. The team arrives in data2.
    EventManager::RegisterListener(EventKeys::kShowSkillArena, this, "test", [this](const EventParam& e) {
      ++skills;
      lastSkillTeam = e.data2.ToInt();
    });
  }
  void TearDown() override {
    // Removed before the base fixture takes the world down, because the lambda holds a pointer to
    // this fixture, which is destroyed after the test.
    EventManager::RemoveListener(EventKeys::kShowSkillArena, this, "test");
    ArenaTest::TearDown();
  }

  // The arena witch of `kind` (0 fire, 1 ice, 2 purple, 3 yellow, 4 shadow), listed on its side,
  // set up as the battle scene sets it up; it starts on the next frame.
  template <class T>
  static T* Witch(int kind, int team, gk::Vector2 at, std::vector<int> levels, std::vector<float> stats,
                  float health = 900, float damage = 40) {
    gk::GameObject* go = gk::Instantiate(arena_units::FighterTemplate(2, kind), {at.x, at.y, 0});
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value and so do not compile in
    // a function that returns a pointer. The failure is recorded here and the caller gets nullptr.
    EXPECT_NE(go, nullptr);
    T* w = go != nullptr ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(w, nullptr) << kind;
    if (w == nullptr) return nullptr;
    arena_teams::Add(w, team);
    // The last argument is the base that the aura test later reads in intell: 10 at first, 50 once
    // 40 is added. Empty levels and stats are passed on as they are.
    w->SetLevelSkill(levels, stats, 0, 0, 10);
    // By the end of these two calls the values made from stats and damage together are ready: the
    // yellow witch's dmgAdd is read with no frame in between.
    w->SetData(health, damage, 30, 2.5f, team, 0, 0);
    return w;
  }
  static std::vector<BulletHeroesArena*> Shots() { return Live<BulletHeroesArena>(); }
  // Brings back the state a test starts from: empty world, templates registered again, fighter
  // lists emptied, no skills counted, listener in place. Listen() has to follow the reset, which
  // drops the listeners. lastSkillTeam keeps its old value, so it means something only after a
  // skill in the same pass.
  void Clean() {
    gk::Engine::Reset();
    RegisterHeroes();
    GameManager::ArenaHeroes.clear();
    GameManager::ArenaEnemies.clear();
    GameManager::AllEnemies.clear();
    skills = 0;
    Listen();
  }

  int skills = 0;
  int lastSkillTeam = -1;
};

// [SECTION] Templates

TEST_F(WitchArenaTest, TheWitchTemplatesNameTheirShotsEffectsAndSummons) {
  // Opened before the first witch is built, so that errors logged while the templates are put
  // together are caught along with those of the first frame.
  gk::LogCapture log;
  auto* fire = Witch<WitchFireArena>(0, 0, {0, 0}, {}, {});
  auto* ice = Witch<WitchIceArena>(1, 0, {0, 0}, {}, {});
  auto* shadow = Witch<WitchShadowArena>(4, 0, {0, 0}, {}, {});
  auto* yellow = Witch<WitchYellowArena>(3, 0, {0, 0}, {}, {});
  ASSERT_TRUE(fire && ice && shadow && yellow);
  EXPECT_NE(Witch<WitchPurpleArena>(2, 0, {0, 0}, {}, {}), nullptr);
  // Builds a shot far from the witches at the origin, only to read its flags. A path with no
  // template gives nullptr, which the callers assert on before they look at a flag.
  auto shot = [](const std::string& path) {
    gk::GameObject* go = gk::Instantiate(path, {20, 20, 0});
    return go != nullptr ? go->GetComponent<BulletHeroesArena>() : nullptr;
  };
  ASSERT_NE(shot(fire->effAttack), nullptr);
  EXPECT_TRUE(shot(fire->effAttack)->isFire) << "the burn mark acts only on a fire shot";
  ASSERT_NE(shot(ice->effAttack), nullptr);
  EXPECT_TRUE(shot(ice->effAttack)->isExplode && shot(ice->effAttack)->isSlowIce) << "the skill-3 burst needs an exploding ice shot";
  EXPECT_NE(shot(ice->effAttack2), nullptr);
  BulletHeroesArena* bomb = shot(shadow->bombSkeleton);
  ASSERT_NE(bomb, nullptr);
  EXPECT_TRUE(bomb->isHorse) << "a far throw still bursts";
  EXPECT_TRUE(bomb->isExplode && !bomb->isSlowIce) << "it touches nobody on its way";
  EXPECT_NE(gk::Instantiate(fire->firePillar, {20, 20, 0})->GetComponent<FirePillar>(), nullptr);
  EXPECT_NE(gk::Instantiate(ice->effSkill, {20, 20, 0})->GetComponent<EffectHitTargetHaveEvent>(), nullptr);
  for (const std::string& summon : {shadow->child, shadow->childPriest})
    EXPECT_NE(gk::Instantiate(summon, {20, 20, 0})->GetComponent<HeroesArena>(), nullptr) << summon;
  EXPECT_TRUE(gk::Templates::Exists(yellow->effAttack));
  EXPECT_NE(yellow->clipPower.Get(), nullptr) << "the power bar";
  // One frame lets the witches start, so the log check below covers their start as well as their
  // build.
  Frame();
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
}

// [SECTION] Fire

TEST_F(WitchArenaTest, TheFireballCarriesTheBurnMarkStrictlyBelowTwenty) {
  // The two rolls sit on either side of the bound: 19.99 is below 20 and marks the shot, 20 itself
  // does not.
  for (float roll : {19.99f, 20.0f}) {
    SCOPED_TRACE(roll);
    auto* w = Witch<WitchFireArena>(0, 1, {0, 0}, {1, 0, 0}, {70, 0, 0});
    w->target = Fighter(0, {-1.5f, 0}, 1e6f);
    // Scripted right before the attack, after witch and target are built, so that the value is
    // there for the roll that decides the mark.
    gk::Random::ScriptForTest({roll});
    w->DealDamage();
    std::vector<BulletHeroesArena*> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots[0]->isFire) << "a fire shot: its contacts set the target burning";
    EXPECT_EQ(shots[0]->isFireBurn, roll < 20);
    EXPECT_FLOAT_EQ(shots[0]->damage, 40);
    EXPECT_EQ(shots[0]->teamID, 1);
    if (roll < 20) EXPECT_FLOAT_EQ(shots[0]->damageFire, 70) << "stat0 is the burst";
    Clean();
  }
}

TEST_F(WitchArenaTest, ThePillarComesOnTheFirstFrameWithATargetAfterThirtySecondsWithoutOneThenTenSecondsLater) {
  GameManager::isStartGame = false;  // the round has not begun: the base step is held, the count runs
  auto* w = Witch<WitchFireArena>(0, 0, {0, 0}, {0, 1, 0}, {0, 55, 0});
  // The control: the same stats with the skill level at 0, so a count or a pillar of its own would
  // show that the level is not looked at.
  auto* unlearnt = Witch<WitchFireArena>(0, 0, {0, 1}, {0, 0, 0}, {0, 55, 0});
  Seconds(30);
  EXPECT_EQ(CountOf<FirePillar>(), 0) << "no target, no pillar";
  // A bound just under 30 and no exact value, since the count is a sum of some 1800 frame steps
  // and carries their rounding.
  EXPECT_GT(w->timeFirePillar, 29.9f);
  EXPECT_FLOAT_EQ(unlearnt->timeFirePillar, 0) << "skill 2 not learnt: no count";
  ProbeFighter* t = Fighter(1, {1.5f, 0}, 1e9f);
  // Both witches get the same target, so the single pillar and single skill event after the next
  // frame can only be explained by the learnt level.
  w->target = t;
  unlearnt->target = t;
  Frame();
  EXPECT_EQ(CountOf<FirePillar>(), 1) << "on the first frame with a target";
  EXPECT_EQ(skills, 1);
  EXPECT_EQ(lastSkillTeam, 0);
  EXPECT_FLOAT_EQ(w->timeFirePillar, 0);
  // 9.95 s is still short of the wait, and the 0.1 s below brings it to 10.05 s. The skill events
  // are counted here and not the pillars, so the result does not depend on whether the first
  // pillar still stands.
  Seconds(9.95f);
  EXPECT_EQ(skills, 1);
  Seconds(0.1f);
  EXPECT_EQ(skills, 2) << "more than 10 s after the last";
}

// [SECTION] Ice

// The count is one rule on both forms: events 7, 15 and 23 are the area skill and fire no bolt.
TEST_F(WitchArenaTest, IceAreaSkillsOnEventsSevenFifteenAndTwentyThreeWithNoBoltOnBothForms) {
  // The first area skill is the 7th event and the next ones follow 8 apart: 7 + 8 = 15, 15 + 8 =
  // 23. Running 24 events shows all three and one ordinary bolt after the last.
  const std::vector<int> expected{7, 15, 23};
  // Arena form.
  GameManager::isStartGame = false;
  auto* w = Witch<WitchIceArena>(1, 0, {0, 0}, {1, 0, 1}, {30, 0, 20});
  Frame();  // starts
  // Enough health to outlast all 24 events, so the target is there for each of them.
  w->target = Fighter(1, {1.5f, 0}, 1e12f);
  std::vector<int> areas;
  for (int event = 1; event <= 24; ++event) {
    // Counts are taken before and after each event with no frame run in between, so nothing can
    // expire or hit meanwhile and the difference belongs to this event alone.
    const int shotsBefore = static_cast<int>(Shots().size());
    const int areasBefore = CountOf<EffectHitTargetHaveEvent>();
    w->DealDamage();
    const bool area = CountOf<EffectHitTargetHaveEvent>() > areasBefore;
    const int bolts = static_cast<int>(Shots().size()) - shotsBefore;
    EXPECT_EQ(bolts, area ? 0 : 1) << "event " << event;
    if (area) areas.push_back(event);
  }
  EXPECT_EQ(areas, expected);
  EXPECT_EQ(skills, 3);
  // The 21 events that were no area skill each left a shot, and all of them are still alive here
  // because no frame has passed.
  for (BulletHeroesArena* b : Shots()) {
    EXPECT_EQ(b->gameObject()->name, "BallIce") << "without skill 2 never the alternative bolt";
    EXPECT_FLOAT_EQ(b->percentRange, 20) << "the burst grows by stat2";
  }
  // Stage form.
  auto* stage = gk::Instantiate(heroes_paths::HeroTemplate(2, 1, 2), {5, 5, 0})->GetComponent<WitchIce2>();
  ASSERT_NE(stage, nullptr);
  stage->SetLevelSkill({1, 0, 1}, {30, 0, 20}, 0, 0, 0);
  stage->SetData(300, 40, 2, 2.5f);
  // One unit to the right of the stage witch, which stands at (5, 5) away from the arena pair. The
  // stage form takes a GameObject as its target, where the arena form takes the fighter.
  stage->target = Enemy({6, 5}, 1e12f)->gameObject();
  std::vector<int> stageAreas;
  for (int event = 1; event <= 24; ++event) {
    // Only area effects are counted for the stage form: the sequence of events is what the two
    // forms are compared on.
    const int before = CountOf<EffectHitTargetHaveEvent>();
    stage->DealDamage();
    if (CountOf<EffectHitTargetHaveEvent>() > before) stageAreas.push_back(event);
  }
  EXPECT_EQ(stageAreas, expected);
}

TEST_F(WitchArenaTest, TheAlternativeBoltNeedsSkillTwoAndARollOfNinetyOrMore) {
  struct Case {
    bool skill2;
    float roll;
    const char* bolt;
  };
  // The roll must reach 100 less random. With skill 2 random is 10, so 90 is enough and 89.9 is
  // not; without it random is 0 and even 99.99 stays below 100.
  const Case cases[] = {{false, 99.99f, "BallIce"}, {true, 90, "BoltIce"}, {true, 89.9f, "BallIce"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    auto* w = Witch<WitchIceArena>(1, 0, {0, 0}, {1, c.skill2 ? 1 : 0, 1}, {30, 10, 20});
    // Called by hand because no frame runs here to start the witch. stat1 is 10 in every case, so
    // the 0 expected without skill 2 shows that the level decides and not the stat.
    w->Init();
    EXPECT_FLOAT_EQ(w->random, c.skill2 ? 10 : 0);
    w->target = Fighter(1, {1.5f, 0});
    gk::Random::ScriptForTest({c.roll});
    w->DealDamage();
    std::vector<BulletHeroesArena*> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->gameObject()->name, c.bolt);
    EXPECT_FLOAT_EQ(shots[0]->damage, 40);
    Clean();
  }
}

// [SECTION] Purple

TEST_F(WitchArenaTest, TwoExtraBoltsStrictlyAboveOneHundredMinusStat2AimedOffTheTarget) {
  struct Case {
    float stat2, roll;
    size_t bolts;
  };
  // The bound is 100 - stat2 and the roll must exceed it. With stat2 30 a roll of 70 gives one
  // bolt and 70.01 gives three; with stat2 0 not even 100 is above 100.
  const Case cases[] = {{0, 100, 1}, {30, 70, 1}, {30, 70.01f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    auto* w = Witch<WitchPurpleArena>(2, 0, {0, 0}, {0, 0, 1}, {0, 0, c.stat2});
    w->target = Fighter(1, {2, 0});
    gk::Random::ScriptForTest({c.roll});
    w->DealDamage();
    std::vector<BulletHeroesArena*> shots = Shots();
    ASSERT_EQ(shots.size(), c.bolts);
    if (c.bolts == 3) {
      // Created in order: the target, then 0.2 below-left, then 0.2 above-right.
      const float aims[] = {0, std::atan2(-0.2f, 1.8f), std::atan2(0.2f, 2.2f)};
      // Both lists are sorted before they are compared, so the check does not rest on the order in
      // which the live shots are returned.
      std::vector<float> turned;
      for (BulletHeroesArena* b : shots) turned.push_back(b->transform().rotationZ());
      std::sort(turned.begin(), turned.end());
      std::vector<float> want(std::begin(aims), std::end(aims));
      std::sort(want.begin(), want.end());
      // 57.29578 turns radians into degrees. From (0, 0) to a target at (2, 0) the aims are 0,
      // atan2(-0.2, 1.8) = about -6.34 and atan2(0.2, 2.2) = about 5.19 degrees. No frame has run,
      // so the bolts still have their launch angle.
      for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(turned[i], want[i] * 57.29578f, 0.01f);
    }
    Clean();
  }
}

TEST_F(WitchArenaTest, TheChargerSetsTheGrantEveryStat0SecondsOfARunningRoundAndRestsWhileItStands) {
  GameManager::isFreeUpgrade = false;
  int coins = 0;
  // The lambda holds a reference to the local coins, so this listener must be removed before the
  // test returns; the last line does that.
  EventManager::RegisterListener(EventKeys::kChangeCoin, this, "coins", [&coins](const EventParam&) { ++coins; });
  auto* w = Witch<WitchPurpleArena>(2, 0, {0, 0}, {1, 0, 0}, {5, 0, 0});
  GameManager::isStartGame = false;
  Seconds(3);
  EXPECT_FLOAT_EQ(w->crrTimeUpgradeFree, 0) << "counts only while the round runs";
  GameManager::isStartGame = true;
  // With stat0 at 5 the grant is not due at 4.9 s; the next 0.2 s brings the running time to 5.1
  // s.
  Seconds(4.9f);
  EXPECT_FALSE(GameManager::isFreeUpgrade);
  Seconds(0.2f);
  EXPECT_TRUE(GameManager::isFreeUpgrade);
  EXPECT_EQ(coins, 1);
  // Twelve seconds would hold two more periods of 5 s, so a charger that went on counting would
  // raise further coin events.
  Seconds(12);
  EXPECT_EQ(coins, 1) << "rests while the grant stands";
  // Set by hand to have something to lose; the reset event must bring it to 0 within the trigger
  // itself, as no frame follows.
  w->crrTimeUpgradeFree = 3;
  EventManager::TriggerEvent(EventKeys::kResetCooldown);
  EXPECT_FLOAT_EQ(w->crrTimeUpgradeFree, 0);
  // The flag is global and would stay set for later tests.
  GameManager::isFreeUpgrade = false;
  EventManager::RemoveListener(EventKeys::kChangeCoin, this, "coins");
}

TEST_F(WitchArenaTest, TheAuraRaisesItsOwnSidesWeaponTwoFightersOnceTheyStandOnTheirLayerAndGoesWithTheWitch) {
  GameManager::isStartGame = false;
  auto* w = Witch<WitchPurpleArena>(2, 0, {0, 0}, {0, 1, 0}, {0, 40, 0});
  auto ally = [](int team, gk::Vector2 at, int weapon) {
    ProbeFighter* f = Fighter(team, at);
    f->typeWeapon = weapon;
    // Gives each fighter the same base of 10 in intell, so every rise seen below is the aura's.
    f->SetLevelSkill({0, 0, 0}, {0, 0, 0}, 0, 0, 10);
    return f;
  };
  // Each of the other three fighters differs from this mage in one respect that should shut it
  // out: the archer in its weapon kind, the enemy mage in its side, the far mage in its distance
  // of 6.
  ProbeFighter* mage = ally(0, {1, 0}, 2);
  ProbeFighter* archer = ally(0, {1, 0.5f}, 1);
  ProbeFighter* enemyMage = ally(1, {1, -0.5f}, 2);
  ProbeFighter* farMage = ally(0, {6, 0}, 2);
  // Checked at 0.2 s and again at 0.4 s: the aura takes effect between the two, once the fighters
  // are on their layers. Then intell is 10 + stat1 40 = 50.
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(mage->intell, 10) << "not before the layers are set";
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(mage->intell, 50);
  EXPECT_FLOAT_EQ(w->intell, 50) << "the witch is a fighter of weapon kind 2 in its own reach";
  EXPECT_FLOAT_EQ(archer->intell, 10);
  EXPECT_FLOAT_EQ(enemyMage->intell, 10);
  EXPECT_FLOAT_EQ(farMage->intell, 10);
  // A hit far above its health kills the witch, and the raise is gone when the call returns, with
  // no frame needed.
  w->get_hit(1e9f, true);
  EXPECT_FLOAT_EQ(mage->intell, 10) << "taken back when the witch goes";
}

// [SECTION] Shadow

TEST_F(WitchArenaTest, FiveSummonsAtTheStartWhateverTheSkillsPlainAtStat0Zero) {
  struct Case {
    std::vector<int> levels;
    float stat0;
    const char* summon;
    float share;
  };
  // With 900 health and 60 damage the plain summon gets a third, 300 and 20, and the priest three
  // fifths, 540 and 36. Learning skill 1 alone changes nothing while stat0 is 0; at stat0 100 all
  // five are priests.
  const Case cases[] = {{{0, 0, 0}, 0, "WitchShadowSummon", 1.0f / 3},
                        {{1, 1, 1}, 0, "WitchShadowSummon", 1.0f / 3},
                        {{0, 0, 1}, 0, "WitchShadowSummon", 1.0f / 3},
                        {{1, 0, 0}, 100, "WitchShadowSummonPriest", 3.0f / 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summon);
    auto* w = Witch<WitchShadowArena>(4, 1, {0, 0}, c.levels, {c.stat0, 30, 80}, 900, 60);
    Frame();  // starts: the summons come before the round
    ASSERT_EQ(w->listChild.size(), 5u);
    // All five places are handed out, so none is left in the free list.
    EXPECT_TRUE(w->listPosChild.empty());
    for (const auto& ref : w->listChild) {
      HeroesArena* s = ref.Get();
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->gameObject()->name, c.summon);
      EXPECT_FLOAT_EQ(s->healthMax, 900 * c.share);
      EXPECT_FLOAT_EQ(s->damage, std::trunc(60 * c.share));
      EXPECT_EQ(s->teamID, 1);
      EXPECT_FLOAT_EQ(s->statSkill[0], 0) << "summons get no skill values";
    }
    // The one entry is the witch itself, added by the fixture's builder.
    EXPECT_EQ(arena_teams::List(1).size(), 1u) << "summons stand in no team list";
    // The offsets: each of the five once.
    std::vector<gk::Vector3> at;
    for (const auto& ref : w->listChild) at.push_back(ref->transform().position() - w->transform().position());
    // Every offset must be matched by exactly one summon within 1e-4, so two summons on one place
    // fail as surely as an empty place.
    for (const gk::Vector3& p : w->posChild)
      EXPECT_EQ(std::count_if(at.begin(), at.end(), [&](const gk::Vector3& q) { return (q - p).magnitude() < 1e-4f; }), 1);
    // Its death takes them along.
    w->get_hit(1e9f, true);
    Frame();
    EXPECT_EQ(CountOf<HeroesArena>(), 0);
    Clean();
  }
}

TEST_F(WitchArenaTest, AShadowWitchWithoutSkillThreeDoesNothingAfterSummoning) {
  auto* w = Witch<WitchShadowArena>(4, 0, {0, 0}, {1, 1, 0}, {0, 30, 80});
  // An enemy in front of the witch for the whole time, so its idleness cannot come from the lack
  // of a target.
  Fighter(1, {1, 0}, 1e9f);
  Seconds(30);
  EXPECT_FLOAT_EQ(w->crrTimeBomb, 0);
  // crrTime still reads 4 after 30 seconds; a fighter loop would have moved it.
  EXPECT_FLOAT_EQ(w->crrTime, 4) << "never through the fighter loop";
  EXPECT_EQ(skills, 0);
}

TEST_F(WitchArenaTest, EitherSideThrowsItsBombAtAFighterOfTheOtherSideEveryTwentyFiveSeconds) {
  for (int team : {0, 1}) {
    SCOPED_TRACE(team);
    GameManager::isStartGame = false;  // the count runs from the witch's start, the round or not
    const float x = team == 0 ? -1.0f : 1.0f;
    auto* w = Witch<WitchShadowArena>(4, team, {x, 0}, {0, 0, 1}, {0, 0, 80});
    // The ally stands 0.4 away and the enemy 2, so a search that went by distance and forgot the
    // side would pick the ally.
    ProbeFighter* own = Fighter(team, {x, 0.4f}, 1e6f);
    ProbeFighter* other = Fighter(1 - team, {-x, 0}, 1e6f);
    Seconds(24.9f);
    EXPECT_TRUE(Shots().empty());
    float t = 0;
    // Stepped one frame at a time so that the bomb is seen on the frame it appears, before it can
    // fly and burst.
    for (; t < 0.5f && Shots().empty(); t += kDt) Frame();
    ASSERT_EQ(Shots().size(), 1u) << "found on the frame it fell due, thrown on the next";
    EXPECT_EQ(w->target.Get(), other);
    BulletHeroesArena* bomb = Shots()[0];
    EXPECT_EQ(bomb->teamID, team);
    EXPECT_FLOAT_EQ(bomb->transform().localScale.x, team == 0 ? 1 : -1) << "mirrored when thrown to the left";
    EXPECT_EQ(skills, 1);
    Seconds(1.5f);
    // The loss comes to 80. Health of 1e6 is chosen low enough for a float to show it exactly:
    // steps there are 0.0625, while at 1e9 they are 64.
    EXPECT_FLOAT_EQ(other->currentHealth, 1e6f - std::trunc(80 * 80.0f / 80.0f)) << "the burst at the target";
    EXPECT_FLOAT_EQ(own->currentHealth, 1e6f);
    Clean();
  }
}

TEST_F(WitchArenaTest, TheWarriorComesWithSkillTwoAsTheWitchsChildWithStat1) {
  gk::Templates::Register("Test/Warrior", [](gk::GameObject& root) { root.AddComponent<TestBrawler>(); });
  auto* w = Witch<WitchShadowArena>(4, 1, {0, 0}, {0, 1, 0}, {0, 35, 0});
  // Must be replaced before the first frame, because the warrior is made when the witch starts.
  w->childWarrior = "Test/Warrior";
  Frame();
  auto* brawler = w->GetComponentInChildren<TestBrawler>();
  ASSERT_NE(brawler, nullptr);
  EXPECT_EQ(brawler->transform().parent(), &w->transform());
  EXPECT_FLOAT_EQ(brawler->damage, 35);
  EXPECT_EQ(brawler->teamID, 1);
  // The same stat1 and warrior path but level 0 for skill 2, so the level alone keeps the warrior
  // away.
  auto* none = Witch<WitchShadowArena>(4, 1, {3, 0}, {1, 0, 1}, {0, 35, 0});
  none->childWarrior = "Test/Warrior";
  Frame();
  EXPECT_EQ(none->GetComponentInChildren<TestBrawler>(), nullptr) << "no warrior without skill 2";
}

TEST_F(WitchArenaTest, TheShippedWarriorIsTheInvulnerableBrawlerOfTheWitchsSide) {
  auto* w = Witch<WitchShadowArena>(4, 1, {0, 0}, {0, 1, 0}, {0, 35, 0});
  // Guards the checks below: an empty path would make the missing brawler look like a fault of the
  // summoning.
  ASSERT_FALSE(w->childWarrior.empty()) << "the row names the warrior";
  Frame();
  auto* brawler = w->GetComponentInChildren<SupportHunter3Arena>();
  ASSERT_NE(brawler, nullptr);
  EXPECT_FLOAT_EQ(brawler->damage, 35);
  EXPECT_EQ(brawler->teamID, 1);
}

// [SECTION] Yellow

TEST_F(WitchArenaTest, PowerReachesThreeElevenSecondsAfterTheStartWithoutSkillOne) {
  GameManager::isStartGame = false;
  auto* w = Witch<WitchYellowArena>(3, 0, {0, 0}, {0, 0, 0}, {200, 0, 0});
  auto* quick = Witch<WitchYellowArena>(3, 0, {0, 1}, {1, 0, 0}, {200, 0, 0});
  Frame();  // starts: the first gain at once
  EXPECT_FLOAT_EQ(w->countPower, 0.25f);
  // Each gain is 0.25 and without skill 1 one comes every second. The one at the start and ten
  // more make 11 x 0.25 = 2.75 at 10.95 s; the twelfth, at 11 s, makes 3.
  Seconds(10.95f);
  EXPECT_FLOAT_EQ(w->countPower, 2.75f);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(w->countPower, 3);
  ASSERT_NE(w->clipPower.Get(), nullptr);
  // The bar shows power as a share of 15, so 3 fills a fifth of it.
  EXPECT_FLOAT_EQ(w->clipPower->fillAmount, 3.0f / 15);
  EXPECT_FLOAT_EQ(quick->timeCool, 0.25f * 200 / 100) << "with skill 1 as written: 0.25 x stat0 / 100";
}

TEST_F(WitchArenaTest, AnAttackSpendsOnePowerOnlyFromOneAndFastAttacksFromThree) {
  struct Case {
    float power, after, interval;
  };
  // The interval goes by the power before the attack is paid for: 3.2 gives the fast 0.4 although
  // only 2.2 is left afterwards. Below 1 nothing is spent, yet the attack still happens.
  const Case cases[] = {{0.5f, 0.5f, 1.5f}, {1, 0, 1.5f}, {3.2f, 2.2f, 0.4f}};
  GameManager::isStartGame = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    auto* w = Witch<WitchYellowArena>(3, 0, {0, 0}, {0, 0, 0}, {0, 0, 0});
    w->target = Fighter(1, {1, 0}, 1e9f);
    w->countPower = c.power;
    // Well past either interval, so FindTarget attacks at once. No frame runs before it, which
    // keeps the power gained at the start out of the sums.
    w->crrTime = 10;
    w->FindTarget();
    EXPECT_FLOAT_EQ(w->timeAtk, c.interval);
    EXPECT_FLOAT_EQ(w->countPower, c.after);
    EXPECT_FLOAT_EQ(w->crrTime, 0) << "the attack was called";
    Clean();
  }
}

TEST_F(WitchArenaTest, TheExecuteBonusIsStrictlyBelowAQuarterOfTheTargetsHealth) {
  struct Case {
    float health;
    float lost;
  };
  // damage 40; dmgAdd = stat0 100 + 40 x stat2 50 / 100 = 120
  const Case cases[] = {{1000, 40}, {250, 40}, {249, 160}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    auto* w = Witch<WitchYellowArena>(3, 0, {0, 0}, {1, 0, 1}, {100, 0, 50});
    EXPECT_FLOAT_EQ(w->dmgAdd, 120);
    ProbeFighter* t = Fighter(1, {1, 0}, 1000);
    // Lowered after the build, so that the maximum the quarter is taken from stays at 1000.
    t->currentHealth = c.health;
    w->target = t;
    w->DealDamage();
    EXPECT_FLOAT_EQ(c.health - t->currentHealth, c.lost);
    // The bonus is part of the one blow and does not land as a second hit.
    EXPECT_EQ(t->hits, 1);
    Clean();
  }
}

// [SECTION] The dev ground

// The real tables only (no stand-ins of the fixture above).
class WitchGroundTest : public HeroTest {};

TEST_F(WitchGroundTest, EachWitchFightsSixtySecondsOnTheArenaGroundWithoutAnError) {
  for (int kind = 0; kind < 5; ++kind) {
    SCOPED_TRACE(kind);
    gk::LogCapture log;
    gk::Engine::Reset();
    // Templates are cleared as well as the world, so each kind is fought with what the two
    // Register calls below put in and nothing left over from the pass before.
    gk::Templates::Clear();
    RegisterHeroes();
    RegisterEnemies();
    auto* ground = gk::GameObject::Create("ArenaGround")->AddComponent<ArenaGround>();
    const int witch = 10 + kind;  // arena hero ids 10..14
    // Each side has nine places and -1 leaves one empty. Two witches here and three opponents
    // below make the five entries expected after the fight.
    ground->team0 = {witch, -1, -1, -1, witch, -1, -1, -1, -1};
    ground->team1 = {0, -1, -1, 11, -1, -1, 25, -1, -1};
    Seconds(60);
    ASSERT_EQ(ground->entries.size(), 5u);
    // The other side was fought: a fighter down or hurt (the shadow witch through its summons).
    bool hurt = false;
    for (const auto& e : ground->entries) {
      const HeroesArena* f = e.fighter.Get();
      // A fighter that has gone reads as null through its reference and counts as beaten; this is
      // tested first so that its health is not read.
      if (e.team == 1) hurt = hurt || f == nullptr || f->currentHealth < f->healthMax;
    }
    EXPECT_TRUE(hurt);
    for (const auto& line : log.Lines())
      if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
  }
}

}  // namespace
