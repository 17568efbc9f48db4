/*
 * Answers what a wave holds, at which level it fights and which icon announces the next one. Each
 * mode pairs a table of enemy rows with a table of levels, and the two may differ in length, so
 * the playable count is the smaller. The wave and next-icon lookups test the wave against that
 * count before they index. Campaign reads go by stage and then wave. Endless reads first turn the
 * period into 0, 1 or 2 and share one level table.
 */
#include "stage_tables/WaveLookups.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace {

constexpr int kStageCount = 84;

// Stages run from 0 to 83; a higher one is refused even if a table should hold more rows.
bool StageInTable(int stage) { return stage >= 0 && stage < kStageCount; }

// The period without a word: only set-up (EndlessPeriod, EndlessMapStage) reports a bad value,
// not every wave of the run.
int QuietPeriod(int idSessionEndless) {
  // Must fall back to the same period as EndlessPeriod, so that maps and waves agree: -1 and 5
  // both become 2 here as well.
  return idSessionEndless >= 0 && idSessionEndless <= 2 ? idSessionEndless : 2;
}

// Counts the waves a table holds for the stage. The 0 for a missing stage makes every wave fail
// the callers' range tests, so they never index the table with it.
int OuterLength(const IntTable3& table, int stage) {
  if (!StageInTable(stage) || static_cast<std::size_t>(stage) >= table.size()) return 0;
  return static_cast<int>(table[stage].size());
}

}  // namespace

int WaveLookups::CampaignWaveRows(int stage) { return OuterLength(DataGamePlay::DataMonster, stage); }

int WaveLookups::CampaignLevelEntries(int stage) {
  return OuterLength(DataGamePlay::DataLevelMonster, stage);
}

// With 20 enemy rows and 18 levels the result is 18, so waves 0 to 17 can be played.
int WaveLookups::CampaignPlayableWaves(int stage) {
  return std::min(CampaignWaveRows(stage), CampaignLevelEntries(stage));
}

// With 18 playable waves, 10 stays 10, while 25 and 0 both give 18: a count below 1 plays
// everything rather than nothing. The stage is tested first, so a bad one is logged only as a
// missing table.
int WaveLookups::CampaignWavesToPlay(int stage, int requested) {
  if (!StageInTable(stage)) {
    gk::LogError("Waves: stage " + std::to_string(stage) + " has no wave table; no waves played");
    return 0;
  }
  const int playable = CampaignPlayableWaves(stage);
  if (requested > playable) {
    gk::LogError("Waves: stage " + std::to_string(stage) + " asks for " + std::to_string(requested) +
                 " waves but its tables hold " + std::to_string(playable) + "; playing " +
                 std::to_string(playable));
    return playable;
  }
  if (requested < 1) {
    gk::LogError("Waves: stage " + std::to_string(stage) + " asks for " + std::to_string(requested) +
                 " waves; playing " + std::to_string(playable));
    return playable;
  }
  return requested;
}

std::optional<WaveEntry> WaveLookups::CampaignWave(int stage, int wave) {
  // The playable count covers both tables, so this one test guards the two indexings below.
  if (wave < 0 || wave >= CampaignPlayableWaves(stage)) return std::nullopt;
  const IntTable1& level = DataGamePlay::DataLevelMonster[stage][wave];
  if (level.empty()) return std::nullopt;
  // Only the first number of the level row counts. The entry points at the enemy row inside the
  // table, so it holds only while that row stays in place.
  return WaveEntry{&DataGamePlay::DataMonster[stage][wave], level[0]};
}

std::optional<int> WaveLookups::CampaignNextWaveIcon(int stage, int wave, int wavesPlayed) {
  // Index of the run's last wave. A run of 10 out of 18 gives 9, so waves 0 to 8 have a next wave
  // to announce, and wave + 1 stays inside the table.
  const int last = std::min(wavesPlayed, CampaignPlayableWaves(stage)) - 1;
  if (wave < 0 || wave >= last) return std::nullopt;
  return NextWaveIcon(DataGamePlay::DataMonster[stage][wave + 1]);
}

const IntTable1* WaveLookups::StagePanelEnemies(int stage) {
  const IntTable2& panel = DataGamePlay::DataMonsterStage;
  if (!StageInTable(stage) || static_cast<std::size_t>(stage) >= panel.size()) return nullptr;
  return &panel[stage];
}

std::optional<int32_t> WaveLookups::SceneBossLevel(int bossId) {
  // Each scene boss fights at the level of its own cue wave, the last wave of its stage.
  int stage = -1;
  switch (bossId) {
    case 30: stage = 23; break;
    case 42: stage = 35; break;
    case 62: stage = 56; break;
    case 63: stage = 59; break;
    default: return std::nullopt;
  }
  // Counted from 0, this is the eighteenth wave; a stage with fewer playable waves yields no
  // level.
  constexpr int kCueWave = 17;
  if (auto entry = CampaignWave(stage, kCueWave)) return entry->level;
  return std::nullopt;
}

int WaveLookups::EndlessPeriod(int idSessionEndless) {
  // Only 0, 1 and 2 come back unchanged from QuietPeriod, so the comparison doubles as the
  // validity test.
  if (QuietPeriod(idSessionEndless) == idSessionEndless) return idSessionEndless;
  gk::LogWarning("Waves: endless period " + std::to_string(idSessionEndless) +
                 " is not 0, 1 or 2; playing period 2");
  return 2;
}

int WaveLookups::EndlessMapStage(int idSessionEndless) {
  static constexpr int kMapStage[3] = {27, 42, 54};
  // EndlessPeriod never returns anything but 0, 1 or 2, which keeps the index inside the array.
  return kMapStage[EndlessPeriod(idSessionEndless)];
}

const IntTable2& WaveLookups::EndlessWaveSet(int idSessionEndless) {
  switch (QuietPeriod(idSessionEndless)) {
    case 0: return DataGamePlay::DataMonsterEndless0;
    case 1: return DataGamePlay::DataMonsterEndless1;
    default: return DataGamePlay::DataMonsterEndless2;
  }
}

int WaveLookups::EndlessPlayableWaves(int idSessionEndless) {
  const std::size_t rows = EndlessWaveSet(idSessionEndless).size();
  return static_cast<int>(std::min(rows, DataGamePlay::DataLevelMonsterEndless.size()));
}

std::optional<WaveEntry> WaveLookups::EndlessWave(int idSessionEndless, int wave) {
  if (wave < 0 || wave >= EndlessPlayableWaves(idSessionEndless)) return std::nullopt;
  return WaveEntry{&EndlessWaveSet(idSessionEndless)[wave], DataGamePlay::DataLevelMonsterEndless[wave]};
}

std::optional<int> WaveLookups::EndlessNextWaveIcon(int idSessionEndless, int wave) {
  // The run ends after its last playable wave, so that wave has no next one to announce.
  if (wave < 0 || wave + 1 >= EndlessPlayableWaves(idSessionEndless)) return std::nullopt;
  return NextWaveIcon(EndlessWaveSet(idSessionEndless)[wave + 1]);
}

int WaveLookups::NextWaveIcon(const IntTable1& row) {
  bool rogue = false;
  for (int32_t id : row) {
    switch (id) {
      case 10: return 3;
      case 11: return 4;
      case 13: case 30: case 42: case 54: case 62: case 63: case 77: case 78: return 2;
      // Only remembered, because a later id may outrank it: {2, 5, 11} gives 4, while {2, 5} gives
      // 1.
      case 2: case 16: rogue = true; break;
      default: break;
    }
  }
  return rogue ? 1 : 0;
}
