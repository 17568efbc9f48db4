#pragma once
// What the frost and fire dragons share: the breath. Every 20 s of running time with a target the
// dragon flies to the left edge at its target's height, sweeps right across the field breathing a
// projectile that hits whatever it touches, and flies home; its cycle pauses meanwhile (isBlow).
#include <functional>

#include "heroes/dragon/DragonController.h"

class BulletHeroes;

class BreathDragon : public DragonController {
 public:
  static constexpr float kBlowEvery = 20;
  static constexpr float kHomeDelay = 1;  // the home is taken once the dragon has settled
  static constexpr float kLeftX = -6;
  static constexpr float kRightX = 8;
  static constexpr float kSweepSeconds = 1;
  static constexpr float kBurstFrom = 85;  // bolt rolls of at least this freeze or burn

  float crrTimeBlow = 0;
  gk::Vector3 pos;
  gk::Transform* pointBlow = nullptr;  // template: the mouth
  std::string effectBlow;              // template
  gk::Ref<gk::GameObject> effBlow;

  void SetPos();
  void BlowEffect();
  void BlowTrust();
  void Comeback();
  void ContinueAttack();

 protected:
  explicit BreathDragon(float blowSpeed) : blowSpeed_(blowSpeed) {}
  void InitStart() override;
  // Linear flights: at the breath's speed, or in a fixed time; then `done`.
  void FlyAtSpeed(gk::Vector3 at, std::function<void()> done);
  void FlyFor(gk::Vector3 at, float seconds, std::function<void()> done);
  gk::Vector3 MouthPosition() const;
  // The roll (made also without a target), then the bolt at the target; the bolt comes back for
  // rolls of kBurstFrom or more, nullptr otherwise.
  BulletHeroes* BoltWithBurst();
  float blowSpeed_;
};
