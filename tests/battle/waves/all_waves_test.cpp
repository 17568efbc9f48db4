// Every stage and every endless set played to its end on the real maps and paths, with test
// enemies that walk and leak or are killed, calling each next wave as soon as its icon shows.
#include <map>

#include "tests/battle/waves/battle_fixture.h"

using namespace wavestest;

namespace {

constexpr float kPlayFrame = 1.0f / 20.0f;
constexpr double kKillAfter = 30.0;  // seconds an enemy may stay before the test kills it

class AllWavesTest : public SpawnerTest {
 protected:
  // Plays until `done` or the time limit: leaks cost nothing (hearts are plenty), enemies that
  // stay too long (circling, standing bosses) are killed with their gold, icons are tapped.
  void Play(Battle& b, const std::function<bool()>& done, double limitSeconds) {
    b.ui->heart = 1000000;
    std::map<const gk::GameObject*, double> born;
    const double start = gk::Time::time;
    while (!done() && gk::Time::time - start < limitSeconds) {
      gk::Engine::StepFrames(1, kPlayFrame);
      for (auto e : std::vector<gk::Ref<gk::GameObject>>(GameManager::AllEnemies)) {
        if (!e) continue;
        auto [it, fresh] = born.try_emplace(e.Get(), gk::Time::time);
        if (!fresh && gk::Time::time - it->second > kKillAfter) e->GetComponent<EnemiesController>()->DeathDestroy(true);
      }
      if (b.clips[0]->gameObject()->activeSelf()) b.clips[0]->OnclickMySelf();
    }
  }
  static void ExpectNoWarnings(const gk::LogCapture& log, const std::string& what) {
    for (const auto& line : log.Lines())
      if (line.level >= gk::LogLevel::Warning && line.text.find("Sprite not found") == std::string::npos)
        ADD_FAILURE() << what << ": " << line.text;
  }
};

class StageWavesTest : public AllWavesTest, public testing::WithParamInterface<int> {};

}  // namespace

TEST_P(StageWavesTest, PlaysEveryWaveToTheWin) {
  const int stage = GetParam();
  gk::LogCapture log;
  Battle b = MakeBattle(stage);
  ASSERT_NE(b.spawner, nullptr);
  b.ui->OnclickStartWave();
  Play(b, [&] { return b.ui->isWin; }, 4000);
  EXPECT_TRUE(b.ui->isWin) << "stage " << stage << " stopped at wave " << b.spawner->countWave << " of " << b.spawner->wave;
  EXPECT_EQ(b.spawner->countWave, b.spawner->wave - 1);
  EXPECT_EQ(b.spawner->wave, WaveLookups::CampaignWavesToPlay(stage, DataController::GetInfoStageByID(stage)->wave));
  EXPECT_FALSE(b.ui->isLose);
  ExpectNoWarnings(log, "stage " + std::to_string(stage));
}

INSTANTIATE_TEST_SUITE_P(Campaign, StageWavesTest, testing::Range(0, 84));

class EndlessWavesTest : public AllWavesTest, public testing::WithParamInterface<int> {};

TEST_P(EndlessWavesTest, PlaysTheWholeSetAndEndsWithItsWaveCount) {
  const int period = GetParam();
  gk::LogCapture log;
  Battle b = MakeBattle(0, period);
  ASSERT_NE(b.spawner, nullptr);
  const int waves = WaveLookups::EndlessPlayableWaves(period);
  b.ui->OnclickStartWave();
  Play(b, [&] { return b.ui->isLose; }, 20000);
  EXPECT_TRUE(b.ui->isLose) << "period " << period << " stopped at wave " << b.spawner->countWave;
  EXPECT_EQ(b.spawner->countWave, waves) << "the result counts the set's waves";
  ExpectNoWarnings(log, "period " + std::to_string(period));
}

INSTANTIATE_TEST_SUITE_P(Endless, EndlessWavesTest, testing::Values(0, 1, 2));
