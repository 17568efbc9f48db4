#pragma once
// What an arena fighter asks of the scene it fights in: the battle scene (and the dev ground)
// implements it and is handed to each fighter it spawns.
#include "platform/core/Component.h"

namespace gk {
class GameObject;
}
class HeroesArena;

class ArenaField : public gk::Component {
 public:
  // Puts the fighter back on the world position of slot 7 of its side (a walker that left the field).
  virtual void SetPosTeam(int team, gk::GameObject* hero) = 0;
  // Makes a unit a fighter brings into the round (a shadow) a child of its side; a field without
  // side containers leaves it where it is.
  virtual void SetParentTeam(gk::GameObject* /*hero*/, int /*teamID*/) {}
  // The dragon of side teamID beside its pike hero; none where the field brings no dragons.
  virtual gk::GameObject* InstanceDragon(HeroesArena* /*heroPike*/, int /*teamID*/) { return nullptr; }
};
