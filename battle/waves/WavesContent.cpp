#include "battle/waves/WavesContent.h"

#include "enemies/movement/MovementStorm.h"
#include "platform/core/Scene.h"

void RegisterWaves() { gk::Templates::Register(MovementStorm::kTemplatePath, MovementStorm::BuildTemplate); }
