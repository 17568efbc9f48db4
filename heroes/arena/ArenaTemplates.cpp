/*
 * Turns the rows of the arena's unit tables into templates that can be spawned by path.
 * RegisterAll loads the fighter, ally, shot and effect tables and registers a builder for each
 * row; nothing is built until that builder is called with a root object. BuildFighter then picks
 * the component through FighterClasses by the row's class cell, while BuildShot adds the one shot
 * component and its flags. FighterTemplate goes the other way, from a family and kind, or an arena
 * hero id, to the path to spawn. Team, stats and damage are not set here; they come after the
 * spawn.
 */
#include "heroes/arena/ArenaTemplates.h"

#include <memory>

#include "heroes/allies/AlliesArena.h"
#include "heroes/allies/AlliesContent.h"
#include "heroes/archer/ArcherArena.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/arena/PlainArena.h"
#include "heroes/assassin/AssassinArena.h"
#include "heroes/named/HeroNamedArena.h"
#include "heroes/priest/PriestDamage.h"
#include "heroes/priest/PriestForest.h"
#include "heroes/priest/PriestHealing.h"
#include "heroes/priest/PriestSeen.h"
#include "heroes/priest/PriestWolf.h"
#include "heroes/soldier/SoldierAxe.h"
#include "heroes/soldier/SoldierHammer.h"
#include "heroes/soldier/SoldierHorse.h"
#include "heroes/soldier/SoldierShield.h"
#include "heroes/soldier/SoldierSword.h"
#include "heroes/units/HeroTemplates.h"
#include "heroes/witch/WitchFireArena.h"
#include "heroes/witch/WitchIceArena.h"
#include "heroes/witch/WitchPurpleArena.h"
#include "heroes/witch/WitchShadowArena.h"
#include "heroes/witch/WitchYellowArena.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "state/GameManager.h"

namespace arena_units {

namespace {

// Wraps AddComponent<T> in a lambda without captures, so that every class fits the one
// FighterFactory signature. The result is returned as a HeroesArena*, so T must derive from it or
// this does not compile.
template <class T>
FighterFactory Make() {
  return [](gk::GameObject& go) -> HeroesArena* { return go.AddComponent<T>(); };
}


}  // namespace

// Family 3, kind 1 gives "HeroesArena/HeroesArena3_1_2"; the last "_2" is fixed. Nothing checks
// that a row was registered under the path.
std::string FighterTemplate(int typeClass, int typeInClass) {
  return "HeroesArena/HeroesArena" + std::to_string(typeClass) + "_" + std::to_string(typeInClass) + "_2";
}

// The id indexes two parallel lists, one for the family and one for the kind. If they hold 4 and 2
// at the id, the path is "HeroesArena/HeroesArena4_2_2".
std::string FighterTemplate(int arenaHeroId) {
  const auto& families = GameManager::typeArenaFollowId;
  const auto& kinds = GameManager::typeInClassArenaFollowId;
  // Both sizes are tested because the id indexes both lists. A negative id, or one past the end of
  // either, gives an empty string instead of a path.
  if (arenaHeroId < 0 || static_cast<size_t>(arenaHeroId) >= families.size() || static_cast<size_t>(arenaHeroId) >= kinds.size())
    return {};
  return FighterTemplate(families[static_cast<size_t>(arenaHeroId)], kinds[static_cast<size_t>(arenaHeroId)]);
}

const std::map<std::string, FighterFactory, std::less<>>& FighterClasses() {
  // Built once, on the first call, and shared by every later one. A key must equal the text of the
  // class column exactly: a fighter class without an entry here cannot be built from a row.
  static const std::map<std::string, FighterFactory, std::less<>> classes = {
      // The named heroes and the assassins.
      {"HeroSwordArena", Make<HeroSwordArena>()},
      {"HeroHorseArena", Make<HeroHorseArena>()},
      {"HeroPoisonArcherArena", Make<HeroPoisonArcherArena>()},
      {"HeroSoulMageArena", Make<HeroSoulMageArena>()},
      {"HeroHammerArena", Make<HeroHammerArena>()},
      {"HeroPikeArena", Make<HeroPikeArena>()},
      {"HeroAssassinArena", Make<HeroAssassinArena>()},
      {"AssassinKillBossArena", Make<AssassinKillBossArena>()},
      {"AssassinStealGoldArena", Make<AssassinStealGoldArena>()},
      {"AssassinPirateArena", Make<AssassinPirateArena>()},
      {"AssassinNinjaArena", Make<AssassinNinjaArena>()},
      {"AssassinSingerArena", Make<AssassinSingerArena>()},
      {"PlainArena", Make<PlainArena>()},
      {"ArcherGunArena", Make<ArcherGunArena>()},
      {"ArcherHunterArena", Make<ArcherHunterArena>()},
      {"ArcherMachineArena", Make<ArcherMachineArena>()},
      {"ArcherNormalArena", Make<ArcherNormalArena>()},
      {"ArcherPoisonArena", Make<ArcherPoisonArena>()},
      {"SupportHunter1Arena", Make<SupportHunter1Arena>()},
      {"SupportHunter2Arena", Make<SupportHunter2Arena>()},
      {"SoldierSwordArena", Make<SoldierSwordArena>()},
      {"SoldierHorseArena", Make<SoldierHorseArena>()},
      {"SoldierAxeArena", Make<SoldierAxeArena>()},
      {"SoldierHammerArena", Make<SoldierHammerArena>()},
      {"SoldierShieldArena", Make<SoldierShieldArena>()},
      {"PriestDamageArena", Make<PriestDamageArena>()},
      {"PriestHealingArena", Make<PriestHealingArena>()},
      {"PriestSeenArena", Make<PriestSeenArena>()},
      {"PriestForestArena", Make<PriestForestArena>()},
      {"PriestWolfArena", Make<PriestWolfArena>()},
      {"WitchFireArena", Make<WitchFireArena>()},
      {"WitchIceArena", Make<WitchIceArena>()},
      {"WitchPurpleArena", Make<WitchPurpleArena>()},
      {"WitchShadowArena", Make<WitchShadowArena>()},
      {"WitchYellowArena", Make<WitchYellowArena>()},
  };
  return classes;
}

void BuildFighter(gk::GameObject& root, const UnitRow& row) {
  root.name = hero_units::TemplateName(row.path);
  // On "Default" until SetLayer puts it on its side's layer 0.25 s after start-up.
  root.tag = "Untagged";
  root.layer = 0;
  // The class is looked up before any body or component is added, so a row with an unknown class
  // logs its source and leaves an object with just a name, tag and layer.
  auto it = FighterClasses().find(row.Text("class"));
  if (it == FighterClasses().end()) {
    gk::LogError(row.source + ": unknown arena fighter class \"" + row.Text("class") + "\"");
    return;
  }
  gk::SkeletonAnimation* sk = hero_units::AddUnitBody(root, row, 2);  // arena fighters are tier-2 heroes
  HeroesArena* fighter = it->second(root);
  // The cells common to all units go in first and ReadRow comes last, so a kind's own reading
  // finds the shared fields, isNotHaveWalk and skeletonHero already set.
  hero_units::ApplyUnitRow(*fighter, row);
  fighter->isNotHaveWalk = row.Flag("isNotHaveWalk");
  fighter->skeletonHero = sk;
  fighter->ReadRow(row);
}

// Sets what is fixed for this kind of shot. Damage and team are still at their defaults
// afterwards; the firing side must give them through a set-up operation of BulletHeroesArena.
void BuildShot(gk::GameObject& root, const UnitRow& row) {
  hero_units::AddShotBody(root, row);
  auto* b = root.AddComponent<BulletHeroesArena>();
  hero_units::ApplyShotFlags(*b, row);
  // On a direct hit this flag is tested before isFire, so a row with both set ignores armour and
  // does not burn.
  b->isIgnoreArmor = row.Flag("isIgnoreArmor");
  b->isFire = row.Flag("isFire");  // a fire shot sets its target burning
}

// The paths come back in the order of registration: fighters, allies, shots, effects. A path that
// stands in two rows is listed twice.
std::vector<std::string> RegisterAll() {
  std::vector<std::string> paths;
  auto add = [&paths](UnitTable loaded, std::function<void(gk::GameObject&, const UnitRow&)> build) {
    // The table moves to the heap before any row address is taken. Each registered lambda holds a
    // copy of this pointer, which keeps the rows alive after RegisterAll returns; without it, r
    // would dangle.
    auto table = std::make_shared<UnitTable>(std::move(loaded));
    for (const UnitRow& row : table->rows) {
      const UnitRow* r = &row;
      gk::Templates::Register(row.path, [table, r, build](gk::GameObject& root) { build(root, *r); });
      paths.push_back(row.path);
    }
  };
  // Family tables (arena_heroes_<family>.csv) carry the cells only their kinds read.
  for (auto& t : UnitTable::LoadAll("units", kFighterStem)) add(std::move(t), BuildFighter);
  // Allies come from one table with a fixed name, not from a set of files sharing a stem, and have
  // their own builder because BuildFighter would look for their class in FighterClasses.
  add(UnitTable::Load(kAllyTable), allies::BuildArenaAlly);
  for (auto& t : UnitTable::LoadAll("units", kShotStem)) add(std::move(t), BuildShot);
  for (auto& t : UnitTable::LoadAll("units", kEffectStem))
    add(std::move(t), [](gk::GameObject& root, const UnitRow& row) { hero_units::BuildEffect(root, row); });
  return paths;
}

}  // namespace arena_units
