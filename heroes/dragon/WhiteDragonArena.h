#pragma once
// Kind 0 of the arena dragons: shots, the tornado and, from 1 star, the stunning bomb (heroes/rules/DragonKinds.h).
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/DragonArena.h"
#include "heroes/arena/HeroesArena.h"

class WhiteDragonArena final : public dragon_rules::WhiteKind<DragonArena> {};
