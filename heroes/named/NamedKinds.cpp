/*
 * Builds one table of the named heroes' classes, stage heroes and arena fighters in separate
 * lists. A stage entry pairs a name with a factory and, where the class has columns of its own, a
 * typed reader wrapped by ReadAs. The arena entries carry a factory only.
 */
#include "heroes/named/NamedKinds.h"

#include "heroes/named/HeroNamed.h"
#include "heroes/named/HeroNamedArena.h"

namespace named_kinds {

namespace {

void ReadSword(HeroSword& s, const UnitRow& row) { s.typeHero = row.Int("typeHero"); }

void ReadPoisonArcher(HeroPoisonArcher& a, const UnitRow& row) {
  a.fireArrow = row.Text("fireArrow");
  a.bulletPoisonExplode = row.Text("bulletPoisonExplode");
}

// EnemyKiller instantiates this template where the enemy died.
void ReadSoulMage(HeroSoulMage& m, const UnitRow& row) { m.effSoul = row.Text("effSoul"); }

}  // namespace

using hero_units::MakeFighter;
using hero_units::MakeHero;
using hero_units::ReadAs;

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. In an entry with a reader, MakeHero and ReadAs must name the same class.
const hero_units::KindTable& NamedClasses() {
  static const hero_units::KindTable classes = {
      .heroes =
          {
              {"HeroSword", MakeHero<HeroSword>(), ReadAs<HeroSword>(&ReadSword)},
              {"HeroHorse", MakeHero<HeroHorse>()},
              {"HeroPoisonArcher", MakeHero<HeroPoisonArcher>(), ReadAs<HeroPoisonArcher>(&ReadPoisonArcher)},
              {"HeroSoulMage", MakeHero<HeroSoulMage>(), ReadAs<HeroSoulMage>(&ReadSoulMage)},
              {"HeroHammer", MakeHero<HeroHammer>()},
              {"HeroPike", MakeHero<HeroPike>()},
              {"HeroAssassin", MakeHero<HeroAssassin>()},
          },
      .fighters =
          {
              {"HeroSwordArena", MakeFighter<HeroSwordArena>()},
              {"HeroHorseArena", MakeFighter<HeroHorseArena>()},
              {"HeroPoisonArcherArena", MakeFighter<HeroPoisonArcherArena>()},
              {"HeroSoulMageArena", MakeFighter<HeroSoulMageArena>()},
              {"HeroHammerArena", MakeFighter<HeroHammerArena>()},
              {"HeroPikeArena", MakeFighter<HeroPikeArena>()},
              {"HeroAssassinArena", MakeFighter<HeroAssassinArena>()},
          },
  };
  return classes;
}

}  // namespace named_kinds
