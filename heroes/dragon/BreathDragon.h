#pragma once
// What the frost and fire battle dragons share: the breath (heroes/rules/DragonKinds.h).
#include "enemies/EnemiesController.h"
#include "heroes/dragon/DragonController.h"
#include "heroes/projectiles/BulletHeroes.h"

using BreathDragon = dragon_rules::BreathKind<DragonController>;
