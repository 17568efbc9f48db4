#include "heroes/HeroesContent.h"

void RegisterHeroes() {}
