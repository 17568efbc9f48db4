#pragma once
// A headless game session in a scratch data folder that starts on the dev ground "ArenaGround",
// with the hero and enemy tables (the effects fighters create) and the generated art.
#include <cstdint>

#include "enemies/EnemyUnits.h"
#include "heroes/HeroesContent.h"
#include "heroes/HeroesPaths.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/testing/GameSession.h"
#include "state/GameStateReset.h"
#include "tests/support/TempDir.h"

inline gk::SessionOptions ArenaGroundSession(const gk::testing::TempDir& dir, uint64_t seed) {
  gk::SessionOptions options;
  options.dataDir = dir.path();
  options.seed = seed;
  options.firstScene = heroes_paths::kArenaGround;
  options.registerGame = [] {
    gk::SpriteCatalogue::Install();
    RegisterHeroes();
    RegisterEnemies();
  };
  options.resetGameState = [] { ResetGameState(); };
  return options;
}
