#pragma once
// The plain melee fighter: the melee default and nothing more. Rows whose own class is not built
// yet play as this one.
#include "enemies/MeleeEnemy.h"

class PlainMelee final : public MeleeEnemy {};
