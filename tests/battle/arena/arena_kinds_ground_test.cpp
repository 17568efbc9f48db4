// The named heroes and the assassins in the dev ground: every kind fights 60 s on a side of
// mixed families, headless, with no error and with each of them attacking.
#include <gtest/gtest.h>

#include <set>

#include "heroes/dev/ArenaGround.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/battle/arena/ArenaGroundSession.h"

namespace {

// Arena hero ids by slot; 20..24 the assassins, 25..31 the named heroes.
struct Ground {
  std::vector<int> team0, team1;
};

TEST(ArenaKindsGround, EveryNamedHeroAndAssassinFightsSixtySecondsWithoutAnError) {
  gk::SetLogToStderr(false);
  const Ground grounds[] = {
      {{25, 26, 27, 28, 29, -1, -1, -1, -1}, {20, 21, 22, 23, 24, -1, -1, -1, -1}},
      {{30, -1, 31, 20, -1, 21, 22, -1, -1}, {-1, 25, 26, -1, 27, 28, -1, 29, -1}},
      {{23, 24, -1, 30, 31, -1, 0, -1, -1}, {5, -1, 10, -1, 15, 31, -1, 23, -1}},
  };
  std::set<std::string> fought;
  for (const Ground& g : grounds) {
    gk::testing::TempDir dir;
    gk::LogCapture log;
    std::vector<std::string> idle;
    {
      gk::GameSession session(ArenaGroundSession(dir, 21));
      ASSERT_TRUE(session.booted());
      auto* ground = gk::FindObjectOfType<ArenaGround>();
      ASSERT_NE(ground, nullptr);
      ground->team0 = g.team0;
      ground->team1 = g.team1;
      session.StepSeconds(60);
      for (const auto& e : ground->entries) {
        const bool mine = e.name.starts_with("HeroesArena4_") || e.name.starts_with("HeroesArena5_");
        if (!mine) continue;
        fought.insert(e.name.substr(0, e.name.find('@')));
        if (e.attacks == 0) idle.push_back(e.name);
      }
    }
    for (const auto& line : log.Lines())
      if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
    EXPECT_TRUE(idle.empty()) << idle.front();
  }
  EXPECT_EQ(fought.size(), 12u) << "the five assassins and the seven named heroes";
  gk::SetLogToStderr(true);
}

}  // namespace
