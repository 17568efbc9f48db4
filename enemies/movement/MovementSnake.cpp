#include "enemies/movement/MovementSnake.h"

void MovementSnake::Start() {}
void MovementSnake::Update() {}
float MovementSnake::Getspeed(gk::Transform*, int, float step) const { return step; }
void MovementSnake::ClearListPoint() {}
