/*
 * Pairs the stage soldiers' class names with the factories that make them. The list is built on
 * the first call to All, and later calls return the same one by reference.
 */
#include "heroes/soldier/SoldierClasses.h"

#include "heroes/soldier/Soldier.h"
#include "heroes/soldier/SoldierAxe.h"
#include "heroes/soldier/SoldierHammer.h"
#include "heroes/soldier/SoldierHorse.h"
#include "heroes/soldier/SoldierShield.h"
#include "heroes/soldier/SoldierSword.h"

namespace soldier_classes {

using hero_units::MakeHero;

const std::vector<std::pair<std::string, hero_units::HeroFactory>>& All() {
  // Being a local static, it does not depend on the order in which globals are initialised. The
  // compiler does not check that a string matches its class, so a rename has to change both.
  static const std::vector<std::pair<std::string, hero_units::HeroFactory>> classes = {
      {"Soldier", MakeHero<Soldier>()},
      {"SoldierSword1", MakeHero<SoldierSword1>()},   {"SoldierSword2", MakeHero<SoldierSword2>()},
      {"SoldierHorse1", MakeHero<SoldierHorse1>()},   {"SoldierHorse2", MakeHero<SoldierHorse2>()},
      {"SoldierAxe1", MakeHero<SoldierAxe1>()},       {"SoldierAxe2", MakeHero<SoldierAxe2>()},
      {"SoldierHammer1", MakeHero<SoldierHammer1>()}, {"SoldierHammer2", MakeHero<SoldierHammer2>()},
      {"SoldierShield1", MakeHero<SoldierShield1>()}, {"SoldierShield2", MakeHero<SoldierShield2>()},
  };
  return classes;
}

}  // namespace soldier_classes
