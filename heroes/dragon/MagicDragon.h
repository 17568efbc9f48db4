#pragma once
// Kind 4 of the battle dragons: three bolts an attack, rapid attacks and, from 3 stars, the black hole (heroes/rules/DragonKinds.h).
#include "enemies/EnemiesController.h"
#include "heroes/dragon/DragonController.h"
#include "heroes/projectiles/BulletHeroes.h"

class MagicDragon final : public dragon_rules::MagicKind<DragonController> {};
