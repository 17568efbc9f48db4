#include "heroes/dev/TrainingGround.h"

#include "platform/core/Scene.h"

void BuildTrainingGround(gk::Scene&) {}
