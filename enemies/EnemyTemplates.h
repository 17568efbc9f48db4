#pragma once
// Registers every enemy template ("Enemies/Monster_" + roster name, and the extra templates the
// kinds create), the enemy projectiles and the enemy status effects, built from the tables
// assets/units/enemies_*.csv and enemy_projectiles.csv. The battle calls RegisterEnemies() once.
void RegisterEnemies();
