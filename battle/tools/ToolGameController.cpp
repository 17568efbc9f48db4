#include "battle/tools/ToolGameController.h"

void ToolGameController::UseBombKill() { bombsDropped += 1; }
