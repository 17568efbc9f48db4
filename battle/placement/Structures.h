#pragma once
// The hammer hero's battle structures live in battle/structures/.
#include "battle/structures/Structures.h"
