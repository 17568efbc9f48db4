#pragma once
// Templates and scenes of heroes/.
void RegisterHeroes();
