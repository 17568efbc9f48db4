#include "heroes/HeroesContent.h"

#include "heroes/HeroesPaths.h"
#include "heroes/arena/ArenaTemplates.h"
#include "heroes/dev/ArenaGround.h"
#include "heroes/dev/TrainingGround.h"
#include "heroes/dragon/DragonTemplates.h"
#include "heroes/units/HeroTemplates.h"
#include "platform/core/Scene.h"

void RegisterHeroes() {
  hero_units::RegisterAll();
  dragon_units::RegisterAll();
  arena_units::RegisterAll();
  gk::SceneManager::RegisterScene(heroes_paths::kTrainingGround, BuildTrainingGround);
  gk::SceneManager::RegisterScene(heroes_paths::kArenaGround, BuildArenaGround);
}
