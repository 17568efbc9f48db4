#pragma once
#include <vector>

class MathUtils {
 public:
  // An index of `weights` chosen with probability weight / sum. A weight of 0 is never chosen: when
  // every weight is 0 the result is 0, and when single-precision rounding leaves the draw past the
  // last band the last index with a positive weight is taken. The caller's weights are not changed.
  static int RandomCollectionIndexByChance(const std::vector<float>& weights);
};
