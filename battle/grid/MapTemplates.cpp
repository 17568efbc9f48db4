/*
 * Builds the battle maps and the objects on them in code, with one builder registered per template
 * path. A builder receives a root object and gives it its pictures, colliders, tags, layers and
 * components. BuildMap joins the most sources: the stage's waypoints, the structure table, the
 * bosses and the ship. The structure table lives in static rows that are filled on first use,
 * replaced by SetStructures and emptied by an engine reset. Register must run before these paths
 * are instantiated.
 */
#include "battle/grid/MapTemplates.h"

#include <cmath>
#include <string>

#include "battle/BattlePaths.h"
#include "battle/grid/Fog.h"
#include "battle/grid/Goddess.h"
#include "battle/grid/GridCell.h"
#include "battle/grid/PathMapController.h"
#include "battle/grid/StoneChan.h"
#include "battle/grid/TargetInBattle.h"
#include "battle/grid/TreeBaby.h"
#include "battle/grid/TreeController.h"
#include "battle/grid/TreePriestForest.h"
#include "battle/grid/WaterPirate.h"
#include "battle/widgets/BarHpController.h"
#include "enemies/bosses/BossKinds.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Csv.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteRenderer.h"
#include "stage_tables/StageMaps.h"
#include "stage_tables/StagePaths.h"
#include "state/GameManager.h"

namespace {

using gk::GameObject;

constexpr int kMaps = 7;  // maps of 12 stages

// A static inside a function is built on its first call, so the rows can be used whatever the
// order of static initialisation.
std::vector<MapStructure>& StructureRows() {
  static std::vector<MapStructure> rows;
  return rows;
}
// Kept apart from the rows because an empty table is valid: it counts as loaded and is not read
// again.
bool& StructuresLoaded() {
  static bool loaded = false;
  return loaded;
}
// An engine reset ends a run: rows set for it go, and the next run reads the shipped table again.
void ForgetStructures() {
  StructuresLoaded() = false;
  StructureRows().clear();
}
// Exists for its side effect: initialising it hooks the listener, and the comma expression then
// yields true.
[[maybe_unused]] const bool kResetHooked = (gk::Engine::AddResetListener(&ForgetStructures), true);

// A higher `order` draws on top. From the back, the map uses -100 for the background, -92 and -91
// for the road and -80 for the plots.
gk::SpriteRenderer* Sprite(GameObject& go, const std::string& path, int order) {
  auto* r = go.AddComponent<gk::SpriteRenderer>();
  r->SetSprite(path);
  r->sortingOrder = order;
  return r;
}

// Loads prefix0 up to prefix(count - 1), so a picture's number is also its index in the list.
std::vector<std::shared_ptr<gk::Sprite>> Pictures(const std::string& prefix, int count) {
  std::vector<std::shared_ptr<gk::Sprite>> out;
  for (int i = 0; i < count; ++i) out.push_back(gk::Resources::LoadSprite(prefix + std::to_string(i)));
  return out;
}

gk::BoxCollider2D* Box(GameObject& go, gk::Vector2 size, bool trigger = false) {
  auto* b = go.AddComponent<gk::BoxCollider2D>();
  b->size = size;
  b->isTrigger = trigger;
  return b;
}

// The placeholder backgrounds are plain: the road the enemies walk is laid over them from the
// stage's own waypoints, one strip per leg and a round joint at each turn.
void LayRoad(GameObject& path, const std::vector<gk::Vector3>& points) {
  constexpr float kWidth = 0.8f;
  for (size_t i = 0; i < points.size(); ++i) {
    GameObject* joint = GameObject::Create("RoadJoint", &path.transform());
    joint->transform().localPosition = {points[i].x, points[i].y, 0};
    joint->transform().localScale = {kWidth, kWidth, 1};
    Sprite(*joint, BattlePaths::kRoadJointSprite, -91);
    // The last waypoint gets a joint but no leg: three waypoints make three joints and two legs.
    if (i + 1 == points.size()) break;
    gk::Vector3 a = points[i], b = points[i + 1];
    float dx = b.x - a.x, dy = b.y - a.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // Two equal waypoints in a row have no direction and need no strip; the joint is already laid.
    if (length <= 0) continue;
    GameObject* leg = GameObject::Create("Road", &path.transform());
    // The strip is centred between the two waypoints, stretched along its own x axis and then
    // turned. From (0, 0) to (3, 4) it is 5 long, lies at (1.5, 2) and is turned by about 53
    // degrees. This counts on a road picture one unit long, otherwise the ends miss the waypoints.
    leg->transform().localPosition = {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
    leg->transform().localScale = {length, kWidth, 1};
    leg->transform().SetRotationZ(std::atan2(dy, dx) * 180.0f / 3.14159265f);
    // One step below the joints, so their round shapes cover the corners where legs meet.
    Sprite(*leg, BattlePaths::kRoadSprite, -92);
  }
}

// ---- the map of one stage: background, path waypoints, the ship on the ship maps ----
void BuildMap(GameObject& root, int stage) {
  Sprite(root, BattlePaths::kMapBackgroundPrefix + std::to_string(StageMaps::MapOfStage(stage)), -100);
  auto* paths = root.AddComponent<PathMapController>();
  // Pointers to the three lists let the loop choose one by path number; a path beyond the third is
  // not built.
  std::vector<gk::Ref<GameObject>>* lists[3] = {&paths->listPath, &paths->listPath2, &paths->listPath3};
  const size_t pathCount = StagePaths::Get(stage).size();
  for (size_t k = 0; k < pathCount && k < 3; ++k) {
    GameObject* path = GameObject::Create("Path" + std::to_string(k + 1), &root.transform());
    // Positions depend on the aspect ratio at the time the map is built.
    auto points = StagePaths::WorldWaypoints(stage, static_cast<int>(k), GameManager::aspectRatio);
    for (size_t i = 0; i < points.size(); ++i) {
      GameObject* p = GameObject::Create("P" + std::to_string(i), &path->transform());
      p->transform().localPosition = points[i];
      // Appended in waypoint order, so index 0 is the first point of the path. The road pieces
      // share the same parent but are not listed.
      lists[k]->emplace_back(p);
    }
    LayRoad(*path, points);
  }
  // The table holds rows for all stages, so the others are passed over. Structures are placed with
  // the same aspect ratio as the waypoints, which keeps them lined up with the road.
  for (const MapStructure& m : MapTemplates::Structures()) {
    if (m.stage != stage) continue;
    gk::GameObject* placed = gk::Instantiate(m.templatePath, &root.transform());
    if (placed != nullptr)
      placed->transform().localPosition = StageMaps::WorldPosition(stage, GridPoint{m.col, m.row}, GameManager::aspectRatio);
  }
  // Comes after the path lists are filled, because the bosses are given the path controller.
  boss_kinds::PlaceSceneBosses(root, stage, *paths);
  // Only stages of way 4 have the ship, which is also entered in the controller's `target` list.
  if (StagePaths::WayOfStage(stage) == 4) {
    GameObject* ship = gk::Instantiate(BattlePaths::kShip, &root.transform());
    if (ship != nullptr) {
      ship->transform().localPosition = {9, 0.3f, 0};
      paths->target.emplace_back(ship);
    }
  }
}

void BuildGridCell(GameObject& root) {
  root.layer = gk::LayerMask::NameToLayer("Grid");
  auto* cell = root.AddComponent<GridCell>();
  cell->boxCollider = Box(root, {1, 1});
  cell->spriteGrid = Sprite(root, "GridGamePlay/cell_1", MapTemplates::kGridOrder);
  // The overlay starts hidden and appears through GridCell::ShowSprite.
  cell->spriteGrid->SetEnabled(false);
  // A plot under every cell, so a player sees where heroes can stand while the overlay is hidden.
  GameObject* plot = GameObject::Create("Plot", &root.transform());
  Sprite(*plot, BattlePaths::kCellPlotSprite, -80);
}

void BuildFog(GameObject& root) {
  root.tag = "Fog";
  root.layer = gk::LayerMask::NameToLayer("Fog");
  Sprite(root, "GridGamePlay/fog", MapTemplates::kFogOrder);
  // The same size as a cell's own box, so the fog covers the whole cell.
  Box(root, {1, 1});
  root.AddComponent<Fog>();
}

void BuildTree(GameObject& root) {
  root.layer = gk::LayerMask::NameToLayer("Tree");
  auto* tree = root.AddComponent<TreeController>();
  tree->spriteRenderer = Sprite(root, "GridGamePlay/tree_0", MapTemplates::kCellObjectOrder);
  tree->spriteTree = Pictures("GridGamePlay/tree_", kMaps);
  root.AddComponent<gk::CircleCollider2D>()->radius = 0.35f;
}

// Shares the layer and collider radius of the plain tree, but adds a looping skeleton and the
// attack component that is given it. Its picture list stays empty.
void BuildTreeAttack(GameObject& root) {
  root.layer = gk::LayerMask::NameToLayer("Tree");
  auto* tree = root.AddComponent<TreeController>();
  tree->spriteRenderer = Sprite(root, "GridGamePlay/tree_attack", 5);
  root.AddComponent<gk::CircleCollider2D>()->radius = 0.35f;
  auto* skeleton = root.AddComponent<gk::SkeletonAnimation>();
  skeleton->skeletonDataName = "GridGamePlay/TreeAttack";
  skeleton->startingAnimation = "idle";
  skeleton->startingLoop = true;
  auto* attack = root.AddComponent<TreePriestForest>();
  attack->skeleton = skeleton;
  attack->effAttack = BattlePaths::kEffectTreeHit;
}

void BuildTreeBaby(GameObject& root) {
  auto* baby = root.AddComponent<TreeBaby>();
  baby->spriteRenderer = Sprite(root, "GridGamePlay/sapling_0", MapTemplates::kCellObjectOrder);
  baby->spriteTree = Pictures("GridGamePlay/sapling_", 4);
  baby->barHp = BarHpController::AddTo(root, {0, 0.55f, 0});
}

// Both water templates share this builder; `type` selects the picture and is handed on to the
// component.
void BuildWaterPirate(GameObject& root, int type) {
  Sprite(root, type == 0 ? "GridGamePlay/water_pirate" : "GridGamePlay/water_pirate_end", -20);
  root.AddComponent<WaterPirate>()->type = type;
}

void BuildGoddess(GameObject& root) {
  root.tag = "Goddess";
  auto* goddess = root.AddComponent<Goddess>();
  goddess->spriteRenderer = Sprite(root, "GridGamePlay/goddess_0", 4);
  goddess->spriteGoddess = Pictures("GridGamePlay/goddess_", 3);
  goddess->effTrigger = BattlePaths::kEffectTrigger;
  // A trigger reports an overlap without blocking, so whatever reaches the statue is not pushed
  // back.
  Box(root, {1, 1}, true);
}

void BuildStone(GameObject& root) {
  root.tag = "Stone";
  auto* stone = root.AddComponent<StoneChan>();
  // The first picture is stone_4, which is not in the list below: that holds stone_0 to stone_3.
  stone->spriteRenderer = Sprite(root, "GridGamePlay/stone_4", 4);
  stone->spriteStone = Pictures("GridGamePlay/stone_", 4);
  Box(root, {0.8f, 0.8f}, true);
}

void BuildTarget(GameObject& root) {
  // The "Enemy" tag makes tag checks treat the target as an enemy, while its own layer lets
  // physics tell it apart.
  root.tag = "Enemy";
  root.layer = gk::LayerMask::NameToLayer("EnemyStatic");
  Sprite(root, "GridGamePlay/target", 4);
  Box(root, {0.9f, 0.9f});
  auto* skeleton = root.AddComponent<gk::SkeletonAnimation>();
  skeleton->skeletonDataName = "GridGamePlay/TargetInBattle";
  skeleton->startingAnimation = "idle";
  skeleton->startingLoop = true;
  BarHpController::AddTo(root, {0, 0.7f, 0});
  GameObject* chest = GameObject::Create("BoxChan", &root.transform());
  Sprite(*chest, "GridGamePlay/box_chan", 5);
  // The chest starts hidden; BoxChan keeps a reference to it.
  chest->SetActive(false);
  auto* target = root.AddComponent<TargetInBattle>();
  target->isStatic = true;
  target->BoxChan = chest;
}

void BuildShip(GameObject& root) { Sprite(root, "GridGamePlay/pirate_ship", 3); }

void BuildTargetChoose(GameObject& root) {
  Sprite(root, "GridGamePlay/target_choose", 30);
  root.transform().localPosition = {10, 0, 0};
}

}  // namespace

// A row is stage, template path, column and row. A bad row is logged with its line number and
// skipped, and the rows after it are still read.
std::vector<MapStructure> MapTemplates::ParseStructures(std::string_view csv, std::string_view source) {
  std::vector<MapStructure> out;
  for (gk::CsvCursor in(csv, source, {.comments = true, .trim = true}); in.Next();) {
    const auto& cells = in.Cells();
    // Matched on any line, not just the first. A line holding nothing but "stage" is not a header
    // and is reported below.
    if (cells[0] == "stage" && cells.size() > 1) continue;  // the header
    MapStructure m;
    // The cell count is tested first, so cells 1 to 3 are read only when they exist. Column and
    // row need only be integers; their range is not checked here.
    if (cells.size() != 4 || !gk::ParseCsvInt(cells[0], m.stage) || !StageMaps::IsCampaignStage(m.stage) ||
        cells[1].empty() || !gk::ParseCsvInt(cells[2], m.col) || !gk::ParseCsvInt(cells[3], m.row)) {
      gk::LogError(std::string(source) + " line " + std::to_string(in.Line()) + " skipped: " +
                   std::string(gk::TrimCsvCell(in.Raw())));
      continue;
    }
    m.templatePath = std::string(cells[1]);
    out.push_back(std::move(m));
  }
  return out;
}

// Returns a reference to the shared rows, which SetStructures or an engine reset changes, so it
// should not be held across either.
const std::vector<MapStructure>& MapTemplates::Structures() {
  if (!StructuresLoaded()) {
    // Set before reading, so a missing or empty table is not looked for again on each call.
    StructuresLoaded() = true;
    // Rows from all matching texts are added together; a structure listed in two of them is placed
    // twice.
    for (const gk::TextAsset& t : gk::Resources::LoadTextsWithStem("units", "map_structures"))
      for (MapStructure& m : ParseStructures(t.text, t.path)) StructureRows().push_back(std::move(m));
  }
  return StructureRows();
}

void MapTemplates::SetStructures(std::vector<MapStructure> rows) {
  // Marking the table as loaded keeps the shipped rows from being added to these. Maps already
  // built do not change.
  StructuresLoaded() = true;
  StructureRows() = std::move(rows);
}

void MapTemplates::Register() {
  // The stage is captured by value, because the builder is kept after the loop variable is gone.
  for (int stage = 0; stage < StageMaps::kStageCount; ++stage)
    gk::Templates::Register(BattlePaths::MapPath(stage), [stage](GameObject& root) { BuildMap(root, stage); });
  gk::Templates::Register(BattlePaths::kGridCell, BuildGridCell);
  gk::Templates::Register(BattlePaths::kFog, BuildFog);
  gk::Templates::Register(BattlePaths::kTree, BuildTree);
  gk::Templates::Register(BattlePaths::kTreeAttack, BuildTreeAttack);
  gk::Templates::Register(BattlePaths::kTreeBaby, BuildTreeBaby);
  // The altar is a picture and nothing more, so a lambda is enough.
  gk::Templates::Register(BattlePaths::kFireAltar, [](GameObject& root) { Sprite(root, "GridGamePlay/fire_altar", MapTemplates::kCellObjectOrder); });
  gk::Templates::Register(BattlePaths::kWaterPirate, [](GameObject& root) { BuildWaterPirate(root, 0); });
  gk::Templates::Register(BattlePaths::kWaterPirate2, [](GameObject& root) { BuildWaterPirate(root, 1); });
  gk::Templates::Register(BattlePaths::kGoddess, BuildGoddess);
  gk::Templates::Register(BattlePaths::kStoneChan, BuildStone);
  gk::Templates::Register(BattlePaths::kTargetInBattle, BuildTarget);
  gk::Templates::Register(BattlePaths::kShip, BuildShip);
  gk::Templates::Register(BattlePaths::kTargetChoose, BuildTargetChoose);
}
