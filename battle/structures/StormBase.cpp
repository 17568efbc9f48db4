#include "battle/structures/StormBase.h"

void StormBase::ClickStormBase() { isOpen = true; }
void StormBase::ClickStormBaseOut() { isOpen = false; }
