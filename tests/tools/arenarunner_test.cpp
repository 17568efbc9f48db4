// The arena runner: its bots are fightable snapshots fixed by their seed, its lines read as the
// command prints them, and a whole match booted headless reaches its result the same way twice.
#include <gtest/gtest.h>

#include "arena/lobby/ArenaPaths.h"
#include "arena/service/ArenaRecords.h"
#include "arena/service/ArenaSnapshot.h"
#include "battle/BattlePaths.h"
#include "platform/core/Scene.h"
#include "platform/testing/GameSession.h"
#include "state/GameManager.h"
#include "state/scenes/MenuController.h"
#include "tests/support/TempDir.h"
#include "tools/arenarunner/ArenaRunner.h"
#include "tools/stagerunner/StageRunner.h"

namespace {

TEST(ArenaRunner, BotsAreFightableSnapshotsFixedByTheirSeed) {
  for (uint64_t seed : {1u, 2u, 99u}) {
    SCOPED_TRACE(seed);
    UserArenaData bot = arenarunner::Bot(seed, 0);
    EXPECT_EQ(ArenaRecords::Write(bot), ArenaRecords::Write(arenarunner::Bot(seed, 0)));
    EXPECT_NE(ArenaRecords::Write(bot), ArenaRecords::Write(arenarunner::Bot(seed, 1)));
    for (const auto* team : {&bot.idHeroesBattleArena1, &bot.idHeroesBattleArena2, &bot.idHeroesBattleArena3}) {
      int heroes = 0;
      for (int id : *team) heroes += id >= 0 ? 1 : 0;
      EXPECT_GE(heroes, 3);
      EXPECT_LE(heroes, ArenaSnapshot::kMaxHeroes);
    }
    // The lobby's check keeps every hero: each has its tier-2 record, the dragon its row.
    const std::string before = ArenaRecords::Write(bot);
    EXPECT_TRUE(ArenaSnapshot::Sanitize(bot, "bot"));
    UserArenaData again;
    std::string error;
    ASSERT_TRUE(arenarunner::ReadSnapshot(before, &again, &error)) << error;
    EXPECT_EQ(again.idHeroesBattleArena2, bot.idHeroesBattleArena2);
    EXPECT_EQ(again.ListHeroInfo.size(), bot.ListHeroInfo.size());
  }
  UserArenaData none;
  std::string error;
  EXPECT_FALSE(arenarunner::ReadSnapshot("not json", &none, &error));
  EXPECT_FALSE(error.empty());
}

TEST(ArenaRunner, LinesReadFromSideAsView) {
  arenarunner::MatchResult m;
  m.rounds = {{0, true, 23.4f, 3, 0}, {1, false, 91.0f, 2, 1}, {2, true, 40.0f, 1, 0}};
  m.finished = true;
  m.won = true;
  EXPECT_EQ(m.Lines(),
            "round 1: won at 23 s, survivors 3-0\nround 2: lost at 91 s, survivors 2-1\nround 3: won at 40 s, survivors 1-0\n"
            "match: won\n");
  m.finished = false;
  EXPECT_NE(m.Lines().find("match: unfinished"), std::string::npos);
}

TEST(ArenaRunner, AMatchBootedHeadlessReachesItsResultTheSameWayTwice) {
  const UserArenaData a = arenarunner::Bot(8, 0), b = arenarunner::Bot(8, 1);
  const arenarunner::MatchResult first = arenarunner::RunMatch(a, b, 8);
  const arenarunner::MatchResult again = arenarunner::RunMatch(a, b, 8);
  ASSERT_TRUE(first.finished) << first.Lines();
  EXPECT_EQ(first.Lines(), again.Lines());
  EXPECT_EQ(first.rounds.size() == 3, first.rounds[0].won != first.rounds[1].won);
}

// The arcane witch's charger sets the free-upgrade grant in the arena, where nothing reads it; the
// stage battle clears it when it starts, so it never grants a free build there.
TEST(ArenaRunner, AGrantLeftByTheArcaneWitchIsClearedWhenAStageBegins) {
  gk::testing::TempDir dir;
  gk::GameSession s(stagerunner::HeadlessSession(dir.path(), 3));
  ASSERT_TRUE(s.booted());
  ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 10));
  UserArenaData a = arenarunner::Bot(4, 0), b = arenarunner::Bot(4, 1);
  a.idHeroesBattleArena1 = {-1, -1, -1, -1, 12, -1, -1, -1, -1};
  for (auto& h : a.ListHeroInfo) h->levelSkill = {10, 1, 1};
  auto witch = std::make_shared<HeroInfo>();
  *witch = *a.ListHeroInfo.front();
  witch->id = 12;
  witch->typeClass = 2;
  witch->typeInClass = 2;
  witch->levelSkill = {10, 1, 1};  // a grant every 30 s
  a.ListHeroInfo.push_back(witch);
  GameManager::isFreeUpgrade = false;
  arenarunner::SetUpMatch(a, b);
  gk::SceneManager::LoadScene(ArenaPaths::kArenaScene);
  s.StepFrames(2);
  GameManager::isStop = true;  // every fighter holds; the charger counts while the round runs
  s.StepSeconds(34);
  ASSERT_EQ(s.SceneName(), ArenaPaths::kArenaScene);
  ASSERT_TRUE(GameManager::isFreeUpgrade) << "set by the witch during the round";
  GameManager::isStop = false;
  GameManager::stage = 0;
  GameManager::key_modeStage = 0;
  GameManager::indexLoading = 2;
  gk::SceneManager::LoadScene(BattlePaths::kLoading);
  ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == BattlePaths::kGamePlay; }, 5));
  s.StepFrames(2);
  EXPECT_FALSE(GameManager::isFreeUpgrade);
}

}  // namespace
