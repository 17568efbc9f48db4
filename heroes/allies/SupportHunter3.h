#pragma once
// The free fighter lives in Allies.h.
#include "heroes/allies/Allies.h"
