// The include rules of the state folders: a file of a lower folder never includes one of a folder
// built on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
  std::string file;  // from the source root
  int line;
  std::string target;  // as written between the quotes or brackets
};

// Reads every header and source file below the folder, line by line, and records each include with
// its place. A folder that does not exist makes the directory iterator throw, so a renamed folder
// fails the test instead of passing with nothing to check.
std::vector<Include> IncludesUnder(const std::string& folder) {
  const fs::path root(GK_SOURCE_DIR);
  // Anchored at the line start, so an include behind // is not matched. Compiled once, as regex
  // construction is slow.
  static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
      ++n;
      std::smatch m;
      if (std::regex_search(text, m, kInclude))
        out.push_back({fs::relative(entry.path(), root).generic_string(), n, m[1].str()});
    }
  }
  return out;
}

// Searching backwards from position 0 can only match at the start, so the rest of the string is
// never scanned.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

std::string Where(const Include& i) { return i.file + ":" + std::to_string(i.line) + " includes " + i.target; }

TEST(IncludeRules, RecordsAndTablesIncludeNothingElseOfState) {
  for (const char* floor : {"state/records", "state/tables"}) {
    for (const Include& i : IncludesUnder(floor)) {
      // Includes from outside the state folders are not restricted by this rule.
      if (!StartsWith(i.target, "state/")) continue;
      const bool own = StartsWith(i.target, "state/records/") || StartsWith(i.target, "state/tables/");
      EXPECT_TRUE(own) << Where(i);
    }
  }
}

TEST(IncludeRules, PopupsIncludeNoScreenThatShowsThem) {
  // Each include is tested against all three folders that build on the popups.
  for (const Include& i : IncludesUnder("state/popups"))
    for (const char* above : {"state/settings/", "state/cloud/", "state/scenes/"})
      EXPECT_FALSE(StartsWith(i.target, above)) << Where(i);
}

}  // namespace
