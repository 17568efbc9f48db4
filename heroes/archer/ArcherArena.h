#pragma once
// The five archer kinds as arena fighters. Four are the templates they share with their stage
// tier-2 forms (heroes/archer/ArcherForms.h) over the arena fighter base; the hunter's companions
// and bear are the arena's own.
#include <string>
#include <vector>

#include "heroes/archer/ArcherForms.h"
#include "heroes/arena/HeroesArena.h"
#include "platform/core/Object.h"

// Arrows, and with stat0 % after each arrow the "skill" volley next (never the first attack while
// stat0 is below 100, never after a close hit); stat2 / 100 widens the search.
class ArcherNormalArena : public archer_forms::VolleyBow<HeroesArena> {};

// Instant hits with a muzzle flash; shots at one target stack a tenth each up to +50 %. After a
// shot, with stat1 % the next attack is at once the "skill" burst, one shot an event.
class ArcherGunArena : public archer_forms::GunBurst<HeroesArena> {};

// Regains trunc(stat0) every second; fans of 4 (5 with stat1 %); with skill 3 every 7th attack
// event is the volley of 8 instead.
class ArcherMachineArena : public archer_forms::MachineBow<HeroesArena> {};

// Poisoned arrows of trunc(stat0 + 16 + stat1) a tick; a dagger up close.
class ArcherPoisonArena : public archer_forms::PoisonBow<HeroesArena> {};

// Companions (created with it, given its numbers when it starts, destroyed when it dies) and, with
// skill 3, the bear; its own shots are the range bow's.
class ArcherHunterArena : public archer_forms::RangeBow<HeroesArena> {
 public:
  std::vector<gk::Ref<HeroesArena>> allChild;  // companion 0 first
  std::string bear;                           // the bear's template

  void SetAwake() override;  // creates the companions
  void Init() override;
  void RemoveClone() override { DestroyAllChild(); }
  void Fake() override { DestroyAllChild(); }
  void InstanceBear();
  void DestroyAllChild();
};
