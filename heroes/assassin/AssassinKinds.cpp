#include "heroes/assassin/AssassinKinds.h"

#include "heroes/assassin/AssassinArena.h"

namespace assassin_kinds {

using hero_units::MakeFighter;

const hero_units::KindTable& AssassinClasses() {
  static const hero_units::KindTable classes = {
      .fighters =
          {
              {"AssassinKillBossArena", MakeFighter<AssassinKillBossArena>()},
              {"AssassinStealGoldArena", MakeFighter<AssassinStealGoldArena>()},
              {"AssassinPirateArena", MakeFighter<AssassinPirateArena>()},
              {"AssassinNinjaArena", MakeFighter<AssassinNinjaArena>()},
              {"AssassinSingerArena", MakeFighter<AssassinSingerArena>()},
          },
  };
  return classes;
}

}  // namespace assassin_kinds
