/*
 * Defines RegisterEnemies with an empty body, so calling it changes no state.
 */
#include "enemies/EnemyTemplates.h"

void RegisterEnemies() {}
