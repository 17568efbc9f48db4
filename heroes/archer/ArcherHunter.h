#pragma once
// The hunters: archers with companion archers that stand beside them, take their stats, and fall
// and wake with them. The companions are the summoned allies' templates, created with the hunter.
#include <vector>

#include "heroes/archer/ArcherForms.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Object.h"

class ArcherHunter1 : public archer_forms::RangeBow<HeroesController> {
 public:
  gk::Ref<HeroesController> allChild;

  void SetAwake() override;  // creates the companion
  void Init() override;
  void CheckStat() override;
  void DeathChild() override;
  void LiveChild() override;
  void Fake() override;
};

// Companion 0 shoots strong arrows (skill 1 added), the others attack with skill 0. With skill 2
// the first such hunter of a battle also brings a bear that deals skill 2.
class ArcherHunter2 : public archer_forms::RangeBow<HeroesController> {
 public:
  std::vector<gk::Ref<HeroesController>> allChild;
  std::string bear;  // the bear's template

  void SetAwake() override;  // creates the companions
  void Init() override;
  void CheckStat() override;
  void DeathChild() override;
  void LiveChild() override;
  void Fake() override;
  void InstanceBear();
};
