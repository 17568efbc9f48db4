#include "enemies/bosses/CaptainStory.h"

void CaptainStory::SetParam(SpawnEnemies*) {}
