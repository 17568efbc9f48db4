#pragma once
// The path mover beside every enemy: walks it along the waypoints its spawner (or summoner) gave
// it, or along one of the straight runs and the circle of the special move types, at
//   step = speed x iSpeed x dSpeed x slowSpeed x isShip x frame time.
// At the end of its path the enemy takes hearts (MinusHeart) and is removed without gold.
//
// The factors are set and reset, not counted: the first end operation of a kind restores it
// even when another cause of the same kind is still active.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class EnemiesController;
class MovePart;

// Waypoints of a path, in walking order: the map's waypoint objects. A mover removes reached
// points from its own copy only.
using WaypointList = std::vector<gk::Ref<gk::GameObject>>;

class MovementEnemies : public gk::Component {
 public:
  // Move types (typeMove); any value not listed walks the path.
  static constexpr int kMovePath = 0;
  static constexpr int kMoveRunRight = 1;      // to x = 8, removed there without hearts
  static constexpr int kMoveRunLeft = 2;       // to x = -6.2, takes hearts
  static constexpr int kMoveRunRightGate = 3;  // to x = 7, takes hearts
  static constexpr int kMoveCircle = 10;       // round the first list for ever
  static constexpr float kRunRightEndX = 8.0f;
  static constexpr float kRunLeftEndX = -6.2f;
  static constexpr float kGateEndX = 7.0f;
  static constexpr float kReachDistance = 0.01f;  // "reached": 2D distance after the step
  static constexpr float kBarrierRay = 1.2f;      // detour test ahead, on the layer "Chan"
  static constexpr int kDetourLayout = 2;         // wayMove that switches the barrier detours on

  // [SECTION] Fields, in declaration order
  gk::Transform* trans = nullptr;  // own transform, taken when the enemy is created
  float iSpeed = 1;                // skill factor (jumps, charges, swings, speed buffs)
  float dSpeed = 1;                // stop factor: 0 while stunned, asleep or held
  float slowSpeed = 1;             // ice factor: 0.75 while slowed
  float crrSpeed = 0;              // base speed, kept while the live speed is zeroed
  int wayMove = 0;                 // the stage's path layout; 2 switches the detours on
  int countMove = 0;               // detour layout: 0 first list, 1 second, 2+ third
  WaypointList listPointMove;      // first path, points still to reach
  WaypointList listPointMove2;     // second path
  WaypointList listPointMove3;     // third path
  std::vector<gk::Ref<gk::GameObject>> listObject;  // barriers met; [0] caused the first detour
  EnemiesController* enemiesCon = nullptr;  // the enemy on the same object
  std::vector<gk::Ref<MovePart>> listPart;  // body segments, head first (the worm only)
  bool isFrezze = false;           // frozen: the live speed stays 0
  bool isIncrease = false;         // the permanent speed-up was applied
  bool isStatic = false;           // template: never moved by this mover
  bool isBombWall = false;         // template: ignores barriers
  float speed = 0;                 // template: live speed, world units per second
  int typeMove = 0;                // template or SetTypeMove
  float isShip = 1;                // ship factor: 0 while riding the pirate ship
  int countMoveCircle = 0;         // waypoint a circling enemy heads for

  // [SECTION] Steps
  void Awake() override;   // trans, enemiesCon, crrSpeed = speed
  void Update() override;  // the per-frame step

  // [SECTION] Speed operations (called by status effects and skills)
  void IncreaseSpeedForever();  // once: crrSpeed x 1.5, and speed too unless frozen
  void SlowIceSpeed();          // slowSpeed = 0.75
  void EndSlowIceSpeed();       // slowSpeed = 1
  void Jump();                  // iSpeed x 60
  void EndJump();               // iSpeed = 1
  void SpeedFast(float factor); // iSpeed x factor
  void EndSpeedFast();          // iSpeed = 1
  void StopSpeed();             // dSpeed = 0
  void EndStopSpeed();          // dSpeed = 1
  void Freeze();                // isFrezze, speed = 0
  void EndFreeze();             // not frozen, speed = crrSpeed
  void Swing();                 // iSpeed = 2.5
  void EndSwing();              // iSpeed = 1
  float SpeedTrust() const;     // speed x iSpeed x dSpeed x slowSpeed x isShip

  // [SECTION] Move operations
  void SetTypeMove(int type, int ship);  // typeMove = type; isShip = ship (0 or 1)
  void MoveNormal();                     // isShip = 1 (the ship has landed)
  void MoveToTarget();       // one step towards the enemy's targetTaunt; no animation, no facing
  void MoveToTargetOther();  // one step towards the enemy's targetOther

 protected:
  float FrameStep() const;  // SpeedTrust() x frame time
  // One step of at most `step` towards goal (2D, z = 0); true when within reach afterwards.
  bool StepTowards(gk::Vector2 goal, float step);
  void TakeHeartsAndLeave();  // path end: MinusHeart, then removal without gold (once)

 private:
  void MovePathStep();
  void MoveDetourStep();
  void WalkList(WaypointList& list, bool firstList);
  bool BarrierAhead(WaypointList& list, bool ignoreFirstBarrier);  // and records the barrier
  void MoveCircleStep();
  void RunRightStep();
  void RunLeftStep();
  void RunRightGateStep();
  void StepToTransform(gk::Transform* target);
  bool left_ = false;  // removed at a path end already
};
