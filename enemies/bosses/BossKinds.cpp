/*
 * Supplies the boss classes and extra templates to the enemy registration and places the scene
 * bosses on their maps. EnemyUnits merges the class maps into its own and runs
 * RegisterBossTemplates, which builds the three map pieces through BuildEnemy from ordinary boss
 * rows. PlaceSceneBosses later instantiates those pieces, so registration has to come first.
 * Placement then fills in what a template cannot know: the stats component, wreck sprites, routes,
 * and the links between fortress, doors and gunners.
 */
#include "enemies/bosses/BossKinds.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/grid/PathMapController.h"
#include "enemies/EnemyUnits.h"
#include "enemies/bosses/BossMachine.h"
#include "enemies/bosses/BossPaths.h"
#include "enemies/bosses/CaptainStory.h"
#include "enemies/bosses/CaptainSailor.h"
#include "enemies/bosses/CaptainSailorShadow.h"
#include "enemies/bosses/Gunner.h"
#include "enemies/bosses/Slime.h"
#include "enemies/bosses/SlimeKing.h"
#include "enemies/bosses/WaterDragon.h"
#include "enemies/bosses/Worm.h"
#include "enemies/movement/MovePart.h"
#include "enemies/movement/MovementSnake.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "stage_tables/StageMaps.h"
#include "stage_tables/StagePaths.h"
#include "state/GameManager.h"
#include "state/stats/SetDataEnemies.h"

namespace boss_kinds {

using enemy_units::Make;

namespace {

// Replaces the "walk" start that BuildEnemy gives each skeleton; an object without a skeleton is
// left as it is.
void StartIdle(gk::GameObject& go) {
  if (auto* sk = go.GetComponent<gk::SkeletonAnimation>()) sk->startingAnimation = "idle";
}

// The gate leaves of the fortress, above and below path 1's entry.
constexpr float kDoorGap = 0.45f;
// The fortress body stands this far left of its gate; the captain this far right of his routes'
// common start.
constexpr float kFortressBack = 1.2f;
constexpr float kCaptainBack = 0.9f;

// The position is local to the parent, so a waypoint moves along with its route object.
gk::GameObject* Waypoint(gk::Transform& parent, const std::string& name, gk::Vector3 at) {
  gk::GameObject* p = gk::GameObject::Create(name, &parent);
  p->transform().localPosition = at;
  return p;
}

void PlaceFortress(gk::GameObject& map, int stage, PathMapController& paths) {
  // Checked before anything is created, so a stage without a gate gets no half-built fortress. The
  // list may also hold an empty first reference, hence the second test.
  if (paths.listPath.empty() || !paths.listPath.front()) {
    gk::LogError("Fortress: stage " + std::to_string(stage) + " has no path 1 for its gate; no fortress placed");
    return;
  }
  // Read as a local position and used as one under the map, which matches only while the path
  // point's parent has no offset from the map.
  const gk::Vector3 gate = paths.listPath.front()->transform().localPosition;
  gk::GameObject* go = gk::Instantiate(BossPaths::kMapFortress, &map.transform());
  auto* boss = go != nullptr ? go->GetComponent<BossMachine>() : nullptr;
  if (boss == nullptr) {
    gk::LogError("Fortress: template " + std::string(BossPaths::kMapFortress) + " gives no fortress");
    // The object may exist without the expected component; it is destroyed so that no stray piece
    // stays on the map.
    if (go != nullptr) gk::Destroy(go);
    return;
  }
  go->name = kFortressName;
  // With a gate at x = 5 the body stands at 3.8.
  go->transform().localPosition = {gate.x - kFortressBack, gate.y, 0};
  boss->setDataEne = go->AddComponent<SetDataEnemies>();
  boss->sprite = go->GetComponent<gk::SpriteRenderer>();
  boss->spriteDeath = BossPaths::kFortressWreck;
  // BossMachine uses the front point of this list as its gate and sends its waves along the rest.
  boss->listPath = paths.listPath;
  for (int i = 0; i < 2; ++i) {
    gk::GameObject* door = gk::Instantiate(BossPaths::kFortressDoor, &map.transform());
    // The slot stays empty; BossMachine::OpenDoor skips it and, if it is the first, starts the
    // gunners by a timer instead.
    if (door == nullptr) continue;
    door->name = "Door" + std::to_string(i);
    // Door 0 stands 0.45 above the gate and door 1 the same distance below, 0.9 apart. The index
    // matters later, because OpenDoor picks each door's target x by it.
    door->transform().localPosition = {gate.x, gate.y + (i == 0 ? kDoorGap : -kDoorGap), 0};
    boss->doors[static_cast<size_t>(i)] = door;
  }
  int n = 0;
  for (const GunnerSquare& sq : FortressGunners()) {
    gk::GameObject* g = gk::Instantiate(BossPaths::kMapGunner, &map.transform());
    auto* gunner = g != nullptr ? g->GetComponent<Gunner>() : nullptr;
    if (gunner == nullptr) {
      gk::LogError("Fortress: template " + std::string(BossPaths::kMapGunner) + " gives no gunner");
      if (g != nullptr) gk::Destroy(g);
      continue;
    }
    // n rises only for a gunner that was really made, so the names have no gaps: if the second
    // fails, the third becomes "Gunner1".
    g->name = "Gunner" + std::to_string(n++);
    g->transform().localPosition = StageMaps::WorldPosition(stage, GridPoint{sq.col, sq.row}, GameManager::aspectRatio);
    // The link goes both ways: the gunner knows its fortress, and the fortress walks its gunner
    // list in CompleteOpenDoor to start them and give them their stats.
    gunner->bossMachine = boss;
    gunner->sprite = g->GetComponent<gk::SpriteRenderer>();
    gunner->spriteDeath = BossPaths::kGunnerWreck;
    boss->gunner.emplace_back(gunner);
  }
}

void PlaceCaptain(gk::GameObject& map, int stage) {
  const std::vector<StagePath>& routes = StagePaths::BossRoutes(stage);
  // The loop below reads one route for each list of the captain, so any other number of routes is
  // refused before anything is created.
  if (routes.size() != static_cast<size_t>(CaptainSailor::kTrio)) {
    gk::LogError("Captain: stage " + std::to_string(stage) + " has " + std::to_string(routes.size()) +
                 " boss routes, not 3; no captain placed");
    return;
  }
  gk::GameObject* go = gk::Instantiate(BossPaths::kMapCaptain, &map.transform());
  auto* captain = go != nullptr ? go->GetComponent<CaptainSailor>() : nullptr;
  if (captain == nullptr) {
    gk::LogError("Captain: template " + std::string(BossPaths::kMapCaptain) + " gives no captain");
    if (go != nullptr) gk::Destroy(go);
    return;
  }
  go->name = kCaptainName;
  captain->setDataEne = go->AddComponent<SetDataEnemies>();
  // Three slots indexed by k, so this holds only while kTrio is 3.
  WaypointList* lists[3] = {&captain->listPath1, &captain->listPath2, &captain->listPath3};
  for (int k = 0; k < CaptainSailor::kTrio; ++k) {
    // Route names count from 1: k = 0 gives "BossRoute1", while the points inside count from "P0".
    gk::GameObject* route = gk::GameObject::Create(kBossRoutePrefix + std::to_string(k + 1), &map.transform());
    auto points = StagePaths::WorldBossRoute(stage, k, GameManager::aspectRatio);
    for (size_t i = 0; i < points.size(); ++i)
      lists[k]->emplace_back(Waypoint(route->transform(), "P" + std::to_string(i), points[i]));
    // Only the first route places the captain, 0.9 to the right of its first point. If that route
    // is empty he keeps the position the template gave him.
    if (k == 0 && !points.empty()) go->transform().localPosition = {points[0].x + kCaptainBack, points[0].y, 0};
  }
}

// effSkill is set here because BuildEnemy copies only effAttack, EffHit and EffDeath from the row;
// the remaining common fields are filled in after this returns.
EnemiesController* MakeWaterDragon(gk::GameObject& go, const UnitRow&) {
  StartIdle(go);
  auto* d = go.AddComponent<WaterDragon>();
  d->effSkill = BossPaths::kFrostBreath;
  return d;
}

EnemiesController* MakeWorm(gk::GameObject& go, const UnitRow&) {
  if (auto* sk = go.GetComponent<gk::SkeletonAnimation>()) sk->startingAnimation = "idle_1";
  auto* w = go.AddComponent<Worm>();
  w->tail = BossPaths::kWormTail;
  // BuildEnemy has already added the mover, and it is a MovementSnake only if the row carries the
  // moverSnake flag. Without it the worm is still returned, because BuildEnemy goes on to write
  // its fields.
  if (auto* snake = go.GetComponent<MovementSnake>()) {
    snake->bossWorm = w;
  } else {
    gk::LogError("Worm template without the worm mover: it will not wander");
  }
  return w;
}

// Built without a table row, so it gets no tag, collider or controller: just a sprite and a
// MovePart that holds that same sprite.
void BuildWormTail(gk::GameObject& root) {
  root.name = "WormTail";
  auto* body = root.AddComponent<gk::SpriteRenderer>();
  body->SetSprite(BossPaths::kWormBody);
  body->sortingOrder = 2;
  auto* part = root.AddComponent<MovePart>();
  part->imgBody = body;
}

// The captain's introduction on the ship stage walks and talks, and is no fighter.
void BuildCaptainStory(gk::GameObject& root, const UnitRow&) { root.AddComponent<CaptainStory>(); }

}  // namespace

// The keys must match the class column of the enemy tables exactly. A row whose class is found in
// no folder's map plays as PlainMelee.
const enemy_units::EnemyClassMap& BossClasses() {
  static const enemy_units::EnemyClassMap classes = {
      {"BossMachine", Make<BossMachine>(StartIdle)},
      {"Gunner", Make<Gunner>(StartIdle)},
      {"CaptainSailor", Make<CaptainSailor>(StartIdle)},
      {"CaptainSailorShadow", Make<CaptainSailorShadow>()},
      {"WaterDragon", MakeWaterDragon},
      {"SlimeKing", Make<SlimeKing>()},
      {"Slime", Make<Slime>()},
      {"Worm", MakeWorm},
  };
  return classes;
}

// These builders return nothing, because BuildEnemy fills no controller for their rows.
const enemy_units::BuiltClassMap& BossBuilders() {
  static const enemy_units::BuiltClassMap builders = {
      {"CaptainStory", BuildCaptainStory},
  };
  return builders;
}

void RegisterBossTemplates(std::vector<std::string>& paths) {
  gk::Templates::Register(BossPaths::kWormTail, BuildWormTail);
  paths.emplace_back(BossPaths::kWormTail);
  // The scene bosses stand on their maps as pieces of their own, built from the same rows as
  // their enemy templates.
  auto table = std::make_shared<UnitTable>(UnitTable::Load(BossPaths::kBossTable));
  const std::pair<const char*, const char*> pieces[] = {
      {BossPaths::kMapFortress, "MachineBoss"}, {BossPaths::kMapGunner, "Gunner"}, {BossPaths::kMapCaptain, "Captain"}};
  for (const auto& [path, name] : pieces) {
    // A missing row costs only its own piece; the others and the door are still registered.
    const UnitRow* row = table->Find(name);
    if (row == nullptr) {
      gk::LogError(std::string(BossPaths::kBossTable) + " has no row " + name + "; its map piece is missing");
      continue;
    }
    // The lambda holds the table as well as the row, because row points into the table and is used
    // long after this function returns.
    gk::Templates::Register(path, [table, row](gk::GameObject& root) { enemy_units::BuildEnemy(root, *row); });
    paths.emplace_back(path);
  }
  // The door's template path is also its sprite name.
  gk::Templates::Register(BossPaths::kFortressDoor, [](gk::GameObject& root) {
    auto* leaf = root.AddComponent<gk::SpriteRenderer>();
    leaf->SetSprite(BossPaths::kFortressDoor);
    leaf->sortingOrder = 3;
  });
  paths.emplace_back(BossPaths::kFortressDoor);
}

// Squares become gunners in this order; when all four are made, Gunner0 stands at column 2 and
// Gunner3 at column 11.
const std::vector<GunnerSquare>& FortressGunners() {
  static const std::vector<GunnerSquare> squares = {{2, -1}, {5, -1}, {8, -1}, {11, -1}};
  return squares;
}

// Call this once `paths` has been filled, since PlaceFortress takes the gate from its first point.
void PlaceSceneBosses(gk::GameObject& map, int stage, PathMapController& paths) {
  if (stage == BossPaths::kFortressStage) PlaceFortress(map, stage, paths);
  if (stage == BossPaths::kCaptainStage) PlaceCaptain(map, stage);
}

}  // namespace boss_kinds
