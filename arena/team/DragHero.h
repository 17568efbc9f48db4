#pragma once
// What a hero button and a slot card share: a star row and the drag. A touch that begins on the
// element shows the floating icon with its hero, the icon follows the finger while it is held over
// the interface, and the release hides the icon; only the element the touch began on then looks for
// the first grid cell under the finger and hands it (or nullptr, off the grid) to Dropped().
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/input/Gestures.h"
#include "state/records/HeroInfo.h"

class SelectMyTeam;
class IndexController;

class DragHero : public gk::Component {
 public:
  int id = -1;                          // the arena hero id it shows
  gk::Ref<gk::GameObject> contentStar;  // parent of its star icons
  gk::Ref<SelectMyTeam> selectMyTeam;
  std::shared_ptr<HeroInfo> infoHero;   // its hero's tier-2 record
  gk::Ref<gk::GameObject> _dragOb;      // the element a touch on it began on: itself
  gk::Ref<gk::GameObject> obj;          // the grid cell it was last dropped on

  void OnEnable() override;
  void OnDisable() override;

  void SetStar();  // the star row of infoHero: 1..5 normal stars, then star - 5 high stars
  int StarIcons() const;  // star icons shown now

  void On_TouchStart(const gk::Gesture& g);
  void On_TouchDown(const gk::Gesture& g);
  void On_TouchUp(const gk::Gesture& g);

 protected:
  virtual void Dropped(IndexController* cell) = 0;

 private:
  int listeners_[3] = {0, 0, 0};
};
