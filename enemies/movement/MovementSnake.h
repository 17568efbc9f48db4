#pragma once
// The worm's mover: wanders the map in alternating vertical and horizontal runs to random goals
// (after an opening run to x = 3), its body segments following the head through the same turn
// points. It keeps every factor and speed operation of MovementEnemies; the battle halt and the
// taunt targets do not stop it.
#include "enemies/movement/MovementEnemies.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Worm;

class MovementSnake : public MovementEnemies {
 public:
  static constexpr float kOpeningGoalX = 3.0f;
  static constexpr float kSpacingFar = 0.4f;    // a segment farther than this catches up
  static constexpr float kSpacingNear = 0.38f;  // nearer than this it falls back
  static constexpr float kSpacingGain = 30.0f;  // per-frame correction divisor
  static constexpr float kIdleTurnSeconds = 3.0f;
  static constexpr int kExecutionOrder = 1;  // after the worm, which makes its segments at start

  // [SECTION] Fields, in declaration order
  int rdDir = 0;           // random moves made; even: next move vertical, odd: horizontal
  float hsSpeed = 1;       // the worm's own speed factor
  bool isHavePos = false;  // a goal is set for the head
  gk::Vector2 pos;         // the head's goal
  gk::Vector2 dirTrust{0, -1};  // direction of travel
  Worm* bossWorm = nullptr;     // template: the worm's enemy component (same object)
  bool isIdle = false;          // template: an idle worm never moves

  // The worm template's mover: this mover on the worm's object with the head (a MovePart on the
  // same object) as segment 0; the worm appends its tail segments when it starts.
  static MovementSnake* AddTo(gk::GameObject& worm, float speed, bool idle = false);

  void Start() override;
  void Update() override;

  // Step of segment `index` (> 0) this frame, keeping the spacing to the segment before it.
  float Getspeed(gk::Transform* part, int index, float step) const;

 private:
  void checkRandomMove();
  void RandomDirection();  // idle turning
  void MoveListPart();
  void RandomMove();
  void MoveAllPart(gk::Vector2 goal, gk::Vector2 direction);
  void RandomMoveY();
  void RandomMoveX();
};
