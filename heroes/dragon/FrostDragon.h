#pragma once
// Kind 1 of the battle dragons: freezing bolts, the breath and, from 3 stars, the frost on every enemy (heroes/rules/DragonKinds.h).
#include "heroes/dragon/BreathDragon.h"

class FrostDragon final : public dragon_rules::FrostKind<DragonController> {};
