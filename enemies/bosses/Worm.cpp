#include "enemies/bosses/Worm.h"

void Worm::ChangeAnim(int direction) {
  switch (direction) {
    case 0:
      SetAnim("idle_1", true);
      if (skeleton != nullptr) skeleton->skeleton().scaleX = -1;
      break;
    case 1:
      SetAnim("idle_1", true);
      if (skeleton != nullptr) skeleton->skeleton().scaleX = 1;
      break;
    case 2:
      SetAnim("idle_3", true);
      break;
    case 3:
      SetAnim("idle_2", true);
      break;
    default:
      break;
  }
}
