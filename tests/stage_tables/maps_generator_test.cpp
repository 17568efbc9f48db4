// The committed maps and paths are exactly what tools/mapgen makes: nobody edited them by hand
// and the design is deterministic.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(MapGenerator, ReproducesTheCommittedMaps) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  const std::string command = std::string("python3 \"") + GK_SOURCE_DIR + "/tools/mapgen/mapgen.py\" --check";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
