#pragma once
// The one random source of the game. Seed it to make a run repeatable.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gk {

struct Random {
  static void InitState(uint64_t seed);
  static int Range(int minInclusive, int maxExclusive);  // [a, b); a when b <= a
  static float Range(float minInclusive, float maxInclusive);  // [a, b], both ends reachable
  static float value();                                   // [0, 1], both ends reachable
  // Tests: the next rolls return these values in order (clamped into each call's range; integer
  // calls truncate), then the seeded source takes over again. An empty list clears the script.
  static void ScriptForTest(std::vector<float> values);
  static size_t ScriptedLeft();
  template <class T>
  static const T& Pick(const std::vector<T>& items) { return items[static_cast<size_t>(Range(0, static_cast<int>(items.size())))]; }
};

}  // namespace gk
