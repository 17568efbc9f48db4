#include "enemies/movement/MovementEnemies.h"

void MovementEnemies::Awake() {
  trans = &transform();
  crrSpeed = speed;
}
void MovementEnemies::Update() {}
void MovementEnemies::IncreaseSpeedForever() {}
void MovementEnemies::SlowIceSpeed() { slowSpeed = 0.75f; }
void MovementEnemies::EndSlowIceSpeed() { slowSpeed = 1; }
void MovementEnemies::Jump() { iSpeed *= 60; }
void MovementEnemies::EndJump() { iSpeed = 1; }
void MovementEnemies::SpeedFast(float factor) { iSpeed *= factor; }
void MovementEnemies::EndSpeedFast() { iSpeed = 1; }
void MovementEnemies::StopSpeed() { dSpeed = 0; }
void MovementEnemies::EndStopSpeed() { dSpeed = 1; }
void MovementEnemies::Freeze() {}
void MovementEnemies::EndFreeze() {}
void MovementEnemies::Swing() { iSpeed = 2.5f; }
void MovementEnemies::EndSwing() { iSpeed = 1; }
float MovementEnemies::SpeedTrust() const { return speed * iSpeed * dSpeed * slowSpeed * isShip; }
void MovementEnemies::SetTypeMove(int type, int ship) {
  typeMove = type;
  isShip = static_cast<float>(ship);
}
void MovementEnemies::MoveNormal() { isShip = 1; }
void MovementEnemies::MoveToTarget() {}
void MovementEnemies::MoveToTargetOther() {}
float MovementEnemies::FrameStep() const { return 0; }
bool MovementEnemies::StepTowards(gk::Vector2, float) { return false; }
void MovementEnemies::TakeHeartsAndLeave() {}
