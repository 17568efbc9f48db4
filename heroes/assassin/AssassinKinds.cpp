/*
 * Builds one table that pairs the class names of stage heroes and arena fighters with their
 * factories. For the stage classes that carry template cells, the entry also holds a reader, which
 * copies those cells from the unit row into the typed object. The fighters have no reader here:
 * the arena classes with such cells override ReadRow themselves.
 */
#include "heroes/assassin/AssassinKinds.h"

#include "heroes/assassin/Assassin.h"
#include "heroes/assassin/AssassinArena.h"

namespace assassin_kinds {

namespace {

// Both ninjas clone (the skilled one derives from the first).
void ReadNinja(AssassinNinja1& n, const UnitRow& row) {
  // Reached for both ninja entries through ReadAs<AssassinNinja1>, so a cell added here reaches
  // the skilled ninja too.
  n.clone = row.Text("clone");
  n.isClone = row.Flag("isClone");
}

void ReadKillBoss(AssassinKillBoss2& k, const UnitRow& row) { k.effBackStab = row.Text("effBackStab"); }

void ReadPirate(AssassinPirate2& p, const UnitRow& row) {
  p.effAttackSpecial = row.Text("effAttackSpecial");
  p.effAttackPiranha = row.Text("effAttackPiranha");
}

}  // namespace

using hero_units::MakeFighter;
using hero_units::MakeHero;
using hero_units::ReadAs;

const hero_units::KindTable& AssassinClasses() {
  // A function-local static is built on the first call and then kept, so the returned reference
  // stays valid. Designated initializers must follow the order in which the members are declared:
  // heroes before fighters.
  static const hero_units::KindTable classes = {
      .heroes =
          {
              {"Assassin", MakeHero<Assassin>()},
              {"AssassinKillBoss1", MakeHero<AssassinKillBoss1>()},
              {"AssassinKillBoss2", MakeHero<AssassinKillBoss2>(), ReadAs<AssassinKillBoss2>(&ReadKillBoss)},
              {"AssassinStealGold1", MakeHero<AssassinStealGold1>()},
              {"AssassinStealGold2", MakeHero<AssassinStealGold2>()},
              {"AssassinPirate1", MakeHero<AssassinPirate1>()},
              {"AssassinPirate2", MakeHero<AssassinPirate2>(), ReadAs<AssassinPirate2>(&ReadPirate)},
              {"AssassinNinja1", MakeHero<AssassinNinja1>(), ReadAs<AssassinNinja1>(&ReadNinja)},
              {"AssassinNinja2", MakeHero<AssassinNinja2>(), ReadAs<AssassinNinja1>(&ReadNinja)},
              {"AssassinSinger1", MakeHero<AssassinSinger1>()},
              {"AssassinSinger2", MakeHero<AssassinSinger2>()},
          },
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
