/*
 * Maps class names to factories for the stage assassins and copies template cells from a unit row
 * onto a hero that already exists. The table is built on the first call of All and shared by later
 * ones. ApplyRow goes by the runtime type of the object, so it needs no class name.
 */
#include "heroes/assassin/AssassinClasses.h"

#include "heroes/assassin/Assassin.h"

namespace assassin_classes {

using hero_units::MakeHero;

const std::vector<std::pair<std::string, hero_units::HeroFactory>>& All() {
  static const std::vector<std::pair<std::string, hero_units::HeroFactory>> classes = {
      {"Assassin", MakeHero<Assassin>()},
      {"AssassinKillBoss1", MakeHero<AssassinKillBoss1>()},   {"AssassinKillBoss2", MakeHero<AssassinKillBoss2>()},
      {"AssassinStealGold1", MakeHero<AssassinStealGold1>()}, {"AssassinStealGold2", MakeHero<AssassinStealGold2>()},
      {"AssassinPirate1", MakeHero<AssassinPirate1>()},       {"AssassinPirate2", MakeHero<AssassinPirate2>()},
      {"AssassinNinja1", MakeHero<AssassinNinja1>()},         {"AssassinNinja2", MakeHero<AssassinNinja2>()},
      {"AssassinSinger1", MakeHero<AssassinSinger1>()},       {"AssassinSinger2", MakeHero<AssassinSinger2>()},
  };
  return classes;
}

void ApplyRow(HeroesController& hero, const UnitRow& row) {
  // The cast also matches AssassinNinja2, which derives from this class; a hero of another class
  // fails the cast and keeps its fields.
  if (auto* n = dynamic_cast<AssassinNinja1*>(&hero)) {
    n->clone = row.Text("clone");
    n->isClone = row.Flag("isClone");
  }
  if (auto* k = dynamic_cast<AssassinKillBoss2*>(&hero)) k->effBackStab = row.Text("effBackStab");
  if (auto* p = dynamic_cast<AssassinPirate2*>(&hero)) {
    p->effAttackSpecial = row.Text("effAttackSpecial");
    p->effAttackPiranha = row.Text("effAttackPiranha");
  }
}

}  // namespace assassin_classes
