// The arena runner: its bots are fightable snapshots fixed by their seed, its lines read as the
// command prints them, and a whole match booted headless reaches its result the same way twice.
#include <gtest/gtest.h>

#include "arena/service/ArenaRecords.h"
#include "arena/service/ArenaSnapshot.h"
#include "tools/arenarunner/ArenaRunner.h"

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

}  // namespace
