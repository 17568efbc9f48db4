/*
 * Lists the priest classes with a factory and an optional step that finishes a new hero from its
 * unit row. Only the two tier-2 kinds with extra parts have such a step; the others leave it
 * empty.
 */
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
  using hero_units::Make;
  return {
      {"PriestDamage1", Make<PriestDamage1>(), {}},
      {"PriestDamage2", Make<PriestDamage2>(), {}},
      {"PriestHealing1", Make<PriestHealing1>(), {}},
      {"PriestHealing2", Make<PriestHealing2>(), {}},
      {"PriestSeen1", Make<PriestSeen1>(), {}},
      {"PriestSeen2", Make<PriestSeen2>(), {}},
      {"PriestForest1", Make<PriestForest1>(), {}},
      {"PriestForest2", Make<PriestForest2>(),
       [](HeroesController& h, const UnitRow& row) {
         // The step receives the base type, so the cast guards the fields that only this class
         // has; a hero of another class is left as it is.
         if (auto* p = dynamic_cast<PriestForest2*>(&h)) {
           p->treeBaby = row.Text("treeBaby");
           p->storm = row.Text("storm");
         }
       }},
      {"PriestWolf1", Make<PriestWolf1>(), {}},
      {"PriestWolf2", Make<PriestWolf2>(),
       [](HeroesController& h, const UnitRow&) {
         if (auto* p = dynamic_cast<PriestWolf2*>(&h)) PriestWolf2::AddTotems(*p, kTotemOffset);
       }},
  };
}

}  // namespace priest_family
