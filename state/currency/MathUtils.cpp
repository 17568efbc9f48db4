/*
 * Draws a weighted random index by laying the weights end to end as percent bands and returning
 * the band that one draw falls in.
 */
#include "state/currency/MathUtils.h"

#include <cstddef>

#include "platform/core/Random.h"

int MathUtils::RandomCollectionIndexByChance(const std::vector<float>& weights) {
  float sum = 0;
  for (float w : weights) sum += w;
  if (sum <= 0) return 0;
  // Work on a scaled copy (percent shares), so the caller's list keeps its exact values.
  std::vector<float> share(weights.size());
  // Weights 1, 0, 3 become 25, 0, 75, so index 0 owns 0 to 25 and index 2 owns 25 to 100.
  for (size_t i = 0; i < weights.size(); ++i) share[i] = weights[i] * 100.0f / sum;
  float r = 100.0f * gk::Random::value();
  float lower = 0;
  float upper = share.empty() ? 0 : share[0];
  int lastPositive = -1;
  for (size_t i = 0; i < share.size(); ++i) {
    if (share[i] == 0) continue;
    lastPositive = static_cast<int>(i);
    if (i > 0) {
      lower = upper;
      upper = upper + share[i];
    }
    if (lower <= r && r <= upper) return static_cast<int>(i);
  }
  return lastPositive >= 0 ? lastPositive : 0;
}
