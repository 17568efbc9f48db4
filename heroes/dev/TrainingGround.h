#pragma once
// The dev scene "TrainingGround": the five tier-0 units on a row of cells, training dummies
// walking past them along a lane, each battle dragon at 0 and 3 stars beside a pike hero of its
// own, and a tally of what each unit dealt (damage, or heals for a priest; the dragons together,
// as they credit no hero), logged every 5 s. The dummies scratch the units now and then, so healers have work.
#include <map>
#include <string>
#include <vector>

#include "enemies/EnemiesController.h"
#include "heroes/units/UnitTable.h"
#include "platform/core/Component.h"

namespace gk {
class Scene;
}
class DragonController;
class HeroesController;

void BuildTrainingGround(gk::Scene& scene);
// The camera of the dev scenes: at the origin, 3.6 units from the middle to the top edge.
void AddDevCamera();

// A target that walks the lane, counts what it takes per credited hero and stands up again.
class TrainingDummy : public EnemiesController {
 public:
  float speed = 0.8f;           // units per second, left to right
  float laneStart = -6, laneEnd = 6;
  std::map<const HeroesController*, float> taken;

  void Awake() override;
  void Start() override {}
  void Update() override;
  void OnDestroy() override;
  void get_hit(float _damage, bool isEffect, HeroesController* heroCon) override;
};

class TrainingGround : public gk::Component {
 public:
  static constexpr float kScratch = 12;       // a dummy's scratch on every unit
  static constexpr float kScratchEvery = 2.5f;
  static constexpr float kReportEvery = 5;

  std::vector<gk::Ref<HeroesController>> units;
  std::vector<gk::Ref<TrainingDummy>> dummies;
  std::vector<gk::Ref<DragonController>> dragons;

  // The dragon stars shown beside the pikes: without skills, and with every skill.
  static constexpr int kDragonStars[2] = {0, 3};

  // An upgraded family form the player can build (allies and summons have rows too, but fight
  // only beside their summoner).
  static bool IsUpgradedForm(const UnitRow& row);

  void Start() override;
  void OnDestroy() override;
  float Dealt(const HeroesController* unit) const;  // damage dealt, or health healed; nullptr: the dragons
  void Report() const;

 private:
  void Scratch();
  void PlaceDragons();
  std::map<const HeroesController*, float> healed_;
  std::map<const HeroesController*, float> lastHealth_;
};
