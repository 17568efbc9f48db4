#pragma once
// Checked reads of the wave tables of DataGamePlay. Every lookup tests its indices and answers
// "no such wave" (an empty optional) past the end of a table rather than reading beyond it; the
// battle ends a run there. The tables themselves stay plain, for readers that index them directly.
#include <cstdint>
#include <optional>

#include "stage_tables/DataGamePlay.h"

// One wave as a spawner plays it.
struct WaveEntry {
  const IntTable1* enemies = nullptr;  // enemy ids in spawn order; never null in a lookup's answer
  int32_t level = 0;                   // level of every enemy of the wave, summoned ones included
};

class WaveLookups {
 public:
  // ---- Campaign (stage 0..83, wave 0-based) ----
  static int CampaignWaveRows(int stage);       // rows of DataMonster[stage]; 0 off the table
  static int CampaignLevelEntries(int stage);   // entries of DataLevelMonster[stage]; 0 off the table
  static int CampaignPlayableWaves(int stage);  // most waves a run may play: the smaller of the two
  // Waves a run plays when the stage table asks for `requested`: capped at the playable count
  // (logged as an error when it asks for more), 0 for a stage off the table.
  static int CampaignWavesToPlay(int stage, int requested);
  static std::optional<WaveEntry> CampaignWave(int stage, int wave);  // none past the playable waves
  // Icon shown before wave + 1 of a run of `wavesPlayed` waves; none when wave is the run's last.
  static std::optional<int> CampaignNextWaveIcon(int stage, int wave, int wavesPlayed);
  static const IntTable1* StagePanelEnemies(int stage);  // icon ids of the stage panel; null off the table
  static std::optional<int32_t> SceneBossLevel(int bossId);  // 30, 42, 62, 63: level of its cue wave

  // ---- Endless (period = GameManager::idSessionEndless) ----
  static int EndlessPeriod(int idSessionEndless);    // 0, 1 or 2; any other value plays 2 (logged)
  static int EndlessMapStage(int idSessionEndless);  // stage whose maps it plays on: 27, 42, 54 (logged)
  static const IntTable2& EndlessWaveSet(int idSessionEndless);  // DataMonsterEndless0/1/2
  static int EndlessPlayableWaves(int idSessionEndless);  // 117, 119, 119: rows with a level
  static std::optional<WaveEntry> EndlessWave(int idSessionEndless, int wave);  // none at the end
  // Icon shown before wave + 1; none when wave is the period's last playable wave.
  static std::optional<int> EndlessNextWaveIcon(int idSessionEndless, int wave);

  // ---- Shared ----
  // Next-wave icon of a row: the first 10 gives 3, 11 gives 4, a boss or cue id (13, 30, 42, 54,
  // 62, 63, 77, 78) gives 2, whichever comes first; else 1 when the row holds 2 or 16, else 0.
  static int NextWaveIcon(const IntTable1& row);
};
