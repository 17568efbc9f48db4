#include "battle/results/SystemWin.h"

void SystemWin::SetStar(int star, int crrStage, gk::Transform*) {
  stars = star;
  stage = crrStage;
}
