#pragma once
// Registers every hero, ally, projectile and effect template of the heroes lane, the ice blocks
// and the dev scene "TrainingGround". The battle's content registration calls it once.
void RegisterHeroes();
