#include "battle/waves/WavesContent.h"

#include "enemies/movement/MovementSnake.h"
#include "enemies/movement/MovementStorm.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"

void RegisterWaves() {
  gk::Templates::Register(MovementStorm::kTemplatePath, MovementStorm::BuildTemplate);
  // The worm makes its tail segments when it starts; its mover starts after it, so that every
  // segment gets the opening goal.
  gk::ExecutionOrder::Set<MovementSnake>(MovementSnake::kExecutionOrder);
}
