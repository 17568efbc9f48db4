/*
 * Turns the rows of the enemy, projectile and effect tables into registered templates. RegisterAll
 * loads the tables and, for each row, registers a callback that builds the object from that row.
 * The callbacks share ownership of their table, so the row pointers they capture stay valid after
 * RegisterAll returns. BuildEnemy and BuildEffect pick a builder by the row's class from maps
 * merged out of the kinds folders, while BuildProjectile assembles every shot itself. The maps are
 * static locals filled on first use, and the class names nobody builds are kept in one static
 * list.
 */
#include "enemies/EnemyUnits.h"

#include <memory>
#include <set>

#include "battle/effects/EffectLifetime.h"
#include "battle/widgets/BarHpController.h"
#include "enemies/BulletEnemies.h"
#include "enemies/EnemiesController.h"
#include "enemies/EnemyPaths.h"
#include "enemies/PlainMelee.h"
#include "enemies/bosses/BossKinds.h"
#include "enemies/forest/ForestKinds.h"
#include "enemies/land/LandKinds.h"
#include "enemies/movement/MovementEnemies.h"
#include "enemies/movement/MovementSnake.h"
#include "enemies/sea/SeaKinds.h"
#include "heroes/units/HeroUnits.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Csv.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace enemy_units {

namespace {

constexpr int kLayerEnemy = 8;
constexpr int kLayerEnemyStatic = 10;
constexpr int kLayerEffect = 19;

// A new flag has to be added here as well as read in BuildEnemy, because Flags drops whatever this
// set lacks. The std::less<> comparator lets count() take a string_view without building a string.
const std::set<std::string, std::less<>>& KnownFlags() {
  static const std::set<std::string, std::less<>> flags = {"isBoss",      "isHaveArmor", "isHardArmor", "isReturnDmg",
                                                           "isInvi",      "isStatic",    "isMachine",   "isInvincible",
                                                           "moverStatic", "isBombWall", "moverSnake"};
  return flags;
}

// An unknown flag costs only itself: it is logged and the row's other flags still count. The
// result is a set, so a flag written twice acts once.
std::set<std::string, std::less<>> Flags(const UnitRow& row) {
  std::set<std::string, std::less<>> out;
  // Kept in a named variable so that views into the text stay valid for the whole loop.
  const std::string list = row.Text("flags");
  for (std::string_view f : gk::SplitCsvList(list)) {
    if (KnownFlags().count(f) == 0) {
      gk::LogError(row.source + ": unknown flag \"" + std::string(f) + "\" ignored");
      continue;
    }
    out.emplace(f);
  }
  return out;
}

// A lifetime of zero or less adds no component, so nothing here ends the object by time.
void AddLifetime(gk::GameObject& root, float lifetime) {
  if (lifetime <= 0) return;
  auto* life = root.AddComponent<EffectLifetime>();
  life->lifetime = lifetime;
  life->endOnClipEnd = false;
}

// Returned by mutable reference: RegisterAll replaces the content and PendingClasses reads it.
std::vector<std::string>& Pending() {
  static std::vector<std::string> pending;
  return pending;
}

}  // namespace

gk::SkeletonAnimation* AddSkeleton(gk::GameObject& go, const std::string& sprite, const std::string& data,
                                   const std::string& start, bool loop) {
  go.AddComponent<gk::SpriteRenderer>()->SetSprite(sprite);
  auto* sk = go.AddComponent<gk::SkeletonAnimation>();
  sk->skeletonDataName = data;
  sk->startingAnimation = start;
  sk->startingLoop = loop;
  return sk;
}

// RegisterAll walks the tables in this order, so the paths it returns follow it too.
const std::vector<std::string>& EnemyTables() {
  static const std::vector<std::string> tables = {"units/enemies_land", "units/enemies_forest", "units/enemies_fog",
                                                  "units/enemies_sea", "units/enemies_bosses"};
  return tables;
}

// emplace leaves an existing entry alone, so for a name found in two folders the earlier one wins:
// land, sea, forest, then bosses. PlainMelee is put in first and cannot be replaced by a folder.
const EnemyClassMap& EnemyClasses() {
  static const EnemyClassMap classes = [] {
    EnemyClassMap c = {
        {"PlainMelee", Make<PlainMelee>()},
    };
    for (const auto& [name, make] : land_kinds::LandClasses()) c.emplace(name, make);
    for (const auto& [name, make] : sea_kinds::SeaClasses()) c.emplace(name, make);
    for (const auto& [name, make] : forest_kinds::ForestClasses()) c.emplace(name, make);
    for (const auto& [name, make] : boss_kinds::BossClasses()) c.emplace(name, make);
    return c;
  }();
  return classes;
}

// BuildEnemy searches this map before EnemyClasses, so a class present in both is built from here.
const BuiltClassMap& BuiltClasses() {
  static const BuiltClassMap classes = [] {
    BuiltClassMap c;
    for (const auto& [name, build] : boss_kinds::BossBuilders()) c.emplace(name, build);
    return c;
  }();
  return classes;
}

// "Shard" is entered before the forest effects, so a forest class of the same name would not
// replace it.
const EffectClassMap& EffectClasses() {
  static const EffectClassMap classes = [] {
    EffectClassMap c = {
        {"Shard", hero_units::BuildProjectile},  // the obsessed enemy's ice shards are hero shots
    };
    for (const auto& [name, build] : forest_kinds::ForestEffects()) c.emplace(name, build);
    return c;
  }();
  return classes;
}

// [SECTION] Enemies

void BuildEnemy(gk::GameObject& root, const UnitRow& row) {
  std::string name = row.path;
  std::string cls = row.Text("class");
  auto flags = Flags(row);
  auto has = [&](const char* f) { return flags.count(f) > 0; };
  root.name = "Monster_" + name;
  std::string skeletonData = row.Text("skeleton");
  // Added before any class code runs, because the boss makers look the skeleton up on the object
  // and change its starting animation.
  gk::SkeletonAnimation* sk = AddSkeleton(root, EnemyPaths::Monster(name), skeletonData, "walk");

  // Such a row gets the name, sprite and skeleton above and whatever its builder adds. Returning
  // here leaves out the Enemy tag, collider, mover, health bar and controller fields.
  if (auto built = BuiltClasses().find(cls); built != BuiltClasses().end()) {
    built->second(root, row);
    return;
  }
  root.tag = "Enemy";
  root.layer = has("isStatic") ? kLayerEnemyStatic : kLayerEnemy;
  auto* box = root.AddComponent<gk::BoxCollider2D>();
  const gk::Vector2 size{row.Float("colliderW"), row.Float("colliderH")};
  box->size = size;
  // Lifts the box by half its height so its lower edge sits at the root's origin: a height of 1.2
  // gives an offset of 0.6 and a box from 0 to 1.2.
  box->offset = {0, size.y / 2};
  box->isTrigger = true;

  // The worm wanders on its own mover, its head the first of its body parts.
  MovementEnemies* mover = has("moverSnake") ? MovementSnake::AddTo(root, row.Float("speed"))
                                             : root.AddComponent<MovementEnemies>();
  mover->speed = row.Float("speed");
  mover->typeMove = row.Int("typeMove");
  // moverStatic concerns the mover alone; isStatic is a separate flag that chooses the layer and
  // is copied to the controller. A row may carry either one without the other.
  mover->isStatic = has("moverStatic");
  mover->isBombWall = has("isBombWall");

  BarHpController::AddTo(root, {row.Float("barX"), row.Float("barY"), 0});

  // The maker runs after the mover is added because MakeWorm fetches the MovementSnake from the
  // object.
  auto it = EnemyClasses().find(cls);
  // This second lookup cannot fail, since EnemyClasses puts PlainMelee in itself.
  if (it == EnemyClasses().end()) it = EnemyClasses().find("PlainMelee");
  EnemiesController* ene = it->second(root, row);
  // These assignments follow the maker, so the row's values replace anything a maker put in the
  // same fields. Fields not listed here, such as the water dragon's effSkill, keep what the maker
  // gave them.
  ene->skeleton = sk;
  ene->id = row.Int("id");
  ene->rankInEnemies = row.Int("rank");
  ene->numberHeart = row.Int("hearts");
  ene->timeAtk = row.Float("timeAtk");
  ene->distance = row.Float("distance");
  ene->isBoss = has("isBoss");
  ene->isHaveArmor = has("isHaveArmor");
  ene->isHardArmor = has("isHardArmor");
  ene->isReturnDmg = has("isReturnDmg");
  ene->isInvi = has("isInvi");
  ene->isStatic = has("isStatic");
  ene->isMachine = has("isMachine");
  ene->isInvincible = has("isInvincible");
  ene->effAttack = row.Text("effAttack");
  ene->EffHit = row.Text("EffHit");
  ene->EffDeath = row.Text("EffDeath");
}

// [SECTION] Projectiles and effects

void BuildProjectile(gk::GameObject& root, const UnitRow& row) {
  // Keeps the part after the last slash, so "a/b/Ink" is named "Ink"; a path without a slash is
  // used whole.
  auto slash = row.path.rfind('/');
  root.name = slash == std::string::npos ? row.path : row.path.substr(slash + 1);
  root.layer = kLayerEffect;
  // Without a sprite of its own the row's path doubles as the sprite name.
  root.AddComponent<gk::SpriteRenderer>()->SetSprite(row.Has("sprite") ? row.Text("sprite") : row.path);
  // collider: circle (colliderRadius), box (colliderW, colliderH) or none
  const std::string shape = row.Text("collider");
  // Stays null for "none", which is why the later uses test it first.
  gk::Collider2D* col = nullptr;
  if (shape == "none") {
    // a throw acts only where it lands
  } else if (shape == "box") {
    auto* box = root.AddComponent<gk::BoxCollider2D>();
    box->size = {row.Float("colliderW"), row.Float("colliderH")};
    col = box;
  } else {
    auto* circle = root.AddComponent<gk::CircleCollider2D>();
    circle->radius = 0.12f;
    // The radius is taken only for "circle" with a value above zero. A circle of radius 0 and an
    // unknown shape both end in the error branch and keep 0.12, so the shot can still touch
    // things.
    if (const float r = row.Float("colliderRadius"); shape == "circle" && r > 0) {
      circle->radius = r;
    } else {
      gk::LogError(row.source + ": collider \"" + shape +
                   "\" is neither circle with a colliderRadius nor box nor none; circle 0.12 used");
    }
    col = circle;
  }
  if (col != nullptr) col->isTrigger = true;
  auto* body = root.AddComponent<gk::Rigidbody2D>();
  // The default of 1 applies only when the row has no mass; a mass that is given is passed on as
  // it is.
  body->mass = row.Has("mass") ? row.Float("mass") : 1.0f;
  auto* b = root.AddComponent<BulletEnemies>();
  b->isOneHit = row.Flag("isOneHit");
  b->isDestroy = row.Flag("isDestroy");
  b->isBossMachine = row.Flag("isBossMachine");
  // The laser's beam opens 0.7 s after it appears.
  if (b->isBossMachine && col != nullptr) col->SetEnabled(false);
  AddLifetime(root, row.Float("lifetime"));
}

void BuildEffect(gk::GameObject& root, const UnitRow& row) {
  // Effects with a class of their own get their lifetime added here, after their builder has run.
  if (auto it = EffectClasses().find(row.Text("class")); it != EffectClasses().end()) {
    it->second(root, row);
    AddLifetime(root, row.Float("lifetime"));
    return;
  }
  // No lifetime is added on this way; the hero builder receives the whole row.
  hero_units::BuildEffect(root, row);
}

// [SECTION] Registration

const std::vector<TemplateStep>& TemplateSteps() {
  // RegisterAll runs these in order after the tables, and each step appends its own paths to the
  // same list.
  static const std::vector<TemplateStep> steps = {sea_kinds::RegisterSeaTemplates, boss_kinds::RegisterBossTemplates};
  return steps;
}

Registered RegisterAll() {
  Registered out;
  // A set, so a class used by many rows is listed once and the names come out sorted.
  std::set<std::string> pending;
  for (const std::string& table : EnemyTables()) {
    auto t = std::make_shared<UnitTable>(UnitTable::Load(table));
    for (const UnitRow& row : t->rows) {
      std::string cls = row.Text("class");
      // A class in neither map is only noted; its row is registered all the same and BuildEnemy
      // falls back to PlainMelee.
      if (EnemyClasses().count(cls) == 0 && BuiltClasses().count(cls) == 0) pending.insert(cls);
      const UnitRow* r = &row;
      std::string path = EnemyPaths::Monster(row.path);
      // Capturing t keeps the rows alive for r. The table's rows must not be added to or removed
      // afterwards, or r would dangle.
      gk::Templates::Register(path, [t, r](gk::GameObject& root) { BuildEnemy(root, *r); });
      out.paths.push_back(path);
    }
  }
  // Shots and effects as the heroes' (hero_units::Poolable).
  auto projectiles = std::make_shared<UnitTable>(UnitTable::Load(kProjectileTable));
  for (const UnitRow& row : projectiles->rows) {
    const UnitRow* r = &row;
    // Pooling is set only if Register returns true, pooling is switched on and the row qualifies.
    // The path is added to the list in either case.
    if (gk::Templates::Register(row.path, [projectiles, r](gk::GameObject& root) { BuildProjectile(root, *r); }) &&
        hero_units::kPoolShotsAndEffects && hero_units::Poolable(row))
      gk::Templates::SetPooled(row.path);
    out.paths.push_back(row.path);
  }
  // enemy_effects.csv and the kinds folders' own enemy_effects_<folder>.csv
  for (auto& table : UnitTable::LoadAll("units", kEffectStem)) {
    // Moves the table out of the temporary list into shared ownership; otherwise its rows would
    // die with that list while the callbacks still point at them.
    auto effects = std::make_shared<UnitTable>(std::move(table));
    for (const UnitRow& row : effects->rows) {
      const UnitRow* r = &row;
      if (gk::Templates::Register(row.path, [effects, r](gk::GameObject& root) { BuildEffect(root, *r); }) &&
          hero_units::kPoolShotsAndEffects && hero_units::Poolable(row))
        gk::Templates::SetPooled(row.path);
      out.paths.push_back(row.path);
    }
  }
  for (TemplateStep step : TemplateSteps()) step(out.paths);
  out.pendingClasses.assign(pending.begin(), pending.end());
  // Replaces the earlier list, so a second RegisterAll leaves only its own pending classes.
  Pending() = out.pendingClasses;
  if (!pending.empty())
    gk::LogInfo("Enemy classes still playing as plain melee: " + std::to_string(pending.size()));
  return out;
}

// Empty until RegisterAll has run.
const std::vector<std::string>& PendingClasses() { return Pending(); }

}  // namespace enemy_units

// Drops the returned lists; the pending classes can still be read through PendingClasses().
void RegisterEnemies() { enemy_units::RegisterAll(); }
