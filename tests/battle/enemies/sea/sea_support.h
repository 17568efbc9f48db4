#pragma once
// Shared by the sea kinds' tests: the land kinds' battle fixture (a spawner, so boxes, buckets and
// ropes get their stats), plus timing from a kind's creation and the water and axe-point pieces.
#include <string>

#include "../land/land_support.h"
#include "enemies/sea/SeaPaths.h"

namespace seatest {

using namespace landtest;

class SeaTest : public LandTest {
 public:
  // Open to the table of kinds, whose checks are plain functions.
  using EnemyTest::Frame;
  using EnemyTest::Hero;
  using EnemyTest::Seconds;
  using LandTest::Kill;
  using LandTest::Kind;
  using LandTest::ui;

  float t0 = 0;
  // Seconds since the kind was set up.
  void At(float t) { Until(t0 + t); }
  EnemiesController* Start(const std::string& name, float hp = 1000, float atk = 50, gk::Vector3 at = {0, 0, 0}) {
    EnemiesController* e = Kind(name, hp, atk, at);
    t0 = gk::Time::time;
    return e;
  }
};

}  // namespace seatest
