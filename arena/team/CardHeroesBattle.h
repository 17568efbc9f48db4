#pragma once
// The card over one grid slot, showing the edited team's hero there. Dropped on a cell it moves or
// swaps its hero; dropped off the grid it takes the hero out of the team.
#include "arena/team/DragHero.h"
#include "platform/ui/Graphic.h"

class CardHeroesBattle : public DragHero {
 public:
  int index = 0;                 // its slot 0..8
  gk::Ref<gk::Image> imgIcon;    // the hero picture

  void SetInfoFollowId(int _id);  // show arena hero _id (hides itself for a locked hero)
  void SetInfoHero(int typeClass, int typeInClass);
  void SetImage(int idSol);

 protected:
  void Dropped(IndexController* cell) override;
};
