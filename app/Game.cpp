#include "app/Game.h"

namespace gridkeep {

void RegisterGame() {}

void ResetGameState() {}

}  // namespace gridkeep
