/*
 * Builds the archer family's table of class names, with stage heroes and arena fighters in
 * separate lists. A hero entry pairs its factory with a reader that takes fireArrow from the unit
 * row; a fighter entry here has a factory alone. The table is built on the first call and shared
 * by later ones.
 */
#include "heroes/archer/ArcherKinds.h"

#include "heroes/archer/Archer.h"
#include "heroes/archer/ArcherArena.h"
#include "heroes/archer/ArcherGun.h"
#include "heroes/archer/ArcherHunter.h"
#include "heroes/archer/ArcherMachine.h"
#include "heroes/archer/ArcherPlain.h"
#include "heroes/archer/ArcherShot.h"

namespace archer_kinds {

namespace {

// When the row's text is empty, the archer keeps shooting effAttack even on the fire altar.
void ReadFireArrow(ArcherShot& s, const UnitRow& row) { s.fireArrow = row.Text("fireArrow"); }

// T need not be an ArcherShot: the two gunners go through this helper as well and have no
// fireArrow to fill.
template <class T>
hero_units::HeroClass Hero(const char* name) {
  return {name, hero_units::MakeHero<T>(), hero_units::ReadAs<ArcherShot>(&ReadFireArrow)};
}

}  // namespace

using hero_units::MakeFighter;

const hero_units::KindTable& ArcherClasses() {
  // Designated initialisers must follow the order in which KindTable declares its members, so
  // heroes stays ahead of fighters.
  static const hero_units::KindTable classes = {
      .heroes =
          {
              Hero<Archer>("Archer"),
              Hero<ArcherGun1>("ArcherGun1"),
              Hero<ArcherGun2>("ArcherGun2"),
              Hero<ArcherHunter1>("ArcherHunter1"),
              Hero<ArcherHunter2>("ArcherHunter2"),
              Hero<ArcherMachine1>("ArcherMachine1"),
              Hero<ArcherMachine2>("ArcherMachine2"),
              Hero<ArcherNormal1>("ArcherNormal1"),
              Hero<ArcherNormal2>("ArcherNormal2"),
              Hero<ArcherPoison1>("ArcherPoison1"),
              Hero<ArcherPoison2>("ArcherPoison2"),
          },
      .fighters =
          {
              {"ArcherGunArena", MakeFighter<ArcherGunArena>()},
              {"ArcherHunterArena", MakeFighter<ArcherHunterArena>()},
              {"ArcherMachineArena", MakeFighter<ArcherMachineArena>()},
              {"ArcherNormalArena", MakeFighter<ArcherNormalArena>()},
              {"ArcherPoisonArena", MakeFighter<ArcherPoisonArena>()},
          },
  };
  return classes;
}

}  // namespace archer_kinds
