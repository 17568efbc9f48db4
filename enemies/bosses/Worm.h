#pragma once
// The worm boss: a head that wanders the field with ten tail segments (its mover is the worm
// mover, never a path); it faces the way the mover sets off, hurts every hero whose collider its
// head enters, and takes its whole body with it when it dies.
#include <string>

#include "enemies/EnemiesController.h"

class Worm : public EnemiesController {
 public:
  static constexpr int kSegments = 10;

  std::string tail;            // template: one body segment carrying a MovePart
  float distanceEnemy = 0.4f;  // spacing of the segments as they are laid out

  void Start() override;   // base start, then the body
  void Update() override {}  // no taunt fight
  void AnimationComplete(gk::TrackEntry&) override {}
  void OnTriggerEnter2D(gk::Collider2D* other) override;
  void Death(bool isAddGold) override;
  void DeathDestroy(bool isAddGold) override;

  void SpawnTail();
  // 0 going right, 1 going left, 2 going up, 3 going down; other codes do nothing.
  void ChangeAnim(int direction);

 private:
  void DestroyBody();
};
