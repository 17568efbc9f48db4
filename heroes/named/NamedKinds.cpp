#include "heroes/named/NamedKinds.h"

#include "heroes/named/HeroNamedArena.h"

namespace named_kinds {

using hero_units::MakeFighter;

const hero_units::KindTable& NamedClasses() {
  static const hero_units::KindTable classes = {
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
