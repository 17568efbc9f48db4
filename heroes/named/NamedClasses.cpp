/*
 * Pairs the named stage heroes' class names with their factories, and copies onto a built hero the
 * row columns that only its class uses.
 */
#include "heroes/named/NamedClasses.h"

#include "heroes/named/HeroNamed.h"

namespace named_classes {

using hero_units::MakeHero;

const std::vector<std::pair<std::string, hero_units::HeroFactory>>& All() {
  static const std::vector<std::pair<std::string, hero_units::HeroFactory>> classes = {
      {"HeroSword", MakeHero<HeroSword>()},       {"HeroHorse", MakeHero<HeroHorse>()},
      {"HeroPoisonArcher", MakeHero<HeroPoisonArcher>()}, {"HeroSoulMage", MakeHero<HeroSoulMage>()},
      {"HeroHammer", MakeHero<HeroHammer>()},     {"HeroPike", MakeHero<HeroPike>()},
      {"HeroAssassin", MakeHero<HeroAssassin>()},
  };
  return classes;
}

// Each cast is tested on its own, so a hero of another class passes through unchanged. A class
// with a new column of its own needs its own cast here.
void ApplyRow(HeroesController& hero, const UnitRow& row) {
  if (auto* s = dynamic_cast<HeroSword*>(&hero)) s->typeHero = row.Int("typeHero");
  if (auto* a = dynamic_cast<HeroPoisonArcher*>(&hero)) {
    a->fireArrow = row.Text("fireArrow");
    a->bulletPoisonExplode = row.Text("bulletPoisonExplode");
  }
  if (auto* m = dynamic_cast<HeroSoulMage*>(&hero)) m->effSoul = row.Text("effSoul");
}

}  // namespace named_classes
