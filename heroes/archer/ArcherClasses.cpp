/*
 * Maps the stage archers' class names to the factories that create them. The arena fighters are
 * not in this table.
 */
#include "heroes/archer/ArcherClasses.h"

#include "heroes/archer/Archer.h"
#include "heroes/archer/ArcherGun.h"
#include "heroes/archer/ArcherHunter.h"
#include "heroes/archer/ArcherMachine.h"
#include "heroes/archer/ArcherPlain.h"

namespace archer_classes {

using hero_units::MakeHero;

const std::vector<std::pair<std::string, hero_units::HeroFactory>>& All() {
  // A function-local static is built once, on the first call, so callers do not depend on the
  // order in which globals of other files are initialised. Later calls return a reference to the
  // same vector, in the order written here.
  static const std::vector<std::pair<std::string, hero_units::HeroFactory>> classes = {
      {"Archer", MakeHero<Archer>()},
      {"ArcherGun1", MakeHero<ArcherGun1>()},         {"ArcherGun2", MakeHero<ArcherGun2>()},
      {"ArcherHunter1", MakeHero<ArcherHunter1>()},   {"ArcherHunter2", MakeHero<ArcherHunter2>()},
      {"ArcherMachine1", MakeHero<ArcherMachine1>()}, {"ArcherMachine2", MakeHero<ArcherMachine2>()},
      {"ArcherNormal1", MakeHero<ArcherNormal1>()},   {"ArcherNormal2", MakeHero<ArcherNormal2>()},
      {"ArcherPoison1", MakeHero<ArcherPoison1>()},   {"ArcherPoison2", MakeHero<ArcherPoison2>()},
  };
  return classes;
}

}  // namespace archer_classes
