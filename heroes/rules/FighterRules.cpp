/*
 * Plays the shared hit sound, then spawns an optional spark near the given point.
 */
#include "heroes/rules/FighterRules.h"

#include "heroes/rules/Sound.h"
#include "platform/core/Random.h"

namespace hero_rules {

void HitFeedback(const std::string& effHit, gk::Vector3 at) {
  Play(&AudioController::SoundHit);
  if (effHit.empty()) return;
  // Sideways jitter keeps repeated sparks from stacking exactly.
  float r = gk::Random::Range(-0.15f, 0.15f);
  gk::Instantiate(effHit, at + gk::Vector3{r, -0.2f, 0});
}

}  // namespace hero_rules
