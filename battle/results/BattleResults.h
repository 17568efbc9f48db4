#pragma once
// The three result dialogs the battle controller creates.
#include "battle/results/SystemClearEndless.h"
#include "battle/results/SystemLose.h"
#include "battle/results/SystemWin.h"
