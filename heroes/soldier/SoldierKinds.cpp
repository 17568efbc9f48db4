/*
 * Holds the soldier family's table from class name to factory, with stage heroes and arena
 * fighters in separate lists. SoldierClasses builds it on the first call and then returns the same
 * table by reference. The stage list has numbered forms of each weapon, while the arena list has
 * one form per weapon and no plain Soldier.
 */
#include "heroes/soldier/SoldierKinds.h"

#include "heroes/soldier/Soldier.h"
#include "heroes/soldier/SoldierAxe.h"
#include "heroes/soldier/SoldierHammer.h"
#include "heroes/soldier/SoldierHorse.h"
#include "heroes/soldier/SoldierShield.h"
#include "heroes/soldier/SoldierSword.h"

namespace soldier_kinds {

using hero_units::MakeFighter;
using hero_units::MakeHero;

const hero_units::KindTable& SoldierClasses() {
  // Designated initialisers must follow the order in which KindTable declares its members, so
  // .heroes stays ahead of .fighters. The compiler does not compare a name with the class beside
  // it; a wrong pairing would build and create another kind.
  static const hero_units::KindTable classes = {
      .heroes =
          {
              {"Soldier", MakeHero<Soldier>()},
              {"SoldierSword1", MakeHero<SoldierSword1>()},
              {"SoldierSword2", MakeHero<SoldierSword2>()},
              {"SoldierHorse1", MakeHero<SoldierHorse1>()},
              {"SoldierHorse2", MakeHero<SoldierHorse2>()},
              {"SoldierAxe1", MakeHero<SoldierAxe1>()},
              {"SoldierAxe2", MakeHero<SoldierAxe2>()},
              {"SoldierHammer1", MakeHero<SoldierHammer1>()},
              {"SoldierHammer2", MakeHero<SoldierHammer2>()},
              {"SoldierShield1", MakeHero<SoldierShield1>()},
              {"SoldierShield2", MakeHero<SoldierShield2>()},
          },
      .fighters =
          {
              {"SoldierSwordArena", MakeFighter<SoldierSwordArena>()},
              {"SoldierHorseArena", MakeFighter<SoldierHorseArena>()},
              {"SoldierAxeArena", MakeFighter<SoldierAxeArena>()},
              {"SoldierHammerArena", MakeFighter<SoldierHammerArena>()},
              {"SoldierShieldArena", MakeFighter<SoldierShieldArena>()},
          },
  };
  return classes;
}

}  // namespace soldier_kinds
