// The campaign maps and their enemy paths hold every stage's profile and every rule of the level
// design. ValidateStage checks one stage's data as plain values, so the same check runs over the
// built tables and over deliberately broken copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "stage_tables/DataGamePlay.h"
#include "stage_tables/StageMaps.h"
#include "stage_tables/StagePaths.h"
#include "tests/stage_tables/maps_profiles.h"

namespace {

// One-path stages whose waves send an enemy along path 2 (a copy of path 1, or a loop).
const std::set<int> kSidePathStages = {30, 31, 34, 68, 71};

struct StageData {
  IntTable2 grid, pirate, fog;
  std::vector<StagePath> paths;
  int way = 0;
};

StageData BuiltStage(int s) {
  StageData d;
  d.grid = DataGamePlay::DataGridMap[s];
  d.pirate = DataGamePlay::DataGridPirateMap[s];
  d.fog = DataGamePlay::DataFogMap[s];
  d.paths = StagePaths::Get(s);
  d.way = StagePaths::WayOfStage(s);
  return d;
}

bool SeaStage(int s) { return s >= 48 && s <= 71; }
int ChapterOf(int s) { return s / 12; }

using Square = std::pair<int, int>;  // (row, col)

// Squares of a waypoint list walked in order (points included), or empty if two consecutive
// points do not share a row or a column.
std::vector<Square> Walk(const StagePath& path, bool closed) {
  std::vector<Square> out;
  if (path.empty()) return out;
  out.emplace_back(path[0].row, path[0].col);
  const size_t n = closed ? path.size() + 1 : path.size();
  for (size_t i = 1; i < n; ++i) {
    const GridPoint a = path[i - 1];
    const GridPoint b = path[i % path.size()];
    if (a.row != b.row && a.col != b.col) return {};
    const int dr = (b.row > a.row) - (b.row < a.row);
    const int dc = (b.col > a.col) - (b.col < a.col);
    int r = a.row, c = a.col;
    while (r != b.row || c != b.col) {
      r += dr;
      c += dc;
      out.emplace_back(r, c);
    }
  }
  return out;
}

std::string At(int s, int r, int c) {
  return "stage " + std::to_string(s) + " (" + std::to_string(r) + "," + std::to_string(c) + ")";
}

// Fully fogged rectangles that cannot grow in any direction.
std::vector<std::array<int, 4>> MaximalFogBlocks(const IntTable2& fog) {
  const int R = static_cast<int>(fog.size()), C = static_cast<int>(fog[0].size());
  auto full = [&](int r0, int r1, int c0, int c1) {
    if (r0 < 0 || c0 < 0 || r1 >= R || c1 >= C) return false;
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        if (fog[r][c] != 1) return false;
    return true;
  };
  std::vector<std::array<int, 4>> out;
  for (int r0 = 0; r0 < R; ++r0)
    for (int r1 = r0; r1 < R; ++r1)
      for (int c0 = 0; c0 < C; ++c0)
        for (int c1 = c0; c1 < C; ++c1)
          if (full(r0, r1, c0, c1) && !full(r0 - 1, r1, c0, c1) && !full(r0, r1 + 1, c0, c1) &&
              !full(r0, r1, c0 - 1, c1) && !full(r0, r1, c0, c1 + 1))
            out.push_back({r0, r1, c0, c1});
  return out;
}

bool CoveredByTwoBlocks(const IntTable2& fog) {
  const auto blocks = MaximalFogBlocks(fog);
  const int R = static_cast<int>(fog.size()), C = static_cast<int>(fog[0].size());
  auto inside = [](const std::array<int, 4>& b, int r, int c) {
    return r >= b[0] && r <= b[1] && c >= b[2] && c <= b[3];
  };
  for (size_t i = 0; i < blocks.size(); ++i)
    for (size_t j = i; j < blocks.size(); ++j) {
      bool all = true;
      for (int r = 0; r < R && all; ++r)
        for (int c = 0; c < C && all; ++c)
          if (fog[r][c] == 1 && !inside(blocks[i], r, c) && !inside(blocks[j], r, c)) all = false;
      if (all) return true;
    }
  return blocks.empty();
}

std::vector<std::string> ValidateStage(const StageProfile& p, const StageData& d) {
  std::vector<std::string> bad;
  const int s = p.stage, R = p.rows, C = p.cols;
  const std::string st = "stage " + std::to_string(s) + ": ";
  auto shaped = [&](const IntTable2& m) {
    if (static_cast<int>(m.size()) != R) return false;
    for (const auto& row : m)
      if (static_cast<int>(row.size()) != C) return false;
    return true;
  };
  if (!shaped(d.grid) || !shaped(d.pirate) || !shaped(d.fog)) {
    bad.push_back(st + "maps are not " + std::to_string(R) + " x " + std::to_string(C));
    return bad;
  }
  auto inGrid = [&](int r, int c) { return r >= 0 && r < R && c >= 0 && c < C; };
  auto empty = [&](int r, int c) { return inGrid(r, c) && d.grid[r][c] == 0; };
  auto passable = [&](int r, int c) { return inGrid(r, c) && (d.grid[r][c] == 0 || d.grid[r][c] == 4); };
  auto onBorder = [&](int r, int c) { return r == 0 || c == 0 || r == R - 1 || c == C - 1; };

  // Cell codes and their counts.
  std::map<int, int> codes;
  for (int r = 0; r < R; ++r)
    for (int c = 0; c < C; ++c) {
      const int g = d.grid[r][c];
      if (g != 0 && g != 1 && g != 4 && g != 100 && g != 102) bad.push_back(At(s, r, c) + " holds code " + std::to_string(g));
      ++codes[g];
    }
  const int expected[5][2] = {{1, p.build}, {4, p.defence}, {100, p.tree}, {102, p.altar}, {0, p.empty}};
  for (const auto& e : expected)
    if (codes[e[0]] != e[1])
      bad.push_back(st + std::to_string(codes[e[0]]) + " squares of code " + std::to_string(e[0]) + ", profile " +
                    std::to_string(e[1]));
  const int cells = R * C - codes[0];
  if (cells < 31 || cells > 86) bad.push_back(st + std::to_string(cells) + " cells");
  if (codes[102] > 0 && ChapterOf(s) != 2) bad.push_back(st + "fire altar outside chapter 2");
  if (ChapterOf(s) == 2 && (codes[102] < 1 || codes[102] > 2)) bad.push_back(st + "chapter 2 needs 1 or 2 fire altars");

  // Defence cells lie in or beside the way: each borders a square without a cell.
  for (int r = 0; r < R; ++r)
    for (int c = 0; c < C; ++c)
      if (d.grid[r][c] == 4 && !empty(r - 1, c) && !empty(r + 1, c) && !empty(r, c - 1) && !empty(r, c + 1))
        bad.push_back(At(s, r, c) + " defence cell borders no empty square");

  // Fog: chapter 3 only, in one or two blocks, leaving a whole row or column open.
  int fogged = 0, fogOverCell = 0;
  for (int r = 0; r < R; ++r)
    for (int c = 0; c < C; ++c) {
      const int f = d.fog[r][c];
      if (f != 0 && f != 1) bad.push_back(At(s, r, c) + " fog value " + std::to_string(f));
      if (f == 1) {
        ++fogged;
        fogOverCell += d.grid[r][c] > 0;
      }
    }
  if (fogged > 0 && ChapterOf(s) != 3) bad.push_back(st + "fog outside chapter 3");
  if (fogged != p.fog || fogOverCell != p.fogOverCell)
    bad.push_back(st + std::to_string(fogged) + " fogged (" + std::to_string(fogOverCell) + " over cells), profile " +
                  std::to_string(p.fog) + " (" + std::to_string(p.fogOverCell) + ")");
  if (fogged > 0) {
    if (!CoveredByTwoBlocks(d.fog)) bad.push_back(st + "fog is not one or two blocks");
    bool openLine = false;
    for (int r = 0; r < R; ++r) openLine |= std::all_of(d.fog[r].begin(), d.fog[r].end(), [](int f) { return f == 0; });
    for (int c = 0; c < C; ++c) {
      bool clear = true;
      for (int r = 0; r < R; ++r) clear &= d.fog[r][c] == 0;
      openLine |= clear;
    }
    if (!openLine && s != 42) bad.push_back(st + "fog leaves no whole row or column open");
  }

  // Entries: the -1 squares, on the border, as in the profile.
  std::set<Square> entries, want;
  for (int r = 0; r < R; ++r)
    for (int c = 0; c < C; ++c)
      if (d.pirate[r][c] == -1) entries.insert({r, c});
  for (const auto& e : p.entries) want.insert({e.row, e.col});
  if (entries != want) bad.push_back(st + "entries differ from the profile");
  for (const auto& [r, c] : entries)
    if (!onBorder(r, c)) bad.push_back(At(s, r, c) + " entry off the border");
  std::vector<Square> passOrder(entries.begin(), entries.end());
  std::sort(passOrder.begin(), passOrder.end(), [](const Square& a, const Square& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });

  // Paths: as many as the layout walks, plus the side path where the waves need one.
  const int layout = StagePaths::LayoutPathCount(d.way);
  const bool side = kSidePathStages.count(s) > 0;
  if (side && layout != 1) bad.push_back(st + "side path on a layout of several paths");
  if (static_cast<int>(d.paths.size()) != layout + (side ? 1 : 0)) {
    bad.push_back(st + std::to_string(d.paths.size()) + " paths for way " + std::to_string(d.way));
    return bad;
  }
  const int entryCount = static_cast<int>(entries.size());
  if (entryCount != layout && !(entryCount == 1 && layout == 2))
    bad.push_back(st + std::to_string(entryCount) + " entries for way " + std::to_string(d.way));

  std::set<Square> waySquares;
  std::map<Square, int> spots;  // square -> smallest k along any layout path
  for (int k = 0; k < layout; ++k) {
    const StagePath& path = d.paths[k];
    const std::string pk = st + "path " + std::to_string(k + 1) + ": ";
    const std::vector<Square> squares = Walk(path, false);
    if (path.size() < 2 || squares.empty()) {
      bad.push_back(pk + "not a run of straight segments");
      continue;
    }
    for (size_t i = 1; i < path.size(); ++i)
      if (path[i] == path[i - 1]) bad.push_back(pk + "repeats a waypoint");
    const bool centre = s == 71;  // enemies come in anywhere on the border and walk to the middle
    const size_t inner = centre ? path.size() : path.size() - 1;
    for (size_t i = 0; i < inner; ++i)
      if (!empty(path[i].row, path[i].col))
        bad.push_back(pk + "waypoint " + std::to_string(i) + " not on an empty square");
    const size_t walkable = centre ? squares.size() : squares.size() - 1;
    std::set<Square> seen;
    for (size_t i = 0; i < walkable; ++i) {
      const auto [r, c] = squares[i];
      if (!passable(r, c)) bad.push_back(pk + "crosses a cell at " + At(s, r, c));
      if (!seen.insert(squares[i]).second) bad.push_back(pk + "visits " + At(s, r, c) + " twice");
      waySquares.insert(squares[i]);
      if (i < 8) {
        auto it = spots.find(squares[i]);
        if (it == spots.end() || it->second > static_cast<int>(i) + 1) spots[squares[i]] = static_cast<int>(i) + 1;
      }
    }
    if (centre) continue;
    const auto [xr, xc] = squares.back();
    const auto [br, bc] = squares[squares.size() - 2];
    if (inGrid(xr, xc) || !inGrid(br, bc) || !onBorder(br, bc))
      bad.push_back(pk + "does not leave the map one step beyond the border");
    const Square start{path[0].row, path[0].col};
    const size_t e = entryCount == layout ? static_cast<size_t>(k) : 0;
    if (e >= passOrder.size() || start != passOrder[e]) bad.push_back(pk + "does not start at its entry");
  }
  if (side) {
    const StagePath& path = d.paths[layout];
    const bool loop = s == 68 || s == 71;
    const std::vector<Square> squares = Walk(path, loop);
    if (squares.empty()) bad.push_back(st + "side path is not a run of straight segments");
    for (const GridPoint& q : path)
      if (loop && !empty(q.row, q.col)) bad.push_back(st + "loop waypoint not on an empty square");
    for (const Square& q : squares)
      if (inGrid(q.first, q.second) ? !waySquares.count(q) : !loop && q != Walk(d.paths[0], false).back())
        bad.push_back(st + "side path leaves the way at " + At(s, q.first, q.second));
  }

  // Pirate spots.
  int spotSquares = 0;
  for (int r = 0; r < R; ++r)
    for (int c = 0; c < C; ++c) {
      const int v = d.pirate[r][c];
      if (SeaStage(s)) {
        const int want_v = entries.count({r, c}) ? -1 : -2;
        if (v != want_v) bad.push_back(At(s, r, c) + " pirate " + std::to_string(v) + ", sea fill wants " + std::to_string(want_v));
        continue;
      }
      if (v > 0 || v < -8) bad.push_back(At(s, r, c) + " pirate value " + std::to_string(v));
      const auto it = spots.find({r, c});
      const int derived = it == spots.end() ? 0 : -it->second;
      if (v < 0) ++spotSquares;
      if (std::min(v, 0) != derived)
        bad.push_back(At(s, r, c) + " pirate " + std::to_string(v) + ", its way gives " + std::to_string(derived));
    }
  if (!SeaStage(s)) {
    if (spotSquares != p.spotSquares)
      bad.push_back(st + std::to_string(spotSquares) + " spot squares, profile " + std::to_string(p.spotSquares));
    for (int k = 0; k < layout; ++k) {
      std::set<int> numbers;
      for (const Square& q : Walk(d.paths[k], false))
        if (spots.count(q)) numbers.insert(spots[q]);
      if (numbers.size() != 8) bad.push_back(st + "path " + std::to_string(k + 1) + " does not carry spots 1 to 8");
    }
  }
  return bad;
}

TEST(CampaignMaps, EveryStageHoldsItsProfileAndTheRules) {
  ASSERT_EQ(StageProfiles().size(), 84u);
  ASSERT_EQ(DataGamePlay::DataGridMap.size(), 84u);
  ASSERT_EQ(DataGamePlay::DataGridPirateMap.size(), 84u);
  ASSERT_EQ(DataGamePlay::DataFogMap.size(), 84u);
  for (const StageProfile& p : StageProfiles()) {
    for (const std::string& problem : ValidateStage(p, BuiltStage(p.stage))) ADD_FAILURE() << problem;
  }
}

TEST(CampaignMaps, TotalsOverAllStages) {
  int squares = 0, empty = 0, build = 0, defence = 0, tree = 0, altar = 0;
  int between = 0, defenceSpot = 0, emptySpot = 0, buildSpot = 0;
  std::map<int, int> fogOver;
  int fogged = 0;
  for (int s = 0; s < 84; ++s) {
    const IntTable2& g = DataGamePlay::DataGridMap[s];
    const IntTable2& pm = DataGamePlay::DataGridPirateMap[s];
    const IntTable2& f = DataGamePlay::DataFogMap[s];
    const int R = static_cast<int>(g.size()), C = static_cast<int>(g[0].size());
    auto isEmpty = [&](int r, int c) { return r >= 0 && r < R && c >= 0 && c < C && g[r][c] == 0; };
    for (int r = 0; r < R; ++r)
      for (int c = 0; c < C; ++c) {
        const int code = g[r][c];
        ++squares;
        empty += code == 0;
        build += code == 1;
        defence += code == 4;
        tree += code == 100;
        altar += code == 102;
        if (code == 4)
          between += (isEmpty(r, c - 1) && isEmpty(r, c + 1)) || (isEmpty(r - 1, c) && isEmpty(r + 1, c));
        if (!SeaStage(s) && pm[r][c] < 0) {
          defenceSpot += code == 4;
          emptySpot += code == 0;
          buildSpot += code != 0 && code != 4;
        }
        if (f[r][c] == 1) {
          ++fogged;
          ++fogOver[code];
        }
      }
  }
  const std::vector<std::pair<const char*, std::pair<int, int>>> totals = {
      {"squares", {squares, 5852}},
      {"empty squares", {empty, 2071}},
      {"build cells", {build, 3179}},
      {"defence cells", {defence, 279}},
      {"tree cells", {tree, 308}},
      {"fire altars", {altar, 15}},
      {"defence cells between two empty squares", {between, 185}},
      {"defence cells under a spot", {defenceSpot, 68}},
      // 471 by the level design plus the three of stage 21, moved off the build cells they lay on
      {"empty squares under a spot", {emptySpot, 474}},
      {"build cells under a spot", {buildSpot, 0}},
      {"fogged squares", {fogged, 613}},
      {"fogged build cells", {fogOver[1], 363}},
      {"fogged tree cells", {fogOver[100], 38}},
      {"fogged defence cells", {fogOver[4], 34}},
      {"fogged empty squares", {fogOver[0], 178}},
  };
  for (const auto& [what, values] : totals) EXPECT_EQ(values.first, values.second) << what;
}

// The validator itself notices the faults it is there for.
TEST(CampaignMaps, ValidatorCatchesBrokenStages) {
  const StageProfile& p2 = StageProfiles()[2];
  ASSERT_TRUE(ValidateStage(p2, BuiltStage(2)).empty());
  const GridPoint entry = StagePaths::Get(2)[0][0];
  const GridPoint turn = StagePaths::Get(2)[0][1];

  struct Case {
    const char* name;
    void (*breakIt)(StageData&, GridPoint entry, GridPoint turn);
    const char* expected;
  };
  const Case cases[] = {
      {"a build cell on the way",
       [](StageData& d, GridPoint, GridPoint t) { d.grid[t.row][t.col] = 1; },
       "not on an empty square"},
      {"an unknown cell code", [](StageData& d, GridPoint, GridPoint) { d.grid[0][0] = 101; }, "holds code 101"},
      {"a spot off its way",
       [](StageData& d, GridPoint e, GridPoint) { d.pirate[e.row][e.col] = -2; },
       "its way gives -1"},
      {"a diagonal step",
       [](StageData& d, GridPoint, GridPoint) { d.paths[0][1].col += 1; d.paths[0][1].row += 1; },
       "not a run of straight segments"},
      {"a path that stops inside the map", [](StageData& d, GridPoint, GridPoint) { d.paths[0].pop_back(); },
       "does not leave the map"},
      {"a second path", [](StageData& d, GridPoint, GridPoint) { d.paths.push_back(d.paths[0]); }, "2 paths for way 0"},
      {"fog outside chapter 3", [](StageData& d, GridPoint, GridPoint) { d.fog[0][0] = 1; }, "fog outside chapter 3"},
      {"a fire altar outside chapter 2",
       [](StageData& d, GridPoint, GridPoint) {
         for (auto& row : d.grid)
           for (auto& g : row)
             if (g == 100) { g = 102; return; }
       },
       "fire altar outside chapter 2"},
  };
  for (const Case& c : cases) {
    StageData d = BuiltStage(2);
    c.breakIt(d, entry, turn);
    const auto problems = ValidateStage(p2, d);
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [&](const std::string& m) { return m.find(c.expected) != std::string::npos; });
    EXPECT_TRUE(found) << c.name << ": expected a report containing \"" << c.expected << "\"";
  }

  // A defence cell walled in by cells.
  StageData d = BuiltStage(2);
  const int R = static_cast<int>(d.grid.size()), C = static_cast<int>(d.grid[0].size());
  bool walledIn = false;
  for (int r = 0; r < R && !walledIn; ++r)
    for (int c = 0; c < C && !walledIn; ++c)
      if (d.grid[r][c] == 4) {
        for (auto [dr, dc] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
          if (r + dr >= 0 && r + dr < R && c + dc >= 0 && c + dc < C && d.grid[r + dr][c + dc] == 0)
            d.grid[r + dr][c + dc] = 1;
        walledIn = true;
      }
  ASSERT_TRUE(walledIn);
  const auto problems = ValidateStage(p2, d);
  EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const std::string& m) {
    return m.find("borders no empty square") != std::string::npos;
  }));
}

// Values that the level design fixes outright.
TEST(CampaignMaps, FixedStagesAndNamedFacts) {
  const IntTable1 top0 = {0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0};
  EXPECT_EQ(DataGamePlay::DataGridMap[0][0], top0);
  EXPECT_EQ(DataGamePlay::DataGridMap[30][1][5], 102);
  const IntTable1 row2of46 = {-1, -2, -3, -4, -5, -3, -4, -5, -6, -7, -8};
  EXPECT_EQ(DataGamePlay::DataGridPirateMap[46][2], row2of46);
  const IntTable1 fog46 = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(DataGamePlay::DataFogMap[46][0], fog46);
  const IntTable1 row3of56 = {0, 0, 0, 0, 4, 0, 0, 0, 0, 4, 0, 0, 0};
  EXPECT_EQ(DataGamePlay::DataGridMap[56][3], row3of56);
  EXPECT_EQ(DataGamePlay::DataGridPirateMap[56][3][12], -1);
  EXPECT_EQ(DataGamePlay::DataGridMap[71][3][5], 0);
  EXPECT_EQ(DataGamePlay::DataGridMap[71][4][5], 0);
  EXPECT_EQ(DataGamePlay::DataGridPirateMap[71][4][0], -1);

  // Stage 83 has its top three rows without any cell.
  for (int r = 0; r < 3; ++r)
    for (int g : DataGamePlay::DataGridMap[83][r]) EXPECT_EQ(g, 0) << "stage 83 row " << r;

  // Fog shapes named by the level design.
  auto clearSquares = [](int s) {
    std::set<Square> out;
    const IntTable2& f = DataGamePlay::DataFogMap[s];
    for (int r = 0; r < static_cast<int>(f.size()); ++r)
      for (int c = 0; c < static_cast<int>(f[r].size()); ++c)
        if (f[r][c] == 0) out.insert({r, c});
    return out;
  };
  std::set<Square> col6, rows45, corner42;
  for (int r = 0; r < 6; ++r) col6.insert({r, 6});
  for (int c = 0; c < 11; ++c) rows45.insert({4, c}), rows45.insert({5, c});
  for (int r = 0; r < 3; ++r) corner42.insert({r, 0}), corner42.insert({r, 1});
  EXPECT_EQ(clearSquares(44), col6);
  EXPECT_EQ(clearSquares(38), rows45);
  EXPECT_EQ(clearSquares(42), corner42);

  // The endless maps: 27 with two fire altars, 54 with the sea fill and its entry at (0,2).
  int altars27 = 0;
  for (const auto& row : DataGamePlay::DataGridMap[27]) altars27 += static_cast<int>(std::count(row.begin(), row.end(), 102));
  EXPECT_EQ(altars27, 2);
  EXPECT_EQ(DataGamePlay::DataGridPirateMap[54][0][2], -1);
  EXPECT_EQ(DataGamePlay::DataGridPirateMap[54][5][10], -2);

  // Stages 63 to 71 hold room for the eight shells.
  for (int s = 63; s <= 71; ++s) {
    int cells = 0;
    for (const auto& row : DataGamePlay::DataGridMap[s])
      for (int g : row) cells += g > 0;
    EXPECT_GE(cells, 38) << "stage " << s;
  }

  const std::set<int> larger = {10, 11, 19, 23, 32, 35, 56, 59, 65, 71, 83};
  for (int s = 0; s < 84; ++s) {
    const bool big = DataGamePlay::DataGridMap[s].size() != 6 || DataGamePlay::DataGridMap[s][0].size() != 11;
    EXPECT_EQ(big, larger.count(s) > 0) << "stage " << s;
  }
}

}  // namespace
