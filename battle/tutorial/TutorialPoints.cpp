/*
 * Answers questions by stage number: on which grid square a named point lies, which free heroes
 * the battle starts with, and which tip belongs to the stage. Squares come from CSV text:
 * ParsePoints checks it, Points reads the files on first use and keeps the rows, and Find searches
 * them. Gifts and tips are fixed tables in the code, tied to the squares by point name alone.
 * SetPoints and ResetPoints change the shared rows, so a loop over Points must not run across
 * either call.
 */
#include "battle/tutorial/TutorialPoints.h"

#include <algorithm>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Csv.h"
#include "stage_tables/StageMaps.h"

namespace tutorial_points {

namespace {

struct Table {
  // Kept apart from rows.empty(), so a table that turned out empty is not read and logged again at
  // each Find.
  bool loaded = false;
  std::vector<PointRow> rows;
};

Table& Shipped() {
  static Table table;
  return table;
}

// The gift heroes by stage: point (family, kind, tier), in the order they are placed.
const std::map<int, std::vector<Gift>>& GiftTable() {
  // Point names are matched as plain text, so each has to be spelled as in PointNames. Example:
  // {"posGun1", 1, 3, 1} on stage 9 is family 1, kind 3, tier 1.
  static const std::map<int, std::vector<Gift>> table = {
      {1,
       {{"posStealGold", 0, 0, 0},
        {"posTutWitch", 0, 0, 2},
        {"posTutArcher", 0, 0, 2},
        {"posWitchYellow", 2, 0, 2},
        {"posBuffHp1", 3, 0, 0},
        {"posTutSword", 1, 0, 2}}},
      {2, {{"posSword", 0, 0, 1}, {"posStealGold", 2, 0, 0}, {"posHammer3", 1, 0, 1}}},
      {3, {{"posTutSword", 3, 1, 1}, {"posPriestLan", 3, 1, 2}}},
      {4, {{"posHammer", 0, 3, 2}, {"posHammer2", 0, 3, 2}, {"posHammer3", 0, 3, 1}, {"posWitch", 2, 0, 2}}},
      {5, {{"posStealGold", 4, 0, 0}, {"posStealGold2", 4, 0, 1}, {"posSword", 0, 0, 2}}},
      {6, {{"posHammer", 0, 1, 1}, {"posBuffHp", 0, 1, 1}}},
      {9, {{"posGun1", 1, 3, 1}, {"posGun2", 1, 3, 1}}},
      {10, {{"posNinja", 4, 3, 1}}},
      {12, {{"posBuffHp", 1, 1, 1}}},
      {14, {{"posStealGold", 4, 1, 1}}},
      {16, {{"posPriestWolf1", 3, 4, 1}, {"posPriestWolf2", 3, 4, 1}}},
      {18, {{"posGun1", 2, 3, 1}, {"posWitchYellow", 2, 3, 1}}},
      {19, {{"posArcherMachine", 1, 4, 1}}},
  };
  return table;
}

bool KnownPoint(std::string_view name) {
  const auto& names = PointNames();
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

const std::vector<std::string>& PointNames() {
  static const std::vector<std::string> names = {
      "posBuffHp",      "posBuffHp1",     "posDefense",     "posPriestLan",   "posHammer",    "posHammer2",
      "posHammer3",     "posStealGold",   "posStealGold2",  "posGun1",        "posGun2",      "posNinja",
      "posPriestWolf1", "posPriestWolf2", "posWitchYellow", "posArcherMachine", "posTutSword", "posTutArcher",
      "posTutWitch",    "posTutHero",     "posSword",       "posWitch"};
  return names;
}

std::vector<PointRow> ParsePoints(std::string_view text, std::string_view source) {
  std::vector<PointRow> out;
  for (const gk::CsvRecord& record : gk::ParseCsvRecords(text, source, {.comments = true})) {
    const auto& cells = record.cells;
    // Drops the header and rows with an empty first cell without a log entry. This comes before
    // the number checks, which would report the header as an error.
    if (cells[0].empty() || cells[0] == "stage") continue;
    auto skip = [&](const std::string& why) {
      gk::LogError(std::string(source) + " line " + std::to_string(record.line) + " skipped: " + why);
    };
    PointRow row;
    // The size test stands first, so a short row stops here before cells[2] and cells[3] are
    // touched.
    if (cells.size() != 4 || !gk::ParseCsvInt(cells[0], row.stage) || !gk::ParseCsvInt(cells[2], row.square.col) ||
        !gk::ParseCsvInt(cells[3], row.square.row)) {
      skip("expected stage, point, col, row");
      continue;
    }
    row.point = cells[1];
    if (!StageMaps::IsCampaignStage(row.stage)) {
      skip("no stage " + cells[0]);
      continue;
    }
    if (!KnownPoint(row.point)) {
      skip("no point named \"" + row.point + "\"");
      continue;
    }
    // The first row for a stage and point wins. The search covers this one text, not rows from
    // other files.
    if (std::ranges::any_of(out, [&](const PointRow& r) { return r.stage == row.stage && r.point == row.point; })) {
      skip("a second row for " + row.point + " on stage " + cells[0]);
      continue;
    }
    out.push_back(std::move(row));
  }
  return out;
}

const std::vector<PointRow>& Points() {
  Table& t = Shipped();
  if (!t.loaded) {
    t.loaded = true;
    t.rows.clear();
    // Rows of the matching files are joined in load order; if two files place the same point on a
    // stage, Find returns the row loaded first.
    for (const gk::TextAsset& asset : gk::Resources::LoadTextsWithStem(kFolder, kStem))
      for (PointRow& row : ParsePoints(asset.text, asset.path)) t.rows.push_back(std::move(row));
    if (t.rows.empty()) gk::LogError("Tutorial: no point rows in assets/tutorial/points.csv");
  }
  return t.rows;
}

void SetPoints(std::vector<PointRow> rows) {
  // Marks the table as read, so Points keeps these rows, even an empty list, instead of loading
  // the files.
  Shipped().loaded = true;
  Shipped().rows = std::move(rows);
}

void ResetPoints() {
  Shipped().loaded = false;
  Shipped().rows.clear();
}

std::optional<GridPoint> Find(int stage, std::string_view point) {
  for (const PointRow& row : Points())
    if (row.stage == stage && row.point == point) return row.square;
  return std::nullopt;
}

const std::vector<Gift>& GiftsOf(int stage) {
  // Static, because the function returns a reference that has to outlive the call.
  static const std::vector<Gift> kNone;
  const auto& table = GiftTable();
  auto it = table.find(stage);
  return it != table.end() ? it->second : kNone;
}

const char* TipName(int id) {
  // The position in this list is the tip's id: kTipHammer is 3 and kNames[3] is
  // "TipTutorialHammer". A new tip needs the same place here as its constant.
  static const char* const kNames[] = {"TipTutorialSeen",      "TipTutorialHeal",        "TipTutorialBlink",
                                       "TipTutorialHammer",    "TipTutorialStealGold",   "TipTutorialBreakTower",
                                       "TipTutorialWitchDoctor", "TipTutorialAwake",     "TipTutorialClown"};
  return id >= 0 && id < static_cast<int>(std::size(kNames)) ? kNames[id] : nullptr;
}

int StageTip(int stage) {
  switch (stage) {
    case 1: return kTipSeen;
    case 2: return kTipHeal;
    case 3: return kTipBlink;
    case 4: return kTipHammer;
    case 5: return kTipStealGold;
    case 10: return kTipBreakTower;
    case 16: return kTipWitchDoctor;
    default: return -1;
  }
}

// Not the same mapping as StageTip: stage 5 starts with kTipStealGold but its button opens
// kTipHammer, and stages 6 to 9 have a button tip though StageTip gives them none.
int TipButtonTip(int stage) {
  switch (stage) {
    case 2: return kTipHeal;
    case 4: case 5: case 9: return kTipHammer;
    case 7: return kTipBlink;
    case 10: return kTipBreakTower;
    case 1: case 3: case 6: case 8: return kTipSeen;
    default: return -1;
  }
}

std::vector<PointUse> Uses() {
  std::vector<PointUse> uses;
  for (const auto& [stage, gifts] : GiftTable())
    for (const Gift& g : gifts) uses.push_back({stage, g.point, Use::Gift});
  for (const char* p : {"posTutSword", "posTutArcher", "posTutWitch", "posTutHero"}) uses.push_back({0, p, Use::BuildAct});
  uses.push_back({2, "posDefense", Use::DefenceAct});
  uses.push_back({2, "posBuffHp", Use::BuildAct});
  return uses;
}

}  // namespace tutorial_points
