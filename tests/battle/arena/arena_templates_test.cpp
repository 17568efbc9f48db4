// The arena tables: every fighter template of the 32 arena heroes and every shot template loads
// and carries sound values; the dev ground fights headless to a repeatable end, with dragons too.
#include <cstdio>
#include <functional>
#include <set>

#include "battle/effects/ChildFirstTrigger.h"
#include "enemies/EnemyUnits.h"
#include "heroes/HeroesContent.h"
#include "heroes/arena/ArenaUnits.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/dev/ArenaGround.h"
#include "heroes/dragon/DragonPaths.h"
#include "heroes/units/UnitTable.h"
#include "heroes/witch/WitchYellowArena.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/testing/GameSession.h"
#include "tests/battle/arena/ArenaGroundSession.h"
#include "tests/battle/arena/ArenaTestSupport.h"
#include "tests/battle/heroes/dragon/DragonAttackCounter.h"
#include "tests/support/TempDir.h"

namespace {

bool HasAttackEvent(const std::string& skeleton, const char* clip) {
  if (!gk::AnimationLibrary::Has(skeleton, clip)) return false;
  for (const auto& e : gk::AnimationLibrary::Resolve(skeleton, clip).events)
    if (e.name == "attack") return true;
  return false;
}

// The real templates, not the test stand-ins of ArenaTest.
class ArenaTablesTest : public HeroTest {};

TEST_F(ArenaTablesTest, EveryArenaHeroHasAFighterTemplateWithSoundValues) {
  gk::LogCapture log;
  RegisterHeroes();
  RegisterEnemies();  // the status effects fighters attach come with the shared effect table
  // Every family table's rows, each path once; besides the 32 heroes only templates that kinds
  // create (a shadow) may stand there.
  std::set<std::string> rows;
  size_t listed = 0, heroes = 0;
  for (const UnitTable& t : UnitTable::LoadAll("units", arena_units::kFighterStem))
    for (const UnitRow& row : t.rows) {
      rows.insert(row.path);
      ++listed;
      for (int id = 0; id < 32; ++id) heroes += row.path == arena_units::FighterTemplate(id) ? 1 : 0;
    }
  EXPECT_EQ(rows.size(), listed);
  EXPECT_EQ(heroes, 32u) << "one row per arena hero id";
  for (int id = 0; id < 32; ++id) {
    const std::string path = arena_units::FighterTemplate(id);
    SCOPED_TRACE(path);
    EXPECT_TRUE(rows.count(path));
    gk::GameObject* go = gk::Instantiate(path, {0, 0, 0});
    ASSERT_NE(go, nullptr);
    auto* f = go->GetComponent<HeroesArena>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->typeClass, GameManager::typeArenaFollowId[static_cast<size_t>(id)]);
    EXPECT_EQ(f->typeInClass, GameManager::typeInClassArenaFollowId[static_cast<size_t>(id)]);
    EXPECT_EQ(f->level, f->typeClass == 5 ? 4 : 2);
    EXPECT_GT(f->timeAtk, 0.2f);
    EXPECT_LE(f->timeAtk, 5.0f);
    EXPECT_GE(f->reduceDmg, 0);
    EXPECT_LT(f->reduceDmg, 100);
    // Only the healing priest heals, and it needs the healer's branch.
    const bool healer = f->typeClass == 3 && f->typeInClass == 1;
    EXPECT_EQ(f->isBuff, healer);
    EXPECT_EQ(f->isHealing, healer);
    EXPECT_EQ(go->layer, 0) << "on its side's layer only once it has started";
    EXPECT_NE(go->GetComponent<gk::BoxCollider2D>(), nullptr);
    EXPECT_TRUE(f->barHp);
    ASSERT_NE(f->skeletonHero, nullptr);
    const std::string& sk = f->skeletonHero->skeletonDataName;
    for (const char* clip : {"idle", "walk"}) EXPECT_TRUE(gk::AnimationLibrary::Has(sk, clip)) << clip;
    for (const char* clip : {"attack", "attack1", "skill"}) EXPECT_TRUE(HasAttackEvent(sk, clip)) << clip;
    if (!f->effAttack.empty()) {
      gk::GameObject* shot = gk::Instantiate(f->effAttack, {9, 9, 0});
      ASSERT_NE(shot, nullptr) << f->effAttack;
      // A shot (a thrown weapon, a charge, an arrow) is an arena shot; the gun archer's effAttack is its
      // muzzle flash (its hits are instant) and other kinds create an effect there.
      if (f->effAttack.starts_with("BulletHeroesArena/")) EXPECT_NE(shot->GetComponent<BulletHeroesArena>(), nullptr);
    }
    for (const std::string& eff : {f->EffHit, f->EffHp}) EXPECT_TRUE(eff.empty() || gk::Templates::Exists(eff)) << eff;
  }
  for (const char* path : ArenaTest::kEffects) EXPECT_TRUE(gk::Templates::Exists(path)) << path;
  Frame();
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
}

TEST_F(ArenaTablesTest, EveryShotTemplateIsATriggerWithABodyAndItsChild) {
  gk::LogCapture log;
  RegisterHeroes();
  int shots = 0;
  for (const UnitTable& t : UnitTable::LoadAll("units", arena_units::kShotStem))
    for (const UnitRow& row : t.rows) {
      SCOPED_TRACE(row.path);
      ++shots;
      gk::GameObject* go = gk::Instantiate(row.path, {0, 0, 0});
      ASSERT_NE(go, nullptr);
      auto* b = go->GetComponent<BulletHeroesArena>();
      ASSERT_NE(b, nullptr);
      auto* col = go->GetComponent<gk::CircleCollider2D>();
      ASSERT_NE(col, nullptr);
      EXPECT_TRUE(col->isTrigger);
      EXPECT_GT(col->radius, 0);
      EXPECT_NE(go->GetComponent<gk::Rigidbody2D>(), nullptr);
      EXPECT_EQ(b->isSpawnChildFirstTrigger, !b->child.empty());
      if (!b->child.empty()) {
        gk::GameObject* c = gk::Instantiate(b->child, {0, 0, 0});
        ASSERT_NE(c, nullptr);
        EXPECT_NE(c->GetComponent<ChildFirstTrigger>(), nullptr);
      }
      // A charge that ended at its first fighter would hit one fighter of a line.
      if (b->isHorse && b->isSpawnChildFirstTrigger) EXPECT_FALSE(b->isDestroy);
    }
  EXPECT_GE(shots, 10);
  Frame();
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
}

// [SECTION] The dev ground

struct GroundRun {
  std::string outcome;
  int winner = -1;
  float decidedAt = 0;
  std::vector<std::string> idle;  // fighters that never attacked
  int errors = 0;
  std::vector<std::string> errorLines;
  bool mixed = false;  // both sides hold more than one family
};

// `setUp`, when given, acts on the ground once its fighters stand.
GroundRun RunGround(uint64_t seed, float seconds, const std::function<void(ArenaGround&)>& setUp = {}) {
  GroundRun run;
  gk::testing::TempDir dir;
  gk::LogCapture log;
  {
    gk::GameSession session(ArenaGroundSession(dir, seed));
    if (!session.booted()) return run;
    if (setUp) {
      session.StepSeconds(0.05f);
      if (auto* g = gk::FindObjectOfType<ArenaGround>()) setUp(*g);
    }
    session.StepSeconds(seconds);
    auto* ground = gk::FindObjectOfType<ArenaGround>();
    if (ground == nullptr) return run;
    run.outcome = ground->Outcome();
    run.winner = ground->winner;
    run.decidedAt = ground->decidedAt;
    std::set<int> families[2];
    for (const auto& e : ground->entries) {
      if (e.attacks == 0) run.idle.push_back(e.name);
      families[e.team == 0 ? 0 : 1].insert(e.name[std::string("HeroesArena").size()] - '0');
    }
    run.mixed = families[0].size() > 1 && families[1].size() > 1;
  }
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) run.errorLines.push_back(line.text);
  return run;
}

TEST(ArenaGroundRun, TwoMixedSidesFightToARepeatableEnd) {
  gk::SetLogToStderr(false);
  GroundRun first = RunGround(11, 60);
  EXPECT_TRUE(first.errorLines.empty()) << first.errorLines.front();
  EXPECT_TRUE(first.mixed);
  EXPECT_NE(first.winner, -1) << first.outcome;
  EXPECT_GT(first.decidedAt, 5) << "a fight, not a rout in the first exchange";
  std::printf("%s at %.1f s\n", first.outcome.c_str(), first.decidedAt);
  EXPECT_TRUE(first.idle.empty()) << first.idle.front();
  GroundRun again = RunGround(11, 60);
  EXPECT_EQ(again.outcome, first.outcome) << "the same seed, the same fight";
  GroundRun other = RunGround(12, 60);
  EXPECT_NE(other.outcome, first.outcome);
  gk::SetLogToStderr(true);
}

TEST(ArenaGroundRun, EachDragonAtNoAndAtThreeStarsFightsAMinuteWithoutAnError) {
  gk::SetLogToStderr(false);
  for (int kind = 0; kind < dragon_paths::kKinds; ++kind) {
    SCOPED_TRACE(dragon_paths::KindName(kind));
    int dragons = 0, attacks = 0;
    // Side 0's dragon has no star, side 1's three, each beside the first fighter of its side.
    GroundRun run = RunGround(21 + static_cast<uint64_t>(kind), 60, [&](ArenaGround& g) {
      g.dragons[0] = {kind, 0};
      g.dragons[1] = {kind, 3};
      for (int team : {0, 1})
        for (const auto& e : g.entries)
          if (HeroesArena* f = e.fighter.Get(); f != nullptr && e.team == team) {
            gk::GameObject* d = g.InstanceDragon(f, team);
            dragons += d != nullptr ? 1 : 0;
            DragonAttackCounter::On(d, &attacks);
            break;
          }
    });
    EXPECT_EQ(dragons, 2);
    EXPECT_GT(attacks, 0);
    EXPECT_TRUE(run.errorLines.empty()) << run.errorLines.front();
  }
  gk::SetLogToStderr(true);
}

}  // namespace
