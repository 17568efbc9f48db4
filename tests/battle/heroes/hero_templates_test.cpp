// The validator of the hero lane's templates: every row instantiates headless with the values its
// tables and rules require, and every path the code names resolves.
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <typeinfo>

#include "enemies/EnemyUnits.h"
#include "heroes/HeroesContent.h"
#include "heroes/HeroesPaths.h"
#include "heroes/archer/Archer.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/units/HeroUnits.h"
#include "heroes/units/UnitTable.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteCatalogue.h"
#include "tests/battle/heroes/HeroTestSupport.h"

namespace {

// The fixture registers nothing, so a test can open its LogCapture first and have errors from the
// registration itself counted as well.
class HeroTemplatesTest : public HeroTest {};

// Spawns the projectile far from the units near the origin. Null means either that the path does
// not resolve or that the object carries no BulletHeroes.
const BulletHeroes* ProjectileOf(const std::string& path) {
  gk::GameObject* go = gk::Instantiate(path, {50, 50, 0});
  return go != nullptr ? go->GetComponent<BulletHeroes>() : nullptr;
}

// Asks Has before Resolve, so a skeleton without the clip gives a plain false and the caller's
// expectation reports it.
bool HasEvent(const std::string& skeleton, const char* clip, const char* event) {
  if (!gk::AnimationLibrary::Has(skeleton, clip)) return false;
  for (const auto& e : gk::AnimationLibrary::Resolve(skeleton, clip).events)
    if (e.name == event) return true;
  return false;
}

TEST_F(HeroTemplatesTest, EveryHeroRowInstantiatesWithItsIdentityClassAndValues) {
  gk::LogCapture log;
  RegisterHeroes();
  // The prices are read from the source tree, the same numbers the unit rows are held against.
  // nlohmann's parse throws on a missing or malformed file, so the checks cannot run against empty
  // prices.
  nlohmann::json prices = nlohmann::json::parse(std::ifstream(std::string(GK_SOURCE_DIR) + "/tools/unitgen/prices.json"));
  int sellPercent = prices["sellPercent"];
  int rows = 0;
  for (const std::string& table : hero_units::HeroTables()) {
    if (table == "units/allies") continue;  // not bought, no family identity: the allies' own tests
    for (const UnitRow& row : UnitTable::Load(table).rows) {
      ++rows;
      // Puts the row's path into the message of every failure below; without it a failed check in
      // this loop would not say which unit is wrong.
      SCOPED_TRACE(row.path);
      gk::GameObject* go = gk::Instantiate(row.path, {0, 0, 0});
      // ASSERT guards what later lines dereference and ends the whole test, while the value checks
      // use EXPECT so that one wrong cell does not hide the others.
      ASSERT_NE(go, nullptr);
      auto* hero = go->GetComponent<HeroesController>();
      ASSERT_NE(hero, nullptr);
      // The class column names the component.
      gk::GameObject* probe = gk::GameObject::Create("Probe");
      // The factory listed under the row's class name adds its component to a throwaway object. An
      // unknown name makes at() throw.
      HeroesController* expected = hero_units::HeroClasses().at(row.Text("class"))(*probe);
      // typeid of the dereferenced pointers compares the dynamic types, so a template carrying a
      // base or a sibling of the named class does not pass. The probe can go once that is done.
      EXPECT_EQ(typeid(*hero), typeid(*expected));
      gk::Destroy(probe);
      // Identity against the path, the weapon kind is the family.
      // (A ninja's clone is a unit of the ninja's identity under a path of its own.)
      if (hero->typeClass <= 4 && !row.Flag("isClone")) {
        EXPECT_EQ(heroes_paths::HeroTemplate(hero->typeClass, hero->typeInClass, hero->level), row.path);
        EXPECT_EQ(hero->typeWeapon, hero->typeClass);
      }
      if (hero->typeClass == 5) {
        // Named heroes: built at level 2, awakened at 3 and 4, the form in the path.
        EXPECT_EQ(heroes_paths::HeroTemplate(5, hero->typeInClass, hero->level - 2), row.path);
        EXPECT_EQ(hero->typeBuild, 1);
        // Only the form at level 2 can be bought and has a build price above zero; awakened rows
        // must not carry one.
        EXPECT_EQ(row.Int("priceBuild") > 0, hero->level == 2);
      } else {
        EXPECT_GE(hero->level, 0);
        EXPECT_LE(hero->level, 2);
      }
      EXPECT_GT(hero->timeAtk, 0.2f);
      EXPECT_LE(hero->timeAtk, 5.0f);
      EXPECT_GE(hero->critChance, 0);
      EXPECT_LE(hero->critChance, 100);
      EXPECT_GT(hero->priceSellStart, 0);
      // The sell price is stored per unit but must follow from the start price and the shared
      // percentage. Changing one of them alone shows up here.
      EXPECT_EQ(hero->priceSell, hero->priceSellStart * sellPercent / 100);
      // For an ordinary unit at level 0 the amount a sale is reckoned from is the build price
      // itself, so a unit cannot be sold on the basis of a price nobody paid.
      if (hero->level == 0) EXPECT_EQ(row.Int("priceBuild"), hero->priceSellStart);
      auto* box = go->GetComponent<gk::BoxCollider2D>();
      ASSERT_NE(box, nullptr);
      EXPECT_GT(box->size.x, 0);
      EXPECT_GT(box->size.y, 0);
      EXPECT_EQ(go->tag, "Heroes");
      EXPECT_EQ(go->layer, 0) << "templates start on Default";
      EXPECT_TRUE(hero->barHp);
      ASSERT_NE(hero->skeletonHero, nullptr);
      // Clips every unit plays, with the events its damage hangs on.
      const std::string& sk = hero->skeletonHero->skeletonDataName;
      EXPECT_TRUE(gk::AnimationLibrary::Has(sk, "idle"));
      EXPECT_TRUE(gk::AnimationLibrary::Has(sk, "tired"));
      EXPECT_TRUE(HasEvent(sk, "attack", "attack"));
      // Class 1 has a second attack clip. It needs its own attack event, because a clip without
      // one would play through and deal no damage.
      if (hero->typeClass == 1) EXPECT_TRUE(HasEvent(sk, "attack1", "attack"));
      // The effects it names exist.
      for (const std::string& eff : {hero->EffHit, hero->EffHp})
        if (!eff.empty()) EXPECT_TRUE(gk::Templates::Exists(eff)) << eff;
    }
  }
  // Keeps the test from passing on empty tables, when the loops above would check nothing.
  EXPECT_GE(rows, 5);
  // One frame lets the new units run before the log is read, so errors from their first update
  // count as well as those from building them.
  Frame();
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 0);
  // The count alone would only say that something was logged; this repeats each error text in the
  // test output.
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
}

TEST_F(HeroTemplatesTest, ProjectilesCarryTheFlagsTheirShootersNeed) {
  RegisterHeroes();
  struct Need {
    const char* unit;
    bool fire;
  };
  // Arrows and bolts are contact shots that end on their first enemy; the fire arrow burns.
  for (const char* path : {"Heroes/Heroes1_0_0", "Heroes/Heroes2_0_0"}) {
    gk::GameObject* go = gk::Instantiate(path, {0, 0, 0});
    auto* hero = go->GetComponent<HeroesController>();
    // The shot is looked up through the unit's own effAttack, so the check follows the template
    // when its projectile changes.
    const BulletHeroes* shot = ProjectileOf(hero->effAttack);
    ASSERT_NE(shot, nullptr) << hero->effAttack;
    EXPECT_TRUE(shot->isDestroy);
    EXPECT_FALSE(shot->isExplode);
    EXPECT_NE(shot->GetComponent<gk::Rigidbody2D>(), nullptr);
    // Only the archer has a fire arrow; for the other unit the cast gives null and the block is
    // skipped.
    if (auto* archer = dynamic_cast<Archer*>(hero)) {
      const BulletHeroes* fire = ProjectileOf(archer->fireArrow);
      ASSERT_NE(fire, nullptr);
      EXPECT_TRUE(fire->isFire);
    }
  }
  // The assassin's slash hits through the assassin, never on contact.
  auto* assassin = gk::Instantiate("Heroes/Heroes4_0_0", {0, 0, 0})->GetComponent<HeroesController>();
  const BulletHeroes* slash = ProjectileOf(assassin->effAttack);
  ASSERT_NE(slash, nullptr);
  // For this projectile isExplode marks a hit dealt by the shooter and not by contact, the
  // opposite of the arrows and bolts above.
  EXPECT_TRUE(slash->isExplode);
  EXPECT_FALSE(slash->isHammer || slash->isSlowIce);
}

TEST_F(HeroTemplatesTest, EveryPathConstantResolves) {
  gk::LogCapture log;
  RegisterHeroes();
  RegisterEnemies();  // the status effects heroes and enemies share come with the enemy table
  // The list is kept by hand: a constant added to heroes_paths is covered only once it is entered
  // here.
  const char* templates[] = {
      heroes_paths::kTextMiss,       heroes_paths::kFreezeCanBreak,      heroes_paths::kFreezeHeroes,
      heroes_paths::kFreezeBreak,    heroes_paths::kScary,               heroes_paths::kMiss,
      heroes_paths::kMissAll,        heroes_paths::kPoison,              heroes_paths::kShieldHeal,
      heroes_paths::kShieldRecover,  heroes_paths::kPriestForestBuffHp,  heroes_paths::kFireBurn,
      heroes_paths::kStunning,       heroes_paths::kHitHero,             heroes_paths::kHealHero,
      heroes_paths::kExplodeIce,     heroes_paths::kWitchFireSkill,      heroes_paths::kExplodeHammer,
      heroes_paths::kExplodeHammer2, heroes_paths::kExplodeArcherPoison, heroes_paths::kExplodeSkeletonBomb,
  };
  for (const char* path : templates) {
    EXPECT_TRUE(gk::Templates::Exists(path)) << path;
    // Exists only shows that the path is registered. Building the object also runs the template's
    // setup, where a wrong component or a bad nested path would come out.
    EXPECT_NE(gk::Instantiate(path, {0, 0, 0}), nullptr) << path;
  }
  for (int family = 0; family < 5; ++family)
    EXPECT_TRUE(gk::Templates::Exists(heroes_paths::HeroTemplate(family, 0, 0))) << family;
  EXPECT_TRUE(gk::SceneManager::IsRegistered(heroes_paths::kTrainingGround));
  // The catalogue has to be loaded before Match is asked about the two sprite paths below. Those
  // and the training ground are not templates, so each is checked against its own registry.
  gk::SpriteCatalogue::Load();
  EXPECT_NE(gk::SpriteCatalogue::Match(heroes_paths::kArrowUp), nullptr);
  EXPECT_NE(gk::SpriteCatalogue::Match(heroes_paths::HeroSkeleton(3, 0, 0)), nullptr);
  Seconds(2);  // every effect starts and the self-ending ones end
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 0);
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
}

TEST_F(HeroTemplatesTest, UpgradePricesOfTheGeneratorMatchTheRuleTable) {
  nlohmann::json prices = nlohmann::json::parse(std::ifstream(std::string(GK_SOURCE_DIR) + "/tools/unitgen/prices.json"));
  const auto& table = GameManager::DataCostUpgrade;
  // The loop runs over the rule table, so an extra tier in the JSON would go unseen without this
  // comparison of the sizes. Each price list is then compared as a whole vector, which also
  // catches a list of the wrong length.
  ASSERT_EQ(prices["upgradeCost"].size(), table.size());
  for (size_t tier = 0; tier < table.size(); ++tier)
    for (size_t family = 0; family < table[tier].size(); ++family)
      EXPECT_EQ(prices["upgradeCost"][tier][family].get<std::vector<int>>(), table[tier][family])
          << "tier " << tier << " family " << family;
}

TEST_F(HeroTemplatesTest, BuildPricesOfTheFamilyButtons) {
  nlohmann::json prices = nlohmann::json::parse(std::ifstream(std::string(GK_SOURCE_DIR) + "/tools/unitgen/prices.json"));
  for (int family = 0; family < 5; ++family)
    EXPECT_EQ(hero_units::BuildPrice(heroes_paths::HeroTemplate(family, 0, 0)), prices["build"][family].get<int>());
  // The capture opens after the valid lookups, so the single error belongs to the unknown path.
  // Its answer is -1 because 0 could be read as a free unit.
  gk::LogCapture log;
  EXPECT_EQ(hero_units::BuildPrice("Heroes/Nothing"), -1);
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 1);
}

TEST_F(HeroTemplatesTest, BrokenCellsFallBackToTheDefaults) {
  gk::LogCapture log;
  // The * row is not a unit but supplies defaults. A has an empty class and level, which take
  // Soldier and 0 silently, and abc for timeAtk, which logs an error and falls back to 1.5. B has
  // five cells for four columns and is dropped with the second error.
  UnitTable t = UnitTable::Parse("path,class,timeAtk,level\n*,Soldier,1.5,0\nA,,abc,\nB,Witch,,2,extra\n", "test");
  ASSERT_EQ(t.rows.size(), 1u) << "a row with more cells than columns is skipped";
  const UnitRow& a = t.rows[0];
  EXPECT_EQ(a.Text("class"), "Soldier");
  EXPECT_FLOAT_EQ(a.Float("timeAtk"), 1.5f);
  EXPECT_EQ(a.Int("level"), 0);
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 2);
}

}  // namespace
