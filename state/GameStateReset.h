#pragma once
// One reset of the global game state (GameManager statics and DataController lists) to the values
// they hold when the process starts: for tests, and for starting a new game in the same process.
// The store is not touched; the constant tables never change.
void ResetGameState();
