#include "heroes/witch/WitchPurpleArena.h"

#include "heroes/arena/ArenaTeams.h"
#include "heroes/witch/WitchRules.h"

void WitchPurpleArena::Init() { Invoke("MinusAddIntell", kAuraDelay, [this] { MinusAddIntell(0); }); }

void WitchPurpleArena::RemoveClone() { MinusAddIntell(1); }

void WitchPurpleArena::MinusAddIntell(int type) {
  // Taken back only once, and only when it was given.
  const bool give = type != 1;
  if (give == auraOn_) return;
  auraOn_ = give;
  witch_rules::IntellAura<HeroesArena>(*this, type, arena_teams::OwnLayer(teamID));
}
