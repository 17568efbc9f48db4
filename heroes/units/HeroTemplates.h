#pragma once
// Kept only for the assassin and named-hero folders while they are rebuilt: their class lists need
// just the factory types, which they will include from heroes/units/HeroFactory.h directly. The
// registry is heroes/units/HeroUnits.h.
#include "heroes/units/HeroFactory.h"
