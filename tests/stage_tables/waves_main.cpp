// Entry point of the stage-table tests. Weak, so that a shared main elsewhere in the folder wins.
#include <gtest/gtest.h>

__attribute__((weak)) int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
