#include "battle/results/SystemClearEndless.h"

void SystemClearEndless::SetWave(int w) { wave = w; }
