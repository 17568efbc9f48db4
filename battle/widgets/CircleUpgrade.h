#pragma once
// The panel lives with the build and upgrade panels.
#include "battle/panels/CircleUpgrade.h"
