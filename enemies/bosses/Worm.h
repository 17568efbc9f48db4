#pragma once
// The worm boss: a head that wanders the field with ten tail segments (its mover is the worm
// mover); it faces the way the mover sets off.
#include "enemies/EnemiesController.h"

class Worm : public EnemiesController {
 public:
  // 0 going right, 1 going left, 2 going up, 3 going down; other codes do nothing.
  void ChangeAnim(int direction);
};
