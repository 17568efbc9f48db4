// The generated sources and tables are committed beside the generators that write them; a change to
// a generator or its outline that was not run through it leaves them stale, and the game would build
// from the old data without a word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class CommittedOutput : public testing::TestWithParam<const char*> {};

TEST_P(CommittedOutput, IsWhatItsGeneratorWrites) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
  const std::string script = std::string(GK_SOURCE_DIR) + "/tools/" + GetParam();
  EXPECT_EQ(std::system(("python3 " + script + " --check > /dev/null").c_str()), 0)
      << "stale output: run python3 " << script;
}

// Every generator of committed output, each checked here once.
INSTANTIATE_TEST_SUITE_P(Tools, CommittedOutput,
                         testing::Values("botnames/botnames.py", "mapgen/mapgen.py", "tablegen/tablegen.py",
                                         "unitgen/unitgen.py", "wavegen/wavegen.py"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string path = info.param;
                           return path.substr(0, path.find('/'));
                         });

}  // namespace
