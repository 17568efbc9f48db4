#pragma once
// Kind 3 of the arena dragons: burning shots, the breath and, from 3 stars, the firestorm (heroes/rules/DragonKinds.h).
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/DragonArena.h"
#include "heroes/arena/HeroesArena.h"

class FireDragonArena final : public dragon_rules::FireKind<DragonArena> {};
