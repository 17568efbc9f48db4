#pragma once
// The forest priests (kind 3) call a star fall on their target. Tier 1 claims the map trees within
// 2.2 when placed (the battle hands them over); tier 2 counts the trees its tier-1 form claimed
// and hits for damage times that count, plants one sapling (skill 0) when the battle has none,
// blesses the weakest hero in reach every 15 s (skill 1), and drops a storm on its target once
// more than 20 s passed since the last (skill 2; it waits for a target).
#include <string>
#include <vector>

#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/priest/Priest.h"
#include "heroes/priest/PriestPaths.h"
#include "heroes/rules/Priests.h"

class PriestForest1 : public Priest {
 public:
  void DealDamage() override;
  void CreateClone(const std::vector<gk::Ref<GridCell>>& listGrid) override;
};

class PriestForest2 : public Priest {
 public:
  static constexpr float kBlessingEvery = priest_rules::kBlessingEvery;
  static constexpr float kStormEvery = priest_rules::kStormEvery;  // seconds, strictly more
  static constexpr float kStormRadius = priest_rules::kStormRadius;
  static constexpr int kPlantableCell = 3;   // cells of at most this kind take a sapling
  static constexpr float kSaplingRise = 0.35f;

  std::string treeBaby;  // template
  std::string storm;     // template
  float timeStorm = 0;

  void Init() override;
  void Update() override;
  void DealDamage() override;
  void AddGrid(const std::vector<gk::Ref<GridCell>>& listGrid) override;

  void SpawnTree();
  void SpawnBuffHp();
};

// The arena forest priest: the star fall on its target (no trees in the arena), with skill 1 the
// regeneration of the weakest unshielded ally in reach every 15 s, with skill 2 the storm once more
// than 20 s passed (its clock runs from the priest's start-up, also while it cannot act).
class PriestForestArena : public HeroesArena {
 public:
  std::string storm = priest_paths::kStorm;  // template
  float timeStorm = 0;

  void Init() override;
  void Update() override;
  void DealDamage() override;
  void SpawnBuffHp();
};
