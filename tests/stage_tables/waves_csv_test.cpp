// The shipped stage table agrees with the wave tables: no stage asks for more waves than both of
// its tables hold, and the stages whose waves cue a scene boss (or enter stage 71's own way) use
// the one-path layout, the only spawner that knows those rules, and play their boss wave.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "stage_tables/WaveLookups.h"
#include "state/tables/CSVReader.h"

namespace {

const char* const kStageTable = "/assets/csv/DataStage.csv";

bool ReadStageTable(std::string& text) {
  std::ifstream in(std::string(GK_SOURCE_DIR) + kStageTable, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

std::vector<std::string> Disagreements(const std::vector<DataStage>& rows) {
  std::vector<std::string> out;
  std::map<int, DataStage> byStage;
  for (const DataStage& row : rows) byStage[row.id] = row;
  for (int s = 0; s < 84; ++s) {
    const auto it = byStage.find(s);
    if (it == byStage.end()) {
      out.push_back("stage " + std::to_string(s) + " has no row");
      continue;
    }
    const DataStage& row = it->second;
    const int playable = WaveLookups::CampaignPlayableWaves(s);
    if (row.wave < 1 || row.wave > playable)
      out.push_back("stage " + std::to_string(s) + " plays " + std::to_string(row.wave) + " waves; its tables hold " +
                    std::to_string(playable));
    const bool cueStage = s == 23 || s == 35 || s == 56 || s == 59;
    if ((cueStage || s == 71) && (row.way == 1 || row.way == 3 || row.way == 4))
      out.push_back("stage " + std::to_string(s) + " needs the one-path layout, has way " + std::to_string(row.way));
    if (cueStage && row.wave != playable)
      out.push_back("stage " + std::to_string(s) + " stops before its boss wave");
  }
  return out;
}

TEST(StageTableAgreement, ShippedStageTableFitsTheWaveTables) {
  std::string text;
  ASSERT_TRUE(ReadStageTable(text)) << "no stage table at " << kStageTable;
  const auto problems = Disagreements(CSVReader::ReadDataStage(CSVReader::SplitCsvGrid(text)));
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST(StageTableAgreement, CheckCatchesWhatTheSpawnerCouldNotPlay) {
  std::vector<DataStage> rows;
  for (int s = 0; s < 84; ++s) rows.emplace_back(s, 0, WaveLookups::CampaignPlayableWaves(s), 100, 0);
  EXPECT_TRUE(Disagreements(rows).empty());

  rows[71].wave = 21;  // one wave row more than levels
  rows[0].wave = 5;    // level entries without wave rows
  rows[23].way = 4;    // the machine boss cue on the ship layout
  rows[35].wave = 17;  // the tree boss never woken
  rows.erase(rows.begin() + 40);
  const auto problems = Disagreements(rows);
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_EQ(problems[0], "stage 0 plays 5 waves; its tables hold 3");
  EXPECT_EQ(problems[1], "stage 23 needs the one-path layout, has way 4");
  EXPECT_EQ(problems[2], "stage 35 stops before its boss wave");
  EXPECT_EQ(problems[3], "stage 40 has no row");
  EXPECT_EQ(problems[4], "stage 71 plays 21 waves; its tables hold 20");
}

}  // namespace
