#pragma once
// What an arena fighter asks of the scene it fights in: the battle scene (and the dev ground)
// implements it and is handed to each fighter it spawns.
#include "platform/core/Component.h"

namespace gk {
class GameObject;
}

class ArenaField : public gk::Component {
 public:
  // Puts the fighter back on the world position of slot 7 of its side (a walker that left the field).
  virtual void SetPosTeam(int team, gk::GameObject* hero) = 0;
  // Puts a summoned unit under its side of the battlefield (a scene without sides leaves it be).
  virtual void SetParentTeam(gk::GameObject* hero, int teamID) {}
};
