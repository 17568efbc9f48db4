#pragma once
// Kind 2 of the arena dragons: shots, fast attacks, the clone and, from 3 stars, the shadow bomb (heroes/rules/DragonKinds.h).
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/DragonArena.h"
#include "heroes/arena/HeroesArena.h"

class ShadowDragonArena final : public dragon_rules::ShadowKind<DragonArena> {};
