/*
 * Gathers the registration calls of the battle, hero and enemy folders behind one function.
 * RegisterBattleScene() is the first step of RegisterBattle() and can also be called alone for
 * just the scenes, maps and tutorial.
 */
#include "battle/BattleContent.h"

#include "battle/grid/MapTemplates.h"
#include "battle/placement/Placement.h"
#include "battle/results/ResultsContent.h"
#include "battle/scene/BattleScenes.h"
#include "battle/structures/StructuresContent.h"
#include "battle/tutorial/TutorialContent.h"
#include "battle/waves/WavesContent.h"
#include "enemies/EnemyUnits.h"
#include "heroes/HeroesContent.h"

void RegisterBattleScene() {
  BattleScenes::Register();
  MapTemplates::Register();
  RegisterTutorial();
}

void RegisterBattle() {
  RegisterBattleScene();
  RegisterResults();
  RegisterWaves();
  RegisterHeroes();
  RegisterEnemies();
  structures::RegisterStructures();
  placement::RegisterPlacement();
}
