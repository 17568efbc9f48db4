// The named heroes and the assassins in the arena scene: a ninja's shadows at the start of a round
// (on the real slots, under their side, in no list, gone with the round), and whole matches of these
// kinds replayed headless from the same snapshots and seed.
#include <gtest/gtest.h>

#include "arena/scene/UIArena.h"
#include "arena/service/ArenaSnapshot.h"
#include "enemies/EnemyUnits.h"
#include "heroes/HeroesContent.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/ArenaUnits.h"
#include "heroes/assassin/AssassinArena.h"
#include "tests/arena/arena_support.h"
#include "tools/arenarunner/ArenaRunner.h"

namespace {

using namespace arenatest;

// A bot of `seed` whose three teams are these (arena hero ids by slot), each hero with a record.
UserArenaData Side(uint64_t seed, int which, const std::vector<std::vector<int>>& teams) {
  UserArenaData u = arenarunner::Bot(seed, which);
  std::vector<int>* slots[] = {&u.idHeroesBattleArena1, &u.idHeroesBattleArena2, &u.idHeroesBattleArena3};
  for (size_t t = 0; t < 3; ++t) *slots[t] = teams[t];
  int n = 0;
  for (const auto& team : teams)
    for (int id : team) {
      if (id < 0) continue;
      bool have = false;
      for (const auto& h : u.ListHeroInfo) have = have || h->id == id;
      if (have) continue;
      auto h = std::make_shared<HeroInfo>();
      h->id = id;
      ArenaSnapshot::FamilyKind(id, &h->typeClass, &h->typeInClass);
      h->tier = 2;
      h->star = 1 + n % 5;
      h->level = 5 + 3 * n;
      h->isUnlock = 1;
      h->levelSkill = {1 + n % 3, n % 4, (n + 2) % 4};
      u.ListHeroInfo.push_back(h);
      ++n;
    }
  return u;
}

class ArenaKinds : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    // The effects the fighters create come with the battle's tables, as in the game.
    if (!gk::Templates::Exists(arena_units::FighterTemplate(0))) arena_units::RegisterAll();
    RegisterHeroes();
    RegisterEnemies();
  }
  void TearDown() override {
    gk::Time::timeScale = 1;
    ArenaTest::TearDown();
  }
  static std::vector<AssassinNinjaArena*> Shadows() {
    std::vector<AssassinNinjaArena*> out;
    for (auto* n : gk::FindObjectsOfType<AssassinNinjaArena>())
      if (n->isClone && !n->gameObject()->IsDestroying()) out.push_back(n);
    return out;
  }
};

TEST_F(ArenaKinds, ANinjasShadowsStandOnItsSideFromTheStartAndGoWithTheRound) {
  // The ninja on slot 0 with a teammate on slot 1 (on the line to one spot) and one on slot 3.
  const std::vector<int> ninjaTeam = {23, 31, -1, 24, -1, -1, -1, -1, -1};
  const UserArenaData mine = Side(3, 0, {ninjaTeam, ninjaTeam, ninjaTeam});
  const UserArenaData theirs = Side(3, 1, {{25, 26, 27, -1, -1, -1, -1, -1, -1}, {28, 29, 30, -1, -1, -1, -1, -1, -1},
                                           {20, 21, 22, -1, -1, -1, -1, -1, -1}});
  arenarunner::SetUpMatch(mine, theirs);
  for (const auto& h : DataController::ListHeroInfo)
    if (h->id == 23) h->levelSkill = {1, 0, 4};  // as many shadows as there are free spots
  gk::SceneManager::LoadScene(ArenaPaths::kArenaScene);
  gk::Engine::StepSeconds(0.7f);
  UIArena* a = gk::FindObjectOfType<UIArena>();
  ASSERT_NE(a, nullptr);
  const auto shadows = Shadows();
  // Spots of slot 0 (-8.3, 1.0) in the band: (+1, 0), (0, -1), (+1, -1); (-1, 0) is behind the
  // teammate of slot 1, (-1, -1) behind the one of slot 3 (0, -1 down the column is free), the rest
  // above the band.
  EXPECT_GE(shadows.size(), 2u);
  EXPECT_LE(shadows.size(), 4u);
  for (AssassinNinjaArena* s : shadows) {
    EXPECT_EQ(s->transform().parent(), &a->bgTeam0->transform());
    EXPECT_TRUE(AssassinNinjaArena::InStartBand(0, s->transform().position().xy()));
    for (const auto& f : GameManager::ArenaHeroes) EXPECT_NE(f.Get(), s);
  }
  gk::Engine::StepSeconds(2.5f);  // the sides have slid in: the shadows with them
  for (AssassinNinjaArena* s : Shadows()) EXPECT_GT(s->transform().position().x, -6.5f);
  a->LoseRoundArena();
  gk::Engine::StepFrames(2);
  EXPECT_EQ(GameManager::roundArena, 1);
  // Round 2 has its own ninja and its own shadows; those of round 1 are gone.
  for (AssassinNinjaArena* s : Shadows()) EXPECT_EQ(s->transform().parent(), &gk::FindObjectOfType<UIArena>()->bgTeam0->transform());
}

TEST_F(ArenaKinds, MatchesOfTheseKindsReplayTheSameFromTheSameSnapshotsAndSeed) {
  gk::LogCapture log;
  const UserArenaData a = Side(4, 0, {{25, 26, 27, 28, -1, 29, -1, -1, -1}, {30, -1, 31, 20, -1, 21, -1, -1, -1},
                                      {22, 23, -1, 24, -1, 25, -1, -1, -1}});
  const UserArenaData b = Side(4, 1, {{20, 21, -1, 22, 23, -1, -1, 24, -1}, {-1, 27, 28, 29, -1, 30, -1, -1, -1},
                                      {31, -1, 25, 26, -1, 23, -1, -1, -1}});
  const arenarunner::MatchResult first = arenarunner::PlayMatch(a, b, 5);
  const arenarunner::MatchResult again = arenarunner::PlayMatch(a, b, 5);
  ASSERT_TRUE(first.finished) << first.Lines();
  EXPECT_EQ(first.rounds, again.rounds) << first.Lines() << again.Lines();
  for (const arenarunner::Round& r : first.rounds) EXPECT_GT(r.seconds, 3) << r.Line();
  const arenarunner::MatchResult other = arenarunner::PlayMatch(a, b, 6);
  EXPECT_TRUE(other.finished) << other.Lines();
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
}

}  // namespace
