// [SECTION] Grid and map objects of the battle controller: the grid laid at scene start, the
// build overlay, fog, the queries of hero placement, trees, pirate water and god water.
#include <algorithm>
#include <string>

#include "battle/BattlePaths.h"
#include "battle/grid/Fog.h"
#include "battle/grid/GridCell.h"
#include "battle/grid/PointWaterPirate.h"
#include "battle/grid/TreeController.h"
#include "battle/grid/TreePriestForest.h"
#include "battle/grid/WaterPirate.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/ClipNextWave.h"
#include "battle/waves/SpawnEnemies.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "stage_tables/DataGamePlay.h"
#include "stage_tables/StageMaps.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/HeroInfo.h"

namespace {

// A position outside the table reads as 0, so a fog map that is empty or smaller than the grid
// simply means no fog there.
int ValueAt(const IntTable2& table, size_t row, size_t col) {
  if (row >= table.size() || col >= table[row].size()) return 0;
  return table[row][col];
}

// Level of skill `skill` of the player's hero record, 0 when the record is missing.
int SkillLevel(int typeClass, int typeInClass, int tier, size_t skill) {
  auto info = DataController::GetInfoHeroByType(typeClass, typeInClass, tier);
  // A record with too few skills counts as missing too. The level 0 then leaves the callers at
  // their base values, 3 pirate spots and 4 shadow cells.
  if (!info || skill >= info->levelSkill.size()) {
    gk::LogWarning("Battle: no skill record of hero (" + std::to_string(typeClass) + ", " +
                   std::to_string(typeInClass) + ", " + std::to_string(tier) + ")");
    return 0;
  }
  return info->levelSkill[skill];
}

gk::Vector2 XY(gk::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void UIGamePlayController::SpawnGrid() {
  const float a = GameManager::aspectRatio;
  // Without a grid table the method stops here, so the pirate spots, the wave buttons and the
  // shells are not placed either.
  if (crrStage < 0 || static_cast<size_t>(crrStage) >= DataGamePlay::DataGridMap.size()) {
    gk::LogError("Battle: no grid for stage " + std::to_string(crrStage));
    return;
  }
  const IntTable2& grid = DataGamePlay::DataGridMap[static_cast<size_t>(crrStage)];
  static const IntTable2 kNoFog;
  const IntTable2& fogMap = static_cast<size_t>(crrStage) < DataGamePlay::DataFogMap.size()
                                ? DataGamePlay::DataFogMap[static_cast<size_t>(crrStage)]
                                : kNoFog;
  const int rows = static_cast<int>(grid.size());
  gk::Transform* parent = gridManager ? &gridManager->transform() : nullptr;
  // Rows are walked from the last to the first, which fixes the order of listGridCell: with three
  // rows the cells of row 2 come first and those of row 0 last.
  for (int r = rows - 1; r >= 0; --r) {
    for (size_t c = 0; c < grid[static_cast<size_t>(r)].size(); ++c) {
      int v = grid[static_cast<size_t>(r)][c];
      bool fogged = ValueAt(fogMap, static_cast<size_t>(r), c) == 1;
      gk::Vector3 pos = StageMaps::WorldPosition(r, static_cast<int>(c), rows, a);
      if (v > 0) {
        gk::GameObject* go = gk::Instantiate(gridCell, pos, 0, parent);
        GridCell* cell = go != nullptr ? go->GetComponent<GridCell>() : nullptr;
        if (cell == nullptr) continue;
        cell->SetGridImage(v, this);
        // A cell under fog starts inactive and the fog object keeps a reference to it. It still
        // enters both lists below, so the overlay methods and the shell draw reach hidden cells
        // too.
        if (fogged) {
          go->SetActive(false);
          if (gk::GameObject* f = gk::Instantiate(fog, pos))
            if (Fog* fc = f->GetComponent<Fog>()) fc->gridCell = go;
        }
        listGridCell.emplace_back(cell);
        listGridCellShell.emplace_back(cell);
        if (v == 102) gk::Instantiate(FireAltar, pos);
        if (v == 100) InstanceTree(cell);
      } else if (fogged) {
        gk::Instantiate(fog, pos);
      }
    }
  }

  // Must run before the spots are laid, because maxPirate decides which template each one gets. At
  // skill level 1 it is 4: entries -1 to -4 create WaterPirate, -5 creates WaterPirate2, and -6 or
  // lower creates nothing.
  SetMaxPirate();
  if (static_cast<size_t>(crrStage) < DataGamePlay::DataGridPirateMap.size()) {
    const IntTable2& pirate = DataGamePlay::DataGridPirateMap[static_cast<size_t>(crrStage)];
    // The pirate table is positioned by its own row count, not by that of the grid.
    const int prow = static_cast<int>(pirate.size());
    auto place = [](const gk::Ref<gk::GameObject>& go, gk::Vector3 at, bool show) {
      if (gk::GameObject* g = go.Get()) {
        if (show) g->SetActive(true);
        g->transform().SetPosition(at);
      }
    };
    auto placeClip = [](const gk::Ref<ClipNextWave>& clip, gk::Vector3 at) {
      if (ClipNextWave* c = clip.Get()) c->transform().SetPosition(at);
    };
    gk::Transform* spots = pointWaterPirate ? &pointWaterPirate->transform() : nullptr;
    auto* list = pointWaterPirate ? pointWaterPirate->GetComponent<PointWaterPirate>() : nullptr;
    for (int r = prow - 1; r >= 0; --r) {
      for (size_t c = 0; c < pirate[static_cast<size_t>(r)].size(); ++c) {
        int v = pirate[static_cast<size_t>(r)][c];
        if (v >= 0) continue;
        int k = -v;
        gk::Vector3 pos = StageMaps::WorldPosition(r, static_cast<int>(c), prow, a);
        gk::GameObject* spot = nullptr;
        if (k <= maxPirate) {
          // Each entry of -1 also places the next start-wave button and its clip, with isChangePos
          // remembering how many were placed. Since rows run from last to first, the -1 in the
          // later row gets startWave and the following one startWave2. From the third on, each one
          // moves startWave3.
          if (k == 1) {
            if (isChangePos == 0) {
              place(startWave, pos, true);
              placeClip(clipNextWave, pos);
              isChangePos = 1;
            } else if (isChangePos == 1) {
              isChangePos = 2;
              // In stages 0 and 1 the second button is neither shown nor moved, while its clip
              // still takes the position.
              if (crrStage >= 2) place(startWave2, pos, true);
              placeClip(clipNextWave2, pos);
            } else {
              place(startWave3, pos, true);
              placeClip(clipNextWave3, pos);
            }
          }
          spot = gk::Instantiate(WaterPirate, pos);
        } else if (k == maxPirate + 1) {
          spot = gk::Instantiate(WaterPirate2, pos);
        }
        if (spot == nullptr) continue;
        // The leading :: is needed because the template string WaterPirate, a member of this
        // class, hides the type of the same name.
        _waterPirate = spot->GetComponent<::WaterPirate>();
        if (_waterPirate) _waterPirate->PointWaterPirate = list;
        spot->transform().SetParent(spots, true);
      }
    }
  }
  // Comes last because it draws from listGridCellShell, which the grid loop has just filled.
  SpawnEnemiesShell();
}

// The base of 3 grows by one per level of this skill, so level 2 gives 5.
void UIGamePlayController::SetMaxPirate() { maxPirate = 3 + SkillLevel(4, 2, 2, 1); }

void UIGamePlayController::SetMaxBong() { maxShadow = 4 + SkillLevel(4, 3, 2, 2); }

// Only stages 63 to 71 get shells. With 12 stages per map counted from 0, these are the fourth to
// the twelfth stage of the sixth map.
void UIGamePlayController::SpawnEnemiesShell() {
  if (crrStage < 63 || crrStage > 71) return;
  for (int i = 0; i < 8; ++i) {
    // Dropping references to cells that are gone before every draw ensures that the drawn index
    // leads to a live cell, whose position is read without a null check.
    std::erase_if(listGridCellShell, [](const gk::Ref<GridCell>& c) { return !c; });
    if (listGridCellShell.empty()) {
      gk::LogError("Battle: stage " + std::to_string(crrStage) + " has fewer than eight cells for its shells");
      return;
    }
    int index = gk::Random::Range(0, static_cast<int>(listGridCellShell.size()));
    GridCell* cell = listGridCellShell[static_cast<size_t>(index)].Get();
    if (SpawnEnemies* spawner = spawnEnemies.Get()) spawner->SpawnEnemiesShell(cell->transform().position());
    // A used cell leaves the list, so no two of the eight shells share one.
    listGridCellShell.erase(listGridCellShell.begin() + index);
  }
}

void UIGamePlayController::ShowGrid() {
  for (auto& cell : listGridCell)
    if (GridCell* c = cell.Get()) c->ShowSprite();
  isActiveGrid = true;
}

// Works like ShowGrid but leaves out the cells whose idCell is 4.
void UIGamePlayController::ShowGridNoDefense() {
  for (auto& cell : listGridCell)
    if (GridCell* c = cell.Get(); c != nullptr && c->idCell != 4) c->ShowSprite();
  isActiveGrid = true;
}

// Probes one unit to each of the four sides and calls ShowGrid on the fog it meets. From (2, 3)
// the lines end at (3, 3), (1, 3), (2, 4) and (2, 2); diagonal fog is not probed.
void UIGamePlayController::checkFog(gk::Vector3 pos) {
  const int mask = gk::LayerMask::GetMask("Fog");
  const gk::Vector2 from = XY(pos);
  for (gk::Vector2 d : {gk::Vector2{1, 0}, gk::Vector2{-1, 0}, gk::Vector2{0, 1}, gk::Vector2{0, -1}}) {
    gk::RaycastHit2D hit = gk::Physics2D::Linecast(from, from + d, mask);
    if (hit && hit.gameObject()->CompareTag("Fog"))
      if (Fog* f = hit.gameObject()->GetComponent<Fog>()) f->ShowGrid();
  }
}

// Collects the cells around pos. For any level but 1 these are all side neighbours found. At level
// 1 a side neighbour counts only if listGridOld holds it, so a null list yields none, and diagonal
// cells then fill the result up to maxShadow.
std::vector<gk::Ref<GridCell>> UIGamePlayController::checkRegion(gk::Vector3 pos,
                                                                 const std::vector<gk::Ref<GridCell>>* listGridOld,
                                                                 int level) {
  std::vector<gk::Ref<GridCell>> result;
  const int mask = gk::LayerMask::GetMask("Grid");
  const float a = GameManager::aspectRatio;
  const gk::Vector2 from = XY(pos);
  auto cellAt = [&](gk::Vector2 d) -> GridCell* {
    gk::RaycastHit2D hit = gk::Physics2D::Linecast(from, from + d, mask);
    return hit ? hit.gameObject()->GetComponent<GridCell>() : nullptr;
  };
  for (gk::Vector2 d : {gk::Vector2{a, 0}, gk::Vector2{-a, 0}, gk::Vector2{0, a}, gk::Vector2{0, -a}}) {
    GridCell* cell = cellAt(d);
    if (cell == nullptr) continue;
    if (level != 1) {
      result.emplace_back(cell);
    } else if (listGridOld != nullptr &&
               std::ranges::any_of(*listGridOld, [cell](const gk::Ref<GridCell>& c) { return c.Get() == cell; })) {
      result.emplace_back(cell);
    }
  }
  if (level != 1) return result;
  // Refreshed on every level 1 query, so the limit follows the current skill level.
  SetMaxBong();
  for (gk::Vector2 d : {gk::Vector2{1, -1}, gk::Vector2{1, 1}, gk::Vector2{-1, 1}, gk::Vector2{-1, -1}}) {
    // With a limit of 4 and two side cells accepted, at most two diagonals are added, tried in the
    // order listed. Diagonals are not checked against listGridOld.
    if (static_cast<int>(result.size()) >= maxShadow) break;
    if (GridCell* cell = cellAt(d)) result.emplace_back(cell);
  }
  return result;
}

// More than a query: every living tree within 2.2 units whose cell has idCell 100 is replaced by
// an attack tree carrying the hero's damage, or 0 without a hero. The converted cells are
// returned.
std::vector<gk::Ref<GridCell>> UIGamePlayController::checkTreeInRegion(gk::Vector3 pos, HeroesController* heroesCon) {
  std::vector<gk::Ref<GridCell>> result;
  for (gk::Collider2D* col : gk::Physics2D::OverlapCircleAll(XY(pos), 2.2f, gk::LayerMask::GetMask("Tree"))) {
    TreeController* tree = col->gameObject()->GetComponent<TreeController>();
    GridCell* cell = tree != nullptr ? tree->gridCell.Get() : nullptr;
    if (cell == nullptr || cell->idCell != 100 || tree->gameObject()->IsDestroying()) continue;
    // Marking the cell 101 at once keeps it from being converted twice. The attack tree refers to
    // the same cell, so later calls skip it by this value.
    cell->idCell = 101;
    if (HeroesController* standing = cell->heroCon.Get()) standing->ShowHideTreeCover(false);
    result.emplace_back(cell);
    InstanceTreeAttack(cell, heroesCon != nullptr ? heroesCon->damage : 0.0f);
    gk::Destroy(tree->gameObject());
  }
  return result;
}

// Links the new tree to its cell, without which checkTreeInRegion would pass it over. It does not
// touch idCell, so the caller has to set that.
void UIGamePlayController::InstanceTree(GridCell* cell) {
  if (cell == nullptr) return;
  gk::GameObject* go = gk::Instantiate(Tree, cell->transform().position());
  if (TreeController* tree = go != nullptr ? go->GetComponent<TreeController>() : nullptr) {
    tree->SetImage(crrStage);
    tree->gridCell = cell;
  }
}

void UIGamePlayController::InstanceTreeAttack(GridCell* cell, float dmg) {
  if (cell == nullptr) return;
  gk::GameObject* go = gk::Instantiate(TreeAttack, cell->transform().position());
  if (go == nullptr) return;
  if (TreeController* tree = go->GetComponent<TreeController>()) tree->gridCell = cell;
  if (TreePriestForest* attack = go->GetComponent<TreePriestForest>()) attack->damage = dmg;
}

// The effect becomes a child of the hero, and the zero local position centres it there.
void UIGamePlayController::SpawnEffectGodWater(gk::Transform* hero) {
  if (hero == nullptr) return;
  if (gk::GameObject* effect = gk::Instantiate(BattlePaths::kEffectGodWater, hero))
    effect->transform().localPosition = {0, 0, 0};
}

void UIGamePlayController::SpawnTreeBaby(const EventParam& param) {
  // Cleared before the cell is checked, so the flag is also released when the event brings no
  // cell.
  GameManager::isSpawnTree = false;
  GridCell* cell = param.data.As<GridCell>();
  if (cell == nullptr) {
    gk::LogWarning("Battle: \"SpawnTreeBaby\" without its cell");
    return;
  }
  // The value 100 is what later lets checkTreeInRegion convert this tree. The cell is also
  // activated, since it may be inactive, as cells under fog are.
  cell->idCell = 100;
  cell->gameObject()->SetActive(true);
  InstanceTree(cell);
}

// Covers a circle of radius 10 around the world origin and ignores the event's data. One effect is
// created per collider found on the Heroes layer.
void UIGamePlayController::InfuseGodWater(const EventParam&) {
  for (gk::Collider2D* col : gk::Physics2D::OverlapCircleAll({0, 0}, 10.0f, gk::LayerMask::GetMask("Heroes")))
    SpawnEffectGodWater(&col->gameObject()->transform());
}

void UIGamePlayController::SpawnWaterPirate(const EventParam& param) {
  HeroesController* hero = param.data.As<HeroesController>();
  gk::GameObject* spots = pointWaterPirate.Get();
  if (spots == nullptr) return;
  // The hero receives the same PointWaterPirate that SpawnGrid gave to each spot. An event without
  // a hero still shows the spots.
  if (hero != nullptr) hero->pointWaterPirate = spots->GetComponent<PointWaterPirate>();
  spots->SetActive(true);
}
