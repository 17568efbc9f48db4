#pragma once
// Kind 0 of the battle dragons: bolts, the tornado and, from 1 star, the stunning bomb (heroes/rules/DragonKinds.h).
#include "enemies/EnemiesController.h"
#include "heroes/dragon/DragonController.h"
#include "heroes/projectiles/BulletHeroes.h"

class WhiteDragon final : public dragon_rules::WhiteKind<DragonController> {};
