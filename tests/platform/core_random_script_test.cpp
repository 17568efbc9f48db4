// Scripted rolls: tests fix boundary values of the one random source.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace {

TEST(RandomScript, ScriptedValuesComeFirstClampedThenTheSeededSourceResumes) {
  gk::Engine::Reset();
  gk::Random::InitState(3);
  float unscripted = gk::Random::Range(0.0f, 100.0f);
  // Seeding with 3 again rewinds the source, so the value drawn above is the one due next, and the
  // last draw can show whether the script used any of it up.
  gk::Random::InitState(3);
  gk::Random::ScriptForTest({40, 250, 17.9f, -5, 0.5f});
  EXPECT_FLOAT_EQ(gk::Random::Range(0.0f, 100.0f), 40);
  EXPECT_FLOAT_EQ(gk::Random::Range(0.0f, 100.0f), 100) << "clamped into the call's range";
  EXPECT_EQ(gk::Random::Range(0, 100), 17) << "integer calls truncate";
  EXPECT_EQ(gk::Random::Range(0, 100), 0);
  // Four of the five values are spent: 40, 250, 17.9 and -5, which leaves 0.5 for the next call.
  EXPECT_EQ(gk::Random::ScriptedLeft(), 1u);
  EXPECT_FLOAT_EQ(gk::Random::value(), 0.5f);
  EXPECT_FLOAT_EQ(gk::Random::Range(0.0f, 100.0f), unscripted) << "the seeded sequence was not consumed";
  gk::Random::ScriptForTest({1, 2});
  gk::Engine::Reset();
  EXPECT_EQ(gk::Random::ScriptedLeft(), 0u) << "a reset clears a leftover script";
}

}  // namespace
