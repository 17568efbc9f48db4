/*
 * Builds arena fighters, shots and effects from table rows, with the fighter classes gathered from
 * the family folders' own kind tables. RegisterAll ties each row's path to a builder that runs
 * when the template is wanted, and BuildFighter finds the row's component in the map that
 * FighterClasses assembles on first use. Spawned objects still need their team and stats, which no
 * builder here sets.
 */
#include "heroes/arena/ArenaUnits.h"

#include <memory>

#include "heroes/allies/AlliesContent.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/arena/PlainArena.h"
#include "heroes/units/HeroUnits.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "state/GameManager.h"

namespace arena_units {

// Plain joining of the two numbers: (0, 5) gives "HeroesArena/HeroesArena0_5_2", whether or not
// such a row exists.
std::string FighterTemplate(int typeClass, int typeInClass) {
  return "HeroesArena/HeroesArena" + std::to_string(typeClass) + "_" + std::to_string(typeInClass) + "_2";
}

std::string FighterTemplate(int arenaHeroId) {
  const auto& families = GameManager::typeArenaFollowId;
  const auto& kinds = GameManager::typeInClassArenaFollowId;
  // An id must fit both the family and the kind list; otherwise the result is empty, which callers
  // have to expect.
  if (arenaHeroId < 0 || static_cast<size_t>(arenaHeroId) >= families.size() || static_cast<size_t>(arenaHeroId) >= kinds.size())
    return {};
  return FighterTemplate(families[static_cast<size_t>(arenaHeroId)], kinds[static_cast<size_t>(arenaHeroId)]);
}

const std::map<std::string, FighterFactory, std::less<>>& FighterClasses() {
  // The lambda runs once, on the first call, so a kind table has to be complete by then: later
  // additions are not picked up.
  static const std::map<std::string, FighterFactory, std::less<>> classes = [] {
    // PlainArena goes in first and emplace never overwrites, so on a repeated name the earliest
    // entry stays and the later one is dropped silently.
    std::map<std::string, FighterFactory, std::less<>> all = {{"PlainArena", hero_units::MakeFighter<PlainArena>()}};
    for (const hero_units::KindTable* table : hero_units::KindTables())
      for (const hero_units::FighterClass& c : table->fighters) all.emplace(c.name, c.make);
    return all;
  }();
  return classes;
}

void BuildFighter(gk::GameObject& root, const UnitRow& row) {
  root.name = hero_units::TemplateName(row.path);
  // On "Default" until SetLayer puts it on its side's layer 0.25 s after start-up.
  root.tag = "Untagged";
  root.layer = 0;
  auto it = FighterClasses().find(row.Text("class"));
  // Stopping here leaves the root without body or fighter, so code that spawns the template must
  // not count on finding a HeroesArena on it.
  if (it == FighterClasses().end()) {
    gk::LogError(row.source + ": unknown arena fighter class \"" + row.Text("class") + "\"");
    return;
  }
  gk::SkeletonAnimation* sk = hero_units::AddUnitBody(root, row, 2);  // arena fighters are tier-2 heroes
  HeroesArena* fighter = it->second(root);
  hero_units::ApplyUnitRow(*fighter, row);
  fighter->isNotHaveWalk = row.Flag("isNotHaveWalk");
  fighter->skeletonHero = sk;
  // Last on purpose: a kind reading its own cells can rely on the shared ones and the skeleton.
  fighter->ReadRow(row);
}

void BuildShot(gk::GameObject& root, const UnitRow& row) {
  hero_units::AddShotBody(root, row);
  auto* b = root.AddComponent<BulletHeroesArena>();
  hero_units::ApplyShotFlags(*b, row);
  b->isIgnoreArmor = row.Flag("isIgnoreArmor");
  b->isFire = row.Flag("isFire");  // a fire shot sets its target burning
}

std::vector<std::string> RegisterAll() {
  std::vector<std::string> paths;
  auto add = [&paths](UnitTable loaded, std::function<void(gk::GameObject&, const UnitRow&)> build) {
    // Shared ownership, because the builders outlive this function and point straight at the rows.
    // The table is not changed after this, so those addresses stay valid.
    auto table = std::make_shared<UnitTable>(std::move(loaded));
    for (const UnitRow& row : table->rows) {
      const UnitRow* r = &row;
      gk::Templates::Register(row.path, [table, r, build](gk::GameObject& root) { build(root, *r); });
      paths.push_back(row.path);
    }
  };
  // Family tables (arena_heroes_<family>.csv) carry the cells only their kinds read.
  for (auto& t : UnitTable::LoadAll("units", kFighterStem)) add(std::move(t), BuildFighter);
  add(UnitTable::Load(kAllyTable), allies::BuildArenaAlly);
  for (auto& t : UnitTable::LoadAll("units", kShotStem)) add(std::move(t), BuildShot);
  for (auto& t : UnitTable::LoadAll("units", kEffectStem))
    add(std::move(t), [](gk::GameObject& root, const UnitRow& row) { hero_units::BuildEffect(root, row); });
  return paths;
}

}  // namespace arena_units
