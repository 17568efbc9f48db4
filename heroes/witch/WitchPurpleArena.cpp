#include "heroes/witch/WitchPurpleArena.h"

#include "heroes/arena/ArenaTeams.h"
#include "heroes/witch/WitchRules.h"

void WitchPurpleArena::OnEnable() { witch_rules::ListenResetCooldown(*this, true); }

void WitchPurpleArena::OnDisable() { witch_rules::ListenResetCooldown(*this, false); }

void WitchPurpleArena::Init() { Invoke("MinusAddIntell", kAuraDelay, [this] { MinusAddIntell(0); }); }

void WitchPurpleArena::CheckDestroy() { witch_rules::WithdrawPurple(*this); }

void WitchPurpleArena::Update() {
  witch_rules::ChargeFreeUpgrade(*this);
  HeroesArena::Update();
}

void WitchPurpleArena::DealDamage() { witch_rules::PurpleCast(*this); }

void WitchPurpleArena::Attack() { SetAnim("attack", false); }

void WitchPurpleArena::RemoveClone() { MinusAddIntell(1); }

void WitchPurpleArena::Fake() { isClone = true; }

void WitchPurpleArena::MinusAddIntell(int type) {
  // Taken back only once, and only when it was given.
  const bool give = type != 1;
  if (give == auraOn_) return;
  auraOn_ = give;
  witch_rules::IntellAura<HeroesArena>(*this, type, arena_teams::OwnLayer(teamID));
}
