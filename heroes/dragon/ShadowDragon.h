#pragma once
// Kind 2 of the battle dragons: bolts, rapid attacks, the clone and, from 3 stars, the shadow pike's blast (heroes/rules/DragonKinds.h).
#include "enemies/EnemiesController.h"
#include "heroes/dragon/DragonController.h"
#include "heroes/projectiles/BulletHeroes.h"

class ShadowDragon final : public dragon_rules::ShadowKind<DragonController> {};
