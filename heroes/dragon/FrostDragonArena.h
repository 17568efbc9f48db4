#pragma once
// Kind 1 of the arena dragons: freezing shots, the breath and, from 3 stars, the freeze-all (heroes/rules/DragonKinds.h).
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/DragonArena.h"
#include "heroes/arena/HeroesArena.h"

class FrostDragonArena final : public dragon_rules::FrostKind<DragonArena> {};
