// The shipped stage table agrees with the maps: each stage row's `way` is the layout its paths were
// designed for, so the spawner walks as many paths as the map has entries for.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "stage_tables/StageMaps.h"
#include "stage_tables/StagePaths.h"
#include "state/tables/CSVReader.h"

namespace {

std::vector<std::string> WayDisagreements(const std::vector<DataStage>& rows) {
  std::vector<std::string> out;
  std::map<int, int> wayOf;
  for (const DataStage& row : rows) wayOf[row.id] = row.way;
  for (int s = 0; s < StageMaps::kStageCount; ++s) {
    const auto it = wayOf.find(s);
    if (it == wayOf.end()) continue;  // a missing row is the wave tables' check to report
    const int way = it->second;
    if (way != StagePaths::WayOfStage(s))
      out.push_back("stage " + std::to_string(s) + " has way " + std::to_string(way) + ", its maps way " +
                    std::to_string(StagePaths::WayOfStage(s)));
    const int entries = static_cast<int>(StageMaps::Entries(s).size());
    const int paths = StagePaths::LayoutPathCount(way);
    if (entries != paths && !(entries == 1 && paths == 2))
      out.push_back("stage " + std::to_string(s) + " walks " + std::to_string(paths) + " paths from " +
                    std::to_string(entries) + " entries");
  }
  return out;
}

TEST(StageTableAgreement, ShippedStageTableUsesTheMapsLayouts) {
  std::ifstream in(std::string(GK_SOURCE_DIR) + "/assets/csv/DataStage.csv", std::ios::binary);
  if (!in) GTEST_SKIP() << "no assets/csv/DataStage.csv";
  std::ostringstream all;
  all << in.rdbuf();
  const auto rows = CSVReader::ReadDataStage(CSVReader::SplitCsvGrid(all.str()));
  ASSERT_EQ(rows.size(), 84u);
  for (const std::string& p : WayDisagreements(rows)) ADD_FAILURE() << p;
}

TEST(StageTableAgreement, WayCheckCatchesAMismatch) {
  std::vector<DataStage> rows;
  for (int s = 0; s < 84; ++s) rows.emplace_back(s, StagePaths::WayOfStage(s), 10, 100, 0);
  EXPECT_TRUE(WayDisagreements(rows).empty());
  rows[46].way = 0;  // three entries walked as one path
  rows[2].way = 3;   // one entry asked for three paths
  const auto problems = WayDisagreements(rows);
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_EQ(problems[0], "stage 2 has way 3, its maps way 0");
  EXPECT_EQ(problems[1], "stage 2 walks 3 paths from 1 entries");
  EXPECT_EQ(problems[2], "stage 46 has way 0, its maps way 3");
  EXPECT_EQ(problems[3], "stage 46 walks 1 paths from 3 entries");
}

}  // namespace
