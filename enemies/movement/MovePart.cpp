#include "enemies/movement/MovePart.h"

void MovePart::Awake() { trans = &transform(); }
void MovePart::SetDirectionAndPointMove(gk::Vector2, gk::Transform*) {}
void MovePart::SetDirectionAndPointMoveLeader(gk::Vector2, gk::Transform*, gk::Vector2) {}
void MovePart::SetTarget(gk::Transform*) {}
void MovePart::SetDirectionEnemies(gk::Vector2 direction) { dir = direction; }
void MovePart::checkDirectionTrust() {}
void MovePart::CalculatorDir() {}
void MovePart::CalculatorDirectionTrust() {}
void MovePart::SetBody(int) {}
