// The seven wave tables of DataGamePlay, built from the constants that tools/wavegen writes.
//
// Each table lives in a function-local static, so it is built on the first call whichever unit
// reads it first; the references of DataGamePlay are bound to those statics.
#include <cstddef>
#include <iterator>

#include "stage_tables/DataGamePlay.h"
#include "stage_tables/generated/DataGamePlayWavesData.inc"

namespace {

using namespace wave_data;

// Evaluated at compile time for the checks below; the 64-bit total keeps a sum of 32-bit counts
// from overflowing.
constexpr int64_t Sum(const int32_t* values, std::size_t count) {
  int64_t total = 0;
  for (std::size_t i = 0; i < count; ++i) total += values[i];
  return total;
}

// The flat constants must add up, or the builders below would read past them.
static_assert(std::size(kMonsterRowCount) == kStageCount);
// Each level of counts must cover the next one exactly. Row counts {2, 1} call for three row
// lengths, and lengths {2, 3, 1} call for six ids.
static_assert(Sum(kMonsterRowCount, std::size(kMonsterRowCount)) ==
              static_cast<int64_t>(std::size(kMonsterRowLength)));
static_assert(Sum(kMonsterRowLength, std::size(kMonsterRowLength)) ==
              static_cast<int64_t>(std::size(kMonsterIds)));
static_assert(std::size(kLevelRowCount) == kStageCount);
// A level row holds a single value, so the row counts add up to the number of levels directly,
// with no length array between.
static_assert(Sum(kLevelRowCount, std::size(kLevelRowCount)) ==
              static_cast<int64_t>(std::size(kLevels)));
static_assert(std::size(kPanelLength) == kStageCount);
static_assert(Sum(kPanelLength, std::size(kPanelLength)) ==
              static_cast<int64_t>(std::size(kPanelIds)));

// Rows is deduced from the array, and every row is copied at its full 12 entries, so these tables
// need no length array.
template <std::size_t Rows>
IntTable2 BuildEndless(const int32_t (&rows)[Rows][12]) {
  IntTable2 table;
  table.reserve(Rows);
  for (const auto& row : rows) table.emplace_back(std::begin(row), std::end(row));
  return table;
}

const IntTable3& BuildDataMonster() {
  static const IntTable3 table = [] {
    IntTable3 stages(kStageCount);
    const int32_t* id = kMonsterIds;
    const int32_t* length = kMonsterRowLength;
    for (int s = 0; s < kStageCount; ++s) {
      stages[s].reserve(kMonsterRowCount[s]);
      // length is declared outside the stage loop and never rewound: if stage 0 has two waves,
      // stage 1 starts at the third length.
      for (int w = 0; w < kMonsterRowCount[s]; ++w, ++length) {
        // The range ends just before id + *length; a zero length would give an empty wave and
        // leave id where it is.
        stages[s].emplace_back(id, id + *length);
        id += *length;
      }
    }
    return stages;
  }();
  return table;
}

const IntTable3& BuildDataLevelMonster() {
  static const IntTable3 table = [] {
    IntTable3 stages(kStageCount);
    const int32_t* level = kLevels;
    for (int s = 0; s < kStageCount; ++s) {
      stages[s].reserve(kLevelRowCount[s]);
      // Each level gets its own one-element vector, which is why readers index [stage][wave][0].
      for (int w = 0; w < kLevelRowCount[s]; ++w) stages[s].push_back(IntTable1{*level++});
    }
    return stages;
  }();
  return table;
}

const IntTable2& BuildDataMonsterStage() {
  static const IntTable2 table = [] {
    IntTable2 stages(kStageCount);
    const int32_t* id = kPanelIds;
    for (int s = 0; s < kStageCount; ++s) {
      // Here a stage is a single run of ids, so id moves on by the whole run.
      stages[s].assign(id, id + kPanelLength[s]);
      id += kPanelLength[s];
    }
    return stages;
  }();
  return table;
}

const IntTable2& BuildDataMonsterEndless0() {
  static const IntTable2 table = BuildEndless(kEndless0);
  return table;
}

const IntTable2& BuildDataMonsterEndless1() {
  static const IntTable2 table = BuildEndless(kEndless1);
  return table;
}

const IntTable2& BuildDataMonsterEndless2() {
  static const IntTable2 table = BuildEndless(kEndless2);
  return table;
}

const IntTable1& BuildDataLevelMonsterEndless() {
  static const IntTable1 table(std::begin(kEndlessLevels), std::end(kEndlessLevels));
  return table;
}

}  // namespace

// Binding the reference calls the builder, so this table is filled during static initialisation
// rather than on first read.
const IntTable3& DataGamePlay::DataMonster = BuildDataMonster();
const IntTable3& DataGamePlay::DataLevelMonster = BuildDataLevelMonster();
const IntTable2& DataGamePlay::DataMonsterStage = BuildDataMonsterStage();
const IntTable2& DataGamePlay::DataMonsterEndless0 = BuildDataMonsterEndless0();
const IntTable2& DataGamePlay::DataMonsterEndless1 = BuildDataMonsterEndless1();
const IntTable2& DataGamePlay::DataMonsterEndless2 = BuildDataMonsterEndless2();
const IntTable1& DataGamePlay::DataLevelMonsterEndless = BuildDataLevelMonsterEndless();
