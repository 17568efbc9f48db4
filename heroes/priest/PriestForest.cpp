/*
 * Gives the forest priests their star fall, tree claims, sapling, timed blessing and storm.
 * Claimed cells collect in allGrid, whose size multiplies the tier-2 star fall. Init tries the
 * sapling once and starts the blessing timer, while Update advances the storm after the base class
 * has run. The arena form shares the storm and blessing rules but has neither claims nor sapling.
 */
#include "heroes/priest/PriestForest.h"

#include <cmath>

#include "battle/effects/StormPriestForest.h"
#include "battle/grid/GridCell.h"
#include "battle/grid/TreeBaby.h"
#include "heroes/priest/PriestRules.h"
#include "heroes/rules/AreaHit.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "heroes/rules/Spawn.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "state/GameManager.h"

namespace {

void Claim(HeroesController& priest, const std::vector<gk::Ref<GridCell>>& cells) {
  priest.allGrid.insert(priest.allGrid.end(), cells.begin(), cells.end());
}

}  // namespace

void PriestForest1::DealDamage() { priest_rules::StarFall(*this, damage); }

void PriestForest1::CreateClone(const std::vector<gk::Ref<GridCell>>& listGrid) { Claim(*this, listGrid); }

// Damage 10 with 3 claimed cells hits for 30; with none claimed the product is 0.
void PriestForest2::DealDamage() { priest_rules::StarFall(*this, damage * static_cast<float>(allGrid.size())); }

void PriestForest2::AddGrid(const std::vector<gk::Ref<GridCell>>& listGrid) { Claim(*this, listGrid); }

void PriestForest2::Init() {
  // The flag is shared by the whole game state, so one priest's sapling keeps later ones from
  // planting.
  if (!GameManager::isSpawnTree && levelSkill[0] > 0) SpawnTree();
  if (levelSkill[1] > 0) GK_INVOKE(SpawnBuffHp, kBlessingEvery);
}

void PriestForest2::Update() {
  HeroesController::Update();
  priest_rules::StormStep(*this);
}

// Picks a random plantable cell within the radius and replaces it with the sapling. The flag is
// set only at the end, so a try that finds no cell or cannot spawn leaves the chance to another
// priest.
void PriestForest2::SpawnTree() {
  std::vector<GridCell*> plots;
  for (GridCell* cell : hero_rules::QueryComponents<GridCell>(trans->position().xy(), radius, gk::LayerMask::GetMask("Grid")))
    if (cell->idCell <= kPlantableCell) plots.push_back(cell);
  if (plots.empty()) return;
  GridCell* cell = plots[static_cast<size_t>(gk::Random::Range(0, static_cast<int>(plots.size())))];
  auto* sapling =
      hero_rules::SpawnWith<TreeBaby>(treeBaby, cell->transform().position() + gk::Vector3{0, kSaplingRise, 0}, "TreeBaby");
  if (sapling == nullptr) return;
  sapling->SetTimeMax(statSkill[0], cell);
  cell->DestroyChilden();
  // The cell is switched off, not destroyed; the sapling was handed its pointer just before.
  cell->gameObject()->SetActive(false);
  GameManager::isSpawnTree = true;
}

void PriestForest2::SpawnBuffHp() {
  const int hp = static_cast<int>(std::trunc(statSkill[1]));
  priest_rules::GiveWeakest(*this, [](const HeroesController& o) { return o.isShield; }, [hp](HeroesController& h) { h.BuffHpPerSecond(hp); });
  // The blessing re-arms itself whether or not anyone received it, and Init sets the same delay,
  // so the first comes one full interval after the start.
  GK_INVOKE(SpawnBuffHp, kBlessingEvery);
}

void PriestForestArena::Init() {
  if (levelSkill[1] > 0) GK_INVOKE(SpawnBuffHp, priest_rules::kBlessingEvery);
}

void PriestForestArena::Update() {
  HeroesArena::Update();
  priest_rules::StormStep(*this);
}

void PriestForestArena::DealDamage() { priest_rules::StarFall(*this, damage); }

void PriestForestArena::SpawnBuffHp() {
  const int hp = static_cast<int>(std::trunc(statSkill[1]));
  priest_rules::GiveWeakest(*this, [](const HeroesArena& o) { return o.isShield; }, [hp](HeroesArena& h) { h.BuffHpPerSecond(hp); });
  GK_INVOKE(SpawnBuffHp, priest_rules::kBlessingEvery);
}
