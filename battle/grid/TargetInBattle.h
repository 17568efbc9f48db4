#pragma once
// Stub until the battle-scene lane publishes the map target.
#include "enemies/EnemiesController.h"

class TargetInBattle : public EnemiesController {};
