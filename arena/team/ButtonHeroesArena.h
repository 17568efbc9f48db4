#pragma once
// A draggable hero button in its class panel; button i shows arena hero id i. Dropped on a grid cell
// it places its hero there. A hero whose tier-2 record is locked when the button is first shown is
// never offered.
#include "arena/team/DragHero.h"

class ButtonHeroesArena : public DragHero {
 public:
  void Start() override;
  void SetInfoHero();
  bool Offered() const { return !locked_; }  // false once its hero was found locked

 protected:
  void Dropped(IndexController* cell) override;

 private:
  bool locked_ = false;
};
