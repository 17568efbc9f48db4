// The committed wave constants are exactly what tools/wavegen makes: nobody edited them by hand and
// the generator is deterministic.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(WaveGenerator, ReproducesTheCommittedTables) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  const std::string command =
      std::string("python3 \"") + GK_SOURCE_DIR + "/tools/wavegen/wavegen.py\" --check";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
