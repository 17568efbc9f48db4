#pragma once
// Kind 4 of the arena dragons: three shots an attack, fast attacks and, from 3 stars, the black hole (heroes/rules/DragonKinds.h).
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/DragonArena.h"
#include "heroes/arena/HeroesArena.h"

class MagicDragonArena final : public dragon_rules::MagicKind<DragonArena> {};
