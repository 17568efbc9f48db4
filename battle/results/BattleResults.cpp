/*
 * Plain setters that only store their arguments; SetStar ignores its transform.
 */
#include "battle/results/BattleResults.h"

void SystemWin::SetStar(int star, int crrStage, gk::Transform*) {
  stars = star;
  stage = crrStage;
}

void SystemClearEndless::SetWave(int w) { wave = w; }
