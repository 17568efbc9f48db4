#pragma once
// The undead and companion archers live in Allies.h.
#include "heroes/allies/Allies.h"
