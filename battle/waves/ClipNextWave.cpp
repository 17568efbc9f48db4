#include "battle/waves/ClipNextWave.h"

void ClipNextWave::StartCountNextWave() {}
void ClipNextWave::OnclickMySelf() {}
void ClipNextWave::SetImageIcon(int) {}
