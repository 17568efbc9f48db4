/*
 * Registers three groups of units and then two dev scenes, the training ground and the arena
 * ground, each as a name paired with the function that builds it.
 */
#include "heroes/HeroesContent.h"

#include "heroes/HeroesPaths.h"
#include "heroes/arena/ArenaUnits.h"
#include "heroes/dev/ArenaGround.h"
#include "heroes/dev/TrainingGround.h"
#include "heroes/dragon/DragonUnits.h"
#include "heroes/units/HeroUnits.h"
#include "platform/core/Scene.h"

void RegisterHeroes() {
  hero_units::RegisterAll();
  dragon_units::RegisterAll();
  arena_units::RegisterAll();
  gk::SceneManager::RegisterScene(heroes_paths::kTrainingGround, BuildTrainingGround);
  gk::SceneManager::RegisterScene(heroes_paths::kArenaGround, BuildArenaGround);
}
