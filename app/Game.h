#pragma once
// The game as the program and the whole-game tests start it.

namespace gridkeep {

void RegisterGame();    // every scene (the title first) and template of the game
void ResetGameState();  // every global of the game back to its defaults, as in a new process

}  // namespace gridkeep
