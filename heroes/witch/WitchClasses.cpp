/*
 * Builds the list that pairs each witch class name with a maker and, where the class takes extra
 * columns, a reader for its table row. Each reader is written for one concrete type and wrapped by
 * Reader into the common signature over HeroesController; an empty {} stands where nothing extra
 * is read.
 */
#include "heroes/witch/WitchClasses.h"

#include "heroes/witch/WitchFire.h"
#include "heroes/witch/WitchIce.h"
#include "heroes/witch/WitchPurple.h"
#include "heroes/witch/WitchShadow.h"
#include "heroes/witch/WitchYellow.h"
#include "platform/ui/Graphic.h"

namespace witch_family {

namespace {

// The cast guards the call: a hero that is not a T is left untouched. T must be named at the call
// when a lambda is passed, since it cannot be deduced from one.
template <class T>
hero_units::HeroRowReader Reader(void (*read)(T&, const UnitRow&)) {
  return [read](HeroesController& h, const UnitRow& row) {
    if (auto* t = dynamic_cast<T*>(&h)) read(*t, row);
  };
}

void ReadShadow(ShadowWitch& w, const UnitRow& row) { w.child = row.Text("child"); }

}  // namespace

std::vector<hero_units::HeroClass> Classes() {
  using hero_units::MakeHero;
  return {
      {"WitchFire1", MakeHero<WitchFire1>(), {}},
      {"WitchFire2", MakeHero<WitchFire2>(), Reader<WitchFire2>([](WitchFire2& w, const UnitRow& row) {
         w.firePillar = row.Text("firePillar");
       })},
      {"WitchIce1", MakeHero<WitchIce1>(), {}},
      {"WitchIce2", MakeHero<WitchIce2>(), Reader<WitchIce2>([](WitchIce2& w, const UnitRow& row) {
         w.effAttack2 = row.Text("effAttack2");
         w.effSkill = row.Text("effSkill");
       })},
      {"WitchPurple1", MakeHero<WitchPurple1>(), {}},
      {"WitchPurple2", MakeHero<WitchPurple2>(), {}},
      {"WitchYellow1", MakeHero<WitchYellow1>(), {}},
      {"WitchYellow2", MakeHero<WitchYellow2>(), Reader<WitchYellow2>([](WitchYellow2& w, const UnitRow& row) {
         // The gauge's height comes from the row, so it is built here; ShowPower fills the image
         // kept in clipPower.
         w.clipPower = WitchYellow2::AddPowerGauge(*w.gameObject(), {0, row.Float("barY") - WitchYellow2::kGaugeBelowBar, 0});
       })},
      {"WitchShadow1", MakeHero<WitchShadow1>(), Reader<ShadowWitch>(&ReadShadow)},
      {"WitchShadow2", MakeHero<WitchShadow2>(), Reader<WitchShadow2>([](WitchShadow2& w, const UnitRow& row) {
         ReadShadow(w, row);
         w.childPriest = row.Text("childPriest");
         w.childWarrior = row.Text("childWarrior");
         w.bombSkeleton = row.Text("bombSkeleton");
       })},
  };
}

}  // namespace witch_family
