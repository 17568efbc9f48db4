#pragma once
// The dev scene "ArenaGround": two sides of arena fighters of any kinds, placed on the nine slots
// of their side as in an arena round, fight until one side is gone (headless or in a window). It
// stands in for the arena battle scene: it lists the fighters, takes the dead off their lists, puts
// walkers that leave the field back on slot 7, counts every fighter's attacks and logs a line every
// 5 s and when a side wins. Teams are picked from the 32 arena heroes by the random source (so a
// seed fixes them), unless `team0` / `team1` are set before the scene starts. A pike hero asking for
// its side's dragon gets the dragon of `dragons[side]` (kind, stars) at a middle level.
#include <string>
#include <vector>

#include "heroes/arena/ArenaField.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "state/events/BusListener.h"
#include "state/events/EventKeys.h"

namespace gk {
class Scene;
}
struct EventParam;
class HeroesArena;

void BuildArenaGround(gk::Scene& scene);

class ArenaGround : public ArenaField {
 public:
  static constexpr int kSlots = 9;
  static constexpr int kPerSide = 5;
  static constexpr float kReportEvery = 5;

  // Arena hero ids by slot, -1 empty; empty vectors: kPerSide random heroes each.
  std::vector<int> team0, team1;
  struct DragonPick {
    int kind = 0;
    int stars = 3;
  };
  DragonPick dragons[2];
  static constexpr int kDragonLevel = 10;

  struct Entry {
    gk::Ref<HeroesArena> fighter;
    std::string name;  // template name and slot
    int team = 0;
    int attacks = 0;   // times its attack timer fired
    float lastTime = 0;
  };
  std::vector<Entry> entries;
  int winner = -1;  // the side left standing, -1 while both stand
  float decidedAt = 0;

  static gk::Vector3 SlotPosition(int team, int slot);
  void SetPosTeam(int team, gk::GameObject* hero) override;
  gk::GameObject* InstanceDragon(HeroesArena* heroPike, int teamID) override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The side left standing and the health of every survivor, in spawn order (for repeatability).
  std::string Outcome() const;
  void Report() const;

 private:
  void Spawn(int team, const std::vector<int>& ids);
  void OnHeroDeath(const EventParam& e);
  BusListener<ArenaGround> deaths_{EventKeys::kHeroDeath, &ArenaGround::OnHeroDeath};
};
