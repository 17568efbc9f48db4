#pragma once
// The classes of the forest and fog stages, their two bosses, and the objects they throw, by the
// class names of the unit tables.
//
//   enemy_units::EnemyClasses()     includes ForestClasses(): trees, mushroom, puck, fog kinds,
//                                   TreeFinalBoss, ArcDemon
//   enemy_units::EffectClasses()    includes ForestEffects(): SeedElder, TreeBossMagic,
//                                   TreeYellowMagic, FogMagic, LightFog
#include "enemies/EnemyFactory.h"

namespace forest_kinds {

const enemy_units::EnemyClassMap& ForestClasses();
const enemy_units::EffectClassMap& ForestEffects();

}  // namespace forest_kinds
