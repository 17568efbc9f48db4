/*
 * Only logs the direction number and changes no state.
 */
#include "battle/widgets/GraphicController.h"

#include <string>

#include "platform/core/Log.h"

void GraphicController::SetGraphic(int direction) { gk::LogDebug("Graphic direction " + std::to_string(direction)); }
