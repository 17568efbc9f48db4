#pragma once
// Kind 3 of the battle dragons: burning bolts, the breath and, from 3 stars, the firestorm (heroes/rules/DragonKinds.h).
#include "heroes/dragon/BreathDragon.h"

class FireDragon final : public dragon_rules::FireKind<DragonController> {};
