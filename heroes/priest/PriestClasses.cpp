#include "heroes/priest/PriestClasses.h"

#include "heroes/priest/PriestDamage.h"
#include "heroes/priest/PriestForest.h"
#include "heroes/priest/PriestHealing.h"
#include "heroes/priest/PriestSeen.h"
#include "heroes/priest/PriestWolf.h"

namespace priest_family {

namespace {

constexpr float kTotemOffset = 0.45f;

}  // namespace

std::vector<hero_units::HeroClass> Classes() {
  using hero_units::MakeHero;
  return {
      {"PriestDamage1", MakeHero<PriestDamage1>(), {}},
      {"PriestDamage2", MakeHero<PriestDamage2>(), {}},
      {"PriestHealing1", MakeHero<PriestHealing1>(), {}},
      {"PriestHealing2", MakeHero<PriestHealing2>(), {}},
      {"PriestSeen1", MakeHero<PriestSeen1>(), {}},
      {"PriestSeen2", MakeHero<PriestSeen2>(), {}},
      {"PriestForest1", MakeHero<PriestForest1>(), {}},
      {"PriestForest2", MakeHero<PriestForest2>(),
       [](HeroesController& h, const UnitRow& row) {
         if (auto* p = dynamic_cast<PriestForest2*>(&h)) {
           p->treeBaby = row.Text("treeBaby");
           p->storm = row.Text("storm");
         }
       }},
      {"PriestWolf1", MakeHero<PriestWolf1>(), {}},
      {"PriestWolf2", MakeHero<PriestWolf2>(),
       [](HeroesController& h, const UnitRow&) {
         if (auto* p = dynamic_cast<PriestWolf2*>(&h)) PriestWolf2::AddTotems(*p, kTotemOffset);
       }},
  };
}

}  // namespace priest_family
